/*
 * Builds a self-deleting dialog that turns the current section into a bookmark. The constructor
 * puts the section's label and page in the caption; Ok runs addBookmark(), which checks the
 * description and the free slot, reads the record, closes the window and only then fills the slot
 * and emits bookmarkAdded. Saving and the menu are left to the receiver of that signal. The
 * section is read again on Ok, so the bookmark is for the one current at that moment.
 */
#include "bookmarks/AddBookmarkDialog.h"

#include "book/BookError.h"
#include "book/Recordset.h"
#include "platform/CenterForm.h"
#include "platform/DialogFrame.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "reading/ReadingPosition.h"
#include "settings/Bookmarks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A field of the current section as trimmed text; Null (or no section) is empty.
QString currentFieldText(Recordset& book, const char* name) {
    if (!book.hasCurrent())
        return QString();
    // The text only feeds the caption, so a failed read gives an empty string rather than an
    // exception leaving the constructor.
    try {
        const QVariant value = book.field(QString::fromLatin1(name));
        return value.isNull() ? QString() : value.toString().trimmed();
    } catch (const BookError&) {
        return QString();
    }
}
} // namespace

AddBookmarkDialog::AddBookmarkDialog(Bookmarks& bookmarks, ReadingPosition& reading, Ui& ui,
                                     QWidget* parent)
    : QDialog(parent), m_bookmarks(bookmarks), m_reading(reading), m_ui(ui) {
    setObjectName("frmAddBookMark");
    // Closing also deletes the dialog; the QPointer in BookmarksFeature then turns null and the
    // next request builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(fixedDialogFlags());
    // One of the program's windows: activating it closes the Options dialog, for example.
    markProgramWindow(this);

    m_frame = new QGroupBox(tr("Describe your bookmark"), this);
    m_frame->setObjectName("famAddBookMark");
    m_description = new QLineEdit(m_frame);
    m_description->setObjectName("txtAddBookMark");
    m_description->setAccessibleName(tr("Describe your bookmark"));
    atLeastTwips(m_description, 5370, 330);
    auto* frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addWidget(m_description);

    m_ok = new QPushButton(tr("&Ok"), this);
    m_ok->setObjectName("cmdAddBookMark(0)");
    m_ok->setAccessibleName(tr("Ok"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("&Cancel"), this);
    m_cancel->setObjectName("cmdAddBookMark(1)");
    m_cancel->setAccessibleName(tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_ok, m_cancel}) {
        atLeastTwips(button, 1095, 375);
        buttons->addWidget(button);
    }
    connect(m_ok, &QPushButton::clicked, this, &AddBookmarkDialog::addBookmark);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);

    // The description frame above, Ok and Cancel at the bottom right.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addLayout(buttons);

    setTabOrder(m_description, m_ok);
    setTabOrder(m_ok, m_cancel);
    m_description->setFocus();

    Recordset& book = m_reading.book();
    // One arg() call substitutes both values together, so a "%2" inside the section label would be
    // left as it is.
    setWindowTitle(tr("Add BookMark to Section: %1, page %2")
                       .arg(currentFieldText(book, "roman"), currentFieldText(book, "page")));
    // After the caption, which the window is made wide enough for.
    fixDialogSizeTwips(this, 5970, 1545);
    CenterForm(this);
}

void AddBookmarkDialog::addBookmark() {
    if (m_description->text().isEmpty()) {
        m_ui.message(tr("Please enter a description for this section's bookmark."),
                     MsgIcon::Information);
        return;
    }
    const int slot = m_bookmarks.firstFreeSlot();
    // The last slot counts as taken: a free slot at SlotCount - 1 is refused just like a full
    // table.
    if (slot >= Bookmarks::SlotCount - 1) {
        m_ui.message(tr("There are no more free spaces for your bookmarks. Use the BOOKMARK menu "
                        "to delete one."),
                     MsgIcon::Information);
        return;
    }

    // All three fields are read before anything changes, so a failed read leaves the table as it
    // was and the dialog open.
    QVariant roman, page, id;
    try {
        Recordset& book = m_reading.book();
        roman = book.field("roman");
        page = book.field("page");
        id = book.field("ID");
    } catch (const BookError& e) {
        m_ui.message(e.description(), MsgIcon::None);
        return;
    }
    const QString description = m_description->text();
    // Deletion on close waits for the event loop, so the members and the signal are still usable
    // below.
    close();

    Bookmark& b = m_bookmarks[slot];
    b.text = description.trimmed();
    b.page = page.isNull() ? QString() : page.toString();
    // A Null label becomes one space, whereas a Null page becomes an empty string and a Null ID
    // becomes 0.
    b.section = roman.isNull() ? QStringLiteral(" ") : roman.toString().trimmed();
    b.id = id.toLongLong();
    b.cleared = false;
    // Comes last because the receiver saves the table and copies this slot into an open edit
    // dialog.
    emit bookmarkAdded(slot);
}
