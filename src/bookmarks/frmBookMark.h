#pragma once
// The edit dialog: the stored bookmarks in nine rows, to edit their descriptions or clear them.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmBookMark : public QDialog {
    Q_OBJECT
public:
    static constexpr int Rows = 9;

    explicit frmBookMark(QWidget* parent = nullptr);

    QGroupBox* famBookMark;
    QLabel* lblTitleSection[3]; // "Section", "Page", "Description:"
    QLabel* lblSection[Rows];
    QLabel* Label1[Rows];
    QLineEdit* txtBookmark[Rows];
    QPushButton* cmdClear[Rows];
    QLabel* txtID[12];           // invisible; rows 0 to 8 carry their section ID
    QPushButton* cmdBookmark[2]; // 0 "&Cancel", 1 "&Ok"

    // Fills the rows from the bookmark table; returns the number of rows filled.
    int SetupScreen();
    // Fills and shows row r from slot r (a bookmark added while the dialog is open).
    void FillRow(int r);
    void cmdClear_Click(int row);
    void cmdBookmark_Click(int index);
};
