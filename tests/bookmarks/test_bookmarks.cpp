/*
 * Drives the program's bookmark menu and its add and edit dialogs with simulated keys and clicks,
 * then checks the result in the bookmark slots in memory, in the visible menu items and in the
 * settings store. Where a test needs existing bookmarks, it writes them to the store before it
 * starts the program, which then shows them in its menu. Slot s belongs to menu item s + 3, so
 * items 3 to 11 cover slots 0 to 8. Dialogs are held in QPointer, which turns null once a dialog
 * is destroyed; that is how the tests see it close. Messages the program shows collect in
 * scriptedUi and are emptied between tests.
 */
#include "TestEnv.h"

#include "Readability.h"

#include "MainWindowControls.h"
#include "NamedChild.h"
#include "bookmarks/AddBookmarkDialog.h"
#include "bookmarks/EditBookmarksDialog.h"
#include "platform/Twips.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// A bookmark as the store holds it. The fields are all text, the ID included, so a test can also
// store IDs that are padded or not numeric, such as " 1070 " or "abc".
struct StoredBookmark {
    QString text, section, page, id;
};

// Builds the store key of a slot: key("BookMarkID", 8) gives "BookMarkID8".
QString key(const char* stem, int slot) {
    return QString::fromLatin1(stem) + QString::number(slot);
}

// Puts bookmarks into slots 0, 1, ... of the store, as a previous run left them.
void storeBookmarks(const QList<StoredBookmark>& bookmarks) {
    for (int slot = 0; slot < bookmarks.size(); ++slot) {
        SettingsStore::write(key("BookMarkText", slot), bookmarks[slot].text);
        SettingsStore::write(key("BookMarkSection", slot), bookmarks[slot].section);
        SettingsStore::write(key("BookMarkPage", slot), bookmarks[slot].page);
        SettingsStore::write(key("BookMarkID", slot), bookmarks[slot].id);
    }
    // Call this helper before startProgramOn(): the tests count on the started program finding
    // these values.
    SettingsStore::sync();
}

// Nine bookmarks "b0" .. "b8" on sections 1000 .. 1080.
QList<StoredBookmark> nineBookmarks() {
    // Slot i points at the section in position i of simpleSections(): i = 4 gives text "b4", page
    // "5" and ID "1040". A test that wants to jump to one of them needs enough sections to include
    // it.
    QList<StoredBookmark> list;
    for (int i = 0; i < 9; ++i)
        list.append({QStringLiteral("b%1").arg(i), "Romans", QString::number(i + 1),
                     QString::number(1000 + 10 * i)});
    return list;
}

// Reads the ID of the record the book stands on, so a test can tell whether a menu item moved it.
qint64 currentId(MainWindow* main) {
    return main->book().field("ID").toLongLong();
}

// The result of the search is not looked at here, so a wrong ID shows up in the caller's later
// comparisons.
void moveTo(MainWindow* main, qint64 id) {
    main->book().findFirst("ID = " + QString::number(id));
}

// The index counts within the whole menu: 0 opens the add dialog, 1 the edit dialog, and bookmark
// items begin at 3.
QAction* bookmarkItem(MainWindow* main, int index) {
    return action(main, indexedName("mnuBookMark", index));
}

// Collects captions in menu order and leaves out hidden items, so comparing the list also proves
// that no further bookmark item is showing. Captions come back raw, with a literal ampersand still
// doubled.
QStringList visibleBookmarkItems(MainWindow* main) {
    QStringList captions;
    for (int i = 3; i <= 11; ++i)
        if (bookmarkItem(main, i)->isVisible())
            captions << bookmarkItem(main, i)->text();
    return captions;
}

QLineEdit* descriptionBox(QWidget* dialog) {
    return child<QLineEdit>(dialog, "txtAddBookMark");
}

// A control of row r of the edit dialog, by its control array's name.
template <typename T = QWidget> T* row(QWidget* edit, const char* name, int r) {
    return child<T>(edit, name, r);
}

// Looks the dialog up by object name after the trigger returns, so this relies on the menu action
// not blocking while the dialog is open. The result is null if no such dialog was opened.
QPointer<AddBookmarkDialog> openAddDialog(MainWindow* main) {
    mnuBookMark(main, 0)->trigger();
    return main->findChild<AddBookmarkDialog*>("frmAddBookMark");
}

QPointer<EditBookmarksDialog> openEditDialog(MainWindow* main) {
    mnuBookMark(main, 1)->trigger();
    return main->findChild<EditBookmarksDialog*>("frmBookMark");
}

// Types a description into the open add dialog and presses Enter ("&Ok" is the default).
void typeAndConfirm(AddBookmarkDialog* dialog, const QString& description) {
    // Emptying the field first makes the typed text the whole description. With an empty
    // description no character keys are sent and Enter acts on an empty field.
    descriptionBox(dialog)->clear();
    QTest::keyClicks(descriptionBox(dialog), description);
    QTest::keyClick(descriptionBox(dialog), Qt::Key_Return);
}

// Opens, fills and confirms the add dialog for the current section, so call moveTo() first. A
// failed check in here returns from this helper by default, not from the test that called it.
void addBookmark(MainWindow* main, const QString& description) {
    QPointer<AddBookmarkDialog> dialog = openAddDialog(main);
    QVERIFY(dialog);
    typeAndConfirm(dialog, description);
    // Destruction may need a turn of the event loop, so the check is retried instead of made once.
    QTRY_VERIFY(!dialog);
}
} // namespace

// A slot named with _data supplies the rows for the test of the same name. The tests start the
// program themselves, which leaves them free to prepare the store or the section rows beforehand.
class BookmarksTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void cleanup();

    void addFillsTheFirstSlotFromTheCurrentSection_data();
    void addFillsTheFirstSlotFromTheCurrentSection();
    void emptyAndBlankDescriptions_data();
    void emptyAndBlankDescriptions();
    void tenthBookmarkIsRefusedUntilOneIsRemoved();
    void editDialogClosesUpTheRowsOrLeavesThem_data();
    void editDialogClosesUpTheRowsOrLeavesThem();
    void editDialogWithNoBookmarksSaysSo();
    void bookmarkAddedWhileTheEditDialogIsOpenIsKept();
    void bookmarkOnAnIdBelowOneSurvivesTheEditDialog_data();
    void bookmarkOnAnIdBelowOneSurvivesTheEditDialog();
    void menuItemJumpsByNumericId_data();
    void menuItemJumpsByNumericId();
    void editDialogReadsUnderADarkPalette();
};

void BookmarksTest::cleanup() {
    // Qt Test runs this after each test and each data row. Messages left behind would be counted
    // in the next one's message checks.
    scriptedUi->clear();
}

void BookmarksTest::addFillsTheFirstSlotFromTheCurrentSection_data() {
    // A QVariant can hold no value at all, which the "null roman" row needs; an empty string would
    // be a different input.
    QTest::addColumn<QVariant>("roman");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("storedText");
    QTest::addColumn<QString>("storedSection");
    QTest::addColumn<QString>("menuItem");

    QTest::newRow("roman") << QVariant("Titus") << "Grace"
                           << "Add BookMark to Section: Titus, page 2"
                           << "Grace"
                           << "Titus"
                           << "Titus Grace";
    // Surrounding spaces are expected to vanish from the caption, the stored text, the stored
    // section and the menu item alike.
    QTest::newRow("padded roman and description") << QVariant("  Titus ") << "  Grace  "
                                                  << "Add BookMark to Section: Titus, page 2"
                                                  << "Grace"
                                                  << "Titus"
                                                  << "Titus Grace";
    QTest::newRow("one character") << QVariant("Titus") << "x"
                                   << "Add BookMark to Section: Titus, page 2"
                                   << "x"
                                   << "Titus"
                                   << "Titus x";
    // An ampersand is shown in the menu, not taken for an access key.
    QTest::newRow("ampersand") << QVariant("Titus") << "Law & Grace"
                               << "Add BookMark to Section: Titus, page 2"
                               << "Law & Grace"
                               << "Titus"
                               << "Titus Law && Grace";
    // No roman: the stored single space and the separating space.
    QTest::newRow("null roman") << QVariant() << "Grace"
                                << "Add BookMark to Section: , page 2"
                                << "Grace"
                                << " "
                                << "  Grace";
}

void BookmarksTest::addFillsTheFirstSlotFromTheCurrentSection() {
    QFETCH(QVariant, roman);
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QFETCH(QString, storedText);
    QFETCH(QString, storedSection);
    QFETCH(QString, menuItem);
    QList<SectionRow> rows = simpleSections(3);
    // Position 1 is the section with ID 1010 on page 2, the one made current below. The roman has
    // to be set before the program starts on these rows.
    rows[1].roman = roman;
    auto main = startProgramOn(rows);
    QVERIFY(main);
    moveTo(main.get(), 1010);

    QPointer<AddBookmarkDialog> dialog = openAddDialog(main.get());
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), caption);
    // A second "&Add Bookmark" brings the same dialog forward.
    mnuBookMark(main, 0)->trigger();
    // Counting the children shows that the second trigger reused the open dialog; a check on the
    // pointer alone would miss an extra one.
    QCOMPARE(main->findChildren<AddBookmarkDialog*>().size(), 1);

    typeAndConfirm(dialog, typed);
    QTRY_VERIFY(!dialog);
    QVERIFY(scriptedUi->messages.isEmpty());
    QCOMPARE(main.parts().bookmarks()[0].text, storedText);
    QCOMPARE(main.parts().bookmarks()[0].section, storedSection);
    QCOMPARE(main.parts().bookmarks()[0].page, QString("2"));
    // The ID is optional, so "no ID" stays distinct from real IDs such as 0 or a negative number.
    QCOMPARE(main.parts().bookmarks()[0].id, std::optional<qint64>(1010));
    // The item reads section, space, text. For "Law & Grace" the stored text keeps one ampersand
    // and the caption has two.
    QCOMPARE(visibleBookmarkItems(main.get()), QStringList{menuItem});
    // Mended fault: the bookmark is in the store at once, not only after a normal exit.
    QCOMPARE(SettingsStore::read("BookMarkText0"), main.parts().bookmarks()[0].text);
    // Comparing with the slot in memory also covers the null roman, whose section must come back
    // from the store as a single space.
    QCOMPARE(SettingsStore::read("BookMarkSection0"), main.parts().bookmarks()[0].section);
    QCOMPARE(SettingsStore::read("BookMarkPage0"), QString("2"));
    QCOMPARE(SettingsStore::read("BookMarkID0"), QString("1010"));
}

void BookmarksTest::emptyAndBlankDescriptions_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    // True where the dialog must remain for another try, false where it must close although no
    // bookmark was made.
    QTest::addColumn<bool>("staysOpen");

    QTest::newRow("empty") << QString()
                           << QStringList{"Please enter a description for this section's bookmark."}
                           << true;
    // Spaces pass the emptiness check and are stored as an empty text: the slot stays free.
    QTest::newRow("only spaces") << "   " << QStringList{} << false;
}

void BookmarksTest::emptyAndBlankDescriptions() {
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    QFETCH(bool, staysOpen);
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);

    QPointer<AddBookmarkDialog> dialog = openAddDialog(main.get());
    typeAndConfirm(dialog, typed);
    QCOMPARE(scriptedUi->messageTexts(), messages);
    // Runs zero times for the spaces row, which expects no message.
    for (const ShownMessage& m : scriptedUi->messages)
        QCOMPARE(m.icon, MsgIcon::Information);
    if (staysOpen)
        QVERIFY(dialog && dialog->isVisible());
    else
        QTRY_VERIFY(!dialog);
    // Qt treats a null and an empty QString as equal, so this accepts either form of an unused
    // text.
    QCOMPARE(main.parts().bookmarks()[0].text, QString());
    QVERIFY(visibleBookmarkItems(main.get()).isEmpty());
}

// Fills the nine slots that have menu items, checks that a tenth bookmark is refused, then removes
// one and checks that adding works again.
void BookmarksTest::tenthBookmarkIsRefusedUntilOneIsRemoved() {
    storeBookmarks(nineBookmarks());
    auto main = startProgramOn(simpleSections(12));
    QVERIFY(main);
    QCOMPARE(visibleBookmarkItems(main.get()).size(), 9);

    QPointer<AddBookmarkDialog> add = openAddDialog(main.get());
    typeAndConfirm(add, "tenth");
    QCOMPARE(scriptedUi->messageTexts(),
             QStringList{"There are no more free spaces for your bookmarks. Use the BOOKMARK menu "
                         "to delete one."});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
    QVERIFY(add && add->isVisible());
    // The slot array reaches at least index 9, but that slot has no menu item, so a refused
    // bookmark must not land there.
    QCOMPARE(main.parts().bookmarks()[9].text, QString());
    QTest::mouseClick(child(add, "cmdAddBookMark(1)"), Qt::LeftButton);
    QTRY_VERIFY(!add);

    QPointer<EditBookmarksDialog> edit = openEditDialog(main.get());
    QVERIFY(edit);
    // Row 4 holds "b4". Clearing is pending until button 1, "&Ok", is pressed on the next line.
    QTest::mouseClick(row<QPushButton>(edit, "cmdClear", 4), Qt::LeftButton);
    QTest::mouseClick(row<QPushButton>(edit, "cmdBookmark", 1), Qt::LeftButton);
    QTRY_VERIFY(!edit);

    // The twelfth section: 1000 + 10 * 11 = 1110. No stored bookmark points at it, so the ID check
    // at the end can only match the new one.
    moveTo(main.get(), 1110);
    // The refusal message is still recorded and would fail the emptiness check below.
    scriptedUi->clear();
    addBookmark(main.get(), "new");
    QVERIFY(scriptedUi->messages.isEmpty());
    // After the removal "b5" to "b8" move up into slots 4 to 7, which leaves slot 8 for the new
    // bookmark.
    QCOMPARE(visibleBookmarkItems(main.get()),
             (QStringList{"Romans b0", "Romans b1", "Romans b2", "Romans b3", "Romans b5",
                          "Romans b6", "Romans b7", "Romans b8", "Romans new"}));
    QCOMPARE(main.parts().bookmarks()[8].id, std::optional<qint64>(1110));
}

void BookmarksTest::editDialogClosesUpTheRowsOrLeavesThem_data() {
    // Index of the dialog button to click; -1 stands for pressing Escape instead.
    QTest::addColumn<int>("button");
    QTest::newRow("ok") << 1;
    QTest::newRow("cancel") << 0;
    QTest::newRow("escape") << -1;
}

// Clears the middle of three rows and edits the last, then leaves the dialog in one of three ways.
// "&Ok" must apply both changes and close the gap; Cancel and Escape must drop both.
void BookmarksTest::editDialogClosesUpTheRowsOrLeavesThem() {
    QFETCH(int, button);
    // The third bookmark has the single-space section that a missing roman produces, so its
    // caption starts with two spaces: the section and the separator.
    storeBookmarks({{"first", "Romans", "1", "1000"},
                    {"middle", "1 Thessalonians", "4", "1030"},
                    {"last", " ", "7", "1060"}});
    auto main = startProgramOn(simpleSections(8));
    QVERIFY(main);
    const QStringList before{"Romans first", "1 Thessalonians middle", "  last"};
    QCOMPARE(visibleBookmarkItems(main.get()), before);

    QPointer<EditBookmarksDialog> edit = openEditDialog(main.get());
    QVERIFY(edit);
    QVERIFY(scriptedUi->messages.isEmpty());
    // Rows past the three bookmarks must be hidden; the layout checks that follow apply to visible
    // rows only.
    for (int r = 0; r < EditBookmarksDialog::Rows; ++r) {
        QCOMPARE(row<QLineEdit>(edit, "txtBookmark", r)->isVisible(), r < 3);
        QCOMPARE(row<QPushButton>(edit, "cmdClear", r)->isVisible(), r < 3);
        if (r >= 3)
            continue;
        // Nothing squeezed: the description keeps its design width, left of its Clear button,
        // and the row lies inside the frame.
        QVERIFY(row<QLineEdit>(edit, "txtBookmark", r)->width() >= Twips::toPixelsX(4900));
        // Widget geometry is relative to the parent, so this comparison holds only while the field
        // and its button share one.
        QVERIFY(row<QLineEdit>(edit, "txtBookmark", r)->geometry().right() <
                row<QPushButton>(edit, "cmdClear", r)->x());
        // The frame's rect() starts at its own origin, so the button has to be a direct child of
        // the frame for this to be meaningful.
        QVERIFY(child(edit, "famBookMark")
                    ->rect()
                    .contains(row<QPushButton>(edit, "cmdClear", r)->geometry()));
    }
    QCOMPARE(row<QLabel>(edit, "lblSection", 1)->text(), QString("1 Thessalonians"));
    QCOMPARE(row<QLabel>(edit, "Label1", 1)->text(), QString("4"));
    QCOMPARE(row<QLineEdit>(edit, "txtBookmark", 1)->text(), QString("middle"));
    QCOMPARE(row<QLineEdit>(edit, "txtBookmark", 1)->cursorPosition(),
             0); // a long text shows its beginning

    // Enter on a focused button presses that button, not the default "&Ok".
    row<QPushButton>(edit, "cmdClear", 1)->setFocus();
    QTest::keyClick(row<QPushButton>(edit, "cmdClear", 1), Qt::Key_Return);
    QVERIFY(edit);
    // A cleared row loses its field and button, but its labels stay visible and blank. The rows
    // below do not move up while the dialog is open, so "last" is still row 2.
    QVERIFY(!row<QLineEdit>(edit, "txtBookmark", 1)->isVisible());
    QVERIFY(!row<QPushButton>(edit, "cmdClear", 1)->isVisible());
    QVERIFY(row<QLabel>(edit, "lblSection", 1)->isVisible());
    QCOMPARE(row<QLabel>(edit, "lblSection", 1)->text(), QString());
    QCOMPARE(row<QLabel>(edit, "Label1", 1)->text(), QString());
    // Selecting the old text makes the typed characters replace it instead of being added to it.
    row<QLineEdit>(edit, "txtBookmark", 2)->selectAll();
    QTest::keyClicks(row<QLineEdit>(edit, "txtBookmark", 2), "last edited");

    if (button < 0)
        QTest::keyClick(row<QLineEdit>(edit, "txtBookmark", 2), Qt::Key_Escape);
    else
        QTest::mouseClick(row<QPushButton>(edit, "cmdBookmark", button), Qt::LeftButton);
    QTRY_VERIFY(!edit);

    // Leaving without "&Ok" must change nothing in the menu, in memory or in the store, for the
    // removed row and the edited one alike.
    if (button != 1) {
        QCOMPARE(visibleBookmarkItems(main.get()), before);
        QCOMPARE(main.parts().bookmarks()[1].text, QString("middle"));
        QCOMPARE(main.parts().bookmarks()[1].id, std::optional<qint64>(1030));
        QCOMPARE(SettingsStore::read("BookMarkText1"), QString("middle"));
        return;
    }
    QCOMPARE(visibleBookmarkItems(main.get()), (QStringList{"Romans first", "  last edited"}));
    // Expected slots after "&Ok": the former slot 2 moves to slot 1 with its new text and its ID
    // 1060, and slot 2 becomes empty.
    const QStringList texts{"first", "last edited", ""};
    const QStringList sections{"Romans", " ", ""};
    const QStringList pages{"1", "7", ""};
    const QStringList ids{"1000", "1060", "-1"};
    // An emptied slot has no ID in memory, while the store holds "-1" for it.
    const QList<std::optional<qint64>> idNumbers{1000, 1060, std::nullopt};
    for (int slot = 0; slot < 3; ++slot) {
        QCOMPARE(main.parts().bookmarks()[slot].text, texts[slot]);
        QCOMPARE(main.parts().bookmarks()[slot].section, sections[slot]);
        QCOMPARE(main.parts().bookmarks()[slot].page, pages[slot]);
        QCOMPARE(main.parts().bookmarks()[slot].id, idNumbers[slot]);
        QCOMPARE(main.parts().bookmarks()[slot].cleared, slot == 2);
        // Stored at once.
        QCOMPARE(SettingsStore::read(key("BookMarkText", slot)), texts[slot]);
        QCOMPARE(SettingsStore::read(key("BookMarkID", slot)), ids[slot]);
    }
    // Slot 8 was cleared ("-1" in the store), slot 9 never used.
    QVERIFY(!main.parts().bookmarks()[8].id && main.parts().bookmarks()[8].cleared);
    QVERIFY(!main.parts().bookmarks()[9].id && !main.parts().bookmarks()[9].cleared);
    // The two forms of an empty slot differ in the store too: "-1" after clearing, an empty string
    // where nothing was written.
    QCOMPARE(SettingsStore::read("BookMarkID8"), QString("-1"));
    QCOMPARE(SettingsStore::read("BookMarkID9"), QString());
}

void BookmarksTest::editDialogWithNoBookmarksSaysSo() {
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    QPointer<EditBookmarksDialog> edit = openEditDialog(main.get());
    // The dialog still opens beside the message, with its rows hidden.
    QVERIFY(edit && edit->isVisible());
    QCOMPARE(scriptedUi->messageTexts(),
             QStringList{" There are no Bookmarks to edit/remove. Please add at least one."});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
    for (int r = 0; r < EditBookmarksDialog::Rows; ++r)
        QVERIFY(!row<QLineEdit>(edit, "txtBookmark", r)->isVisible());
    edit->close();
}

void BookmarksTest::bookmarkAddedWhileTheEditDialogIsOpenIsKept() {
    // Mended fault: the edit dialog's "&Ok" rewrites every slot from its rows, so a bookmark
    // added after it opened was dropped.
    storeBookmarks({{"first", "Romans", "1", "1000"}, {"second", "Romans", "2", "1010"}});
    // Position 5 is the section with ID 1050 on page 6. Its roman is longer than the "Romans" of
    // the stored bookmarks, which puts the row layout under strain.
    QList<SectionRow> rows = simpleSections(8);
    rows[5].roman = QString("1 Thessalonians");
    auto main = startProgramOn(rows);
    QVERIFY(main);
    QPointer<EditBookmarksDialog> edit = openEditDialog(main.get());
    QVERIFY(edit);
    // Leaves an unsaved removal in the dialog, so the later add must neither undo it nor be undone
    // by it.
    QTest::mouseClick(row<QPushButton>(edit, "cmdClear", 0), Qt::LeftButton);

    moveTo(main.get(), 1050);
    addBookmark(main.get(), "added later");
    // The new bookmark shows in row 2, not in the cleared row 0, because slot 0 is still taken
    // until "&Ok".
    QVERIFY(row<QLineEdit>(edit, "txtBookmark", 2)->isVisible());
    QCOMPARE(row<QLineEdit>(edit, "txtBookmark", 2)->text(), QString("added later"));
    QCOMPARE(row<QLabel>(edit, "Label1", 2)->text(), QString("6"));
    // The longer section label widens the dialog rather than squeeze the row.
    QVERIFY(row<QLineEdit>(edit, "txtBookmark", 2)->width() >= Twips::toPixelsX(4900));
    QVERIFY(row<QLineEdit>(edit, "txtBookmark", 2)->geometry().right() <
            row<QPushButton>(edit, "cmdClear", 2)->x());
    QVERIFY(child(edit, "famBookMark")
                ->rect()
                .contains(row<QPushButton>(edit, "cmdClear", 2)->geometry()));

    QTest::mouseClick(row<QPushButton>(edit, "cmdBookmark", 1), Qt::LeftButton);
    QTRY_VERIFY(!edit);
    // "&Ok" drops "first", so "second" moves from slot 1 to 0 and the later bookmark from slot 2
    // to 1.
    QCOMPARE(visibleBookmarkItems(main.get()),
             (QStringList{"Romans second", "1 Thessalonians added later"}));
    QCOMPARE(main.parts().bookmarks()[1].id, std::optional<qint64>(1050));
    QCOMPARE(SettingsStore::read("BookMarkID1"), QString("1050"));
}

void BookmarksTest::bookmarkOnAnIdBelowOneSurvivesTheEditDialog_data() {
    // Both values are real section IDs here. Neither is -1, which the store uses for a cleared
    // slot.
    QTest::addColumn<qint64>("id");
    QTest::newRow("zero") << qint64(0);
    QTest::newRow("negative") << qint64(-5);
}

void BookmarksTest::bookmarkOnAnIdBelowOneSurvivesTheEditDialog() {
    // Mended fault: the edit dialog showed only rows whose ID was above 0, and its "&Ok"
    // dropped the hidden ones, so removing one bookmark lost a bookmark on such a section.
    QFETCH(qint64, id);
    QList<SectionRow> rows = simpleSections(4);
    // Gives the third section the unusual ID before the program starts, so that moveTo() can find
    // it.
    rows[2].id = id;
    auto main = startProgramOn(rows);
    QVERIFY(main);
    moveTo(main.get(), 1000);
    addBookmark(main.get(), "normal");
    moveTo(main.get(), id);
    addBookmark(main.get(), "below one");
    QCOMPARE(main.parts().bookmarks()[1].id, std::optional<qint64>(id));

    QPointer<EditBookmarksDialog> edit = openEditDialog(main.get());
    QVERIFY(edit);
    QVERIFY(scriptedUi->messages.isEmpty());
    QVERIFY(row<QLineEdit>(edit, "txtBookmark", 1)->isVisible());
    QCOMPARE(row<QLineEdit>(edit, "txtBookmark", 1)->text(), QString("below one"));
    // Removes the ordinary bookmark in row 0, which makes the other one move from slot 1 to slot 0
    // on "&Ok".
    QTest::mouseClick(row<QPushButton>(edit, "cmdClear", 0), Qt::LeftButton);
    QTest::mouseClick(row<QPushButton>(edit, "cmdBookmark", 1), Qt::LeftButton);
    QTRY_VERIFY(!edit);

    QCOMPARE(visibleBookmarkItems(main.get()), QStringList{"Romans below one"});
    QCOMPARE(main.parts().bookmarks()[0].id, std::optional<qint64>(id));
    // Steps away first; otherwise the book would already stand on the wanted section and the jump
    // would prove nothing.
    moveTo(main.get(), 1000);
    bookmarkItem(main.get(), 3)->trigger();
    QCOMPARE(currentId(main.get()), id);
}

// The test starts on ID 1020, so a row that expects 1020 means the item must not move the book.
void BookmarksTest::menuItemJumpsByNumericId_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("storedId");
    QTest::addColumn<qint64>("expectedId");

    // Slot 0 would hold 1000 by default. Storing 1050 there shows that the jump follows the stored
    // ID and not the item's position.
    QTest::newRow("first item") << 3 << "1050" << qint64(1050);
    // Item 11 is slot 8. Spaces around the number are accepted, so " 1070 " leads to 1070.
    QTest::newRow("ninth item, padded id") << 11 << " 1070 " << qint64(1070);
    // A stored ID that is not a number leads nowhere; pasted into a criterion, "1 OR 1=1"
    // would have matched the first section.
    QTest::newRow("criterion in the id") << 3 << "1 OR 1=1" << qint64(1020);
    QTest::newRow("text id") << 11 << "abc" << qint64(1020);
}

void BookmarksTest::menuItemJumpsByNumericId() {
    QFETCH(int, item);
    QFETCH(QString, storedId);
    QFETCH(qint64, expectedId);
    QList<StoredBookmark> bookmarks = nineBookmarks();
    // Turns a menu index into a slot: item 11 changes slot 8. This has to happen before the list
    // is stored.
    bookmarks[item - 3].id = storedId;
    storeBookmarks(bookmarks);
    auto main = startProgramOn(simpleSections(9));
    QVERIFY(main);
    moveTo(main.get(), 1020);
    QVERIFY(txtMain(main)->text().startsWith("Section 3 text."));

    bookmarkItem(main.get(), item)->trigger();
    QCOMPARE(currentId(main.get()), expectedId);
    // Works back from ID to section number: 1070 gives 70 / 10 + 1 = 8, so the text must begin
    // "Section 8 text.". This shows that the displayed text followed the record.
    const int section = int(expectedId - 1000) / 10 + 1;
    QVERIFY2(txtMain(main)->text().startsWith(QStringLiteral("Section %1 text.").arg(section)),
             qPrintable(txtMain(main)->text()));
    // An ID that leads nowhere is ignored silently, without a message.
    QVERIFY(scriptedUi->messages.isEmpty());
}

// Mended fault: the frame's grey was the program's but the text on it the system's, so a dark
// palette drew light headings on light grey. Every label on the grey looks the same under a
// dark palette as under the light one, and the headings read well.
void BookmarksTest::editDialogReadsUnderADarkPalette() {
    storeBookmarks({{"first", "Romans", "1", "1000"}});
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    const QStringList labels = {"lblTitleSection(0)", "lblTitleSection(1)", "lblTitleSection(2)",
                                "lblSection(0)", "Label1(0)"};
    // The dialog as it is drawn under the palette in force when it opens.
    auto pictures = [&] {
        // An empty list reports that the dialog did not open, appear or close, and the size checks
        // below then fail.
        QList<QImage> shown;
        QPointer<EditBookmarksDialog> edit = openEditDialog(main.get());
        // Waits until the dialog is on screen, so the labels are grabbed in their final layout.
        if (!edit || !QTest::qWaitForWindowExposed(edit))
            return shown;
        for (const QString& name : labels) {
            auto* label = edit->findChild<QLabel*>(name);
            // A missing label adds a null image, which keeps the pictures in step with the names.
            shown.append(label ? label->grab().toImage() : QImage());
        }
        // The dialog must be gone before the next call, or that call could find this one, built
        // under the earlier palette.
        edit->close();
        if (!QTest::qWaitFor([&] { return !edit; }))
            shown.clear();
        return shown;
    };
    const QList<QImage> light = pictures();
    QCOMPARE(light.size(), labels.size());
    // Created after the light pictures are taken and kept in scope while the dark ones are made.
    DarkPalette dark;
    const QList<QImage> darkened = pictures();
    QCOMPARE(darkened.size(), labels.size());
    for (int i = 0; i < labels.size(); ++i) {
        // The null check is needed because two missing labels would give equal null images. The
        // label's name is printed on failure.
        QVERIFY2(!light[i].isNull() && darkened[i] == light[i], qPrintable(labels[i]));
        // Equality alone would pass if a heading were equally hard to read under both palettes, so
        // the headings must also reach a minimum contrast.
        if (labels[i].startsWith("lblTitleSection"))
            QVERIFY2(textContrast(darkened[i]) >= 4.5, qPrintable(labels[i]));
    }
}

// The test class is declared in this source file, so its generated moc code has to be included
// here, after the class, for Q_OBJECT to work.
ORRINDEL_TEST_MAIN(BookmarksTest)
#include "test_bookmarks.moc"
