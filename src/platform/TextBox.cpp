#include "platform/TextBox.h"

#include <QColor>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

// The box's layout, which can hold back what it does for changes until a paste is in: Qt
// lays a changed paragraph out at once, and a paragraph that grows by slices would be laid
// out again for every slice.
class TextBoxLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    void hold() {
        m_held = true;
        m_start = m_end = -1;
    }
    void release() {
        m_held = false;
        if (m_start >= 0)
            QPlainTextDocumentLayout::documentChanged(m_start, 0, m_end - m_start);
    }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override {
        if (!m_held) {
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
            return;
        }
        m_start = m_start < 0 ? from : qMin(m_start, from);
        m_end = qMax(m_end, from + charsRemoved + charsAdded);
    }

private:
    bool m_held = false;
    int m_start = -1;
    int m_end = -1;
};

namespace {
bool isLineBreak(QChar c) {
    // What the document takes for the end of a paragraph, and the line separator.
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator || c == QChar(u'\xfdd0') || c == QChar(u'\xfdd1');
}

// The length of `inserted` in the box's own text, where every line break is a CR LF.
qsizetype lengthWithCrLf(const QString& inserted) {
    qsizetype length = inserted.size();
    for (qsizetype i = 0; i < inserted.size(); ++i) {
        const QChar c = inserted[i];
        if (c == QLatin1Char('\r') && i + 1 < inserted.size() &&
            inserted[i + 1] == QLatin1Char('\n'))
            ++i;
        else if (isLineBreak(c))
            ++length;
    }
    return length;
}

// `inserted` as the box's text holds it once the document has it: every line break a CR LF.
QString withCrLf(const QString& inserted) {
    QString text;
    text.reserve(lengthWithCrLf(inserted));
    for (qsizetype i = 0; i < inserted.size(); ++i) {
        const QChar c = inserted[i];
        if (!isLineBreak(c)) {
            text += c;
            continue;
        }
        if (c == QLatin1Char('\r') && i + 1 < inserted.size() &&
            inserted[i + 1] == QLatin1Char('\n'))
            ++i;
        text += QLatin1String("\r\n");
    }
    return text;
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
    auto* document = new QTextDocument(this);
    m_layout = new TextBoxLayout(document);
    document->setDocumentLayout(m_layout);
    setDocument(document);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_settingText || m_paste)
            return;
        takeEditedText();
        emit edited();
    });
    m_pasteTimer.setSingleShot(true);
    m_pasteTimer.setInterval(0);
    connect(&m_pasteTimer, &QTimer::timeout, this, &TextBox::pasteNextSlice);
}

void TextBox::setText(const QString& text) {
    if (m_paste) {
        // The rest of a paste goes with the text it was pasted into.
        m_paste.reset();
        m_pasteTimer.stop();
        m_layout->release();
        viewport()->setUpdatesEnabled(true);
    }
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
    if (m_paste)
        return;
    const QString inserted = source->text();
    if (refuses(inserted))
        return;
    if (inserted.size() > PasteSliceLength && !isReadOnly()) {
        beginSlicedPaste(inserted);
        return;
    }
    // Before the widget lays the text out: a long run must not be wrapped anywhere even once.
    if (needsWrappingAnywhere(inserted))
        setWrapsAnywhere(true);
    QPlainTextEdit::insertFromMimeData(source);
}

void TextBox::beginSlicedPaste(const QString& inserted) {
    const int start = selStart();
    const int end = start + selLength();
    SlicedPaste paste;
    paste.text = inserted;
    paste.cursor = textCursor();
    const int before = qMax(0, start - int(LongestUnbrokenRun));
    paste.textBefore = m_text.mid(before, start - before);
    paste.textAfter = m_text.mid(end, LongestUnbrokenRun);
    m_text = m_text.left(start) + withCrLf(inserted) + m_text.mid(end);
    m_paste = std::move(paste);
    // Laid out as it grows, a long paragraph would be laid out again for every slice.
    viewport()->setUpdatesEnabled(false);
    m_layout->hold();
    emit edited();
    pasteNextSlice();
}

void TextBox::pasteNextSlice() {
    if (!m_paste)
        return;
    SlicedPaste& paste = *m_paste;
    const qsizetype size = paste.text.size();
    qsizetype end = qMin(paste.done + PasteSliceLength, size);
    // A CR LF or a surrogate pair stays whole.
    if (end < size &&
        (paste.text[end - 1] == QLatin1Char('\r') || paste.text[end - 1].isHighSurrogate()))
        ++end;
    const bool first = paste.done == 0;
    const bool last = end == size;
    const QString slice = paste.text.mid(paste.done, end - paste.done);
    // A long run may go on from the slice before, or from the text around the paste.
    const qsizetype lookBack = qMax(qsizetype(0), paste.done - LongestUnbrokenRun);
    const QString checked =
        (first ? paste.textBefore : paste.text.mid(lookBack, paste.done - lookBack)) + slice +
        (last ? paste.textAfter : QString());
    if (!m_wrapsAnywhere && needsWrappingAnywhere(checked))
        setWrapsAnywhere(true);
    if (first)
        paste.cursor.beginEditBlock();
    else
        paste.cursor.joinPreviousEditBlock(); // one undo for the whole paste
    paste.cursor.insertText(slice);
    paste.cursor.endEditBlock();
    paste.done = end;
    if (last)
        endSlicedPaste();
    else
        m_pasteTimer.start();
}

void TextBox::endSlicedPaste() {
    const QTextCursor cursor = m_paste->cursor;
    m_paste.reset();
    // Before the layout takes the paste: a long paragraph is laid out and shaped once.
    keepLongParagraphsShaped();
    m_layout->release();
    viewport()->setUpdatesEnabled(true);
    setTextCursor(cursor);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (m_paste)
        return;
    QPlainTextEdit::inputMethodEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    if (m_paste)
        return; // its commands would edit the text the paste goes into
    QPlainTextEdit::contextMenuEvent(event);
}

void TextBox::dropEvent(QDropEvent* event) {
    if (m_paste) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dropEvent(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (m_paste) {
        event->ignore(); // the box takes no edit until the paste is in
        return;
    }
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
