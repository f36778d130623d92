#pragma once
// The BookMark menu: "&Add Bookmark" and "&Edit/Remove BookMarks" open their dialogs (one of
// each at a time), and one item per stored bookmark jumps to its section.
#include <QObject>
#include <QPointer>

class AddBookmarkDialog;
class Bookmarks;
class EditBookmarksDialog;
class QAction;
class QMenu;
class QWidget;
class ReadingPosition;
class Ui;

class BookmarksFeature : public QObject {
    Q_OBJECT
public:
    static constexpr int JumpItems = 9;

    BookmarksFeature(Bookmarks& bookmarks, ReadingPosition& reading, Ui& ui, QWidget* parent);

    // Appends the jump items ("mnuBookMark(3)" to "mnuBookMark(11)") to the menu and shows
    // the stored bookmarks in them.
    void addJumpItems(QMenu* menu);
    // The items again from the table: one per filled slot, in slot order.
    void refreshMenu();

    void showAddDialog();
    void showEditDialog();
    // Makes the section of the bookmark in this slot current; a slot without an ID leads
    // nowhere, silently.
    void jumpTo(int slot);

private:
    void storeBookmarks();

    Bookmarks& m_bookmarks;
    ReadingPosition& m_reading;
    Ui& m_ui;
    QWidget* m_parent;
    QAction* m_jump[JumpItems] = {};
    QPointer<AddBookmarkDialog> m_addDialog;
    QPointer<EditBookmarksDialog> m_editDialog;
};
