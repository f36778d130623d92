#include "bookmarks/BookmarksFeature.h"

#include "bookmarks/AddBookmarkDialog.h"
#include "bookmarks/EditBookmarksDialog.h"
#include "platform/WindowActivation.h"
#include "reading/ReadingPosition.h"
#include "settings/Bookmarks.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QMenu>

namespace {
// The menu's first two items are Add and Edit, then a separator: the jump items count on.
constexpr int FirstJumpIndex = 3;
} // namespace

BookmarksFeature::BookmarksFeature(Bookmarks& bookmarks, ReadingPosition& reading, Ui& ui,
                                   QWidget* parent)
    : QObject(parent), m_bookmarks(bookmarks), m_reading(reading), m_ui(ui), m_parent(parent) {}

void BookmarksFeature::addJumpItems(QMenu* menu) {
    for (int i = 0; i < JumpItems; ++i) {
        m_jump[i] = menu->addAction(QString());
        m_jump[i]->setObjectName(QStringLiteral("mnuBookMark(%1)").arg(FirstJumpIndex + i));
        m_jump[i]->setVisible(false);
        connect(m_jump[i], &QAction::triggered, this, [this, i] { jumpTo(i); });
    }
    refreshMenu();
}

void BookmarksFeature::refreshMenu() {
    int filled = 0;
    for (int slot = 0; slot < JumpItems; ++slot)
        if (!m_bookmarks[slot].text.isEmpty())
            ++filled;
    for (QAction* item : m_jump) {
        if (!item)
            return;
        item->setText(QString());
        item->setVisible(false);
    }
    // The table is gap-free, so the filled slots come first; the last pass meets a free one.
    for (int slot = 0; slot <= filled && slot < JumpItems; ++slot) {
        if (m_bookmarks[slot].text.isEmpty())
            continue;
        // An ampersand the reader typed is shown, not taken for an access key.
        QString caption = m_bookmarks.menuCaption(slot);
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        m_jump[slot]->setText(caption);
        m_jump[slot]->setVisible(true);
    }
}

void BookmarksFeature::showAddDialog() {
    if (!m_addDialog) {
        m_addDialog = new AddBookmarkDialog(m_bookmarks, m_reading, m_ui, m_parent);
        connect(m_addDialog, &AddBookmarkDialog::bookmarkAdded, this, [this](int slot) {
            storeBookmarks();
            refreshMenu();
            // An open edit dialog rewrites the whole table on "&Ok": it must know the new
            // bookmark, or its "&Ok" would drop it.
            if (m_editDialog)
                m_editDialog->showRow(slot);
        });
    }
    bringToFront(m_addDialog);
}

void BookmarksFeature::showEditDialog() {
    if (!m_editDialog) {
        m_editDialog = new EditBookmarksDialog(m_bookmarks, m_ui, m_parent);
        connect(m_editDialog, &EditBookmarksDialog::bookmarksChanged, this, [this] {
            storeBookmarks();
            refreshMenu();
        });
    }
    bringToFront(m_editDialog);
}

void BookmarksFeature::storeBookmarks() {
    // Stored at once, not only at exit, so that a run that ends abnormally keeps them.
    SettingsStore::save(m_bookmarks);
}

void BookmarksFeature::jumpTo(int slot) {
    if (const std::optional<qint64> id = m_bookmarks[slot].id)
        m_reading.goToSection(*id);
}
