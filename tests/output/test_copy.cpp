/*
 * Checks copying text from the page and from the temporary window, and how that window behaves.
 * Each test starts the program on a small book, acts through menus, keys and buttons, and then
 * reads the clipboard, the messages recorded by scriptedUi or the stored book. The text boxes
 * count a line end as the two characters \r\n while the clipboard gets a plain \n, so selections
 * and expected texts differ in length. The clipboard is given a known text before each test.
 */
#include "NamedChild.h"
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "book/BookDatabase.h"
#include "output/TempWindow.h"
#include "platform/Sqlite.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

namespace {

// The text box of a temporary window.
TextBox* textOf(QWidget* temp) {
    return child<TextBox>(temp, "txtTempWindow");
}

// Searches all top-level windows and returns a list, so that a test can check there is exactly
// one. A closed window stays in the list until it is deleted, hence the waits for a null QPointer
// before counting.
QList<TempWindow*> tempWindows() {
    QList<TempWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TempWindow*>(w))
            found << t;
    return found;
}

// The book as stored: bodies and notes in reading order.
QStringList storedSections() {
    // Opens its own read-only connection, so it sees what has been written to the file and not
    // what the program still holds in memory.
    SqliteDatabase db(firstCandidateBookPath(), SqliteDatabase::Mode::ReadOnly);
    SqliteStatement select(db, "SELECT body, note FROM tblMain ORDER BY rowid");
    QStringList rows;
    while (select.step())
        rows << select.column(0).toString() + "|" + select.column(1).toString();
    return rows;
}

} // namespace

class CopyTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        scriptedUi->clear();
        // Known content lets a refused copy be recognised: the clipboard must still read "before".
        QGuiApplication::clipboard()->setText("before");
    }
    void copyNeedsTwoCharacters_data();
    void copyNeedsTwoCharacters();
    void ctrlCInTheFindBoxRunsTheMainCopy();
    void tempWindowIsSingleAndHoldsTheCurrentPage();
    void tempWindowTakesTheDisplayFont_data();
    void tempWindowTakesTheDisplayFont();
    void editsInTheTempWindowGoNowhere();
    void tempWindowButtons();
};

void CopyTest::copyNeedsTwoCharacters_data() {
    QTest::addColumn<QString>("how");
    // Positions count characters of the box. "Section 1 text." takes 0 to 14, so a start of 15
    // with length 2 selects just the first \r\n.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("copied"); // empty: refused
    // Both ways of copying share one limit: selections of 0 and 1 characters are refused, and 2
    // are enough.
    for (const char* how : {"Edit menu", "temporary window"}) {
        QTest::addRow("%s, nothing selected", how) << QString(how) << 3 << 0 << QString();
        QTest::addRow("%s, one character", how) << QString(how) << 0 << 1 << QString();
        QTest::addRow("%s, two characters", how) << QString(how) << 0 << 2 << QString("Se");
    }
    // A line end is two characters of the box and a plain LF on the clipboard.
    QTest::addRow("line end alone") << QString("Edit menu") << 15 << 2 << QString("\n");
    // From position 10 come the 5 characters "text.", then two line ends of 2 characters each,
    // then "S": 10 in the box, but 8 on the clipboard.
    QTest::addRow("across sections")
        << QString("temporary window") << 10 << 10 << QString("text.\n\nS");
}

void CopyTest::copyNeedsTwoCharacters() {
    QFETCH(QString, how);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, copied);
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    // The positions in the table hold only for this exact page layout, so it is checked first.
    QVERIFY(txtMain(main)->text().startsWith("Section 1 text.\r\n\r\nSection 2"));

    if (how == "temporary window") {
        mnuView(main, 0)->trigger();
        QCOMPARE(tempWindows().size(), 1);
        TempWindow* temp = tempWindows().first();
        textOf(temp)->select(start, length);
        // Button 1 is Copy. The window is closed before the clipboard is read, so the copied text
        // has to outlast it.
        QTest::mouseClick(child<QPushButton>(temp, "cmdTemp", 1), Qt::LeftButton);
        temp->close();
    } else {
        txtMain(main)->select(start, length);
        mnuEdit(main, 0)->trigger();
    }

    if (copied.isEmpty()) {
        // A refusal shows exactly one message and leaves the clipboard alone.
        QCOMPARE(scriptedUi->messages.size(), 1);
        QCOMPARE(scriptedUi->messages[0].text, QString("Please highlight some text first"));
        QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    } else {
        QVERIFY(scriptedUi->messages.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }
}

void CopyTest::ctrlCInTheFindBoxRunsTheMainCopy() {
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    // The page selection "Section" and the find box selection "Sec" differ on purpose, so the
    // clipboard shows which of the two was copied.
    txtMain(main)->select(0, 7);
    txtFind(main)->setFocus();
    QTRY_VERIFY(txtFind(main)->hasFocus());
    txtFind(main)->setText("Sec");
    txtFind(main)->selectAll();
    QTest::keyClick(txtFind(main), Qt::Key_C, Qt::ControlModifier);
    // The menu's Ctrl+C wins over the find box's own copy, and pressing Ctrl does not
    // collapse the page's selection first.
    QVERIFY(scriptedUi->messages.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Section"));
    // The find box text was fully selected, so a typed "c" would have replaced it.
    QCOMPARE(txtFind(main)->text(), QString("Sec"));
}

void CopyTest::tempWindowIsSingleAndHoldsTheCurrentPage() {
    auto main = startProgramOn(simpleSections(9));
    QVERIFY(main);
    mnuView(main, 0)->trigger();
    QCOMPARE(tempWindows().size(), 1);
    // Kept in a QPointer to see this window destroyed when the next one opens.
    QPointer<TempWindow> first = tempWindows().first();
    QCOMPARE(textOf(first)->text(), txtMain(main)->text());
    QVERIFY(first->isVisible());

    // Moving on makes the page differ from the open window, so the second window can match only if
    // it is filled anew.
    main->book().moveNext(); // the page now starts one section later
    QVERIFY(txtMain(main)->text().startsWith("Section 2 text."));
    mnuView(main, 0)->trigger();
    QTRY_VERIFY(!first);
    QCOMPARE(tempWindows().size(), 1);
    TempWindow* second = tempWindows().first();
    QCOMPARE(textOf(second)->text(), txtMain(main)->text());
    QCOMPARE(second->windowTitle(), QString("Temporary Window"));
    second->close();
}

void CopyTest::tempWindowTakesTheDisplayFont_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("bold italic") << "DejaVu Serif" << 17 << true << true;
    // The family must come back as one name. Splitting it at the comma would leave "Serif".
    QTest::newRow("a name with a comma, whole") << "Serif, Condensed" << 10 << false << false;
}

void CopyTest::tempWindowTakesTheDisplayFont() {
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    Preferences preferences = main.parts().preferences().values();
    preferences.font = readerFont(family, size, bold, italic);
    // The settings are changed before the window is opened, since the test looks at the font a new
    // window starts with.
    main.parts().preferences().set(preferences);
    mnuView(main, 0)->trigger();
    QCOMPARE(tempWindows().size(), 1);
    const QFont font = textOf(tempWindows().first())->font();
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSize(), size);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    tempWindows().first()->close();
}

void CopyTest::editsInTheTempWindowGoNowhere() {
    QList<SectionRow> book = simpleSections(6);
    book[0].note = QString("A note");
    auto main = startProgramOn(book);
    QVERIFY(main);
    const QString page = txtMain(main)->text();
    const QString caption = main->windowTitle();
    const QString note = txtNote(main)->text();
    // The stored book is read before any typing, for comparison after the record has been left.
    const QStringList stored = storedSections();

    mnuView(main, 0)->trigger();
    QPointer<TempWindow> temp = tempWindows().first();
    textOf(temp)->setFocus();
    // With everything selected, the first typed letter replaces the whole text, so the box ends up
    // holding only what is typed here.
    textOf(temp)->selectAll();
    QTest::keyClicks(textOf(temp), "Rewritten");
    QTest::keyClick(textOf(temp), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(textOf(temp), "text");
    QCOMPARE(textOf(temp)->text(), QString("Rewritten\r\ntext"));
    QVERIFY(temp); // Ctrl+Enter in the text is a line break

    QCOMPARE(txtMain(main)->text(), page);
    QCOMPARE(main->windowTitle(), caption);
    QCOMPARE(txtNote(main)->text(), note);
    temp->close();
    QTRY_VERIFY(!temp);
    main->book().moveNext(); // leaving the record writes what the binding holds
    QCOMPARE(storedSections(), stored);
}

void CopyTest::tempWindowButtons() {
    auto main = startProgramOn(simpleSections(3));
    QVERIFY(main);
    mnuView(main, 0)->trigger();
    QPointer<TempWindow> temp = tempWindows().first();
    QCOMPARE(child<QPushButton>(temp, "cmdTemp", 0)->text(), QString("Cl&ose"));
    QCOMPARE(child<QPushButton>(temp, "cmdTemp", 1)->text(), QString("&Copy"));
    QCOMPARE(child<QPushButton>(temp, "cmdTemp", 2)->text(), QString("Select &All"));
    QVERIFY(child<QPushButton>(temp, "cmdTemp", 1)->isDefault());

    QTest::mouseClick(child<QPushButton>(temp, "cmdTemp", 2), Qt::LeftButton);
    QCOMPARE(textOf(temp)->selStart(), 0);
    // The length counts both characters of each line end, as the page's text does. The clipboard
    // text expected below is shorter.
    QCOMPARE(textOf(temp)->selLength(), int(txtMain(main)->text().size()));
    QTest::mouseClick(child<QPushButton>(temp, "cmdTemp", 1), Qt::LeftButton);
    QString expected = txtMain(main)->text();
    expected.replace("\r\n", "\n");
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);

    QTest::mouseClick(child<QPushButton>(temp, "cmdTemp", 0), Qt::LeftButton);
    QTRY_VERIFY(!temp);

    // Mended fault: Enter in the text inserted a line break instead of pressing the default
    // button "&Copy".
    mnuView(main, 0)->trigger();
    temp = tempWindows().first();
    temp->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(temp));
    // Emptied before each key, so that a copy left by the previous one cannot satisfy the check.
    QGuiApplication::clipboard()->clear();
    textOf(temp)->setFocus();
    // Nine characters select "Section 1", which holds no line end, so the clipboard text equals
    // the selection without conversion.
    textOf(temp)->select(0, 9);
    const QString selected = textOf(temp)->selText();
    // Return and the keypad's Enter are separate keys in Qt, and both must press Copy without
    // altering the text.
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(textOf(temp), enter);
        QCOMPARE(QGuiApplication::clipboard()->text(), selected);
        QCOMPARE(textOf(temp)->text(), txtMain(main)->text());
        QGuiApplication::clipboard()->clear();
    }
    // Enter follows the same rule as a click on Copy: one selected character is refused. It is the
    // only message of the whole test, so the earlier copies raised none.
    textOf(temp)->select(0, 1);
    QTest::keyClick(textOf(temp), Qt::Key_Return);
    QCOMPARE(scriptedUi->messageTexts(), {"Please highlight some text first"});
    temp->close();
    QTRY_VERIFY(!temp);

    // Esc is the cancel button.
    mnuView(main, 0)->trigger();
    temp = tempWindows().first();
    temp->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(temp));
    // The key goes to the text box, not the window, so the box must let Esc through to the cancel
    // button.
    QTest::keyClick(textOf(temp), Qt::Key_Escape);
    QTRY_VERIFY(!temp);
}

ORRINDEL_TEST_MAIN(CopyTest)
#include "test_copy.moc"
