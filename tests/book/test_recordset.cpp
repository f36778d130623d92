/*
 * Checks how a recordset behaves for its callers: reading fields, moving, finding, bookmarks,
 * query sources, change notifications and writing notes. Each test opens a small five-section book
 * written anew by init() and calls refresh() to read the set. A new source takes effect at
 * refresh(), not when it is set. A running theme is that an operation that fails, by finding
 * nothing or by throwing, leaves the current record where it was.
 */
#include "TestEnv.h"

#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/Recordset.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {
// Reading order differs from ID order: rowids 1..5 hold IDs 500, 100, 400, 200, 300.
QList<SectionRow> shuffledSections() {
    // The rows differ where the tests need it: ID 400 has a null roman, ID 200 alone has a note,
    // and "love" stands in 100, 400 and 300 in differing letter case.
    return {
        {500, QString("In the beginning."), 1, QString("The First Writing")},
        {100, QString("Love is the light."), 1, QString("The First Writing")},
        {400, QString("It's a garden of LOVE."), 2, QVariant()},
        {200, QString("Nothing here."), 4, QString("Écrits Épars"), QString("my note")},
        {300, QString("Love again, lövé."), 4, QString("Écrits Épars")},
    };
}

QList<qlonglong> idsInOrder(Recordset& rs) {
    QList<qlonglong> ids;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        ids << rs.field("ID").toLongLong();
    return ids;
}

// A log of the notifications: L for aboutToLeave, R for repositioned.
struct SignalLog {
    QString log;
    explicit SignalLog(Recordset& rs) {
        // The connections capture this and have no context object, so a log must stay at its
        // address, and the recordset must not signal once the log is gone.
        QObject::connect(&rs, &Recordset::aboutToLeave, [this] { log += 'L'; });
        QObject::connect(&rs, &Recordset::repositioned, [this] { log += 'R'; });
    }
    // Returns the log and empties it, so a later call would give just what came after.
    QString take() { return std::exchange(log, QString()); }
};

// Runs a space-separated script of recordset actions.
void run(Recordset& rs, const QString& script) {
    // Skipping empty parts lets an empty script run nothing, as the setup of "first refresh"
    // needs.
    for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
        // "findHit" reaches ID 200 from the first record, while "findMiss" names a page the book
        // lacks. The bookmark 3 is a rowid, that of ID 400. "empty" just sets the source, so a
        // script needs a "refresh" after it to get the empty set.
        if (step == "refresh")
            rs.refresh();
        else if (step == "first")
            rs.moveFirst();
        else if (step == "last")
            rs.moveLast();
        else if (step == "next")
            rs.moveNext();
        else if (step == "previous")
            rs.movePrevious();
        else if (step == "findHit")
            rs.findNext("page = 4");
        else if (step == "findMiss")
            rs.findFirst("page = 99");
        else if (step == "bookmark")
            rs.setBookmark(3);
        else if (step == "empty")
            rs.setRecordSource("SELECT * FROM tblMain WHERE page = 99");
        else
            QFAIL(qPrintable("unknown step " + step));
    }
}
} // namespace

class RecordsetTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readsFieldsInReadingOrder();
    void movesStopAtBothEnds();
    void emptySourceIsBofAndEof();
    void notifications_data();
    void notifications();
    void findsFromTheCurrentRecord();
    void failedFindKeepsRecordAndNoMatchLasts();
    void findErrorsAreBookErrors();
    void textEqualityIgnoresCase();
    void bookmarksReturnToARecord();
    void querySourceHoldsOnlyItsRows();
    void findsStayInsideTheQuery();
    void refreshClearsNoMatch();
    void noteIsWrittenBack();
    void readOnlyBookRefusesNoteWithReason();
    void writeProtectedFileRefusesNote();

private:
    QString m_path;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void RecordsetTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = writeBook(m_dir->filePath("book.mdb"), shuffledSections());
}

void RecordsetTest::readsFieldsInReadingOrder() {
    BookDatabase db(m_path);
    Recordset rs(&db);
    rs.refresh();
    QCOMPARE(rs.recordCount(), 5);
    QCOMPARE(idsInOrder(rs), (QList<qlonglong>{500, 100, 400, 200, 300}));

    rs.moveFirst();
    // Field names are matched without regard to case, and the types are fixed: ID is a 64-bit
    // number, page an int.
    QCOMPARE(rs.field("id").typeId(), QMetaType::LongLong);
    QCOMPARE(rs.field("PAGE").typeId(), QMetaType::Int);
    QCOMPARE(rs.field("Roman").toString(), QString("The First Writing"));
    QCOMPARE(rs.field("BODY").toString(), QString("In the beginning."));
    QVERIFY(rs.field("note").toString().isEmpty());
    // Two steps lead to ID 400, the third record, whose position counted from zero is 2 and whose
    // roman must stay null rather than become an empty string.
    rs.moveNext();
    rs.moveNext();
    QVERIFY(rs.field("roman").isNull());
    QCOMPARE(rs.absolutePosition(), 2);
    // An unknown field name is an error, not a null value.
    QVERIFY_THROWS_EXCEPTION(BookError, rs.field("title"));
}

void RecordsetTest::movesStopAtBothEnds() {
    BookDatabase db(m_path);
    Recordset rs(&db);
    rs.refresh();
    QVERIFY(rs.hasCurrent());
    QCOMPARE(rs.absolutePosition(), 0);

    rs.moveLast();
    QCOMPARE(rs.field("ID").toLongLong(), 300);
    // EOF is a place of its own beyond the last record: the move succeeds, but no record is
    // current, so the position is -1 and reading a field or taking a bookmark throws.
    rs.moveNext();
    QVERIFY(rs.eof());
    QVERIFY(!rs.bof());
    QCOMPARE(rs.absolutePosition(), -1);
    try {
        rs.field("ID");
        QFAIL("field() at EOF must throw");
    } catch (const BookError& e) {
        QCOMPARE(e.description(), QString("No current record."));
    }
    QVERIFY_THROWS_EXCEPTION(BookError, rs.bookmark());
    rs.moveNext(); // stays at EOF
    QVERIFY(rs.eof());
    // One step back from EOF gives the last record itself, not the one before it, however often
    // moveNext() was called there.
    rs.movePrevious();
    QCOMPARE(rs.field("ID").toLongLong(), 300);

    // BOF mirrors EOF: it lies before the first record, and one step forward gives ID 500 again.
    rs.moveFirst();
    rs.movePrevious();
    QVERIFY(rs.bof());
    QVERIFY(!rs.eof());
    QVERIFY_THROWS_EXCEPTION(BookError, rs.field("ID"));
    rs.moveNext();
    QCOMPARE(rs.field("ID").toLongLong(), 500);
}

void RecordsetTest::emptySourceIsBofAndEof() {
    BookDatabase db(m_path);
    Recordset rs(&db);
    rs.setRecordSource("SELECT * FROM tblMain WHERE body LIKE '*absent*'");
    rs.refresh();
    // With no records both ends hold at once, which is how a caller can tell an empty set from a
    // position past one end.
    QVERIFY(rs.bof());
    QVERIFY(rs.eof());
    QCOMPARE(rs.recordCount(), 0);
    QCOMPARE(rs.absolutePosition(), -1);
    // Moves on an empty set do nothing and do not throw, so callers need no check before them.
    rs.moveFirst();
    rs.moveLast();
    rs.moveNext();
    rs.movePrevious();
    QVERIFY(rs.bof() && rs.eof());
    // A find on an empty set simply fails to match, whereas a bookmark or a note needs a record
    // and throws.
    rs.findFirst("page = 1");
    QVERIFY(rs.noMatch());
    QVERIFY_THROWS_EXCEPTION(BookError, rs.bookmark());
    QVERIFY_THROWS_EXCEPTION(BookError, rs.setNote("x"));
}

void RecordsetTest::notifications_data() {
    // The setup runs before the log is connected, so the expected letters are those of the action
    // alone.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    // Nothing is current before the first read, so there is no record to leave.
    QTest::newRow("first refresh") << ""
                                   << "refresh"
                                   << "R";
    QTest::newRow("refresh with a current record") << "refresh"
                                                   << "refresh"
                                                   << "LR";
    QTest::newRow("refresh at EOF") << "refresh last next"
                                    << "refresh"
                                    << "R";
    // The old record is left although none takes its place, and repositioned still follows, so
    // that a listener can clear what it shows.
    QTest::newRow("refresh to an empty set") << "refresh empty"
                                             << "refresh"
                                             << "LR";
    QTest::newRow("move next") << "refresh"
                               << "next"
                               << "LR";
    QTest::newRow("move next past the last") << "refresh last"
                                             << "next"
                                             << "LR";
    // Already at the end, nothing changes and nothing is signalled.
    QTest::newRow("move next at EOF") << "refresh last next"
                                      << "next"
                                      << "";
    // EOF holds no record, so arriving at one from there gives R without L.
    QTest::newRow("move previous from EOF") << "refresh last next"
                                            << "previous"
                                            << "R";
    QTest::newRow("move previous at BOF") << "refresh previous"
                                          << "previous"
                                          << "";
    QTest::newRow("moves on an empty set") << "empty refresh"
                                           << "first last next previous"
                                           << "";
    QTest::newRow("successful find") << "refresh"
                                     << "findHit"
                                     << "LR";
    // The record stays, so it is not left, but listeners still hear R; they can learn from
    // noMatch() that the find failed.
    QTest::newRow("failed find") << "refresh"
                                 << "findMiss"
                                 << "R";
    QTest::newRow("find from EOF") << "refresh last next"
                                   << "findMiss"
                                   << "R";
    QTest::newRow("bookmark") << "refresh"
                              << "bookmark"
                              << "LR";
}

void RecordsetTest::notifications() {
    QFETCH(QString, setup);
    QFETCH(QString, action);
    QFETCH(QString, expected);
    BookDatabase db(m_path);
    Recordset rs(&db);
    // The log must be connected between the two scripts: earlier, and the setup's signals would be
    // counted as well.
    run(rs, setup);
    SignalLog log(rs);
    run(rs, action);
    QCOMPARE(log.take(), expected);
}

void RecordsetTest::findsFromTheCurrentRecord() {
    BookDatabase db(m_path);
    Recordset rs(&db);
    rs.refresh();
    // Matches IDs 100, 400 and 300 in that reading order, so a find that went by ID would visit
    // them differently.
    const QString love = "body LIKE '*love*'";
    rs.findFirst(love);
    QCOMPARE(rs.field("ID").toLongLong(), 100);
    rs.findNext(love);
    QCOMPARE(rs.field("ID").toLongLong(), 400);
    rs.findNext(love);
    QCOMPARE(rs.field("ID").toLongLong(), 300);
    rs.findPrevious(love);
    QCOMPARE(rs.field("ID").toLongLong(), 400);
    rs.findLast(love);
    QCOMPARE(rs.field("ID").toLongLong(), 300);
    QVERIFY(!rs.noMatch());

    // ID, not the reading position.
    rs.findFirst("ID = 200");
    // ID 200 is the fourth record, at position 3 counted from zero.
    QCOMPARE(rs.absolutePosition(), 3);
    rs.findFirst("page = 4");
    QCOMPARE(rs.field("ID").toLongLong(), 200);
    rs.findNext("page = 4");
    QCOMPARE(rs.field("ID").toLongLong(), 300);

    // From BOF a next find searches the whole set; from EOF a previous one does.
    rs.moveFirst();
    // At BOF no record is current, so even the first one can be found; a next find from ID 500
    // itself would have given 100.
    rs.movePrevious();
    rs.findNext("page = 1");
    QCOMPARE(rs.field("ID").toLongLong(), 500);
    rs.moveLast();
    rs.moveNext();
    // Page 1 holds IDs 500 and 100, and a search back from the end meets 100 first.
    rs.findPrevious("page = 1");
    QCOMPARE(rs.field("ID").toLongLong(), 100);
}

void RecordsetTest::failedFindKeepsRecordAndNoMatchLasts() {
    BookDatabase db(m_path);
    Recordset rs(&db);
    rs.refresh();
    rs.findFirst("page = 2");
    const auto mark = rs.bookmark();
    // ID 400 is the sole section on page 2, and a next find does not count the record it starts
    // from.
    rs.findNext("page = 2");
    QVERIFY(rs.noMatch());
    QCOMPARE(rs.bookmark(), mark);
    // The fraction must be compared as it is: cut down to 1, it would match ID 100, which lies
    // before the current record.
    rs.findPrevious("page = 1.5");
    QVERIFY(rs.noMatch());
    QCOMPARE(rs.bookmark(), mark);

    rs.moveNext();
    rs.moveFirst();
    QVERIFY(rs.noMatch()); // moves leave it alone
    rs.findFirst("page = 1");
    QVERIFY(!rs.noMatch());
}

void RecordsetTest::findErrorsAreBookErrors() {
    BookDatabase db(m_path);
    Recordset rs(&db);
    rs.refresh();
    // Stands on the last record, ID 300, so the final check shows that none of the three failing
    // finds has moved it.
    rs.moveLast();
    try {
        rs.findFirst("body LIKE '*[abc*'");
        QFAIL("an unclosed bracket must throw");
    } catch (const BookError& e) {
        QVERIFY2(e.description().contains("Invalid pattern string"), qPrintable(e.description()));
    }
    // Neither a doubled equals sign nor an unknown column passes as a find without matches; both
    // are reported as errors.
    QVERIFY_THROWS_EXCEPTION(BookError, rs.findFirst("page == 3"));
    QVERIFY_THROWS_EXCEPTION(BookError, rs.findNext("title = 'x'"));
    QCOMPARE(rs.field("ID").toLongLong(), 300);
}

void RecordsetTest::textEqualityIgnoresCase() {
    BookDatabase db(m_path);
    Recordset rs(&db);
    rs.refresh();
    // SQLite's built-in case folding covers ASCII alone, so the accented capitals here need more
    // than that to match.
    rs.findFirst("ROMAN = 'écrits épars'");
    QVERIFY(!rs.noMatch());
    QCOMPARE(rs.field("ID").toLongLong(), 200);
    // Case is ignored but accents are not: ID 100 has a plain "Love" and comes earlier, yet the
    // match is "lövé" in ID 300.
    rs.findFirst("body LIKE '*LÖVÉ*'");
    QCOMPARE(rs.field("ID").toLongLong(), 300);
}

void RecordsetTest::bookmarksReturnToARecord() {
    BookDatabase db(m_path);
    Recordset rs(&db);
    rs.refresh();
    rs.findFirst("ID = 400");
    const Recordset::Bookmark mark = rs.bookmark();
    rs.moveLast();
    rs.setBookmark(mark);
    QCOMPARE(rs.field("ID").toLongLong(), 400);
    QCOMPARE(rs.absolutePosition(), 2);
    // A bookmark that is not in the set throws and leaves ID 400 current.
    QVERIFY_THROWS_EXCEPTION(BookError, rs.setBookmark(12345));
    QCOMPARE(rs.field("ID").toLongLong(), 400);
}

void RecordsetTest::querySourceHoldsOnlyItsRows() {
    BookDatabase db(m_path);
    Recordset rs(&db);
    // AND binds more tightly than OR: "love" on page 4 gives ID 300, and "beginning" adds 500.
    // Grouped the other way, 500 would drop out, since its text lacks "love". Text in double
    // quotes is accepted as a string.
    rs.setRecordSource(R"(SELECT * FROM tblMain WHERE body LIKE "*love*" AND page = 4 OR )"
                       R"(body LIKE "*beginning*")");
    rs.refresh();
    QCOMPARE(rs.recordCount(), 2);
    QCOMPARE(idsInOrder(rs), (QList<qlonglong>{500, 300}));

    // A source that does not parse changes nothing.
    rs.moveLast();
    // Setting the source does not report the mistake; refresh() does, and it keeps the old set
    // with its current record.
    rs.setRecordSource("SELECT * FROM tblMain WHERE");
    QVERIFY_THROWS_EXCEPTION(BookError, rs.refresh());
    QCOMPARE(rs.recordCount(), 2);
    QCOMPARE(rs.field("ID").toLongLong(), 300);

    rs.setRecordSource("tblMain");
    rs.refresh();
    QCOMPARE(rs.recordCount(), 5);
}

void RecordsetTest::findsStayInsideTheQuery() {
    BookDatabase db(m_path);
    Recordset rs(&db);
    // Leaves IDs 400, 200 and 300. ID 100 also contains "love" but is on page 1, so the first find
    // below must pass it over.
    rs.setRecordSource("SELECT * FROM tblMain WHERE page <> 1");
    rs.refresh();
    QCOMPARE(rs.field("ID").toLongLong(), 400);
    rs.findFirst("body LIKE '*love*'");
    QCOMPARE(rs.field("ID").toLongLong(), 400);
    rs.findNext("body LIKE '*love*'");
    QCOMPARE(rs.field("ID").toLongLong(), 300);
    rs.findFirst("ID = 100"); // in the book, not in the query
    QVERIFY(rs.noMatch());
    QCOMPARE(rs.field("ID").toLongLong(), 300);
}

void RecordsetTest::refreshClearsNoMatch() {
    // A failed find before a query must not make the query's first record look like a failure.
    BookDatabase db(m_path);
    Recordset rs(&db);
    rs.refresh();
    rs.findFirst("page = 99");
    QVERIFY(rs.noMatch());
    rs.refresh();
    QVERIFY(!rs.noMatch());
}

void RecordsetTest::noteIsWrittenBack() {
    {
        // The inner block closes the recordset and the database, so the check afterwards reads
        // what reached the file.
        BookDatabase db(m_path);
        Recordset rs(&db);
        rs.refresh();
        rs.findFirst("ID = 200");
        QCOMPARE(rs.field("note").toString(), QString("my note"));
        // Both kinds of quote and a whole SQL command must be stored as plain text, without ending
        // the statement that writes them.
        rs.setNote("It's \"new\"; DROP TABLE tblMain");
        QCOMPARE(rs.field("note").toString(), QString("It's \"new\"; DROP TABLE tblMain"));
        rs.moveFirst();
        // A null string is accepted as a note and reads back as empty.
        rs.setNote(QString());
    }
    SqliteDatabase check(m_path, SqliteDatabase::Mode::ReadOnly);
    SqliteStatement notes(check, "SELECT ID, note FROM tblMain ORDER BY rowid");
    QStringList seen;
    while (notes.step())
        seen << notes.column(0).toString() + ":" + notes.column(1).toString();
    // Also shows that each write touched its own row alone and that the table is still there.
    QCOMPARE(seen,
             (QStringList{"500:", "100:", "400:", "200:It's \"new\"; DROP TABLE tblMain", "300:"}));
}

void RecordsetTest::readOnlyBookRefusesNoteWithReason() {
    BookDatabase db(m_path, BookDatabase::Access::ReadOnly);
    Recordset rs(&db);
    rs.refresh();
    try {
        rs.setNote("lost?");
        QFAIL("a read-only book must refuse the write");
    } catch (const BookError& e) {
        // "readonly" is SQLite's own wording, so the engine's reason must reach the caller.
        QVERIFY2(e.description().contains("readonly"), qPrintable(e.description()));
    }
    // The refused text must not linger in the recordset, where it would look saved.
    QVERIFY(rs.field("note").toString().isEmpty());
}

void RecordsetTest::writeProtectedFileRefusesNote() {
    // Root may write whatever the permission bits say, so the refusal could not be provoked.
    if (geteuid() == 0)
        QSKIP("permission bits do not deny root");
    // Removes the write permission before the book is opened, unlike the test above, which asks
    // for read-only access to a writable file.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadUser);
    BookDatabase db(m_path); // still opens
    Recordset rs(&db);
    rs.refresh();
    QCOMPARE(rs.field("ID").toLongLong(), 500);
    QVERIFY_THROWS_EXCEPTION(BookError, rs.setNote("x"));
}

ORRINDEL_TEST_MAIN(RecordsetTest)
#include "test_recordset.moc"
