#pragma once
// The note search's window: finds the sections whose note contains a text (NoteSearch) and asks
// for the text to be selected in the note box. Modeless; one at a time.
#include "book/Recordset.h"

#include <QDialog>

class QLineEdit;
class ReadingSession;
class Ui;

class NoteSearchDialog : public QDialog {
    Q_OBJECT
public:
    NoteSearchDialog(ReadingSession& session, Ui& ui, QWidget* parent);

    // Moves to the first, next or previous section whose note holds the text.
    void find(FindStep step);
    // Top right corner of the screen (again once shown, when the frame is known).
    void placeAtTopRight();
    void focusSearchText();

signals:
    // The section found is current: select this part of its note, in the main window.
    void noteSelectionRequested(int start, int length);

private:
    ReadingSession& m_session;
    Ui& m_ui;
    QLineEdit* m_text;
};
