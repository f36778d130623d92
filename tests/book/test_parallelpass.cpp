/*
 * Runs the same reads and finds on a 400-section book under two pass splits and compares the IDs
 * they give. The split is a setting of the database, so a test can change it between finds while
 * the recordset keeps the set it has read. Equal answers alone would not show that parts were
 * used, so the count of open pass connections is checked too. The cutting of a rowid range into
 * parts is tested by itself, without a book. Each test starts from a newly written book, so
 * neither changed rows nor open connections carry over.
 */
#include "TestEnv.h"

#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/BookScan.h"
#include "book/ParallelPass.h"
#include "book/Recordset.h"

#include <QTemporaryDir>
#include <QTest>
#include <limits>

// A pass in parts side by side gives what one pass gives: every find walked forward and
// backward, from either end and from a middle record, on the whole book and in a query.
namespace {
constexpr qint64 Least = std::numeric_limits<qint64>::min();
constexpr qint64 Most = std::numeric_limits<qint64>::max();
constexpr int Sections = 400;

// Section i has ID 1000 + i and page 1 + i / 10, so the pages run from 1 to 40 with ten sections
// each. Section 190, for instance, is ID 1190 and the first on page 20.
QList<SectionRow> sections() {
    QList<SectionRow> rows;
    for (int i = 0; i < Sections; ++i) {
        QString body = QStringLiteral("Section %1 of the road and the river. ").arg(i);
        // The rare word stands near the start, in the middle and in the very last section, so a
        // find for it has long gaps to cross and a match at the set's end.
        if (i == 3 || i == 120 || i == 250 || i == 399)
            body += QStringLiteral("Zyzzogeton");
        rows.append({1000 + i, body, 1 + i / 10, QString("R")});
    }
    return rows;
}

qlonglong currentId(Recordset& rs) {
    // field() throws when there is no current record, so -1 stands for that case; no section has
    // this ID.
    return rs.hasCurrent() ? rs.field("ID").toLongLong() : -1;
}

// The IDs of every find from a start in one direction: from the first or last record of the
// set (FindFirst/FindLast, then Next/Previous), or from the record at `start`.
QList<qlonglong> walk(Recordset& rs, const QString& criteria, bool forward, int start) {
    QList<qlonglong> found;
    if (start < 0) {
        forward ? rs.findFirst(criteria) : rs.findLast(criteria);
    } else {
        // The find begins beyond the record stepped to here, so that record is not in the answer
        // even if it matches. With start 0, a forward walk begins at the second record.
        rs.moveFirst();
        for (int i = 0; i < start; ++i)
            rs.moveNext();
        forward ? rs.findNext(criteria) : rs.findPrevious(criteria);
    }
    // A find that fails sets noMatch and ends the walk; one that succeeds makes the match current,
    // so the next find continues from there.
    while (!rs.noMatch()) {
        found << currentId(rs);
        forward ? rs.findNext(criteria) : rs.findPrevious(criteria);
    }
    return found;
}

QList<qlonglong> idsInOrder(Recordset& rs) {
    QList<qlonglong> ids;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        ids << currentId(rs);
    return ids;
}
} // namespace

class ParallelPassTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void partsCoverTheRangeInOrder_data();
    void partsCoverTheRangeInOrder();
    void findsAgreeWithOnePass_data();
    void findsAgreeWithOnePass();
    void lookUpsTakeOnePass();
    void rowsChangedSinceTheSetWasRead();
    void patternErrorIsTheFindsError();

private:
    // The two splits differ in their last value alone, 4 against 1. The 4 is also the number of
    // connections expected once a pass has run in parts.
    void inParts(bool parts) {
        m_db->setPassSplit(parts ? BookDatabase::PassSplit{10, 1, 4}
                                 : BookDatabase::PassSplit{10, 1, 1});
    }
    // Members are destroyed in reverse order: the recordset before the database it points to, and
    // the database before the folder that holds its file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookDatabase> m_db;
    std::unique_ptr<Recordset> m_rs;
};

void ParallelPassTest::init() {
    // The old recordset and database go first, while the folder they depend on still exists. This
    // matters because a test may call init() again halfway through.
    m_rs.reset();
    m_db.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = std::make_unique<BookDatabase>(writeBook(m_dir->filePath("book.mdb"), sections()));
    m_rs = std::make_unique<Recordset>(m_db.get());
}

void ParallelPassTest::partsCoverTheRangeInOrder_data() {
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("expectedParts");
    QTest::newRow("a book") << Least << qint64(1) << qint64(400) << Most << 16 << 16;
    QTest::newRow("beyond the current record")
        << qint64(201) << qint64(201) << qint64(400) << Most << 4 << 4;
    // Sixteen parts are asked for, but so short a range is expected to give 3. The range also
    // starts below zero, as rowids may.
    QTest::newRow("fewer rows than parts") << Least << qint64(-2) << qint64(1) << Most << 16 << 3;
    QTest::newRow("one row") << qint64(5) << qint64(5) << qint64(5) << qint64(5) << 4 << 1;
    // The distance from Least to Most does not fit in a qint64, so this row fails if the split
    // computes it in signed arithmetic.
    QTest::newRow("every rowid there is") << Least << Least << Most << Most << 4 << 4;
}

void ParallelPassTest::partsCoverTheRangeInOrder() {
    QFETCH(qint64, from);
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(qint64, to);
    QFETCH(int, parts);
    QFETCH(int, expectedParts);
    const std::vector<RowidRange> ranges = splitRowids(from, first, last, to, parts);
    // A wrong count returns from the test here, before front() and back() could be called on an
    // empty list.
    QCOMPARE(int(ranges.size()), expectedParts);
    QCOMPARE(ranges.front().first, from);
    QCOMPARE(ranges.back().second, to);
    for (size_t k = 0; k < ranges.size(); ++k) {
        QVERIFY(ranges[k].first <= ranges[k].second);
        // Both ends belong to a part, so the next one must start exactly one rowid later: a
        // smaller start would read a row twice, a larger one would miss a row.
        if (k > 0)
            QCOMPARE(ranges[k].first, ranges[k - 1].second + 1);
    }
}

void ParallelPassTest::findsAgreeWithOnePass_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<bool>("filterRead"); // else the book was just opened
    const QStringList criteria{"body LIKE '*zyzzogeton*'", "body LIKE '*zyzzogetons*'",
                               "body LIKE '*river*'", "page = 20", "ID >= 1390"};
    const QStringList sources{"tblMain", "SELECT * FROM tblMain WHERE page > 12",
                              "SELECT * FROM tblMain WHERE body LIKE '*section 1*'"};
    for (const QString& s : sources)
        for (const QString& c : criteria)
            QTest::addRow("%s; %s", qPrintable(s), qPrintable(c)) << s << c << false;
    // A query the filter narrows, read in parts.
    const QString narrowed =
        "SELECT * FROM tblMain WHERE body LIKE '*zyzzogeton*' OR body LIKE '*section 12*'";
    for (const QString& c : criteria)
        QTest::addRow("filter read; %s; %s", qPrintable(narrowed), qPrintable(c))
            << narrowed << c << true;
}

void ParallelPassTest::findsAgreeWithOnePass() {
    QFETCH(QString, source);
    QFETCH(QString, criteria);
    QFETCH(bool, filterRead);
    if (filterRead) {
        m_db->readInBackground();
        QTRY_VERIFY(m_db->textFilter() && m_db->scan().finished());
    }
    m_rs->setRecordSource(source);
    // Indexed by the bool of the loop: [0] holds the answers of one pass, [1] those of the parts.
    QList<QList<qlonglong>> answers[2];
    for (const bool parts : {false, true}) {
        inParts(parts);
        // Reading the set again under the new split puts the read of the source itself under
        // comparison, along with the finds.
        m_rs->refresh();
        answers[parts] << idsInOrder(*m_rs);
        for (const bool forward : {true, false})
            for (const int start : {-1, 0, m_rs->recordCount() / 2, m_rs->recordCount() - 1})
                answers[parts] << walk(*m_rs, criteria, forward, start);
    }
    QCOMPARE(answers[true], answers[false]);
    QCOMPARE(m_db->passConnectionsOpen(), 4); // the parts were read side by side
    // Two empty sets would also be equal, so the source must have given some records. A find may
    // well give none.
    QVERIFY(!answers[false][0].isEmpty());
}

// A find the ID's index answers, and the first section of a page (the engine stops there), are
// not worth handing out in parts: no connection of the parts is opened for them.
void ParallelPassTest::lookUpsTakeOnePass() {
    // Parts are allowed here, so a count of 0 at the end comes from the kind of find and not from
    // the setting.
    inParts(true);
    m_rs->refresh();
    m_rs->findFirst("ID = 1200");
    QCOMPARE(currentId(*m_rs), 1200);
    m_rs->findNext("ID = 1300");
    QCOMPARE(currentId(*m_rs), 1300);
    m_rs->findFirst("page = 20");
    QCOMPARE(currentId(*m_rs), 1190);
    QCOMPARE(m_db->passConnectionsOpen(), 0);
}

// A row changed by another program after the set was read: found where it is in the set, passed
// over where it matches the source only now (it is not in the set).
void ParallelPassTest::rowsChangedSinceTheSetWasRead() {
    for (const QString source : {"tblMain", "SELECT * FROM tblMain WHERE page > 12"}) {
        // The round before has changed the book, so the second source needs a new one.
        init();
        m_rs->setRecordSource(source);
        m_rs->refresh();
        {
            SqliteDatabase other(m_db->path(), SqliteDatabase::Mode::ReadWrite);
            // Section 1050 was on page 6, outside the query; page 30 brings it within "page > 12"
            // after the set was read. Section 1200 is on page 21 and was in both sets from the
            // start.
            other.exec("UPDATE tblMain SET body = 'zyzzogeton too' WHERE ID IN (1050, 1200)");
            other.exec("UPDATE tblMain SET page = 30 WHERE ID = 1050");
            SqliteStatement insert(other, InsertSectionSql);
            const QVariantList values{5000, "zyzzogeton, added", QVariant(), 41, "R"};
            for (int i = 0; i < values.size(); ++i)
                insert.bind(i + 1, values[i]);
            // The added row matches the criteria and both sources, yet it is missing from the
            // expected lists because the set is not read again.
            insert.step();
        }
        const QList<qlonglong> expected = source == "tblMain"
                                              ? QList<qlonglong>{1003, 1050, 1120, 1200, 1250, 1399}
                                              : QList<qlonglong>{1120, 1200, 1250, 1399};
        for (const bool parts : {false, true}) {
            inParts(parts);
            const QString criteria = "body LIKE '*zyzzogeton*'";
            QCOMPARE(walk(*m_rs, criteria, true, -1), expected);
            QList<qlonglong> back = walk(*m_rs, criteria, false, -1);
            std::reverse(back.begin(), back.end());
            QCOMPARE(back, expected);
        }
    }
}

void ParallelPassTest::patternErrorIsTheFindsError() {
    inParts(true);
    m_rs->refresh();
    // Leaves 1001 current, a record that is neither the first nor a match, so a failed find that
    // moved would be noticed.
    m_rs->moveNext();
    for (const bool forward : {true, false}) {
        try {
            forward ? m_rs->findFirst("body LIKE '*zyzzogeton[*'")
                    : m_rs->findPrevious("body LIKE '*zyzzogeton[*'");
            QFAIL("must throw");
        } catch (const BookError& e) {
            QCOMPARE(e.description(), QString("Invalid pattern string"));
        }
        QCOMPARE(currentId(*m_rs), 1001);
    }
    m_rs->setRecordSource("SELECT * FROM tblMain WHERE body LIKE '*[*'");
    QVERIFY_THROWS_EXCEPTION(BookError, m_rs->refresh());
    // The refresh that failed must leave the earlier set of the whole book in place.
    QCOMPARE(m_rs->recordCount(), Sections);
}

ORRINDEL_TEST_MAIN(ParallelPassTest)
#include "test_parallelpass.moc"
