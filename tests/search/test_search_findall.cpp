/*
 * Tests the search for all sections that hold a text, from the line made for one match, through
 * the search that runs in the background, to the window that lists the results. The search tests
 * write a book, start a search and gather its signals until it stops running, then compare rowids,
 * with and without a text filter. A filter goes with the state of the book file it was made from,
 * and the search uses it only while that state still fits. The window tests start the whole
 * program and wait for the list, because results arrive after the typing.
 */
#include "OpenWindow.h"
#include "TestEnv.h"

#include "MainWindowControls.h"
#include "book/BookDatabase.h"
#include "book/KeptIndex.h"
#include "book/TextFilter.h"
#include "platform/Sqlite.h"
#include "reading/SearchText.h"
#include "search/FindAllResults.h"
#include "search/FindAllSearch.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

namespace {
// 207 characters with the match at 101, far enough from both ends that its line has to be cut on
// both sides.
const QString LongBody = QString(100, u'a') + " grace " + QString(100, u'b');

// The search reports rowids, which here run from 1 to 7 in the order of the rows, while the window
// tests check the IDs 501 to 507. Section 504 holds "grace" only inside a word, and 506 only with
// an accent.
QList<SectionRow> findBook() {
    return {
        {501, "In the beginning", 1, "Romans"},
        {502, "Grace be unto you, and peace", 1, "Romans"},
        {503, LongBody, 2, "Romans"},
        {504, "Disgraceful, but not the word", 2, "Romans"},
        {505, "Nothing here", 3, "Romans"},
        {506, "The café of grâce", 4, "Romans"},
        {507, "grace, mercy and peace", 5, "Romans"},
    };
}

// What a search finds, once it has finished.
struct Finds {
    QList<qint64> rowids;
    QStringList lines; // made by the search, for the first sections
    QString failure;
    // A count and not a flag, so that a search that finishes twice is noticed.
    int finished = 0;
};

// Connects before it starts the search, so no early result is missed. The connections hang on a
// local context and end with this call, so the same search can be used again without writing to an
// earlier Finds. If the wait times out, only this helper returns, and the caller goes on to its
// own checks.
void searchUntilDone(FindAllSearch& search, const FindAllRequest& request, Finds& finds) {
    QObject context;
    QObject::connect(&search, &FindAllSearch::found, &context,
                     [&finds](const QList<qint64>& rowids, const QStringList& lines) {
                         finds.rowids += rowids;
                         finds.lines += lines;
                     });
    QObject::connect(&search, &FindAllSearch::finished, &context, [&finds] { ++finds.finished; });
    QObject::connect(&search, &FindAllSearch::failed, &context,
                     [&finds](const QString& reason) { finds.failure = reason; });
    search.start(request);
    QTRY_VERIFY(!search.running());
}

// Reads the lines through the model, as the view does, so lines made only on demand are included.
QStringList lines(const QListView* list) {
    QStringList found;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        found << list->model()->index(row, 0).data().toString();
    return found;
}
} // namespace

// Tools > "Find All...": every section that holds a text, listed as the reader types.
class FindAllTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { clearSettings(); }
    void cleanup();

    void lineShowsTheWordsAroundTheMatch_data();
    void lineShowsTheWordsAroundTheMatch();
    void searchFindsEverySectionInReadingOrder_data();
    void searchFindsEverySectionInReadingOrder();
    void aLongBookGivesTheSameSectionsAndLinesThroughTheFilter_data();
    void aLongBookGivesTheSameSectionsAndLinesThroughTheFilter();
    void aMalformedPatternIsReported();
    void aWriteBeforeTheSearchReadsTheBookIsSeen();
    void aNewerSearchCancelsAnOlderOne();
    void windowListsAsTheReaderTypes();
    void enterShowsTheSectionAndTheWindowStays();
    void queryModeListsOnlyTheQuerysSections();
    void comesBackWhenAnotherWindowIsActivated();

private:
    QDialog* openFindAll();
    StartedProgram main;
};

void FindAllTest::cleanup() {
    main.reset();
}

// The program is kept in the member, since the window needs it running after this returns. The
// messages of the start are cleared before the window opens.
QDialog* FindAllTest::openFindAll() {
    main = startProgramOn(findBook());
    scriptedUi->clear();
    action(main.get(), "mnuToolsFindAll")->trigger();
    return openWindow<QDialog>(main.get(), "frmFindAll");
}

void FindAllTest::lineShowsTheWordsAroundTheMatch_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("short text: all of it") << "Grace be unto you"
                                           << "unto"
                                           << " Page: 7  Grace be unto you";
    // A cut line keeps 70 characters of the body. The match takes 5, which leaves 33 before it (32
    // letters and a blank) and 32 after it (a blank and 31 letters), with dots on both sides.
    QTest::newRow("the match in the middle")
        << LongBody << "grace"
        << " Page: 7  ..." + QString(32, u'a') + " grace " + QString(31, u'b') + "...";
    QTest::newRow("a match near the start") << "grace " + QString(100, u'x') << "grace"
                                            << " Page: 7  grace " + QString(64, u'x') + "...";
    // The text is found whatever its case, and the line shows the book's spelling. With nothing
    // after the match, the 70 characters are all taken from before it: 64, the blank and the word.
    QTest::newRow("a match near the end") << QString(100, u'x') + " grace"
                                          << "GRACE"
                                          << " Page: 7  ..." + QString(64, u'x') + " grace";
    // The carriage return and the line feed each become a blank, hence two blanks in the line.
    QTest::newRow("line breaks as blanks") << "one\r\ntwo grace"
                                           << "grace"
                                           << " Page: 7  one  two grace";
    // For a pattern the line is not centred on a match. It shows the first 70 of the 82
    // characters: "ab" and 68 more.
    QTest::newRow("a pattern: from the start") << "ab" + QString(80, u'c') << "a*c"
                                               << " Page: 7  ab" + QString(68, u'c') + "...";
}

void FindAllTest::lineShowsTheWordsAroundTheMatch() {
    QFETCH(QString, body);
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(findAllLine(7, body, text, false), line);
}

void FindAllTest::searchFindsEverySectionInReadingOrder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ignoreAccents");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QList<qint64>>("rowids");
    const QString all = "tblMain";
    // Row 4 counts because "Disgraceful" contains the text. Row 6 does not, as its "â" differs
    // from "a" while accents are kept.
    QTest::newRow("any part") << "grace" << false << all << QList<qint64>{2, 3, 4, 7};
    // Rows 2 and 7 begin with the word and so have no blank before it, which leaves row 3.
    QTest::newRow("whole word") << " grace " << false << all << QList<qint64>{3};
    QTest::newRow("accents kept") << "grâce" << false << all << QList<qint64>{6};
    QTest::newRow("accents ignored") << "grace" << true << all << QList<qint64>{2, 3, 4, 6, 7};
    // The query keeps rows 2 and 7, the ones with "peace". Rows 3 and 4 also hold the text but
    // must not be reported.
    QTest::newRow("within a query")
        << "grace" << false << "SELECT * FROM tblMain WHERE body LIKE \"*peace*\""
        << QList<qint64>{2, 7};
    QTest::newRow("nowhere") << "absent" << false << all << QList<qint64>{};
}

void FindAllTest::searchFindsEverySectionInReadingOrder() {
    QFETCH(QString, text);
    QFETCH(bool, ignoreAccents);
    QFETCH(QString, source);
    QFETCH(QList<qint64>, rowids);
    // Sections enough after them that the text filter rules most of the book out.
    QList<SectionRow> rows = findBook();
    // The filler rows come after the seven sections and hold none of the searched texts, so the
    // expected rowids stay as they are.
    for (int i = 0; i < 100; ++i)
        rows.append(
            {9000 + i, QString("Filler text of section %1, ").arg(i).repeated(4), 6, "James"});
    const QString path = writeBook(firstCandidateBookPath(), rows);
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadOnly);
    const auto filter = std::make_shared<const TextFilter>(db);
    FindAllSearch search(path);
    // Through the whole book, and through what the filter lets through.
    for (const std::shared_ptr<const TextFilter>& through :
         {std::shared_ptr<const TextFilter>(), filter}) {
        // A fresh record for each pass, since the rowids are appended and would otherwise add up
        // over both.
        Finds finds;
        // The state is read with the book unchanged since the filter was made, so the search can
        // accept the filter.
        searchUntilDone(search, {text, ignoreAccents, source, through, KeptIndex::bookState(path)},
                        finds);
        QCOMPARE(finds.rowids, rowids);
        QCOMPARE(finds.finished, 1);
        QVERIFY(finds.failure.isEmpty());
    }
}

void FindAllTest::aLongBookGivesTheSameSectionsAndLinesThroughTheFilter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("in every section") << "every" << 6000;
    // The word is added where i leaves 7 when divided by 30, which happens 200 times in 6000.
    QTest::newRow("in every 30th") << "grace" << 200;
    // The three sections are near the start, just past the middle of the filter's two parts, and
    // the very last, so a search that stops early misses one.
    QTest::newRow("in a few, far apart") << "zyzzogeton" << 3;
    // Sections 2480 to 2520, both included, are 41. Their rowids, 2481 to 2521, lie on both sides
    // of the join between the filter's parts at 2500.
    QTest::newRow("in a run across the parts") << "quetzal" << 41;
    QTest::newRow("with accents ignored") << "cafe" << 2;
    QTest::newRow("nowhere") << "absent" << 0;
}

// A book of many blocks of the text filter (searched a stretch at a time, and for the first
// lines only where the filter's kept text holds the text): the same sections as a search
// without the filter, and the first lines as the list makes them from the book.
void FindAllTest::aLongBookGivesTheSameSectionsAndLinesThroughTheFilter() {
    QFETCH(QString, text);
    QFETCH(int, count);
    QList<SectionRow> rows;
    for (int i = 0; i < 6000; ++i) {
        QString body = QString("Verse %1 of every chapter, where the words run on and on, line "
                               "upon line, here a little and there a little, until the end of "
                               "the book is reached at last. ")
                           .arg(i);
        if (i % 30 == 7)
            body += "Grace be with you.";
        if (i == 5 || i == 2600 || i == 5999)
            body += "A zyzzogeton.";
        if (i >= 2480 && i <= 2520)
            body += "A quetzal.";
        if (i == 100 || i == 4000)
            body += i == 100 ? "Café." : "CAFE.";
        // The rowid is i + 1, which is what the limits of the filter's parts refer to.
        rows.append({i + 1, body, 1 + i / 20, "Romans"});
    }
    const QString path = writeBook(firstCandidateBookPath(), rows);
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadOnly);
    // Read in parts, as a large book's filter is, with its folded text kept and without.
    constexpr qint64 Least = std::numeric_limits<qint64>::min();
    constexpr qint64 Most = std::numeric_limits<qint64>::max();
    // Declared before the filters, so the folder is removed only after they are gone.
    QTemporaryDir kept;
    // The first part ends at rowid 2500 and the second begins at 2501. The ranges must meet
    // without a gap or an overlap, or sections at the join could be lost or found twice.
    auto withText = std::make_shared<TextFilter>(db, Least, 2500, nullptr, kept.filePath("0"));
    withText->append(TextFilter(db, 2501, Most, nullptr, kept.filePath("1")));
    // Without the kept text this filter would work like bitsOnly, and the loop below would test
    // the same path twice.
    QVERIFY(withText->keepsText());
    auto bitsOnly = std::make_shared<TextFilter>(db, Least, 2500);
    bitsOnly->append(TextFilter(db, 2501, Most));
    // A few stretches: 800 blocks do not reach the end.
    QVERIFY(*bitsOnly->stretch({}, std::nullopt, true, 800).end < Most);
    // The tag has to match the row's name in the data function. If they differed, "cafe" would be
    // searched with accents kept and find "CAFE." but not "Café.", so 1 section and not 2.
    const bool ignoreAccents = QTest::currentDataTag() == QLatin1String("with accents ignored");
    FindAllSearch search(path);
    Finds plain;
    searchUntilDone(search, {text, ignoreAccents, "tblMain", nullptr, {}}, plain);
    // Checks the unfiltered search against the known count first, because the filtered ones are
    // then measured against it.
    QCOMPARE(plain.rowids.size(), count);
    FindAllResults read;
    // Builds the expected lines from the book with the list's own model, so the lines sent along
    // by the search must equal those the list would make itself. The reset gives the model its
    // text before the rowids are added.
    read.reset(&db, text, ignoreAccents);
    read.append(plain.rowids);
    QStringList expected;
    // The search sends lines only for its first sections, so the comparison ends at FirstBatch, or
    // at the count if that is smaller.
    for (int row = 0; row < std::min(count, int(FindAllSearch::FirstBatch)); ++row)
        expected << read.index(row).data().toString();
    QCOMPARE(plain.lines, expected);
    for (const std::shared_ptr<TextFilter>& filter : {bitsOnly, withText}) {
        Finds filtered;
        searchUntilDone(
            search, {text, ignoreAccents, "tblMain", filter, KeptIndex::bookState(path)}, filtered);
        QCOMPARE(filtered.rowids, plain.rowids);
        QCOMPARE(filtered.lines, expected);
        QCOMPARE(filtered.finished, 1);
    }
    // Its read of the book ended with it: another program can write at once.
    SqliteDatabase other(path, SqliteDatabase::Mode::ReadWrite);
    // With no waiting time, a lock still held makes BEGIN EXCLUSIVE fail at once, and not succeed
    // late when the lock is released.
    other.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    other.exec(QStringLiteral("ROLLBACK"));
}

void FindAllTest::aMalformedPatternIsReported() {
    FindAllSearch search(writeBook(firstCandidateBookPath(), findBook()));
    Finds finds;
    searchUntilDone(search, {"[gr", false, "tblMain", nullptr, {}}, finds);
    QCOMPARE(finds.failure, QString("Invalid pattern string"));
    // A search ends with either failed or finished, so one that failed must not also report that
    // it finished.
    QCOMPARE(finds.finished, 0);
}

// Another program writes to the book after the window has taken the filter, before the search
// reads the book on its own connection: the search leaves the filter out and finds the section
// the write gave the word to. Told that the filter is of the file as it is after the write, it
// takes the filter, which has not seen the word there: the file's state is what decides.
void FindAllTest::aWriteBeforeTheSearchReadsTheBookIsSeen() {
    QList<SectionRow> rows = findBook();
    for (int i = 0; i < 100; ++i)
        rows.append(
            {9000 + i, QString("Filler text of section %1, ").arg(i).repeated(4), 6, "James"});
    const QString path = writeBook(firstCandidateBookPath(), rows);
    FindAllRequest request;
    request.text = "zyzzogeton";
    request.recordSource = "tblMain";
    {
        SqliteDatabase db(path, SqliteDatabase::Mode::ReadOnly);
        // Read before the filter is built. A write between the two would leave a state older than
        // the filter, which no longer fits the file.
        request.bookState = KeptIndex::bookState(path);
        request.filter = std::make_shared<const TextFilter>(db);
    }
    // The comparison below means something only if a state could be read.
    QVERIFY(request.bookState);
    SqliteDatabase other(path, SqliteDatabase::Mode::ReadWrite);
    other.exec("UPDATE tblMain SET body = 'Here is a zyzzogeton.' WHERE ID = 9050");
    // Asks the book for the rowid, because the search reports rowids and the ID 9050 is not one.
    SqliteStatement changed(other, "SELECT rowid FROM tblMain WHERE ID = 9050");
    QVERIFY(changed.step());
    FindAllSearch search(path);
    Finds finds;
    searchUntilDone(search, request, finds);
    QCOMPARE(finds.rowids, QList<qint64>{changed.columnInt64(0)});

    request.bookState = KeptIndex::bookState(path);
    Finds trusted;
    searchUntilDone(search, request, trusted);
    QCOMPARE(trusted.rowids, QList<qint64>{});
}

void FindAllTest::aNewerSearchCancelsAnOlderOne() {
    // A book in which an older search has much to do.
    QList<SectionRow> rows;
    for (int i = 0; i < 20000; ++i)
        rows.append({i + 1, QString("section %1 of many").arg(i), 1 + i / 100, "Romans"});
    // The row after 20000 others has rowid 20001, whatever its ID. It is the only one that holds
    // "odd".
    rows.append({99999, "the last one is odd", 269, "Romans"});
    FindAllSearch search(writeBook(firstCandidateBookPath(), rows));
    // Not waited for, so it still has work to do when the next search starts. Anything it
    // delivered after that would show up in finds as extra rowids or a second finish.
    search.start({"section", false, "tblMain", nullptr, {}});
    Finds finds;
    searchUntilDone(search, {"odd", false, "tblMain", nullptr, {}}, finds);
    QCOMPARE(finds.rowids, QList<qint64>{20001});
    QCOMPARE(finds.lines, QStringList{" Page: 269  the last one is odd"});
    QCOMPARE(finds.finished, 1);
}

void FindAllTest::windowListsAsTheReaderTypes() {
    QDialog* window = openFindAll();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Find All"));
    auto* text = child<QLineEdit>(window, "txtFindAll");
    auto* list = child<QListView>(window, "lstFindAll");
    auto* count = child<QLabel>(window, "lblFindAllCount");
    QTRY_COMPARE(QApplication::focusWidget(), text);
    QVERIFY(child<QRadioButton>(window, "optFindAll(1)")->isChecked());
    QTest::keyClicks(text, "grace");
    // Each key changes the text, so the wait is for the count that belongs to the whole word.
    QTRY_COMPARE(count->text(), QString("4 sections hold the text"));
    QCOMPARE(lines(list), (QStringList{" Page: 1  Grace be unto you, and peace",
                                       findAllLine(2, LongBody, "grace", false),
                                       " Page: 2  Disgraceful, but not the word",
                                       " Page: 5  grace, mercy and peace"}));
    // The first line becomes current by itself, so Enter has a section to show without a step into
    // the list.
    QCOMPARE(list->currentIndex().row(), 0);
    // Whole Word: the list follows the choice.
    child<QRadioButton>(window, "optFindAll(0)")->click();
    // Only the long body has the word between blanks. The label also changes to its singular form.
    QTRY_COMPARE(count->text(), QString("1 section holds the text"));
    // Options' accent switch, changed while another window was active.
    child<QRadioButton>(window, "optFindAll(1)")->click();
    QTRY_COMPARE(count->text(), QString("4 sections hold the text"));
    // Nothing tells the window of this change directly. It searches again when it becomes active,
    // and the fifth section is the one with "grâce".
    main.parts().session().database()->setIgnoreAccents(true);
    main->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == window); // it comes back, as the headers do
    QTRY_COMPARE(count->text(), QString("5 sections hold the text"));
    main.parts().session().database()->setIgnoreAccents(false);
    // A text found nowhere, and no text at all.
    text->setText("absent");
    QTRY_COMPARE(count->text(), QString("No section holds the text"));
    text->clear();
    // An emptied box means no search at all: the label is blank, not "No section holds the text",
    // and no lines are left.
    QTRY_COMPARE(count->text(), QString());
    QCOMPARE(list->model()->rowCount(), 0);
}

void FindAllTest::enterShowsTheSectionAndTheWindowStays() {
    QDialog* window = openFindAll();
    QVERIFY(window);
    auto* text = child<QLineEdit>(window, "txtFindAll");
    auto* list = child<QListView>(window, "lstFindAll");
    QTest::keyClicks(text, "peace");
    QTRY_COMPARE(list->model()->rowCount(), 2);
    QTest::keyClick(text, Qt::Key_Down); // the arrows walk the list from the text box
    // The list began on row 0, so one step down reaches the second of the two sections, 507.
    QCOMPARE(list->currentIndex().row(), 1);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(main->book().field("ID").toLongLong(), 507);
    QCOMPARE(txtMain(main)->selText(), QString("peace"));
    // The selection begins at the match, 17 characters into the section, and not at the section's
    // start.
    QCOMPARE(txtMain(main)->selStart(), int(QString("grace, mercy and ").size()));
    QCOMPARE(txtFind(main)->text(), QString("peace")); // Find Next goes on from here
    QVERIFY(window->isVisible());
    // A double click on a line does the same.
    const QModelIndex first = list->model()->index(0, 0);
    // A real double click would first make the line current, so this is done before the signal is
    // sent by hand.
    list->setCurrentIndex(first);
    emit list->doubleClicked(first);
    QCOMPARE(main->book().field("ID").toLongLong(), 502);
    QVERIFY(window->isVisible());
    QVERIFY(scriptedUi->messages.isEmpty());
}

void FindAllTest::queryModeListsOnlyTheQuerysSections() {
    QDialog* window = openFindAll();
    QVERIFY(window);
    auto* text = child<QLineEdit>(window, "txtFindAll");
    auto* list = child<QListView>(window, "lstFindAll");
    QTest::keyClicks(text, "grace");
    // Waits for all four lines, so that the drop to two below is known to come from the query.
    QTRY_COMPARE(list->model()->rowCount(), 4);
    // The query's result: the list follows it at once.
    QVERIFY(main.parts().session().applyQuery("SELECT * FROM tblMain WHERE body LIKE \"*peace*\"",
                                              "peace", QueryReport::Count));
    QTRY_COMPARE(lines(list), (QStringList{" Page: 1  Grace be unto you, and peace",
                                           " Page: 5  grace, mercy and peace"}));
    // The keys go to the list here, not to the text box, and Enter must work from there as well.
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Enter);
    QCOMPARE(main->book().field("ID").toLongLong(), 507);
    main.parts().session().returnToWholeBook();
    // The text is still in the box, so the full list returns without any typing.
    QTRY_COMPARE(list->model()->rowCount(), 4);
}

void FindAllTest::comesBackWhenAnotherWindowIsActivated() {
    // The pointer becomes null if the window is deleted, so the check at the end cannot compare
    // with a dead address.
    QPointer<QDialog> window = openFindAll();
    QTRY_VERIFY(QApplication::activeWindow() == window);
    main->activateWindow();
    // Activating the main window gives one beep, and then this window takes the focus back.
    QTRY_COMPARE(scriptedUi->beeps, 1);
    QTRY_VERIFY(QApplication::activeWindow() == window);
}

ORRINDEL_TEST_MAIN(FindAllTest)
#include "test_search_findall.moc"
