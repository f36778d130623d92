#pragma once
// Finds the sections whose note contains a text, within the reader's record set, and asks for
// the text to be selected in the note box. Modeless; one at a time.
#include <QDialog>

class QLineEdit;
class ReadingSession;
class Ui;

class NoteSearchDialog : public QDialog {
    Q_OBJECT
public:
    enum class Direction { First, Next, Previous };

    NoteSearchDialog(ReadingSession& session, Ui& ui, QWidget* parent);

    // Moves to the first, next or previous section whose note holds the text.
    void find(Direction direction);
    // Top right corner of the screen (again once shown, when the frame is known).
    void placeAtTopRight();
    void focusSearchText();

    // The note search criterion for a text: "note LIKE '*text*'", apostrophes doubled.
    static QString noteCriteria(const QString& text);

signals:
    // The section found is current: select this part of its note, in the main window.
    void noteSelectionRequested(int start, int length);

private:
    ReadingSession& m_session;
    Ui& m_ui;
    QLineEdit* m_text;
};
