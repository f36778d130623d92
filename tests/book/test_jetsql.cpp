/*
 * Turns Jet-style criteria and record sources into SQL conditions and checks which sections of a
 * small SQLite book they select, or which BookError they raise. A single book is written before
 * the tests and shared by them, and they do nothing but read it. The functions ending in _data
 * fill tables of cases, and Qt Test runs the function of the matching name once per row. Most
 * conditions run through idsWhere(), which binds the parsed literals as parameters; the last test
 * goes through Recordset, so that nested conditions meet SQLite in the statement a find makes.
 */
#include "TestEnv.h"

#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/JetSql.h"
#include "book/Recordset.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// The sections differ where the cases need it: 10 and 40 have the same roman but for letter case,
// 30 has a Null roman, 20 is given a note, and 40 has a body full of apostrophes.
QList<SectionRow> rows() {
    return {
        {10, QString("Love and light"), 1, QString("Alpha")},
        {20, QString("It's a day"), 2, QString("Beta"), QString("see \"this\"")},
        {30, QString("Drop table"), 3, QVariant()},
        {40, QString("x' OR '1'='1"), 12, QString("alpha")},
    };
}

// Runs the parsed condition as it stands, so a test sees what SQLite makes of it and not just the
// parser's text. An empty condition selects the whole table.
QList<qlonglong> idsWhere(BookDatabase& db, const JetCondition& condition) {
    QString sql = "SELECT ID FROM tblMain";
    if (!condition.sql.isEmpty())
        sql += " WHERE " + condition.sql;
    // The lists are compared in order, so the order of the rows must be fixed.
    SqliteStatement select(db.sqlite(), sql + " ORDER BY rowid");
    // SQLite numbers parameters from 1, the vector from 0.
    for (size_t i = 0; i < condition.params.size(); ++i)
        select.bind(int(i) + 1, condition.params[i]);
    QList<qlonglong> ids;
    while (select.step())
        ids << select.columnInt64(0);
    return ids;
}
} // namespace

class JetSqlTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void criteria_data();
    void criteria();
    void literalsAreParameters();
    void sources_data();
    void sources();
    void errors_data();
    void errors();
    void deepestNestingRuns_data();
    void deepestNestingRuns();

private:
    // Declared before the database, so it is destroyed after it: the book is closed before its
    // directory is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<BookDatabase> m_db;
};

void JetSqlTest::initTestCase() {
    m_db = std::make_unique<BookDatabase>(writeBook(m_dir.filePath("book.mdb"), rows()));
}

void JetSqlTest::criteria_data() {
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QList<qlonglong>>("ids");
    using Ids = QList<qlonglong>;
    // The program's own forms.
    QTest::newRow("page") << "page = 12" << Ids{40};
    // The fraction is neither cut nor rounded to 12, or section 40 would be found.
    QTest::newRow("page with a fraction") << "page = 12.5" << Ids{};
    QTest::newRow("roman, any case of field and text") << "ROMAN = 'Alpha'" << Ids{10, 40};
    QTest::newRow("roman in double quotes") << R"(Roman = "BETA")" << Ids{20};
    QTest::newRow("id") << "ID = 30" << Ids{30};
    QTest::newRow("id without blanks") << "id=30" << Ids{30};
    QTest::newRow("body like") << "body LIKE '*LOVE*'" << Ids{10};
    // The one note given, see "this", has no x, and sections without a note don't match either.
    QTest::newRow("note like") << R"(note LIKE "*x*")" << Ids{};
    // Inside double quotes a doubled one stands for one character, so the pattern is *"this"* and
    // finds the note of section 20.
    QTest::newRow("doubled double quotes") << R"(note LIKE "*""this""*")" << Ids{20};
    QTest::newRow("doubled apostrophes") << "body LIKE '*it''s*'" << Ids{20};
    QTest::newRow("other quote needs no doubling") << R"(body LIKE "*it's*")" << Ids{20};
    // Operators.
    QTest::newRow("not equal") << "page <> 1" << Ids{20, 30, 40};
    QTest::newRow("less") << "page < 3" << Ids{10, 20};
    QTest::newRow("greater") << "page > 2" << Ids{30, 40};
    QTest::newRow("less or equal") << "page <= 2" << Ids{10, 20};
    QTest::newRow("greater or equal") << "page >= 3" << Ids{30, 40};
    QTest::newRow("negative number") << "page > -1" << Ids{10, 20, 30, 40};
    QTest::newRow("not") << "NOT page = 1" << Ids{20, 30, 40};
    // The bodies of 10, 20 and 30 contain an a; that of 40 does not.
    QTest::newRow("not like") << "body not like '*a*'" << Ids{40};
    QTest::newRow("and before or") << "body LIKE '*a*' AND page = 1 OR page = 3" << Ids{10, 30};
    QTest::newRow("and before or, or first")
        << "page = 1 OR page = 2 AND roman = 'alpha'" << Ids{10};
    QTest::newRow("parentheses") << "(page = 1 OR page = 12) AND roman = 'alpha'" << Ids{10, 40};
    // Comparing Null with <> gives Null, not true, so WHERE drops section 30.
    QTest::newRow("null roman matches nothing") << "roman <> 'x'" << Ids{10, 20, 40};
    // Reader text that tries to leave its literal stays a literal.
    QTest::newRow("closing the literal") << "body LIKE '*x'' OR ''1''=''1*'" << Ids{40};
    // No body contains this text, so nothing is found; the statement inside it is just part of the
    // pattern.
    QTest::newRow("sql in a literal") << R"(body LIKE "*; DROP TABLE tblMain; --*")" << Ids{};
}

void JetSqlTest::criteria() {
    QFETCH(QString, criteria);
    QFETCH(QList<qlonglong>, ids);
    QCOMPARE(idsWhere(*m_db, parseJetCriteria(criteria)), ids);
}

// Looks at the parsed condition itself: a literal must leave a question mark in the SQL and its
// value in params, in the order of the text.
void JetSqlTest::literalsAreParameters() {
    const JetCondition c =
        parseJetCriteria("body LIKE '*x'' OR 1=1 --*' OR ROMAN = \"a\"\"b\" OR page = 7");
    QCOMPARE(c.sql.count('?'), 3);
    QVERIFY(!c.sql.contains("1=1"));
    QCOMPARE(c.params.size(), size_t(3));
    // The doubled apostrophe is folded into one, while the Jet wildcards stay as stars in the
    // parameter.
    QCOMPARE(c.params[0], QVariant("*x' OR 1=1 --*"));
    QCOMPARE(c.params[1], QVariant("a\"b"));
    // A number is bound as an integer, not as text.
    QCOMPARE(c.params[2], QVariant(qlonglong(7)));
}

void JetSqlTest::sources_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QList<qlonglong>>("ids");
    using Ids = QList<qlonglong>;
    QTest::newRow("table") << "tblMain" << Ids{10, 20, 30, 40};
    QTest::newRow("table, other case") << " TBLMAIN " << Ids{10, 20, 30, 40};
    // The first pattern finds 10, 20 and 30, the second 40, so together they give the whole table.
    QTest::newRow("query") << R"(SELECT * FROM tblMain WHERE body LIKE "*a*" OR body LIKE "*x*")"
                           << Ids{10, 20, 30, 40};
    // A closing semicolon is accepted here, though text after one is an error in a criteria.
    QTest::newRow("query in lower case") << "select * from tblmain where page = 2;" << Ids{20};
    QTest::newRow("query without condition") << "SELECT * FROM tblMain" << Ids{10, 20, 30, 40};
}

void JetSqlTest::sources() {
    QFETCH(QString, source);
    QFETCH(QList<qlonglong>, ids);
    QCOMPARE(idsWhere(*m_db, parseJetSource(source)), ids);
}

void JetSqlTest::errors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isSource");
    // A part of the error's description, compared without regard to letter case; it shows that the
    // error names the right cause.
    QTest::addColumn<QString>("mentions");
    QTest::newRow("empty") << "" << false << "empty";
    QTest::newRow("missing value") << "page =" << false << "page =";
    QTest::newRow("unclosed literal") << "roman = 'open" << false << "not closed";
    QTest::newRow("unknown field") << "title = 'x'" << false << "title";
    QTest::newRow("doubled operator") << "page == 1" << false << "page == 1";
    QTest::newRow("unclosed parenthesis") << "(page = 1" << false << "(page = 1";
    QTest::newRow("two conditions without AND") << "page = 1 page = 2" << false << "page";
    QTest::newRow("bare field") << "page" << false << "page";
    QTest::newRow("statement after a literal")
        << "body LIKE '*'; DROP TABLE tblMain" << false << "DROP";
    QTest::newRow("strange character") << "page = 1 || 1" << false << "|";
    QTest::newRow("not every field") << "SELECT body FROM tblMain" << true << "SELECT";
    QTest::newRow("other table") << "SELECT * FROM other" << true << "other";
    QTest::newRow("where without condition") << "SELECT * FROM tblMain WHERE" << true << "WHERE";
    // Each level was a recursive descent: 3,848 parentheses overflowed the stack.
    const int deep = 5000;
    QTest::newRow("5,000 parentheses")
        << QString(deep, '(') + "page = 1" + QString(deep, ')') << false << "nested";
    // The depth must be reported before the missing closing parentheses are noticed.
    QTest::newRow("5,000 unclosed parentheses") << QString(deep, '(') << false << "nested";
    QTest::newRow("5,000 NOTs") << QString("NOT ").repeated(deep) + "page = 1" << false << "nested";
    QTest::newRow("5,000 parenthesised NOTs")
        << QString("(NOT ").repeated(deep) + "page = 1" + QString(deep, ')') << false << "nested";
    // The nearest case beyond the limit; deepestNestingRuns() covers the limit itself.
    QTest::newRow("one level too deep")
        << QString(JetMaxNesting + 1, '(') + "page = 1" + QString(JetMaxNesting + 1, ')') << false
        << QString("more than %1 deep").arg(JetMaxNesting);
    QTest::newRow("5,000 parentheses in a query")
        << "SELECT * FROM tblMain WHERE " + QString(deep, '(') + "page = 1" + QString(deep, ')')
        << true << "nested";
}

void JetSqlTest::errors() {
    QFETCH(QString, text);
    QFETCH(bool, isSource);
    QFETCH(QString, mentions);
    try {
        isSource ? parseJetSource(text) : parseJetCriteria(text);
        // Reached when the parser accepted the text.
        QFAIL("must throw");
    } catch (const BookError& e) {
        QVERIFY2(e.description().contains(mentions, Qt::CaseInsensitive),
                 qPrintable(e.description()));
    }
}

// The deepest text the parser accepts is one SQLite can prepare, in the find's own statement.
void JetSqlTest::deepestNestingRuns_data() {
    QTest::addColumn<QString>("criteria");
    const int n = JetMaxNesting;
    // An odd number of NOTs turns the condition round.
    const auto page12 = [](int nots) { return nots % 2 ? "page <> 12" : "page = 12"; };
    QTest::newRow("parentheses") << QString(n, '(') + "page = 12" + QString(n, ')');
    // With three NOTs the inner test is page <> 12, and NOT NOT NOT page <> 12 means page = 12; so
    // section 40 is found whether the limit is odd or even.
    QTest::newRow("NOTs") << QString("NOT ").repeated(n) + page12(n);
    // A pair nests a parenthesis and a NOT, so half as many pairs reach the same depth.
    QTest::newRow("parenthesised NOTs")
        << QString("(NOT ").repeated(n / 2) + page12(n / 2) + QString(n / 2, ')');
    // AND binds first, so a level reads page = 0 OR (page = 12 AND (...)). Both operators wait for
    // their right side while the next level is parsed.
    QTest::newRow("pending OR and AND at each level")
        << QString("(page = 0 OR page = 12 AND ").repeated(n) + "page = 12" + QString(n, ')');
    // The nested part leaves 20, 30 and 40; the page then picks 40.
    QTest::newRow("NOT LIKE inside")
        << QString(n, '(') + "body NOT LIKE '*love*'" + QString(n, ')') + " AND page = 12";
}

void JetSqlTest::deepestNestingRuns() {
    QFETCH(QString, criteria);
    Recordset rs;
    rs.setDatabase(m_db.get());
    // The source is nested to the limit too, so the find must cope with both conditions. As page >
    // 0 holds for all four sections, it leaves the choice to the criteria.
    rs.setRecordSource("SELECT * FROM tblMain WHERE " + QString(JetMaxNesting, '(') + "page > 0" +
                       QString(JetMaxNesting, ')'));
    try {
        rs.refresh();
        rs.findFirst(criteria);
    } catch (const BookError& e) {
        QFAIL(qPrintable(e.description()));
    }
    QVERIFY(!rs.noMatch());
    // Whatever the form of nesting, the criteria come down to the one section on page 12.
    QCOMPARE(rs.field("ID"), QVariant(qlonglong(40)));
}

ORRINDEL_TEST_MAIN(JetSqlTest)
#include "test_jetsql.moc"
