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
        // About a third of a block each: the rare words lie farther apart than the stretch that
        // a find looks at first.
        QString body = QStringLiteral("Section %1 tells of the land and the people in it, of the "
                                      "road and the river. It tells of the hills, the vineyards, "
                                      "the apple trees, the wells of water and the flocks that fed "
                                      "beside them in the long days of summer, of bread and wine "
                                      "at the gate, of the watchman upon the wall by night, of a "
                                      "journey to a far country, and of the return home. ")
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
    void shortLookHandsOverAtItsEnd_data();
    void shortLookHandsOverAtItsEnd();
    void aFindLeavesTheBookUnlocked_data();
    void aFindLeavesTheBookUnlocked();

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
    QTest::addColumn<QString>("within");     // the query's body pattern; empty: the whole book
    const QString book;
    for (const bool filter : {true, false}) {
        const char* way = filter ? "filter" : "engine";
        QTest::addRow("planted word, %s", way) << "*zyzzogeton*" << filter << book;
        QTest::addRow("planted word, upper case, %s", way) << "*ZYZZOGETON*" << filter << book;
        QTest::addRow("word in every section, %s", way) << "*river*" << filter << book;
        QTest::addRow("accents, %s", way) << "*écrits*" << filter << book;
        QTest::addRow("greek, %s", way) << "*λογοσ*" << filter << book;
        QTest::addRow("sharp s, %s", way) << "*straße*" << filter << book;
        QTest::addRow("kelvin sign, %s", way) << "*kelvin*" << filter << book;
        QTest::addRow("nowhere, %s", way) << "*zyzzogetons*" << filter << book;
        // Common words: the bits let every block through, the kept text decides.
        QTest::addRow("common words side by side, %s", way) << "*the road and*" << filter << book;
        QTest::addRow("common words never side by side, %s", way) << "*the and*" << filter << book;
        QTest::addRow("common words across sections, %s", way)
            << "*river. section*" << filter << book;
        QTest::addRow("wildcards between runs, %s", way) << "*zyz?ogeton*" << filter << book;
        QTest::addRow("runs in order, %s", way) << "*last*zyzzog*" << filter << book;
        QTest::addRow("anchored, %s", way) << "section 25*" << filter << book;
        QTest::addRow("short runs only, %s", way) << "*z?z*" << filter << book;
        // In a query's set: from its ends the first stretch holds none of its sections, and in a
        // sparse one no stretch does.
        const QString middle = QStringLiteral("*section 1?? tells*");
        QTest::addRow("word in every section, in a query, %s", way)
            << "*river*" << filter << middle;
        QTest::addRow("word in every section, in a sparse query, %s", way)
            << "*river*" << filter << "*zyzzogeton*";
        QTest::addRow("nowhere, in a query, %s", way) << "*the and*" << filter << middle;
    }
}

void TextFilterTest::findsAgreeWithAPlainScan() {
    QFETCH(QString, pattern);
    QFETCH(bool, throughFilter);
    QFETCH(QString, within);
    if (!throughFilter) { // a book just opened
        m_rs.reset();
        m_db = std::make_unique<BookDatabase>(m_dir->filePath("book.mdb"));
        m_rs = std::make_unique<Recordset>(m_db.get());
        m_rs->refresh();
    } else {
        // The planted word's matches lie beyond the stretch a find looks at first.
        m_rs->findFirst("ID = 1003");
        const TextFilter::Stretch near =
            m_db->textFilter()->stretch({}, m_rs->bookmark(), true, Recordset::ShortLookBlocks);
        m_rs->findFirst("ID = 1120");
        QVERIFY(near.end && *near.end < m_rs->bookmark());
    }
    if (!within.isEmpty()) {
        m_rs->setRecordSource(QStringLiteral("SELECT * FROM tblMain WHERE body LIKE '") + within +
                              QStringLiteral("'"));
        m_rs->refresh();
    }
    const QString criteria = QStringLiteral("body LIKE '") + pattern + QStringLiteral("'");
    QList<qlonglong> matching;
    const QStringList texts = bodies();
    for (int i = 0; i < texts.size(); ++i)
        if (jetLike(texts[i], pattern) && (within.isEmpty() || jetLike(texts[i], within)))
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

// The stretch a find looks at first ends where the pass over the whole kept text takes over: a
// match on its last section and one just beyond it are both found, forward and backward. The
// sections are all of one length, so that the word planted later leaves the blocks as they were.
void TextFilterTest::shortLookHandsOverAtItsEnd_data() {
    QTest::addColumn<QString>("planted"); // in place of the dashes of one section
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("ignoreAccents");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("beyond"); // sections beyond the stretch's end
    struct Word {
        const char* name;
        QString planted, pattern;
        bool ignoreAccents;
    };
    const Word words[] = {
        {"rare word", "zyzzogeton", "*zyzzogeton*", false},
        // Their letters are in every block: the bits rule nothing out.
        {"common words", "-the and--", "*the and*", false},
        {"wildcards", "-the and--", "*th? and*", false},
        // The filter holds the text without accents, of the same length as the dashes.
        {"accents ignored", "zyzzogéton", "*zyzzogeton*", true},
    };
    for (const Word& word : words)
        for (const bool forward : {true, false})
            for (const int beyond : {0, 1})
                QTest::addRow("%s, %s, %s", word.name, forward ? "forward" : "backward",
                              beyond ? "just beyond the stretch" : "on its last section")
                    << word.planted << word.pattern << word.ignoreAccents << forward << beyond;
}

void TextFilterTest::shortLookHandsOverAtItsEnd() {
    QFETCH(QString, planted);
    QFETCH(QString, pattern);
    QFETCH(bool, ignoreAccents);
    QFETCH(bool, forward);
    QFETCH(int, beyond);
    QList<SectionRow> rows;
    for (int i = 0; i < 1200; ++i)
        rows.append({1000 + i,
                     QStringLiteral("Section %1: the apple and the vine by the river, ----------.")
                         .arg(i, 4, 10, QChar('0')),
                     1 + i / 10, QString("R")});
    BookDatabase book(writeBook(m_dir->filePath("even.mdb"), rows));
    book.setIgnoreAccents(ignoreAccents);
    Recordset rs(&book);
    rs.refresh();
    book.readInBackground();
    QTRY_VERIFY(book.textFilter() && book.scan().finished());
    rs.findFirst(forward ? "ID = 1020" : "ID = 2179");
    const qint64 from = rs.bookmark();
    const auto stretchEnd = [&] {
        return book.textFilter()->stretch({}, from, forward, Recordset::ShortLookBlocks).end;
    };
    const std::optional<qint64> end = stretchEnd();
    QVERIFY(end && qAbs(*end - from) > 100 && qAbs(*end - from) < 1000);
    const qint64 target = forward ? *end + beyond : *end - beyond;

    // Another program plants the word; once the filter has been read again, the blocks are
    // those of before.
    {
        SqliteDatabase other(book.path(), SqliteDatabase::Mode::ReadWrite);
        SqliteStatement update(other, "UPDATE tblMain SET body = replace(body, '----------', ?) "
                                      "WHERE rowid = ?");
        update.bind(1, planted);
        update.bind(2, QVariant(target));
        update.step();
    }
    QTRY_VERIFY(book.textFilter() && book.scan().finished());
    const std::optional<qint64> endAgain = stretchEnd();
    QVERIFY(endAgain);
    QCOMPARE(*endAgain, *end);

    rs.setBookmark(from);
    rs.find(forward ? FindStep::Next : FindStep::Previous,
            QStringLiteral("body LIKE '") + pattern + QStringLiteral("'"));
    QVERIFY(!rs.noMatch());
    QCOMPARE(rs.bookmark(), target);
    // And from the book's end back, or its start on: the one match.
    rs.find(forward ? FindStep::Last : FindStep::First,
            QStringLiteral("body LIKE '") + pattern + QStringLiteral("'"));
    QCOMPARE(rs.bookmark(), target);
}

// Whatever way a find goes (the first stretch, the kept text, the engine, a page, a query's
// set) and however it ends, its read of the book and its kept statements end with it: another
// program can write at once, without waiting for a lock.
void TextFilterTest::aFindLeavesTheBookUnlocked_data() {
    QTest::addColumn<QString>("within"); // the query's body pattern; empty: the whole book
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<bool>("fails"); // the find reports an error
    const QString book;
    const int next = int(FindStep::Next), last = int(FindStep::Last);
    QTest::newRow("match in the first stretch") << book << next << "body LIKE '*river*'" << false;
    QTest::newRow("match beyond it") << book << next << "body LIKE '*zyzzogeton*'" << false;
    QTest::newRow("backward") << book << last << "body LIKE '*zyzzogeton*'" << false;
    QTest::newRow("nowhere") << book << next << "body LIKE '*zyzzogetons*'" << false;
    QTest::newRow("nowhere, common words") << book << next << "body LIKE '*the and*'" << false;
    QTest::newRow("a page") << book << int(FindStep::First) << "page = 20" << false;
    QTest::newRow("by the engine") << book << next << "ID = 1300" << false;
    QTest::newRow("an unclosed bracket") << book << next << "body LIKE '*[ab*'" << true;
    QTest::newRow("in a query") << "*section 1?? tells*" << next << "body LIKE '*river*'" << false;
    QTest::newRow("in a query, nowhere")
        << "*section 1?? tells*" << last << "body LIKE '*zyzzogeton*'" << false;
}

void TextFilterTest::aFindLeavesTheBookUnlocked() {
    QFETCH(QString, within);
    QFETCH(int, step);
    QFETCH(QString, criteria);
    QFETCH(bool, fails);
    if (!within.isEmpty()) {
        m_rs->setRecordSource(QStringLiteral("SELECT * FROM tblMain WHERE body LIKE '") + within +
                              QStringLiteral("'"));
        m_rs->refresh();
    }
    m_rs->moveFirst();
    SqliteDatabase other(m_db->path(), SqliteDatabase::Mode::ReadWrite);
    other.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    for (int round = 0; round < 2; ++round) { // the second with the statements kept
        bool failed = false;
        try {
            m_rs->find(FindStep(step), criteria);
        } catch (const BookError&) {
            failed = true;
        }
        QCOMPARE(failed, fails);
        // The whole file to itself, as a writer's commit needs it; nothing written, so the
        // filter stays the book's.
        try {
            other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
            other.exec(QStringLiteral("ROLLBACK"));
        } catch (const SqliteError& e) {
            QFAIL(qPrintable(e.description()));
        }
        QVERIFY(m_db->textFilter());
    }
}

#include "test_textfilter.moc"
