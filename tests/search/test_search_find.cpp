/*
 * Drives the main window's find controls in a started program whose book is twelve short sections,
 * so that offsets can be counted by hand. Each test gets its own program, searches through the
 * find helper or a direct click, then checks three things together: the recordset's current ID,
 * the selection in the text box, and the messages kept by scriptedUi. The recordset position and
 * the selection can differ, since a match may lie in a later section of the page shown.
 */
#include "ReaderMessages.h"
#include "TestEnv.h"

#include "MainWindowControls.h"

#include <QTest>

namespace {
// The wording decides the results, so a change here shifts offsets and IDs below. "grace" stands
// at a section's start, at its end, before a comma and between blanks, and only the last of these,
// 1009, counts as a whole word. 1001 holds "alpha" twice, at 4 and 14, and "xaaa" holds two
// overlapping "aa".
QList<SectionRow> findBook() {
    return {
        {1001, "The alpha and alpha again", 1, "Romans"},
        {1002, "beta alpha", 1, "Romans"},
        {1003, "gamma", 2, "Romans"},
        {1004, "delta", 2, "Romans"},
        {1005, "alpha five", 3, "Romans"},
        {1006, "grace begins this section", 3, "Romans"},
        {1007, "this ends with grace", 4, "Romans"},
        {1008, "full of grace, and peace", 4, "Romans"},
        {1009, "amazing grace here", 5, "Romans"},
        {1010, "the Lord's word", 5, "Romans"},
        {1011, "he said \"yes\" twice", 6, "Romans"},
        {1012, "xaaa", 6, "Romans"},
    };
}

const QString noMoreFound = "There were no more paragraphs found containing your search text.";
// The order matters, because the tests compare the whole list of messages.
const QStringList failedFindMessages = {NoMoreText, noMoreFound};
} // namespace

class FindTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { clearSettings(); }
    void init();
    void cleanup() { main.reset(); }

    void searchTextIsTrimmedInTheBox_data();
    void searchTextIsTrimmedInTheBox();
    void firstFindsAndSelects_data();
    void firstFindsAndSelects();
    void nextContinuesOnThePageThenMoves();
    void nextMayStartOnThePreviousMatchsLastCharacter();
    void onlyNextSearchesThePageFirst();
    void failedFindRestoresThePositionAndSays();
    void engineErrorIsShownAndTheProgramGoesOn();
    void enterRunsNextAndEveryKeyCollapsesTheSelection();

private:
    qint64 currentId() { return main->book().field("ID").toLongLong(); }
    // The option and the text have to be set before the click, which starts the search with
    // whatever they hold. Button 0 is Next, 2 finds the first match in the book and 3 the last.
    void find(int index, const QString& text, bool wholeWord = false) {
        optFind(main, wholeWord ? 0 : 1)->setChecked(true);
        txtFind(main)->setText(text);
        cmdFind(main, index)->click();
    }
    StartedProgram main;
};

void FindTest::init() {
    main = startProgramOn(findBook());
    QVERIFY(main);
    // Drops what starting the program may have reported, so a test sees only the messages of its
    // own searches.
    scriptedUi->clear();
}

void FindTest::searchTextIsTrimmedInTheBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qint64>("id"); // 0: refused
    QTest::newRow("any part") << "  grace  " << false << 1 << "grace" << qint64(1006);
    QTest::newRow("whole word") << "  grace " << true << 1 << " grace " << qint64(1009);
    // The first click leaves " grace " in the box. The second has to trim that before adding
    // blanks again, or the box would grow with every click.
    QTest::newRow("whole word twice") << "grace" << true << 2 << " grace " << qint64(1009);
    QTest::newRow("blanks") << "   " << false << 1 << "" << qint64(0);
    QTest::newRow("blanks, whole word") << "   " << true << 1 << "  " << qint64(0);
    QTest::newRow("empty, whole word") << "" << true << 1 << "  " << qint64(0);
}

void FindTest::searchTextIsTrimmedInTheBox() {
    QFETCH(QString, typed);
    QFETCH(bool, wholeWord);
    QFETCH(int, clicks);
    QFETCH(QString, shown);
    QFETCH(qint64, id);
    find(2, typed, wholeWord);
    // Starts at 1 because find has already clicked once.
    for (int i = 1; i < clicks; ++i)
        cmdFind(main, 2)->click();
    QCOMPARE(txtFind(main)->text(), shown);
    if (id == 0) {
        QCOMPARE(scriptedUi->messageTexts(), {"Please enter some text to first look for."});
        QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
        // A refused search leaves the recordset on the first section.
        QCOMPARE(currentId(), 1001);
    } else {
        QCOMPARE(scriptedUi->messages.size(), 0);
        QCOMPARE(currentId(), id);
    }
}

void FindTest::firstFindsAndSelects_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("selected");
    // A whole word needs a blank on each side: not at a section's edges, not before a comma.
    QTest::newRow("whole word") << 2 << "grace" << true << qint64(1009) << " grace ";
    QTest::newRow("whole word, last") << 3 << "GRACE" << true << qint64(1009) << " grace ";
    QTest::newRow("any part at the first character")
        << 2 << "grace" << false << qint64(1006) << "grace";
    QTest::newRow("last") << 3 << "grace" << false << qint64(1009) << "grace";
    QTest::newRow("apostrophe") << 2 << "lord's" << false << qint64(1010) << "Lord's";
    QTest::newRow("double quotes") << 2 << "\"yes\"" << false << qint64(1011) << "\"yes\"";
}

void FindTest::firstFindsAndSelects() {
    QFETCH(int, button);
    QFETCH(QString, text);
    QFETCH(bool, wholeWord);
    QFETCH(qint64, id);
    QFETCH(QString, selected);
    find(button, text, wholeWord);
    QCOMPARE(scriptedUi->messageTexts(), QStringList());
    QCOMPARE(currentId(), id);
    // The page text begins with the current section, so an offset within that section is also an
    // offset in the box.
    QVERIFY(txtMain(main)->text().startsWith(main->book().field("body").toString()));
    QCOMPARE(txtMain(main)->selText(), selected);
    QCOMPARE(txtMain(main)->selStart(), int(txtMain(main)->text().indexOf(selected)));
}

void FindTest::nextContinuesOnThePageThenMoves() {
    find(2, "alpha");
    QCOMPARE(currentId(), 1001);
    // "The " is 4 characters long, and "The alpha and " is 14, the offset of the second match.
    QCOMPARE(txtMain(main)->selStart(), 4);
    const QString page = txtMain(main)->text();

    cmdFind(main, 0)->click(); // the second one in the same section
    QCOMPARE(currentId(), 1001);
    QCOMPARE(txtMain(main)->selStart(), 14);
    cmdFind(main, 0)->click(); // the next section, still on this page
    // The selection is now in section 1002, but the recordset stays on 1001, since a match found
    // on the page moves only the selection.
    QCOMPARE(currentId(), 1001);
    QCOMPARE(txtMain(main)->text(), page);
    QCOMPARE(txtMain(main)->selStart(), int(page.indexOf("beta alpha")) + 5);
    QCOMPARE(txtMain(main)->selText(), QString("alpha"));

    // Nothing further on the page: the recordset looks after the page's first section.
    cmdFind(main, 0)->click();
    // The search went on from 1001 and not from the selection, so it finds the match in 1002 a
    // second time. The page now begins with "beta alpha", which puts the match at 5.
    QCOMPARE(currentId(), 1002);
    QCOMPARE(txtMain(main)->selStart(), 5);
    cmdFind(main, 0)->click();
    QCOMPARE(currentId(), 1005);
    QCOMPARE(txtMain(main)->selStart(), 0);
    QCOMPARE(scriptedUi->messages.size(), 0);

    // A caret at the first character never searches the page.
    cmdFind(main, 0)->click();
    QCOMPARE(currentId(), 1005);
    QVERIFY(scriptedUi->messageTexts().contains(noMoreFound));

    // Even when the page holds a further match: the recordset moves to its section.
    find(2, "grace");
    QCOMPARE(currentId(), 1006);
    QCOMPARE(txtMain(main)->selStart(), 0);
    // 1007 has another page number than 1006 but is shown along with it, so a search of the page
    // could have found this match.
    QVERIFY(txtMain(main)->text().contains("this ends with grace"));
    cmdFind(main, 0)->click();
    QCOMPARE(currentId(), 1007);
    QCOMPARE(txtMain(main)->selStart(), 15);
}

void FindTest::onlyNextSearchesThePageFirst() {
    // The page holds a second "alpha" after the selected one; the others ask the recordset.
    find(2, "alpha");
    QCOMPARE(txtMain(main)->selStart(), 4);
    scriptedUi->clear();
    // Asking for the first match again selects the same one at 4, not the second at 14.
    cmdFind(main, 2)->click();
    QCOMPARE(currentId(), 1001);
    QCOMPARE(txtMain(main)->selStart(), 4);
    cmdFind(main, 1)->click();
    QCOMPARE(currentId(), 1001);
    QCOMPARE(scriptedUi->messageTexts(), failedFindMessages);
    QCOMPARE(txtMain(main)->selStart(), 4);
}

void FindTest::nextMayStartOnThePreviousMatchsLastCharacter() {
    // In "xaaa" the first match covers characters 1 and 2. Next looks from one character after the
    // match's start, not from its end, so it finds the overlapping match at 2.
    find(2, "aa");
    QCOMPARE(currentId(), 1012);
    QCOMPARE(txtMain(main)->selStart(), 1);
    cmdFind(main, 0)->click();
    QCOMPARE(currentId(), 1012);
    QCOMPARE(txtMain(main)->selStart(), 2);
    QCOMPARE(txtMain(main)->selText(), QString("aa"));
}

void FindTest::failedFindRestoresThePositionAndSays() {
    // Moves off the first section, so that a position put back can be told from one that fell to
    // the start of the book.
    find(2, "gamma");
    QCOMPARE(currentId(), 1003);
    scriptedUi->clear();
    for (int button : {0, 1}) {
        scriptedUi->clear();
        find(button, "nowhere");
        QCOMPARE(currentId(), 1003);
        // The reposition step answers the failed find first, then the find itself.
        QCOMPARE(scriptedUi->messageTexts(), failedFindMessages);
        QCOMPARE(scriptedUi->messages.last().icon, MsgIcon::Information);
        QVERIFY(txtMain(main)->text().startsWith("gamma"));
    }
}

void FindTest::engineErrorIsShownAndTheProgramGoesOn() {
    // The bracket is never closed, so the pattern cannot be read. The engine's message has to be
    // the only one, without the usual "no more" texts.
    find(2, "[abc");
    QCOMPARE(scriptedUi->messageTexts(), {"Invalid pattern string"});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::None);
    QCOMPARE(currentId(), 1001);
    find(2, "delta");
    QCOMPARE(currentId(), 1004);
}

void FindTest::enterRunsNextAndEveryKeyCollapsesTheSelection() {
    // The window must be active for the focus and the typed keys to behave as they do for a
    // reader.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    txtFind(main)->setFocus();
    QTest::keyClicks(txtFind(main), "alpha");
    QTest::keyClick(txtFind(main), Qt::Key_Return);
    // 1001 holds "alpha" too, but the caret is at the first character, so Next skips the page and
    // looks after the current section.
    QCOMPARE(currentId(), 1002);
    QCOMPARE(txtMain(main)->selStart(), 5); // the match, collapsed to the caret
    QCOMPARE(txtMain(main)->selLength(), 0);

    txtMain(main)->select(2, 3);
    QTest::keyClick(txtFind(main), Qt::Key_Shift); // a modifier alone keeps it
    QCOMPARE(txtMain(main)->selLength(), 3);
    // Home is typed in the search box, yet it collapses the selection in the text box to its
    // start, 2.
    QTest::keyClick(txtFind(main), Qt::Key_Home);
    QCOMPARE(txtMain(main)->selStart(), 2);
    QCOMPARE(txtMain(main)->selLength(), 0);
}

ORRINDEL_TEST_MAIN(FindTest)
#include "test_search_find.moc"
