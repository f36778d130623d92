/*
 * Checks that finds, bookmarks and bulk reads of a Recordset give the right sections, and that an
 * ID lookup goes through an index. Before each test function, and before each row of its data,
 * init() writes a new six-section book and opens it, so a test may change the book freely. Such
 * changes go through a second SQLite connection, as another program's would, while the Recordset
 * stays open. The tests then look at the current record, its position or the rows returned.
 */
#include "TestEnv.h"

#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/JetSql.h"
#include "book/Recordset.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Pages never fall along the reading order; pages 3 to 5 begin no section (the long section
// on page 2 runs over them), page 7 has two.
QList<SectionRow> pagedSections() {
    // This is the reading order, and it gives the sections rowids 1 to 6, which serve as
    // bookmarks: bookmark 4 is ID 200. The IDs are out of order on purpose, so an answer sorted by
    // ID would show.
    return {
        {900, QString("Title page."), 1, QString("Alpha")},
        {100, QString("A long section that runs over three pages."), 2, QString("Alpha")},
        {800, QString("Begins page six."), 6, QString("Alpha")},
        {200, QString("Begins page seven, marked."), 7, QString("Beta")},
        {700, QString("Also on page seven, marked."), 7, QString("Beta")},
        {300, QString("Page eight, marked."), 8, QString("Beta")},
    };
}

qlonglong currentId(Recordset& rs) {
    return rs.field("ID").toLongLong();
}

// Asks SQLite how it would run the search, without running it. A plan that uses an index says so
// in its text, which the caller looks for.
QString queryPlan(BookDatabase& db, const JetCondition& condition) {
    SqliteStatement plan(db.sqlite(), "EXPLAIN QUERY PLAN SELECT rowid FROM tblMain WHERE (" +
                                          condition.sql + ") ORDER BY rowid LIMIT 1");
    for (size_t i = 0; i < condition.params.size(); ++i)
        plan.bind(int(i) + 1, condition.params[i]);
    // The fourth column holds the readable description of a step; a plan may have several steps.
    QString text;
    while (plan.step())
        text += plan.column(3).toString() + QLatin1Char('\n');
    return text;
}
} // namespace

class LookupsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void idLookupUsesTheIndex_data();
    void idLookupUsesTheIndex();
    void idAndPageFinds_data();
    void idAndPageFinds();
    void pageFindInAQuery();
    void pageFindFollowsChangesByAnotherProgram();
    void pageFindWithPagesThatAreNotWholeNumbers();
    void tableWithAGapInItsRowids();
    void recordsReadsFieldsWithoutMoving();
    void recordsStopBeforeARemovedRow();

private:
    // Destroyed in reverse order: the recordset, which was given a plain pointer to the database,
    // goes first, then the database, then the directory with the file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookDatabase> m_db;
    std::unique_ptr<Recordset> m_rs;
    void open(const QList<SectionRow>& sections);
};

void LookupsTest::init() {
    open(pagedSections());
}

void LookupsTest::open(const QList<SectionRow>& sections) {
    // The old recordset must go before its database, and the database before its directory is
    // replaced below.
    m_rs.reset();
    m_db.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = std::make_unique<BookDatabase>(writeBook(m_dir->filePath("book.mdb"), sections));
    m_rs = std::make_unique<Recordset>(m_db.get());
    m_rs->refresh();
}

void LookupsTest::idLookupUsesTheIndex_data() {
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<bool>("indexed");
    QTest::newRow("ID = n") << "ID = 700" << true;
    QTest::newRow("id in any letter case") << "id = 700" << true;
    // The index must serve whichever side of the comparison the field is on.
    QTest::newRow("number first") << "700 = ID" << true;
    // A text comparison keeps its letter-case rules, and with them the scan.
    QTest::newRow("roman") << "roman = 'beta'" << false;
}

void LookupsTest::idLookupUsesTheIndex() {
    QFETCH(QString, criteria);
    QFETCH(bool, indexed);
    QCOMPARE(queryPlan(*m_db, parseJetCriteria(criteria)).contains("INDEX"), indexed);
}

void LookupsTest::idAndPageFinds_data() {
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<qlonglong>("found"); // -1: no match
    QTest::newRow("id") << "ID = 700" << 700LL;
    QTest::newRow("id as text") << "ID = '700'" << 700LL;
    QTest::newRow("id, none") << "ID = 701" << -1LL;
    QTest::newRow("first page") << "page = 1" << 900LL;
    QTest::newRow("page of two sections: the first") << "page = 7" << 200LL;
    // Page 4 lies within the section that begins on page 2, but a find does not fall back to that
    // section.
    QTest::newRow("page that begins no section") << "page = 4" << -1LL;
    QTest::newRow("page after it") << "page = 6" << 800LL;
    QTest::newRow("page past the end") << "page = 9" << -1LL;
    // 8.0 equals the whole number 8, whereas 7.5 below equals no page in this book.
    QTest::newRow("page as a whole decimal") << "page = 8.0" << 300LL;
    QTest::newRow("page as a fraction") << "page = 7.5" << -1LL;
    QTest::newRow("page, number first") << "7 = page" << 200LL;
    // The first match in reading order: page 7 begins with ID 200.
    QTest::newRow("page above") << "page > 6" << 200LL;
}

void LookupsTest::idAndPageFinds() {
    QFETCH(QString, criteria);
    QFETCH(qlonglong, found);
    // Starts on the last record, ID 300. A successful find must search from the beginning all the
    // same, and a failed one must still be on 300 afterwards.
    m_rs->moveLast();
    m_rs->findFirst(criteria);
    QCOMPARE(m_rs->noMatch(), found < 0);
    // A failed find leaves the current record.
    QCOMPARE(currentId(*m_rs), found < 0 ? 300 : found);
}

void LookupsTest::pageFindInAQuery() {
    // Leaves 200, 700 and 300, so rowids 4 to 6; the finds below must stay within them.
    m_rs->setRecordSource("SELECT * FROM tblMain WHERE body LIKE '*marked*'");
    m_rs->refresh();
    QCOMPARE(m_rs->recordCount(), 3);
    m_rs->findFirst("page = 8");
    QCOMPARE(currentId(*m_rs), 300);
    m_rs->findFirst("page = 7");
    QCOMPARE(currentId(*m_rs), 200);
    // Page 6 has a section, but not in this set.
    m_rs->findFirst("page = 6");
    QVERIFY(m_rs->noMatch());
    // Still the record of the find before, as the failed one did not move.
    QCOMPARE(currentId(*m_rs), 200);
}

void LookupsTest::pageFindFollowsChangesByAnotherProgram() {
    // A first find before the change, so that anything remembered from it about pages would now be
    // out of date.
    m_rs->findFirst("page = 8");
    QCOMPARE(currentId(*m_rs), 300);
    SqliteDatabase(m_db->path(), SqliteDatabase::Mode::ReadWrite)
        .exec("UPDATE tblMain SET page = 8 WHERE ID = 700");
    m_rs->findFirst("page = 8");
    // Both 700 and 300 are now on page 8, and 700 comes first in reading order.
    QCOMPARE(currentId(*m_rs), 700);
}

void LookupsTest::pageFindWithPagesThatAreNotWholeNumbers() {
    // A page may be Null (found by no number) or, in a book made elsewhere, a fraction or text;
    // finds must still answer as the engine does.
    SqliteDatabase(m_db->path(), SqliteDatabase::Mode::ReadWrite)
        .exec("UPDATE tblMain SET page = NULL WHERE ID = 200");
    m_rs->findFirst("page = 7");
    // ID 200 has lost its page, so the other section on page 7 is the first.
    QCOMPARE(currentId(*m_rs), 700);
    SqliteDatabase(m_db->path(), SqliteDatabase::Mode::ReadWrite)
        .exec("UPDATE tblMain SET page = 7.5 WHERE ID = 800");
    m_rs->findFirst("page = 7.5");
    QCOMPARE(currentId(*m_rs), 800);
    // Whole page numbers must still be found while another row holds a fraction.
    m_rs->findFirst("page = 8");
    QCOMPARE(currentId(*m_rs), 300);
}

// With rowid 3 gone, a record's position can no longer be worked out as its rowid less one.
void LookupsTest::tableWithAGapInItsRowids() {
    SqliteDatabase(m_db->path(), SqliteDatabase::Mode::ReadWrite)
        .exec("DELETE FROM tblMain WHERE ID = 800");
    m_rs->refresh();
    QCOMPARE(m_rs->recordCount(), 5);
    QList<qlonglong> ids;
    for (m_rs->moveFirst(); !m_rs->eof(); m_rs->moveNext())
        ids << currentId(*m_rs);
    QCOMPARE(ids, (QList<qlonglong>{900, 100, 200, 700, 300}));
    // The bookmark of the deleted row is refused, not moved to a neighbour.
    QVERIFY_THROWS_EXCEPTION(BookError, m_rs->setBookmark(3));
    m_rs->setBookmark(4);
    QCOMPARE(currentId(*m_rs), 200);
    // Positions count from 0 over the rows that exist: rowids 1, 2, 4 make ID 200 number 2.
    QCOMPARE(m_rs->absolutePosition(), 2);
    m_rs->findFirst("page = 7");
    QCOMPARE(m_rs->absolutePosition(), 2);
    m_rs->findFirst("page = 8");
    // ID 300 has rowid 6 but is the fifth of the remaining rows.
    QCOMPARE(m_rs->absolutePosition(), 4);
}

void LookupsTest::recordsReadsFieldsWithoutMoving() {
    m_rs->setBookmark(2);
    int notices = 0;
    // Counts the notices that tell of a move of the current record.
    connect(m_rs.get(), &Recordset::repositioned, [&] { ++notices; });
    const Recordset::Records all = m_rs->records(1, 500, {"ID", "PAGE", "roman"});
    QVERIFY(all.complete);
    // Six sections less the one before position 1; asking for more rows than there are still
    // counts as complete.
    QCOMPARE(all.rows.size(), size_t(5));
    QCOMPARE(all.rows[0], (std::vector<QVariant>{100LL, 2, QString("Alpha")}));
    QCOMPARE(all.rows[4], (std::vector<QVariant>{300LL, 8, QString("Beta")}));
    QCOMPARE(m_rs->records(4, 1, {"ID"}).rows, (std::vector<std::vector<QVariant>>{{700LL}}));
    // The last position is 5, so a start at 6 gives no rows and no error.
    QVERIFY(m_rs->records(6, 10, {"ID"}).rows.empty());
    QVERIFY_THROWS_EXCEPTION(BookError, m_rs->records(0, 1, {"nothing"}));
    // In a query the set's rowids are not consecutive.
    m_rs->setRecordSource("SELECT * FROM tblMain WHERE page <> 6");
    m_rs->refresh();
    // A bookmark stays the rowid within a query too: 2 is ID 100.
    m_rs->setBookmark(2);
    // Counting starts afresh here, as the steps above may have moved the record themselves.
    notices = 0;
    // Without page 6 the set has rowids 1, 2, 4, 5 and 6; positions 1 to 3 are therefore rowids 2,
    // 4 and 5.
    QCOMPARE(m_rs->records(1, 3, {"ID"}).rows,
             (std::vector<std::vector<QVariant>>{{100LL}, {200LL}, {700LL}}));
    QCOMPARE(notices, 0);
    QCOMPARE(currentId(*m_rs), 100);
}

// There is no refresh after the deletion, so the recordset meets a row missing that it had when it
// was opened.
void LookupsTest::recordsStopBeforeARemovedRow() {
    SqliteDatabase(m_db->path(), SqliteDatabase::Mode::ReadWrite)
        .exec("DELETE FROM tblMain WHERE ID = 200");
    const Recordset::Records some = m_rs->records(0, 500, {"ID"});
    QVERIFY(!some.complete);
    // Reading ends at the gap: 700 and 300 still exist but are not returned, since they would slip
    // into the wrong positions. The caller learns of it from complete.
    QCOMPARE(some.rows, (std::vector<std::vector<QVariant>>{{900LL}, {100LL}, {800LL}}));
}

ORRINDEL_TEST_MAIN(LookupsTest)
#include "test_lookups.moc"
