#pragma once
// A multi-line text box that speaks the program's text: line breaks are CR LF, and selection
// start and length count those characters. The widget itself only knows LF, so the CR LF text
// is kept here and positions are mapped between the two.
#include <QPlainTextEdit>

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

private:
    int toWidget(int pos) const;
    int fromWidget(int pos) const;
    void takeEditedText();

    QString m_text;
    bool m_settingText = false;
};
