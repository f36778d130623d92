#pragma once
// A multi-line text box that speaks the program's text: line breaks are CR LF, and selection
// start and length count those characters. The widget itself only knows LF, so the CR LF text
// is kept here and positions are mapped between the two.
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <optional>

class TextBoxLayout;

class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }

    int selStart() const;
    int selLength() const;
    QString selText() const;
    void setSelStart(int start);   // puts the caret there; any selection collapses onto it
    void setSelLength(int length); // extends from the current start
    void select(int start, int length);

    void setColors(const QColor& foreColor, const QColor& backColor);

    // The longest text the reader may make (0: no limit). A paste, a drop or a key that would
    // make the text longer is refused: the text stays as it was and insertionRefused() tells
    // how long it would have been. A longer text given by setText() is shown whole.
    void setMaxLength(qsizetype length) { m_maxLength = length; }
    qsizetype maxLength() const { return m_maxLength; }

    // Lines wrap between words, and a word wider than the box is broken where it must be.
    // Qt lays such a word out in the square of its length, so while the text holds a run of
    // more than this many characters with no place to break a line, lines wrap at the box's
    // edge wherever it falls, inside words too, until the next setText().
    static constexpr qsizetype LongestUnbrokenRun = 10000;
    bool wrapsAnywhere() const { return m_wrapsAnywhere; }

    // A paste longer than this goes into the box a slice at a time, one turn of the event loop
    // each, so that the window answers while the box takes it in. text() holds the whole text
    // from the start of such a paste on; the box shows it once the last slice is in, and takes
    // no other edit until then. One undo takes the whole paste away.
    static constexpr qsizetype PasteSliceLength = 1'000'000;
    bool isPasting() const { return m_paste.has_value(); }

signals:
    // The reader changed the text, and text() holds it; a paste in slices tells it once, as
    // it begins.
    void edited();
    // Queued: a refusal may come from inside a mouse press (a middle-button paste).
    void insertionRefused(qsizetype refusedLength);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int toWidget(int pos) const;
    int fromWidget(int pos) const;
    void takeEditedText();
    // True (and told) when inserting `inserted` over the selection would pass the limit.
    bool refuses(const QString& inserted);
    static bool needsWrappingAnywhere(const QString& text);
    void setWrapsAnywhere(bool anywhere);
    void keepLongParagraphsShaped();
    void beginSlicedPaste(const QString& inserted);
    void pasteNextSlice();
    void endSlicedPaste();

    struct SlicedPaste {
        QString text;       // as the reader pasted it
        qsizetype done = 0; // how much of it the box holds
        QTextCursor cursor; // where the next slice goes
        QString textBefore; // the box's text just before and just after the paste, enough of
        QString textAfter;  // it to find a long run that the paste lengthens
    };

    QString m_text;
    std::optional<SlicedPaste> m_paste;
    QTimer m_pasteTimer;
    TextBoxLayout* m_layout = nullptr;
    bool m_settingText = false;
    qsizetype m_maxLength = 0;
    bool m_wrapsAnywhere = false;
    QTextOption::WrapMode m_usualWrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
};
