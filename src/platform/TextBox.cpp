#include "platform/TextBox.h"

#include <QColor>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>

namespace {
// The length of `inserted` in the box's own text, where every line break is a CR LF.
qsizetype lengthWithCrLf(const QString& inserted) {
    qsizetype length = inserted.size();
    for (qsizetype i = 0; i < inserted.size(); ++i) {
        const QChar c = inserted[i];
        if (c == QLatin1Char('\r') && i + 1 < inserted.size() &&
            inserted[i + 1] == QLatin1Char('\n'))
            ++i;
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
                 c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            ++length;
    }
    return length;
}

// Whether `text` holds more than `limit` characters in a row with no line break opportunity.
bool hasRunLongerThan(const QString& text, qsizetype limit) {
    if (text.size() <= limit)
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype last = 0;
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        if (at - last > limit)
            return true;
        last = at;
    }
    return false;
}
} // namespace

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            takeEditedText();
    });
}

void TextBox::setText(const QString& text) {
    m_text = text;
    // The wrapping changes while the box holds the text that suits it: laid out again in the
    // other mode, a long run would cost what the mode avoids.
    const bool anywhere = needsWrappingAnywhere(text);
    if (anywhere)
        setWrapsAnywhere(true);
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
    if (!anywhere)
        setWrapsAnywhere(false);
    keepLongParagraphsShaped();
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
    // Back to the usual wrapping only with the next text given: an undo could bring the long
    // run back.
    if (!m_wrapsAnywhere && needsWrappingAnywhere(m_text))
        setWrapsAnywhere(true);
    keepLongParagraphsShaped();
}

void TextBox::keepLongParagraphsShaped() {
    // Qt shapes a paragraph afresh for every paint unless its layout keeps the glyphs: for a
    // paragraph of megabytes that is a second at every blink of the caret.
    if (m_text.size() <= LongestUnbrokenRun)
        return;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        if (block.length() > LongestUnbrokenRun)
            block.layout()->setCacheEnabled(true);
}

bool TextBox::needsWrappingAnywhere(const QString& text) {
    return hasRunLongerThan(text, LongestUnbrokenRun);
}

void TextBox::setWrapsAnywhere(bool anywhere) {
    if (anywhere == m_wrapsAnywhere)
        return;
    m_wrapsAnywhere = anywhere;
    if (anywhere)
        m_usualWrapMode = wordWrapMode();
    setWordWrapMode(anywhere ? QTextOption::WrapAnywhere : m_usualWrapMode);
}

bool TextBox::refuses(const QString& inserted) {
    if (m_maxLength <= 0 || isReadOnly())
        return false;
    const qsizetype length = m_text.size() - selLength() + lengthWithCrLf(inserted);
    if (length <= m_maxLength || inserted.isEmpty())
        return false;
    QMetaObject::invokeMethod(
        this, [this, length] { emit insertionRefused(length); }, Qt::QueuedConnection);
    return true;
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (!source)
        return;
    const QString inserted = source->text();
    if (refuses(inserted))
        return;
    // Before the widget lays the text out: a long run must not be wrapped anywhere even once.
    if (needsWrappingAnywhere(inserted))
        setWrapsAnywhere(true);
    QPlainTextEdit::insertFromMimeData(source);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool types = !typed.isEmpty() && (typed[0].isPrint() || typed[0] == QLatin1Char('\r'));
    if (types && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && refuses(typed))
        return;
    QPlainTextEdit::keyPressEvent(event);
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
