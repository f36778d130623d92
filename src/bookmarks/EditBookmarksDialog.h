#pragma once
// The edit dialog: the stored bookmarks in nine rows, to edit their descriptions or clear them.
// "&Ok" writes the rows back, closed up in their order; "&Cancel" changes nothing.
#include <QDialog>
#include <optional>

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
    // "&Ok" rewrote the table.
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
    // A row's controls, and the ID of the bookmark it shows, which "&Ok" writes back.
    struct Row {
        QLabel* section = nullptr;
        QLabel* page = nullptr;
        QLineEdit* description = nullptr;
        QPushButton* clear = nullptr;
        QLabel* id = nullptr; // invisible
        std::optional<qint64> sectionId;
        bool cleared = false;
    };
    static constexpr int IdLabels = 12; // txtID(0) to txtID(11)
    Row m_rows[Rows];
    QPushButton* m_cancel;
    QPushButton* m_ok;
};
