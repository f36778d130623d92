#include "TestEnv.h"

#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/BookScan.h"
#include "book/JetLike.h"
#include "book/Recordset.h"
#include "book/TextFilter.h"
#include "platform/Sqlite.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

namespace {
// Enough text for many blocks of the text filter (a few kilobytes each), with words planted in
// some sections only, in several letter cases and beyond ASCII.
QStringList bodies() {
    QStringList list;
    for (int i = 0; i < 400; ++i) {
        QString body = QStringLiteral("Section %1 tells of the land and the people in it, of the "
                                      "road and the river. ")
                           .arg(i);
        if (i == 3 || i == 250)
            body += QStringLiteral("Zyzzogeton");
        if (i == 120)
            body += QStringLiteral("ZYZZOGETON, ÉCRITS and ΛΟΓΟΣ");
        if (i == 399)
            body += QStringLiteral("the last word: zyzzogeton; STRAẞE");
        if (i == 77)
            body += QStringLiteral("\u212Aelvin");
        list << body;
    }
    return list;
}

QList<SectionRow> sections() {
    QList<SectionRow> rows;
    const QStringList texts = bodies();
    for (int i = 0; i < texts.size(); ++i)
        rows.append({1000 + i, texts[i], 1 + i / 10, QString("R")});
    return rows;
}

qlonglong currentId(Recordset& rs) {
    return rs.hasCurrent() ? rs.field("ID").toLongLong() : -1;
}
} // namespace

class TextFilterTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void findsAgreeWithAPlainScan_data();
    void findsAgreeWithAPlainScan();
    void findsInAQuery();
    void queriesAgreeWithAPlainScan_data();
    void queriesAgreeWithAPlainScan();
    void findIgnoringAccents();
    void followsChangesByAnotherProgram();
    void followsInsertsByAnotherProgram_data();
    void followsInsertsByAnotherProgram();
    void followsAnotherBook();
    void invalidPatternIsStillReported();
    void textReadInPartsRulesOutTheSameSections();

private:
    // The filter and the page index of the book as it is now have been read.
    bool summaryRead() {
        return m_db->textFilter() && m_db->pageIndex() && m_db->scan().finished();
    }
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookDatabase> m_db;
    std::unique_ptr<Recordset> m_rs;
};

void TextFilterTest::init() {
    m_rs.reset();
    m_db.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = std::make_unique<BookDatabase>(writeBook(m_dir->filePath("book.mdb"), sections()));
    m_rs = std::make_unique<Recordset>(m_db.get());
    m_rs->refresh();
    // Unless a case says otherwise, finds go through the filter.
    m_db->readInBackground();
    QTRY_VERIFY(summaryRead());
    QVERIFY(m_db->textFilter()->keepsText());
}

void TextFilterTest::findsAgreeWithAPlainScan_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("throughFilter"); // else before the filter has been read
    for (const bool filter : {true, false}) {
        const char* way = filter ? "filter" : "engine";
        QTest::addRow("planted word, %s", way) << "*zyzzogeton*" << filter;
        QTest::addRow("planted word, upper case, %s", way) << "*ZYZZOGETON*" << filter;
        QTest::addRow("word in every section, %s", way) << "*river*" << filter;
        QTest::addRow("accents, %s", way) << "*écrits*" << filter;
        QTest::addRow("greek, %s", way) << "*λογοσ*" << filter;
        QTest::addRow("sharp s, %s", way) << "*straße*" << filter;
        QTest::addRow("kelvin sign, %s", way) << "*kelvin*" << filter;
        QTest::addRow("nowhere, %s", way) << "*zyzzogetons*" << filter;
        // Common words: the bits let every block through, the kept text decides.
        QTest::addRow("common words side by side, %s", way) << "*the road and*" << filter;
        QTest::addRow("common words never side by side, %s", way) << "*the and*" << filter;
        QTest::addRow("common words across sections, %s", way) << "*river. section*" << filter;
        QTest::addRow("wildcards between runs, %s", way) << "*zyz?ogeton*" << filter;
        QTest::addRow("runs in order, %s", way) << "*last*zyzzog*" << filter;
        QTest::addRow("anchored, %s", way) << "section 25*" << filter;
        QTest::addRow("short runs only, %s", way) << "*z?z*" << filter;
    }
}

void TextFilterTest::findsAgreeWithAPlainScan() {
    QFETCH(QString, pattern);
    QFETCH(bool, throughFilter);
    if (!throughFilter) { // a book just opened
        m_rs.reset();
        m_db = std::make_unique<BookDatabase>(m_dir->filePath("book.mdb"));
        m_rs = std::make_unique<Recordset>(m_db.get());
        m_rs->refresh();
    }
    const QString criteria = QStringLiteral("body LIKE '") + pattern + QStringLiteral("'");
    QList<qlonglong> matching;
    const QStringList texts = bodies();
    for (int i = 0; i < texts.size(); ++i)
        if (jetLike(texts[i], pattern))
            matching << 1000 + i;

    // Forward from the first section, then backward from the last.
    QVERIFY(!pattern.contains("kelvin") || matching == QList<qlonglong>{1077});
    QList<qlonglong> found;
    m_rs->findFirst(criteria);
    while (!m_rs->noMatch()) {
        found << currentId(*m_rs);
        m_rs->findNext(criteria);
    }
    QCOMPARE(found, matching);
    QList<qlonglong> back;
    m_rs->findLast(criteria);
    while (!m_rs->noMatch()) {
        back.prepend(currentId(*m_rs));
        m_rs->findPrevious(criteria);
    }
    QCOMPARE(back, matching);
}

void TextFilterTest::findsInAQuery() {
    m_rs->setRecordSource("SELECT * FROM tblMain WHERE page > 12");
    m_rs->refresh();
    m_rs->findFirst("body LIKE '*zyzzogeton*'");
    QCOMPARE(currentId(*m_rs), 1120);
    m_rs->findNext("body LIKE '*zyzzogeton*'");
    QCOMPARE(currentId(*m_rs), 1250);
    m_rs->findNext("body LIKE '*zyzzogeton*'");
    QCOMPARE(currentId(*m_rs), 1399);
    m_rs->findNext("body LIKE '*zyzzogeton*'");
    QVERIFY(m_rs->noMatch());
    QCOMPARE(currentId(*m_rs), 1399);
}

void TextFilterTest::queriesAgreeWithAPlainScan_data() {
    // Terms joined by AND and OR (AND first), as the query window writes them.
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QStringList>("joins");
    QTest::newRow("one term") << QStringList{"zyzzogeton"} << QStringList{};
    QTest::newRow("and, then or") << QStringList{"zyzzogeton", "last", "écrits"}
                                  << QStringList{"AND", "OR"};
    QTest::newRow("or, then and") << QStringList{"kelvin", "road", "λογοσ"}
                                  << QStringList{"OR", "AND"};
    QTest::newRow("a term everywhere") << QStringList{"river", "section 12"} << QStringList{"AND"};
    QTest::newRow("short term") << QStringList{"zyzzogeton", "7"} << QStringList{"AND"};
    QTest::newRow("nowhere") << QStringList{"zyzzogeton", "quetzal"} << QStringList{"AND"};
}

void TextFilterTest::queriesAgreeWithAPlainScan() {
    QFETCH(QStringList, terms);
    QFETCH(QStringList, joins);
    QString condition = QStringLiteral("body LIKE \"*") + terms[0] + QStringLiteral("*\"");
    for (int k = 1; k < terms.size(); ++k)
        condition += ' ' + joins[k - 1] + QStringLiteral(" body LIKE \"*") + terms[k] +
                     QStringLiteral("*\"");
    // The plain answer: AND groups, joined by OR.
    QList<qlonglong> expected;
    const QStringList texts = bodies();
    for (int i = 0; i < texts.size(); ++i) {
        bool any = false, group = jetLike(texts[i], '*' + terms[0] + '*');
        for (int k = 1; k < terms.size(); ++k) {
            const bool term = jetLike(texts[i], '*' + terms[k] + '*');
            if (joins[k - 1] == "AND") {
                group = group && term;
            } else {
                any = any || group;
                group = term;
            }
        }
        if (any || group)
            expected << 1000 + i;
    }
    m_rs->setRecordSource(QStringLiteral("SELECT * FROM tblMain WHERE ") + condition);
    m_rs->refresh();
    QList<qlonglong> found;
    for (m_rs->moveFirst(); !m_rs->eof(); m_rs->moveNext())
        found << currentId(*m_rs);
    QCOMPARE(found, expected);
    // The read of many ranges has ended: another program can write to the book.
    SqliteDatabase(m_db->path(), SqliteDatabase::Mode::ReadWrite)
        .exec("UPDATE tblMain SET note = 'seen' WHERE ID = 1000");
}

void TextFilterTest::findIgnoringAccents() {
    // With accents ignored, "ecrits" is found in "ÉCRITS": the filter, which keeps accents,
    // must not rule that section out.
    m_db->setIgnoreAccents(true);
    m_rs->findFirst("body LIKE '*ecrits*'");
    QCOMPARE(currentId(*m_rs), 1120);
    m_rs->setRecordSource("SELECT * FROM tblMain WHERE body LIKE '*ecrits*'");
    m_rs->refresh();
    QCOMPARE(m_rs->recordCount(), 1);
}

void TextFilterTest::followsChangesByAnotherProgram() {
    m_rs->findFirst("body LIKE '*zyzzogeton*'");
    QCOMPARE(currentId(*m_rs), 1003);
    SqliteDatabase(m_db->path(), SqliteDatabase::Mode::ReadWrite)
        .exec("UPDATE tblMain SET body = 'Quetzalcoatl', page = 99 WHERE ID = 1200");
    m_rs->findFirst("body LIKE '*quetzalcoatl*'");
    QCOMPARE(currentId(*m_rs), 1200);
    m_rs->findFirst("page = 99");
    QCOMPARE(currentId(*m_rs), 1200);
    // And once the filter and the page index have been read again.
    QTRY_VERIFY(summaryRead());
    m_rs->findFirst("page = 20");
    QCOMPARE(currentId(*m_rs), 1190);
    m_rs->findNext("body LIKE '*quetzalcoatl*'");
    QCOMPARE(currentId(*m_rs), 1200);
    m_rs->findFirst("page = 99");
    QCOMPARE(currentId(*m_rs), 1200);
}

// A section added by another program, on a page of its own, is found by the next find and the
// next go to a page once the set is read again, before the filter and the page index have been
// read again and after.
void TextFilterTest::followsInsertsByAnotherProgram_data() {
    QTest::addColumn<bool>("readAgain");
    QTest::newRow("at once") << false;
    QTest::newRow("once read again") << true;
}

void TextFilterTest::followsInsertsByAnotherProgram() {
    QFETCH(bool, readAgain);
    m_rs->findFirst("page = 41");
    QVERIFY(m_rs->noMatch());
    {
        SqliteDatabase other(m_db->path(), SqliteDatabase::Mode::ReadWrite);
        SqliteStatement insert(other, InsertSectionSql);
        const QVariantList values{5000, "Quetzalcoatl came last", QVariant(), 41, "R"};
        for (int i = 0; i < values.size(); ++i)
            insert.bind(i + 1, values[i]);
        insert.step();
    }
    m_rs->refresh();
    if (readAgain)
        QTRY_VERIFY(summaryRead());
    m_rs->findFirst("body LIKE '*quetzalcoatl*'");
    QCOMPARE(currentId(*m_rs), 5000);
    m_rs->findFirst("body LIKE '*zyzzogeton*'");
    m_rs->findNext("body LIKE '*zyzzogeton*'");
    m_rs->findNext("body LIKE '*zyzzogeton*'");
    m_rs->findNext("body LIKE '*zyzzogeton*'");
    QCOMPARE(currentId(*m_rs), 1399);
    m_rs->findNext("body LIKE '*came last*'");
    QCOMPARE(currentId(*m_rs), 5000);
    m_rs->findFirst("page = 41");
    QCOMPARE(currentId(*m_rs), 5000);
    m_rs->findFirst("page = 40");
    QCOMPARE(currentId(*m_rs), 1390);
}

void TextFilterTest::followsAnotherBook() {
    m_rs->findFirst("body LIKE '*zyzzogeton*'");
    QCOMPARE(currentId(*m_rs), 1003);
    QList<SectionRow> other = sections();
    other[300].body = QStringLiteral("Quetzalcoatl");
    BookDatabase second(writeBook(m_dir->filePath("other.mdb"), other));
    m_rs->setDatabase(&second);
    m_rs->refresh();
    m_rs->findFirst("body LIKE '*quetzalcoatl*'");
    QCOMPARE(currentId(*m_rs), 1300);
    m_rs->setDatabase(m_db.get());
}

void TextFilterTest::invalidPatternIsStillReported() {
    try {
        m_rs->findFirst("body LIKE '*zyzzogeton[*'");
        QFAIL("must throw");
    } catch (const BookError& e) {
        QCOMPARE(e.description(), QString("Invalid pattern string"));
    }
}

ORRINDEL_TEST_MAIN(TextFilterTest)
// A filter read in parts (as a large book is, side by side) and joined: every section that holds
// the text lies in a block let through, and the kept text of every part rules out the blocks
// that hold none.
void TextFilterTest::textReadInPartsRulesOutTheSameSections() {
    constexpr qint64 Least = std::numeric_limits<qint64>::min();
    constexpr qint64 Most = std::numeric_limits<qint64>::max();
    const QString folder = m_dir->filePath("kept");
    QVERIFY(QDir().mkpath(folder));
    SqliteDatabase db(m_dir->filePath("book.mdb"), SqliteDatabase::Mode::ReadOnly);
    TextFilter filter(db, Least, 130, nullptr, folder + "/text0");
    filter.append(TextFilter(db, 131, 260, nullptr, folder + "/text1"));
    filter.append(TextFilter(db, 261, Most, nullptr, folder + "/text2"));
    QVERIFY(filter.keepsText());
    const QList<std::pair<std::string, QList<qint64>>> cases{
        {"zyzzogeton", {4, 121, 251, 400}}, {"the and", {}}, {"river. section", {}}};
    for (const auto& [literal, rowids] : cases) {
        const TextFilter::Blocks blocks = filter.candidates({literal}, true);
        const auto ranges = filter.ranges(blocks);
        for (const qint64 rowid : rowids)
            QVERIFY2(std::any_of(
                         ranges.begin(), ranges.end(),
                         [rowid](const auto& r) { return r.first <= rowid && rowid <= r.second; }),
                     literal.c_str());
        QVERIFY2(std::count(blocks.begin(), blocks.end(), true) <= rowids.size(), literal.c_str());
    }
}

#include "test_textfilter.moc"
