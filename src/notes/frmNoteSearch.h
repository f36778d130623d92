#pragma once
// Finds the sections whose note contains a text, within the main window's recordset, and
// selects the text in the main window's note box. Modeless; one at a time.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmNoteSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmNoteSearch(QWidget* parent = nullptr);

    QLineEdit* txtNoteSearch;
    QLabel* lblNoteSearch;
    QPushButton* cmdNoteSearch[4]; // 0 Find First, 1 Close, 2 Find Next, 3 Find Previous

    void cmdNoteSearch_Click(int index);

    // The note search criterion for a text: "note LIKE '*text*'", apostrophes doubled.
    static QString NoteCriteria(const QString& text);

    // Top right corner of the screen (again once shown, when the frame is known).
    void placeAtTopRight();
};
