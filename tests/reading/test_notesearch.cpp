// The note search on a reading session, without a window: the criterion, the steps through the
// record set, what it selects, and what it tells.
#include "ReaderMessages.h"
#include "TestEnv.h"

#include "reading/NoteSearch.h"
#include "reading/ReadingSession.h"
#include "settings/Preferences.h"

#include <QTest>

Q_DECLARE_METATYPE(FindStep)
Q_DECLARE_METATYPE(NoteSearch::Outcome)

namespace {
qint64 currentId(ReadingSession& session) {
    return session.book().field("ID").toLongLong();
}
} // namespace

class NoteSearchTest : public FreshStartTest {
    Q_OBJECT
private slots:
    void cleanup() { session.reset(); }
    void criterion_data();
    void criterion();
    void stepsThroughTheNotes();
    void oneSearch_data();
    void oneSearch();

private:
    Preferences preferences;
    std::unique_ptr<ReadingSession> session;
};

void NoteSearchTest::criterion_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("criterion");
    QTest::newRow("plain") << "grace"
                           << "note LIKE '*grace*'";
    QTest::newRow("apostrophes doubled") << "don't 'x'"
                                         << "note LIKE '*don''t ''x''*'";
    QTest::newRow("double quotes as they are") << "\"a\""
                                               << "note LIKE '*\"a\"*'";
}

void NoteSearchTest::criterion() {
    QFETCH(QString, text);
    QFETCH(QString, criterion);
    QCOMPARE(noteCriteria(text), criterion);
}

void NoteSearchTest::stepsThroughTheNotes() {
    session = openSessionOn(notedSections(), preferences);
    NoteSearch search(*session, *scriptedUi);
    struct Step {
        FindStep step;
        qint64 id;
        int start;
    };
    // "Grace" and "GRACE" match only without letter case: the selection starts at the first
    // character. In 1030 the exact "grace" comes later in the note.
    const Step steps[] = {{FindStep::First, 1010, 0},
                          {FindStep::Next, 1030, 19},
                          {FindStep::Next, 1050, 0},
                          {FindStep::Previous, 1030, 19},
                          {FindStep::Previous, 1010, 0}};
    for (const Step& step : steps) {
        const NoteSearch::Result result = search.find(step.step, "grace");
        QCOMPARE(result.outcome, NoteSearch::Outcome::Found);
        QCOMPARE(currentId(*session), step.id);
        QCOMPARE(result.start, step.start);
        QCOMPARE(result.length, 5);
    }
    QVERIFY(scriptedUi->messages.isEmpty());

    // Past the first match: told, and the section stays where it was.
    QCOMPARE(search.find(FindStep::Previous, "grace").outcome, NoteSearch::Outcome::NotFound);
    QCOMPARE(currentId(*session), qint64(1010));
    // The reposition step has its say about the failed find first, as for every find.
    QCOMPARE(scriptedUi->messageTexts(),
             QStringList({NoMoreText, "No more notes contain the text: \n\ngrace"}));
}

void NoteSearchTest::oneSearch_data() {
    QTest::addColumn<QString>("query"); // the record source, empty for the whole book
    QTest::addColumn<QString>("text");
    QTest::addColumn<NoteSearch::Outcome>("outcome");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("message"); // the first shown, or what it begins with
    QTest::newRow("empty text") << ""
                                << "" << NoteSearch::Outcome::NoText << qint64(1000)
                                << "Please enter text to search for.";
    QTest::newRow("apostrophe") << ""
                                << "n't f" << NoteSearch::Outcome::Found << qint64(1040) << "";
    QTest::newRow("within a query") << "SELECT * FROM tblMain WHERE page >= 5"
                                    << "GRACE" << NoteSearch::Outcome::Found << qint64(1050) << "";
    QTest::newRow("engine error") << ""
                                  << "[unclosed" << NoteSearch::Outcome::Failed << qint64(1000)
                                  << "Error in Note Search: \n\n";
}

void NoteSearchTest::oneSearch() {
    QFETCH(QString, query);
    QFETCH(QString, text);
    QFETCH(NoteSearch::Outcome, outcome);
    QFETCH(qint64, id);
    QFETCH(QString, message);
    session = openSessionOn(notedSections(), preferences);
    if (!query.isEmpty()) {
        session->book().setRecordSource(query);
        session->book().refresh();
    }
    QCOMPARE(NoteSearch(*session, *scriptedUi).find(FindStep::First, text).outcome, outcome);
    QCOMPARE(currentId(*session), id);
    if (message.isEmpty()) {
        QVERIFY(scriptedUi->messages.isEmpty());
    } else {
        QCOMPARE(scriptedUi->messages.size(), 1);
        QVERIFY2(scriptedUi->messages[0].text.startsWith(message),
                 qPrintable(scriptedUi->messages[0].text));
        // An engine error says what the engine said.
        QVERIFY(scriptedUi->messages[0].text.size() > message.size() ||
                outcome != NoteSearch::Outcome::Failed);
    }
}

ORRINDEL_TEST_MAIN(NoteSearchTest)
#include "test_notesearch.moc"
