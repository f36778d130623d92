// The reading session without any window: the page and its caption, the reposition step, page
// searches, finds, queries, the headers rows and the note binding.
#include "PageCases.h"
#include "ReaderMessages.h"
#include "TestEnv.h"

#include "book/BookDatabase.h"
#include "platform/Sqlite.h"
#include "reading/PageText.h"
#include "reading/ReadingSession.h"
#include "settings/Preferences.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// Makes the enum known to QVariant, which addColumn and QFETCH need to carry FindStep and
// FindMatch values from find_data to find.
Q_DECLARE_METATYPE(FindStep)
Q_DECLARE_METATYPE(FindMatch)

namespace {
// The second of two messages after a find without a match. NoMoreText comes before it, and find
// compares the whole list, so the order counts as well as the words.
const QString NoMoreFound =
    QStringLiteral("There were no more paragraphs found containing your search text.");

// The writing defaults to "Romans", so a test names it only where it matters. The note is not set
// here: tests that need one assign it to the row afterwards.
SectionRow row(qint64 id, const QVariant& body, int page, const QVariant& roman = "Romans") {
    return {id, body, page, roman};
}

// Tells the tests which section is current. It reads the field of the current record, so it needs
// a book with at least one section.
qint64 currentId(ReadingSession& session) {
    return session.book().field("ID").toLongLong();
}

// "alpha" stands in sections 1, 2 and 5, and twice in section 1, so a find can be told to have
// stayed on the page or to have moved. "grace" stands in section 6 alone. The positions expected
// in findNextContinuesOnThePage are counted from these texts, so changing a body changes them too.
QList<SectionRow> findBook() {
    return {row(1, "The alpha and alpha again", 1),
            row(2, "beta alpha", 1),
            row(3, "gamma", 2),
            row(4, "delta", 2),
            row(5, "alpha five", 3),
            row(6, "the Lord's grace", 3),
            row(7, "no match here", 4)};
}
} // namespace

// Each test opens its own session on its own book and drives it directly, with signal spies in
// place of windows and scriptedUi collecting the messages. Since preferences is declared before
// session, it is also destroyed after it, and so outlives the session that was opened with it.
class SessionTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void composition_data();
    void composition();
    void cutAtTheLimit_data();
    void cutAtTheLimit();
    void highlightAfterARedraw();
    void failedRedrawStillEndsTheRedraw();

    void failedFindIsReportedOnceAndSilentInAPageSearch();
    void emptyQueryReturnsToTheWholeBook();
    void emptyBookShowsAnEmptyPage();
    void pageSearch_data();
    void pageSearch();
    void scrollBarPageIsRefusedInAQuery();
    void writingChoice();

    void find_data();
    void find();
    void findNextContinuesOnThePage();
    void findEngineErrorIsTold();

    void applyQueryCountsOrAsksForTheHeaders();
    void applyQueryFindingNothing();
    void applyQueryEngineError();

    void headerRows();
    void headerRowsStopAt500();

    void noteFollowsTheCurrentSection();
    void editedNoteIsWrittenWhenItsSectionIsLeft();
    void singleSpaceRule();
    void failedWriteIsToldKeptAndRetried();
    void finishWritesThePendingNote();

private:
    Preferences preferences;
    std::unique_ptr<ReadingSession> session;
};

// Qt Test calls this before every test function and every data row. It hides the slot of the base
// class, so the base setup runs only because it is called here by name.
void SessionTest::init() {
    FreshStartTest::init();
    // Page texts and selection positions in the tests count on three sections to a page; a test
    // that wants another number sets it itself.
    preferences.paragraphsPerPage = 3;
}

// Runs after a failed comparison too, which returns from the test early. So a session never lives
// on into the next row, and a page size changed by a test is put back.
void SessionTest::cleanup() {
    session.reset();
    preferences.paragraphsPerPage = 3;
}

void SessionTest::composition_data() {
    addPageCompositionCases();
}

// Plays one composition case: open the book, apply the query if there is one, move on, then
// compare page, caption and current section. The query is put together by hand from flag, record
// source and refresh, so that applyQuery and its report stay out of it.
void SessionTest::composition() {
    QFETCH(QList<SectionRow>, book);
    QFETCH(int, perPage);
    QFETCH(int, moves);
    QFETCH(QString, query);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(qint64, firstId);

    preferences.paragraphsPerPage = std::int16_t(perPage);
    session = openSessionOn(book, preferences);
    QSignalSpy pages(session.get(), &ReadingSession::pageChanged);
    QSignalSpy captions(session.get(), &ReadingSession::captionChanged);
    if (!query.isEmpty()) {
        session->setQueryActive(true);
        session->book().setRecordSource(query);
        session->book().refresh();
    }
    for (int i = 0; i < moves; ++i)
        session->book().moveNext();

    QCOMPARE(session->pageText(), text);
    QCOMPARE(session->caption(), caption);
    // What the windows were told is what the session holds.
    if (!pages.isEmpty())
        QCOMPARE(pages.last().at(0).toString(), text);
    // The spies are attached after the session has opened, so a row with neither query nor moves
    // may have recorded nothing, and last() on an empty list is not allowed.
    if (!captions.isEmpty())
        QCOMPARE(captions.last().at(0).toString(), caption);
    QCOMPARE(currentId(*session), firstId);
    QVERIFY(scriptedUi->messages.isEmpty());
}

// The limit is 31500 QChar units, not characters. The notice is added after the cut, so a text of
// 31501 units keeps its first 31500 and then ends in PageCutNotice.
void SessionTest::cutAtTheLimit_data() {
    QTest::addColumn<QString>("composed");
    QTest::addColumn<QString>("shown");
    const QString full(31500, 'x');
    QTest::newRow("exactly the limit is kept") << full << full;
    QTest::newRow("one more is cut") << full + "y" << full + PageCutNotice;
    // A character outside the first plane is never split in two.
    const QString pair = QString::fromUcs4(U"\U0001D11E");
    // The pair takes two units, at 31499 and 31500, so a cut after 31500 units would keep only its
    // first half. The cut has to fall one unit earlier: 31499 x, then the notice.
    QTest::newRow("a surrogate pair across the limit")
        << QString(31499, 'x') + pair + "z" << QString(31499, 'x') + PageCutNotice;
}

// Calls limitPageText directly, so neither a book nor a session is needed.
void SessionTest::cutAtTheLimit() {
    QFETCH(QString, composed);
    QFETCH(QString, shown);
    QCOMPARE(limitPageText(composed), shown);
}

// After a redraw the session asks the window to select the first match of the find text, whatever
// its letter case. A single character asks for nothing, even though "T" begins the page. For
// "green": the first section has 33 characters and its two line ends 4, so the second starts at
// 37; the word lies 25 further on, at 62.
void SessionTest::highlightAfterARedraw() {
    session = openSessionOn({row(1, "The Lord is my shepherd; the lord", 1),
                             row(2, "He maketh me lie down in green pastures", 1)},
                            preferences);
    QSignalSpy selections(session.get(), &ReadingSession::selectionRequested);
    const struct {
        QString find;
        int start; // -1: no selection asked for
    } cases[] = {{"T", -1}, {"the", 0}, {"LORD", 4}, {"green", 62}, {"zebra", -1}};
    for (const auto& c : cases) {
        selections.clear();
        session->setFindText(c.find);
        session->redraw();
        if (c.start < 0) {
            QVERIFY2(selections.isEmpty(), qPrintable(c.find));
        } else {
            QCOMPARE(selections.size(), 1);
            QCOMPARE(selections[0].at(0).toInt(), c.start);
            QCOMPARE(selections[0].at(1).toInt(), int(c.find.size()));
        }
    }
}

// A redraw that fails halfway has to clean up like any other: the wait cursor is gone, the error
// is told once and the first section of the page is current again. The second redraw shows that no
// state left by the failure blocks later ones.
void SessionTest::failedRedrawStillEndsTheRedraw() {
    session = openSessionOn({row(1, "A", 1), row(2, "B", 1), row(3, "C", 2)}, preferences);
    {
        // The second section vanishes under the open book: the redraw fails on it.
        SqliteDatabase other(session->database()->path(), SqliteDatabase::Mode::ReadWrite);
        // Done over a second connection, so the session's own record set is not told of it. The
        // enclosing block closes that connection before the session reads again.
        other.exec("DELETE FROM tblMain WHERE ID = 2");
    }
    session->redraw();
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(scriptedUi->messageTexts(), QStringList{"Record is deleted."});
    QCOMPARE(currentId(*session), qint64(1));
    {
        SqliteDatabase other(session->database()->path(), SqliteDatabase::Mode::ReadWrite);
        // The row returns under the same rowid and ID, and the session finds it again without
        // reopening the book.
        other.exec("INSERT INTO tblMain(rowid, ID, body, page, roman) VALUES(2, 2, 'B', 1, 'x')");
    }
    session->redraw();
    QCOMPARE(session->pageText(), QString("A\r\n\r\nB\r\n\r\nC\r\n\r\n"));
}

// Two kinds of failed search. A plain find that fails is told, with page and section left alone,
// and pageFound() stays true. A failed page search only sets pageFound() to false and leaves it to
// the caller to say something.
void SessionTest::failedFindIsReportedOnceAndSilentInAPageSearch() {
    session = openSessionOn(pagedBook(), preferences);
    const QString page = session->pageText();
    session->book().findNext("body LIKE '*nowhere*'");
    QCOMPARE(scriptedUi->messageTexts(), QStringList{NoMoreText});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Information);
    QCOMPARE(session->pageText(), page);
    QVERIFY(session->pageFound());
    // NoMatch stays set over later moves; they say nothing.
    session->book().moveNext();
    QCOMPARE(scriptedUi->messages.size(), 1);

    // Pages 100 to 110 have no section.
    session->goToPage(100);
    QVERIFY(!session->pageFound());
    QCOMPARE(scriptedUi->messages.size(), 1);
    QCOMPARE(currentId(*session), qint64(2));
}

// Starting from the last section makes the return visible: the session ends on section 1, not
// where it was. queryModeChanged comes twice, once for the call here and once when the session
// leaves the empty query by itself.
void SessionTest::emptyQueryReturnsToTheWholeBook() {
    session = openSessionOn(pagedBook(), preferences);
    session->book().moveLast();
    QSignalSpy modes(session.get(), &ReadingSession::queryModeChanged);
    session->setQueryActive(true);
    session->book().setRecordSource("SELECT * FROM tblMain WHERE body LIKE '*nowhere*'");
    session->book().refresh();
    QCOMPARE(scriptedUi->messageTexts(), QStringList{EmptyQuery});
    QVERIFY(!session->queryActive());
    QCOMPARE(modes.size(), 2);
    QCOMPARE(session->book().recordSource(), QString("tblMain"));
    QCOMPARE(currentId(*session), qint64(1));
    QCOMPARE(session->pageText(),
             QString("Section 1.\r\n\r\nSection 2.\r\n\r\nSection 3.\r\n\r\n"));
}

// Going back to the whole book when it is empty itself would never end.
void SessionTest::emptyBookShowsAnEmptyPage() {
    session = openSessionOn({}, preferences);
    QCOMPARE(session->pageText(), QString());
    QCOMPARE(session->caption(), QString("Orrindel"));
    session->goToScrollBarPage(5);
    session->redraw();
    QVERIFY(scriptedUi->messages.isEmpty());
    QVERIFY(!session->notes().editable());
}

// The shared cases come from addPageSearchCases; the fraction is added here for goToPage, which
// takes a double.
void SessionTest::pageSearch_data() {
    addPageSearchCases();
    QTest::newRow("a fraction finds no page") << 5.5 << qint64(8);
}

// Runs each case through both entries, the scroll bar and goToPage, and expects the same section
// from both. Every round opens a new session and starts at the last section, so the result can't
// come from where the book opened. A page like 5.5 differs from int(5.5), which is 5, so it goes
// to goToPage in both rounds.
void SessionTest::pageSearch() {
    QFETCH(double, page);
    QFETCH(qint64, shown);
    for (bool scrollBar : {true, false}) {
        session = openSessionOn(pagedBook(), preferences);
        session->book().moveLast();
        if (scrollBar && page == int(page))
            session->goToScrollBarPage(int(page));
        else
            session->goToPage(page);
        QCOMPARE(currentId(*session), shown);
        QVERIFY(session->pageText().startsWith(QStringLiteral("Section %1.").arg(shown)));
        QVERIFY(scriptedUi->messages.isEmpty());
        QVERIFY(!session->pageSearching());
        QVERIFY(!QApplication::overrideCursor());
    }
}

// The query holds sections 1 and 3 only, since "two" has no x. The scroll bar request for page 3
// is refused although the query has a section there, and the section stays the same.
void SessionTest::scrollBarPageIsRefusedInAQuery() {
    session =
        openSessionOn({row(1, "x one", 1), row(2, "two", 2), row(3, "x three", 3)}, preferences);
    session->setQueryActive(true);
    session->book().setRecordSource("SELECT * FROM tblMain WHERE body LIKE '*x*'");
    session->book().refresh();
    session->goToScrollBarPage(3);
    QCOMPARE(scriptedUi->messageTexts(), QStringList{UnQueryFirst});
    QCOMPARE(currentId(*session), qint64(1));
    // The go-to-page dialog has no guard: it searches the query's sections.
    session->goToPage(2);
    // Page 2 has only section 2, which the query leaves out, so the search goes on to section 3 on
    // page 3.
    QCOMPARE(currentId(*session), qint64(3));
}

// The blanks around the name are dropped, and of the two sections of Titus the first becomes
// current.
void SessionTest::writingChoice() {
    session = openSessionOn({row(1, "a", 1), row(2, "b", 2, "Titus"), row(3, "c", 3, "Titus")},
                            preferences);
    session->goToWriting("  Titus ");
    QCOMPARE(currentId(*session), qint64(2));
    // Only the flag is set; the record source is still the whole book. The flag alone is what
    // makes goToWriting refuse.
    session->setQueryActive(true);
    session->goToWriting("Romans");
    QCOMPARE(
        scriptedUi->messageTexts(),
        QStringList{"You can't use this tool in a query. Press the UnQuery button if need be."});
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(currentId(*session), qint64(2));
}

// Each row gives the find, the section it starts from, and what has to hold afterwards: the find
// text as the session rewrote it, the current section and the messages in order.
void SessionTest::find_data() {
    QTest::addColumn<FindStep>("step");
    QTest::addColumn<FindMatch>("match");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("startAt"); // the section current before the find (rowid)
    QTest::addColumn<QString>("findText");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    QTest::newRow("first, trimmed")
        << FindStep::First << FindMatch::AnyPart << "  grace " << 1 << "grace" << qint64(6) << none;
    QTest::newRow("last") << FindStep::Last << FindMatch::AnyPart << "alpha" << 1 << "alpha"
                          << qint64(5) << none;
    QTest::newRow("previous") << FindStep::Previous << FindMatch::AnyPart << "alpha" << 5 << "alpha"
                              << qint64(2) << none;
    // A position of 0 means that the page is not searched, so the second "alpha" of section 1 is
    // passed over and section 2 becomes current.
    QTest::newRow("next from the first character leaves the page")
        << FindStep::Next << FindMatch::AnyPart << "alpha" << 1 << "alpha" << qint64(2) << none;
    // The typed text is trimmed and gets one blank on each side, so it matches only between
    // blanks: in "The alpha and", but not at the end of "beta alpha" or the start of "alpha five".
    QTest::newRow("whole word") << FindStep::First << FindMatch::WholeWord << " alpha" << 1
                                << " alpha " << qint64(1) << none;
    QTest::newRow("an apostrophe")
        << FindStep::First << FindMatch::AnyPart << "Lord's" << 1 << "Lord's" << qint64(6) << none;
    // Trimming leaves nothing, and the two added blanks make up the find text. It still counts as
    // empty, so the reader is asked for text and no search is made.
    QTest::newRow("blanks only") << FindStep::First << FindMatch::WholeWord << "   " << 1 << "  "
                                 << qint64(1)
                                 << QStringList{"Please enter some text to first look for."};
    // Two messages, in this order: the reposition step reports the failed find, then the find adds
    // its own. Section 3, where it started, is current again.
    QTest::newRow("nothing found: back where it was")
        << FindStep::Next << FindMatch::AnyPart << "zebra" << 3 << "zebra" << qint64(3)
        << QStringList{NoMoreText, NoMoreFound};
}

// Runs one row of find_data. The position passed is always 0, so no find here continues on the
// page; findNextContinuesOnThePage covers that.
void SessionTest::find() {
    QFETCH(FindStep, step);
    QFETCH(FindMatch, match);
    QFETCH(QString, typed);
    QFETCH(int, startAt);
    QFETCH(QString, findText);
    QFETCH(qint64, id);
    QFETCH(QStringList, messages);
    session = openSessionOn(findBook(), preferences);
    session->book().setBookmark(startAt);
    QSignalSpy selections(session.get(), &ReadingSession::selectionRequested);
    QSignalSpy texts(session.get(), &ReadingSession::findTextChanged);
    session->setFindText(typed);
    // Drops anything setFindText may have asked for, so that the selections checked below are
    // those of the find.
    selections.clear();
    session->find(step, match, 0);
    QCOMPARE(session->findText(), findText);
    QCOMPARE(texts.last().at(0).toString(), findText);
    QCOMPARE(currentId(*session), id);
    QCOMPARE(scriptedUi->messageTexts(), messages);
    if (messages.isEmpty()) {
        // The find selects the text on the page that begins with the section found.
        QVERIFY(!selections.isEmpty());
        // Start and length are checked against the page text itself, in lower case because finds
        // ignore letter case.
        const int start = selections.last().at(0).toInt();
        QCOMPARE(session->pageText().mid(start, selections.last().at(1).toInt()).toLower(),
                 findText.toLower());
    }
}

// The third argument of find is where the selection starts on the page. "The alpha and alpha
// again" has matches at 4 and 14; with its 25 characters and 4 for the line ends, section 2 starts
// at 29 and the "alpha" in "beta alpha" is at 34. Each Next takes the first match after the
// position given.
void SessionTest::findNextContinuesOnThePage() {
    session = openSessionOn(findBook(), preferences);
    QSignalSpy selections(session.get(), &ReadingSession::selectionRequested);
    session->setFindText("alpha");
    session->find(FindStep::First, FindMatch::AnyPart, 0);
    QCOMPARE(selections.last().at(0).toInt(), 4);
    // Next after the match on the page: the further match on the same page, no move.
    session->find(FindStep::Next, FindMatch::AnyPart, 4);
    QCOMPARE(selections.last().at(0).toInt(), 14);
    QCOMPARE(currentId(*session), qint64(1));
    session->find(FindStep::Next, FindMatch::AnyPart, 14);
    QCOMPARE(selections.last().at(0).toInt(), 34);
    // A selection at the first character: the page is not searched.
    QVERIFY(!session->findOnPage("alpha", 0));
    QVERIFY(scriptedUi->messages.isEmpty());
}

// An opening bracket without its partner is an error in a LIKE pattern. The words are the engine's
// own, so only their presence is checked, along with the missing icon and the unmoved section.
void SessionTest::findEngineErrorIsTold() {
    session = openSessionOn(findBook(), preferences);
    session->setFindText("[unclosed");
    session->find(FindStep::First, FindMatch::AnyPart, 0);
    QCOMPARE(scriptedUi->messages.size(), 1);
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::None);
    QVERIFY(!scriptedUi->messages[0].text.isEmpty());
    QCOMPARE(currentId(*session), qint64(1));
}

// The two reports exclude each other: Count shows a message and asks for no headers, Headers emits
// headersRequested and shows no message. The second query is applied while the first is still
// active.
void SessionTest::applyQueryCountsOrAsksForTheHeaders() {
    session = openSessionOn(findBook(), preferences);
    QSignalSpy headers(session.get(), &ReadingSession::headersRequested);
    QVERIFY(session->applyQuery("SELECT * FROM tblMain WHERE body LIKE \"*alpha*\"", "alpha",
                                QueryReport::Count));
    QVERIFY(session->queryActive());
    QCOMPARE(session->findText(), QString("alpha"));
    QCOMPARE(session->book().recordCount(), 3);
    QCOMPARE(currentId(*session), qint64(1));
    QCOMPARE(scriptedUi->messageTexts(),
             QStringList{"Query Results:\r\n\r\nThere were 3 paragraph/sections found.\r\n\r\nTo "
                         "see a nice list of their headers choose the VIEW menu then the HEADERS "
                         "INDEX option."});
    QVERIFY(headers.isEmpty());

    scriptedUi->clear();
    QVERIFY(session->applyQuery("SELECT * FROM tblMain WHERE body LIKE \"*a*\"", "a",
                                QueryReport::Headers));
    QCOMPARE(headers.size(), 1);
    QVERIFY(scriptedUi->messages.isEmpty());

    session->returnToWholeBook();
    QVERIFY(!session->queryActive());
    QCOMPARE(session->book().recordCount(), 7);
}

// Finding nothing is not an error: applyQuery returns true and the session is back in the whole
// book at section 1. The new find text stays, although the query it came with is gone.
void SessionTest::applyQueryFindingNothing() {
    session = openSessionOn(findBook(), preferences);
    session->book().moveLast();
    session->setFindText("something else");
    QVERIFY(session->applyQuery("SELECT * FROM tblMain WHERE body LIKE \"*nowhere*\"", "nowhere",
                                QueryReport::Count));
    QCOMPARE(scriptedUi->messageTexts(), QStringList{EmptyQuery});
    QVERIFY(!session->queryActive());
    QCOMPARE(session->book().recordSource(), QString("tblMain"));
    QCOMPARE(session->findText(), QString("nowhere"));
    QCOMPARE(currentId(*session), qint64(1));
}

// Here the engine refuses the query itself, so applyQuery returns false. The wait cursor must be
// gone on this path too, or it would stay over the whole application.
void SessionTest::applyQueryEngineError() {
    session = openSessionOn(findBook(), preferences);
    QVERIFY(!session->applyQuery("SELECT * FROM tblMain WHERE body LIKE \"*[x*\"", "[x",
                                 QueryReport::Count));
    QCOMPARE(scriptedUi->messages.size(), 1);
    QVERIFY(scriptedUi->messages[0].text.startsWith("Error in Displaying Query: \n\n"));
    QVERIFY(!QApplication::overrideCursor());
}

// Outside a query the list starts at the current section, not at the first one of its page: 3001
// is on page 1 too but is left out. The IDs 40000 and 100000 would come back changed if they
// passed through a signed sixteen-bit number. Building the list emits no pageChanged and leaves
// the current section alone.
void SessionTest::headerRows() {
    session = openSessionOn({row(3001, "   First with leading blanks  ", 1), row(3002, "second", 1),
                             row(40000, "above sixteen bits", 2), row(100000, "last one", 4)},
                            preferences);
    session->book().moveNext();
    const QString page = session->pageText();
    QSignalSpy pages(session.get(), &ReadingSession::pageChanged);
    auto texts = [](const HeaderRows& rows) {
        QStringList list;
        for (const HeaderRows::Line& line : rows.lines)
            list << line.text;
        return list;
    };
    auto ids = [](const HeaderRows& rows) {
        std::vector<qint64> list;
        for (const HeaderRows::Line& line : rows.lines)
            list.push_back(line.id);
        return list;
    };
    HeaderRows rows = session->headerRows();
    QCOMPARE(texts(rows), (QStringList{" Page: 1  second...", " Page: 2  above sixteen bits...",
                                       " Page: 4  last one..."}));
    QCOMPARE(ids(rows), (std::vector<qint64>{3002, 40000, 100000}));
    QCOMPARE(rows.caption, QString("All headers from current page onward (3 displayed)"));
    QVERIFY(rows.selectFirst);
    QVERIFY(pages.isEmpty());
    QCOMPARE(currentId(*session), qint64(3002));

    // A query lists its sections from the first, whatever section is shown.
    session->setQueryActive(true);
    session->book().setRecordSource("SELECT * FROM tblMain WHERE page >= 2");
    session->book().refresh();
    session->book().moveLast();
    rows = session->headerRows();
    QCOMPARE(ids(rows), (std::vector<qint64>{40000, 100000}));
    QCOMPARE(rows.caption, QString("Headers from your 'Query' (2 displayed)"));
    QCOMPARE(currentId(*session), qint64(100000));

    QVERIFY(session->goToSection(40000));
    QCOMPARE(currentId(*session), qint64(40000));
    QVERIFY(scriptedUi->messages.isEmpty());
}

// The caption counts the rows listed, 500, and not the 600 sections of the book. The current
// section is still the first, although the walk went far beyond it.
void SessionTest::headerRowsStopAt500() {
    session = openSessionOn(simpleSections(600), preferences);
    const HeaderRows rows = session->headerRows();
    QCOMPARE(rows.lines.size(), size_t(500));
    QCOMPARE(rows.caption, QString("All headers from current page onward (500 displayed)"));
    QCOMPARE(currentId(*session), qint64(1000));
}

// noteChanged is emitted when another section becomes current, not on a redraw, which would
// otherwise overwrite what is being typed.
void SessionTest::noteFollowsTheCurrentSection() {
    QList<SectionRow> rows = simpleSections(3);
    rows[0].note = QString("first note");
    rows[1].note = QVariant();
    session = openSessionOn(rows, preferences);
    QSignalSpy notes(session.get(), &ReadingSession::noteChanged);
    QCOMPARE(session->notes().text(), QString("first note"));
    QVERIFY(session->notes().editable());
    session->book().moveNext();
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes[0].at(0).toString(), QString()); // Null shows as an empty box
    // A redraw walks the following sections and comes back: the box is not touched.
    session->redraw();
    QCOMPARE(notes.size(), 1);
    session->book().moveNext();
    session->book().moveFirst();
    // An empty string here instead of Null would mean that the box had been written back without
    // an edit.
    QCOMPARE(storedNote(1010), QVariant()); // an untouched note is never written
}

// Quotes, an ampersand, a letter outside ASCII and a CR LF have to survive both ways: into the
// book when the section is left, and back into the box when it returns.
void SessionTest::editedNoteIsWrittenWhenItsSectionIsLeft() {
    session = openSessionOn(simpleSections(4), preferences);
    const QString typed = QString::fromUtf8("Tom & Jerry \"double\" 'single' caf\u00e9\r\nline 2");
    session->notes().edit(typed);
    // A redraw keeps the edit in the box, unsaved or not.
    preferences.paragraphsPerPage = 2;
    session->redraw();
    QCOMPARE(session->notes().text(), typed);
    session->book().moveNext();
    QCOMPARE(storedNote(1000), QVariant(typed));
    QVERIFY(!session->notes().hasPendingEdit());
    session->book().movePrevious();
    QCOMPARE(session->notes().text(), typed);
    QVERIFY(scriptedUi->messages.isEmpty());
}

// An emptied note is stored as one space on both ways out. With applySingleSpaceRule the box shows
// the space before anything is written; with a bare move the space is put in on writing.
void SessionTest::singleSpaceRule() {
    QList<SectionRow> rows = simpleSections(3);
    rows[0].note = QString("an old note");
    rows[1].note = QString("another");
    session = openSessionOn(rows, preferences);
    QSignalSpy notes(session.get(), &ReadingSession::noteChanged);
    // Left by the reader: the box holds one space at once.
    session->notes().edit(QString());
    session->notes().applySingleSpaceRule();
    QCOMPARE(notes.last().at(0).toString(), QString(" "));
    session->book().moveNext();
    QCOMPARE(storedNote(1000), QVariant(" "));
    // Left by a move that never passes the guard: stored as one space all the same.
    session->notes().edit(QString());
    session->book().moveNext();
    QCOMPARE(storedNote(1010), QVariant(" "));
}

// The write lock of a second connection makes the session's writes fail while it can still read.
// The move goes ahead all the same, and the text is kept in memory under its section. The message
// count stays at 1 through the return and the later success: neither is announced.
void SessionTest::failedWriteIsToldKeptAndRetried() {
    session = openSessionOn(simpleSections(4), preferences);
    SqliteDatabase other(firstCandidateBookPath(), SqliteDatabase::Mode::ReadWrite);
    other.exec("BEGIN IMMEDIATE");
    session->notes().edit("keep me");
    session->book().moveNext();
    QCOMPARE(scriptedUi->messages.size(), 1);
    QVERIFY(scriptedUi->messages[0].text.startsWith("Your note could not be saved:\r\n\r\n"));
    QCOMPARE(scriptedUi->messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(session->notes().keptNoteCount(), 1);
    // Its section comes back: the kept note is shown again, and written when it is left.
    session->book().movePrevious();
    QCOMPARE(session->notes().text(), QString("keep me"));
    other.exec("ROLLBACK");
    session->book().moveNext();
    QCOMPARE(storedNote(1000), QVariant("keep me"));
    QCOMPARE(session->notes().keptNoteCount(), 0);
    QCOMPARE(scriptedUi->messages.size(), 1);

    // Kept for a section that is not current at the end: written then.
    other.exec("BEGIN IMMEDIATE");
    // Section 1010 is current here, and the move to the next one leaves its note kept rather than
    // pending, so finish() has to write kept notes as well as the one in the box.
    session->notes().edit("at the end");
    session->book().moveNext();
    other.exec("ROLLBACK");
    scriptedUi->clear();
    session->finish();
    QVERIFY(scriptedUi->messages.isEmpty());
    QCOMPARE(storedNote(1010), QVariant("at the end"));
}

// finish() writes what is pending without a move, and the session can still be used afterwards:
// the test edits and finishes a second time.
void SessionTest::finishWritesThePendingNote() {
    session = openSessionOn(simpleSections(3), preferences);
    session->book().moveNext();
    session->notes().edit("written at the end");
    session->finish();
    QCOMPARE(storedNote(1010), QVariant("written at the end"));

    // Refused at the end: told once, and the text stays.
    SqliteDatabase other(firstCandidateBookPath(), SqliteDatabase::Mode::ReadWrite);
    other.exec("BEGIN IMMEDIATE");
    session->notes().edit("refused");
    session->finish();
    QCOMPARE(scriptedUi->messages.size(), 1);
    QCOMPARE(session->notes().text(), QString("refused"));
    // Releases the lock before cleanup() destroys the session, which still holds the refused text.
    other.exec("ROLLBACK");
}

ORRINDEL_TEST_MAIN(SessionTest)
#include "test_session.moc"
