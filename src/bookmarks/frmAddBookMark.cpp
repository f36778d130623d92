/*
 * Lets the reader describe a bookmark for the main window's current record and stores it. Both
 * buttons lead to one handler, told apart by index. On Ok it finds a free slot in the main
 * window's table, reads the record, closes the dialog and fills the slot; then it has the menu
 * rebuilt, saves the table and hands the new row to an open edit dialog. The main window is looked
 * up at each use; without one the caption's values are blank and nothing is stored.
 */
#include "bookmarks/frmAddBookMark.h"
#include "bookmarks/frmBookMark.h"
#include "platform/DialogFrame.h"

#include "app/CenterForm.h"
#include "book/BookError.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "reader/frmMain.h"
#include "settings/SettingsStore.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A field of the main window's current record as trimmed text; Null (or no record) is empty.
QString currentFieldText(const char* name) {
    frmMain* main = frmMain::instance();
    if (!main || !main->book().hasCurrent())
        return QString();
    // A field that cannot be read leaves a gap in the caption; the exception must not escape, as
    // the constructor calls this.
    try {
        const QVariant value = main->book().field(QString::fromLatin1(name));
        return value.isNull() ? QString() : value.toString().trimmed();
    } catch (const BookError&) {
        return QString();
    }
}
} // namespace

frmAddBookMark::frmAddBookMark(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAddBookMark");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(fixedDialogFlags());
    setWindowTitle("Add Bookmark");
    // One of the program's windows: activating it closes the Options dialog, for example.
    markProgramWindow(this);

    famAddBookMark = new QGroupBox("Describe your bookmark", this);
    famAddBookMark->setObjectName("famAddBookMark");
    txtAddBookMark = new QLineEdit(famAddBookMark);
    txtAddBookMark->setObjectName("txtAddBookMark");
    atLeastTwips(txtAddBookMark, 5370, 330);
    auto* frameLayout = new QVBoxLayout(famAddBookMark);
    frameLayout->addWidget(txtAddBookMark);

    const char* const captions[2] = {"&Ok", "&Cancel"};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdAddBookMark[i] = new QPushButton(captions[i], this);
        cmdAddBookMark[i]->setObjectName(QStringLiteral("cmdAddBookMark(%1)").arg(i));
        atLeastTwips(cmdAddBookMark[i], 1095, 375);
        // The index is captured by value, since the loop variable is gone by the time of a click:
        // 0 is Ok, 1 is Cancel.
        connect(cmdAddBookMark[i], &QPushButton::clicked, this,
                [this, i] { cmdAddBookMark_Click(i); });
        buttons->addWidget(cmdAddBookMark[i]);
    }
    cmdAddBookMark[0]->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(famAddBookMark);
    layout->addLayout(buttons);

    setTabOrder(txtAddBookMark, cmdAddBookMark[0]);
    setTabOrder(cmdAddBookMark[0], cmdAddBookMark[1]);
    txtAddBookMark->setFocus();

    fixDialogSizeTwips(this, 5970, 1545);
    CenterForm(this);
    // Replaces the plain title set above: label "II" and page "12" give "Add BookMark to Section:
    // II, page 12".
    setWindowTitle("Add BookMark to Section: " + currentFieldText("roman") + ", page " +
                   currentFieldText("page"));
}

void frmAddBookMark::cmdAddBookMark_Click(int index) {
    if (index == 1) {
        close();
        return;
    }
    if (txtAddBookMark->text().isEmpty()) {
        ui().message("Please enter a description for this section's bookmark.",
                     MsgIcon::Information);
        return;
    }
    frmMain* main = frmMain::instance();
    if (!main)
        return;
    Bookmarks& bookmarks = main->bookmarks();
    const int slot = bookmarks.firstFreeSlot();
    // A free slot at SlotCount - 1 is treated like none, so the last slot is never filled here.
    if (slot >= Bookmarks::SlotCount - 1) {
        ui().message("There are no more free spaces for your bookmarks. Use the BOOKMARK menu to "
                     "delete one.",
                     MsgIcon::Information);
        return;
    }

    // Read into locals first: if a field throws, no slot has been touched and the dialog stays
    // open with the typed text.
    QVariant roman, page, id;
    try {
        Recordset& book = main->book();
        roman = book.field("roman");
        page = book.field("page");
        id = book.field("ID");
    } catch (const BookError& e) {
        ui().message(e.description(), MsgIcon::None);
        return;
    }
    const QString description = txtAddBookMark->text();
    // The dialog object outlives this call, as deletion on close is deferred to the event loop;
    // the rest works on the main window's table and the copied description.
    close();

    bookmarks[slot].text = description.trimmed();
    bookmarks[slot].page = page.isNull() ? QString() : page.toString();
    // A Null label is stored as a single space, a Null page as an empty string.
    bookmarks[slot].section = roman.isNull() ? QStringLiteral(" ") : roman.toString().trimmed();
    // A Null ID converts to 0 and goes in as "0".
    bookmarks[slot].id = QString::number(id.toLongLong());
    main->CreateMenu();
    // Stored now, not only at exit, so that a run that ends abnormally keeps the bookmark.
    SettingsStore::save(bookmarks);
    // An open edit dialog rewrites the whole table on "&Ok": it must know the new bookmark,
    // or its "&Ok" would drop it.
    if (frmBookMark* edit = main->findChild<frmBookMark*>())
        edit->FillRow(slot);
}
