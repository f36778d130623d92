#include "reader/frmMain.h"

#include "book/BookError.h"
#include "bookmarks/frmAddBookMark.h"
#include "bookmarks/frmBookMark.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "settings/SettingsStore.h"

#include <QAction>

namespace {
constexpr int FirstBookmarkItem = 3;
constexpr int LastBookmarkItem = 11;
} // namespace

void frmMain::CreateMenu() {
    int n = 0;
    for (int slot = 0; slot <= 8; ++slot)
        if (!m_bookmarks[slot].text.isEmpty())
            ++n;
    for (int i = FirstBookmarkItem; i <= LastBookmarkItem; ++i) {
        mnuBookMark[i]->setText(QString());
        mnuBookMark[i]->setVisible(false);
    }
    // The table is gap-free, so the filled slots come first; the last pass meets a free one.
    for (int i = FirstBookmarkItem; i <= FirstBookmarkItem + n && i <= LastBookmarkItem; ++i) {
        const int slot = i - FirstBookmarkItem;
        if (!m_bookmarks[slot].text.isEmpty()) {
            // An ampersand the reader typed is shown, not taken for an access key.
            QString caption = m_bookmarks.menuCaption(slot);
            caption.replace(QLatin1Char('&'), QLatin1String("&&"));
            mnuBookMark[i]->setText(caption);
            mnuBookMark[i]->setVisible(true);
        }
    }
}

void frmMain::mnuBookMark_Click(int index) {
    if (index == 0) {
        static QPointer<frmAddBookMark> addDialog;
        if (!addDialog)
            addDialog = new frmAddBookMark(this);
        bringToFront(addDialog);
        return;
    }
    if (index == 1) {
        static QPointer<frmBookMark> editDialog;
        if (!editDialog)
            editDialog = new frmBookMark(this);
        bringToFront(editDialog);
        return;
    }
    if (index < FirstBookmarkItem || index > LastBookmarkItem)
        return;
    // The stored ID is read as a number; a text that is not one leads nowhere, silently.
    const std::optional<qint64> id = bookmarkIdNumber(m_bookmarks[index - FirstBookmarkItem].id);
    if (!id)
        return;
    try {
        book().findFirst("ID = " + QString::number(*id));
    } catch (const BookError& e) {
        ui().message(e.description(), MsgIcon::None);
    }
}
