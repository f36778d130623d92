#include "platform/TextBox.h"

#include <QColor>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            takeEditedText();
    });
}

void TextBox::setText(const QString& text) {
    m_text = text;
    m_settingText = true;
    // One widget position for each CR LF and for every other character. The document takes a
    // lone CR for a line break too, and would merge it with an LF that follows it ("\r\r\n"),
    // so it is shown as an LF of its own.
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            shown += QLatin1Char('\n');
        } else {
            shown += text[i];
        }
    }
    setPlainText(shown);
    m_settingText = false;
}

void TextBox::takeEditedText() {
    // The raw text keeps what toPlainText() would change (a no-break space becomes a blank
    // there); only the document's own line and paragraph separators become CR LF.
    QString edited = document()->toRawText();
    edited.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    edited.replace(QChar::LineSeparator, QLatin1Char('\n'));
    edited.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    m_text = edited;
}

int TextBox::toWidget(int pos) const {
    pos = qBound(0, pos, int(m_text.size()));
    int widgetPos = 0;
    for (int i = 0; i < pos; ++i) {
        if (m_text[i] == '\r' && i + 1 < m_text.size() && m_text[i + 1] == '\n')
            continue;
        ++widgetPos;
    }
    return widgetPos;
}

int TextBox::fromWidget(int widgetPos) const {
    int seen = 0;
    int i = 0;
    for (; i < m_text.size() && seen < widgetPos; ++i) {
        if (m_text[i] == '\r' && i + 1 < m_text.size() && m_text[i + 1] == '\n')
            continue;
        ++seen;
    }
    return i;
}

int TextBox::selStart() const {
    return fromWidget(textCursor().selectionStart());
}

int TextBox::selLength() const {
    const QTextCursor c = textCursor();
    return fromWidget(c.selectionEnd()) - fromWidget(c.selectionStart());
}

QString TextBox::selText() const {
    return m_text.mid(selStart(), selLength());
}

void TextBox::setSelStart(int start) {
    select(start, 0);
}

void TextBox::setSelLength(int length) {
    select(selStart(), length);
}

void TextBox::select(int start, int length) {
    start = qBound(0, start, int(m_text.size()));
    const int end = qBound(start, start + qMax(0, length), int(m_text.size()));
    QTextCursor c = textCursor();
    c.setPosition(toWidget(start));
    c.setPosition(toWidget(end), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TextBox::setColors(const QColor& foreColor, const QColor& backColor) {
    QPalette p = palette();
    p.setColor(QPalette::Text, foreColor);
    p.setColor(QPalette::Base, backColor);
    setPalette(p);
    // Under a style sheet the text area is given a palette of its own when polished, and no
    // longer follows the box's: it takes the colours itself.
    viewport()->setPalette(p);
}
