#pragma once
// The add dialog: a description for a bookmark on the current section.
#include <QDialog>

class Bookmarks;
class QGroupBox;
class QLineEdit;
class QPushButton;
class ReadingPosition;
class Ui;

class AddBookmarkDialog : public QDialog {
    Q_OBJECT
public:
    AddBookmarkDialog(Bookmarks& bookmarks, ReadingPosition& reading, Ui& ui,
                      QWidget* parent = nullptr);

signals:
    // The bookmark was put in this slot of the table.
    void bookmarkAdded(int slot);

private:
    // Stores the description with the current section in the first free slot; a missing
    // description or a full table is told and the dialog stays.
    void addBookmark();

    Bookmarks& m_bookmarks;
    ReadingPosition& m_reading;
    Ui& m_ui;
    QGroupBox* m_frame;
    QLineEdit* m_description;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
