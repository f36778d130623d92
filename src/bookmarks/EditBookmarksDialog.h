#pragma once
// The edit dialog: the stored bookmarks in nine rows, to edit their descriptions or clear them.
// "&Ok" writes the rows back, closed up in their order; "&Cancel" changes nothing.
#include <QDialog>

class Bookmarks;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Ui;

class EditBookmarksDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int Rows = 9;

    // Fills the rows from the table; with no bookmark at all the reader is told so.
    EditBookmarksDialog(Bookmarks& bookmarks, Ui& ui, QWidget* parent = nullptr);

    // Fills and shows row r from slot r (a bookmark added while the dialog is open, so that
    // "&Ok", which rewrites the whole table, keeps it).
    void showRow(int r);

signals:
    // "&Ok" rewrote the table (and stored it).
    void bookmarksChanged();

private:
    void buildRows();
    int showStoredRows();
    void clearRow(int row);
    void writeRowsBack();
    void fitSize();

    Bookmarks& m_bookmarks;
    Ui& m_ui;
    QGroupBox* m_frame;
    QLabel* m_headings[3]; // "Section", "Page", "Description:"
    QLabel* m_section[Rows];
    QLabel* m_page[Rows];
    QLineEdit* m_description[Rows];
    QPushButton* m_clear[Rows];
    QLabel* m_id[12]; // invisible; rows 0 to 8 carry their section ID
    QPushButton* m_cancel;
    QPushButton* m_ok;
};
