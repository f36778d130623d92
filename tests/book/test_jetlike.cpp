#include "TestEnv.h"

#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/JetLike.h"

#include <QTemporaryDir>
#include <QTest>

class JetLikeTest : public QObject {
    Q_OBJECT
private slots:
    void matches_data();
    void matches();
    void unclosedBracketIsInvalid_data();
    void unclosedBracketIsInvalid();
    void sqlLikeUsesTheseRules();
    void sqlLikeReportsInvalidPattern();
    void sqlLikeFollowsAChangingPattern();
};

void JetLikeTest::matches_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("expected");
    // Wildcards.
    QTest::newRow("star anywhere") << "The light of love"
                                   << "*love*" << true;
    QTest::newRow("star, absent") << "The light"
                                  << "*love*" << false;
    QTest::newRow("prefix") << "Love me"
                            << "love*" << true;
    QTest::newRow("prefix is anchored") << "I love"
                                        << "love*" << false;
    QTest::newRow("suffix") << "I love"
                            << "*love" << true;
    QTest::newRow("whole text") << "love"
                                << "love" << true;
    QTest::newRow("whole text, longer") << "lover"
                                        << "love" << false;
    QTest::newRow("star matches empty") << ""
                                        << "*" << true;
    QTest::newRow("empty pattern") << ""
                                   << "" << true;
    QTest::newRow("empty pattern, text") << "a"
                                         << "" << false;
    QTest::newRow("stars between") << "abcXdefYghi"
                                   << "a*d*i" << true;
    QTest::newRow("backtracking") << "aaab"
                                  << "*a?b" << true;
    QTest::newRow("backtracking, miss") << "aaab"
                                        << "*a??b" << true;
    QTest::newRow("question is one character") << "cat"
                                               << "c?t" << true;
    QTest::newRow("question is not zero") << "ct"
                                          << "c?t" << false;
    QTest::newRow("question takes a non-BMP character") << "a\U0001D11Eb"
                                                        << "a?b" << true;
    QTest::newRow("hash is a digit") << "page 7"
                                     << "page #" << true;
    QTest::newRow("hash is not a letter") << "page x"
                                          << "page #" << false;
    QTest::newRow("hash is one digit") << "page 12"
                                       << "page #" << false;
    // Classes.
    QTest::newRow("set") << "bat"
                         << "[bcr]at" << true;
    QTest::newRow("set, miss") << "hat"
                               << "[bcr]at" << false;
    QTest::newRow("range") << "m"
                           << "[a-z]" << true;
    QTest::newRow("range, miss") << "5"
                                 << "[a-z]" << false;
    QTest::newRow("negated set") << "hat"
                                 << "[!bcr]at" << true;
    QTest::newRow("negated set, miss") << "bat"
                                       << "[!bcr]at" << false;
    QTest::newRow("negated range") << "5"
                                   << "[!a-z]" << true;
    QTest::newRow("star in brackets is literal") << "a*b"
                                                 << "a[*]b" << true;
    QTest::newRow("star in brackets is not a wildcard") << "axb"
                                                        << "a[*]b" << false;
    QTest::newRow("bracket in brackets") << "a[b"
                                         << "a[[]b" << true;
    QTest::newRow("hyphen at the end is literal") << "-"
                                                  << "[a-]" << true;
    QTest::newRow("range and set") << "Q"
                                   << "[0-9q]" << true;
    QTest::newRow("closing bracket outside is literal") << "a]"
                                                        << "a]" << true;
    // Letter case, also beyond ASCII.
    QTest::newRow("ascii case") << "LOVE"
                                << "*love*" << true;
    QTest::newRow("latin-1 case") << "ÉCRITS"
                                  << "écrits" << true;
    QTest::newRow("greek final sigma folds") << "ΛΟΓΟΣ"
                                             << "λογος" << true;
    QTest::newRow("cyrillic") << "СЛОВО"
                              << "*слов*" << true;
    QTest::newRow("sharp s capital") << "STRAẞE"
                                     << "straße" << true;
    QTest::newRow("case in a range") << "É"
                                     << "[à-ý]" << true;
    QTest::newRow("case in an upper range") << "k"
                                            << "[A-Z]" << true;
    QTest::newRow("accents still differ") << "écrits"
                                          << "ecrits" << false;
}

void JetLikeTest::matches() {
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, expected);
    QCOMPARE(jetLike(text, pattern), expected);
}

void JetLikeTest::unclosedBracketIsInvalid_data() {
    QTest::addColumn<QString>("pattern");
    QTest::newRow("alone") << "[";
    QTest::newRow("after text") << "*love[";
    QTest::newRow("with a set") << "*[abc*";
    QTest::newRow("negated") << "[!a";
}

void JetLikeTest::unclosedBracketIsInvalid() {
    QFETCH(QString, pattern);
    try {
        jetLike("anything", pattern);
        QFAIL("must throw");
    } catch (const BookError& e) {
        QCOMPARE(e.description(), QString("Invalid pattern string"));
    }
}

namespace {
QString bookWith(QTemporaryDir& dir, const QStringList& bodies) {
    QList<SectionRow> rows;
    for (int i = 0; i < bodies.size(); ++i)
        rows.append({i + 1, bodies[i], 1, QString("R")});
    return writeBook(dir.filePath("book.mdb"), rows);
}

QList<qlonglong> idsWhere(BookDatabase& db, const QString& condition, const QVariant& value) {
    SqliteStatement select(db.sqlite(),
                           "SELECT ID FROM tblMain WHERE " + condition + " ORDER BY rowid");
    select.bind(1, value);
    QList<qlonglong> ids;
    while (select.step())
        ids << select.columnInt64(0);
    return ids;
}
} // namespace

void JetLikeTest::sqlLikeUsesTheseRules() {
    QTemporaryDir dir;
    BookDatabase db(bookWith(dir, {"Über alles", "100% sure", "a_b", "über"}));
    // SQLite's own % and _ are plain characters here; case folding is Unicode.
    QCOMPARE(idsWhere(db, "body LIKE ?", "*ÜBER*"), (QList<qlonglong>{1, 4}));
    QCOMPARE(idsWhere(db, "body LIKE ?", "*%*"), (QList<qlonglong>{2}));
    QCOMPARE(idsWhere(db, "body LIKE ?", "a_b"), (QList<qlonglong>{3}));
    QCOMPARE(idsWhere(db, "body LIKE ?", "###*"), (QList<qlonglong>{2}));
    QCOMPARE(idsWhere(db, "body = ? COLLATE JetNoCase", "ÜBER"), (QList<qlonglong>{4}));
}

void JetLikeTest::sqlLikeReportsInvalidPattern() {
    QTemporaryDir dir;
    BookDatabase db(bookWith(dir, {"one"}));
    try {
        idsWhere(db, "body LIKE ?", "*[on*");
        QFAIL("must throw");
    } catch (const SqliteError& e) {
        QCOMPARE(e.description(), QString("Invalid pattern string"));
    }
}

void JetLikeTest::sqlLikeFollowsAChangingPattern() {
    // A pattern taken from each row must not reuse the first row's compiled pattern.
    QTemporaryDir dir;
    BookDatabase db(bookWith(dir, {"a*", "b", "c*"}));
    SqliteStatement select(db.sqlite(), "SELECT a.ID FROM tblMain a, tblMain b WHERE b.ID = 3 AND "
                                        "b.body LIKE a.body ORDER BY a.rowid");
    QList<qlonglong> ids;
    while (select.step())
        ids << select.columnInt64(0);
    QCOMPARE(ids, (QList<qlonglong>{3}));
}

ORRINDEL_TEST_MAIN(JetLikeTest)
#include "test_jetlike.moc"
