/*
 * Checks the pattern rules behind LIKE: the wildcards * ? and #, classes in brackets, and letter
 * case folded by Unicode. The rules are tried first on plain strings through jetLike and on raw
 * UTF-8 bytes through JetLikePattern. Then they are tried in SQL on a small book, where
 * BookDatabase also offers the JetNoCase collation and a switch to ignore accents. The SQL tests
 * build the book with bookWith and read matching IDs with idsWhere, so an expected {1, 4} means
 * the first and fourth bodies in the list.
 */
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
    void matchesUtf8Bytes_data();
    void matchesUtf8Bytes();
    void manyStarsOnALongTextEnd();
    void unclosedBracketIsInvalid_data();
    void unclosedBracketIsInvalid();
    void sqlLikeUsesTheseRules();
    void sqlLikeReportsInvalidPattern();
    void sqlLikeFollowsAChangingPattern();
    void sqlLikeIgnoringAccents_data();
    void sqlLikeIgnoringAccents();
    void textOrderIgnoresCaseByCodePoint();
};

// A pattern must cover the whole text; only a star at an end lets that end run free. Rows named
// literal and wildcard try the same kind of text with and without ? # or a class in the pattern.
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
    // Without a star an empty pattern covers only an empty text.
    QTest::newRow("empty pattern, text") << "a"
                                         << "" << false;
    // The first star takes bcX and the second efYgh, leaving a, d and i for the letters.
    QTest::newRow("stars between") << "abcXdefYghi"
                                   << "a*d*i" << true;
    // With the star empty, a and ? take the first two letters and b meets the third a, so the star
    // must give way and take one letter: a, a, a, b.
    QTest::newRow("backtracking") << "aaab"
                                  << "*a?b" << true;
    QTest::newRow("backtracking, miss") << "aaab"
                                        << "*a??b" << true;
    QTest::newRow("question is one character") << "cat"
                                               << "c?t" << true;
    QTest::newRow("question is not zero") << "ct"
                                          << "c?t" << false;
    // U+1D11E is two UTF-16 units and four UTF-8 bytes, yet a single ? must cover it.
    QTest::newRow("question takes a non-BMP character") << "a\U0001D11Eb"
                                                        << "a?b" << true;
    QTest::newRow("hash is a digit") << "page 7"
                                     << "page #" << true;
    QTest::newRow("hash is not a letter") << "page x"
                                          << "page #" << false;
    // One # takes the 1, and nothing in the pattern is left for the 2.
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
    // Inside a class an opening bracket is an ordinary member; the first closing bracket ends the
    // class.
    QTest::newRow("bracket in brackets") << "a[b"
                                         << "a[[]b" << true;
    // A hyphen with no character after it cannot form a range, so it stands for itself.
    QTest::newRow("hyphen at the end is literal") << "-"
                                                  << "[a-]" << true;
    // A class may mix ranges and single characters, and its members are compared without regard to
    // case: Q meets q.
    QTest::newRow("range and set") << "Q"
                                   << "[0-9q]" << true;
    QTest::newRow("closing bracket outside is literal") << "a]"
                                                        << "a]" << true;
    // Letter case, also beyond ASCII.
    QTest::newRow("ascii case") << "LOVE"
                                << "*love*" << true;
    QTest::newRow("latin-1 case") << "ÉCRITS"
                                  << "écrits" << true;
    // Capital, ordinary and final sigma all fold to one letter, so the pattern's final form
    // matches the capital.
    QTest::newRow("greek final sigma folds") << "ΛΟΓΟΣ"
                                             << "λογος" << true;
    QTest::newRow("cyrillic") << "СЛОВО"
                              << "*слов*" << true;
    // The capital folds to the single letter ß, not to ss; a later row requires that STRASSE is
    // not found.
    QTest::newRow("sharp s capital") << "STRAẞE"
                                     << "straße" << true;
    // É folds to é, U+00E9, which lies between à, U+00E0, and ý, U+00FD.
    QTest::newRow("case in a range") << "É"
                                     << "[à-ý]" << true;
    // The ends of a range are folded too; otherwise k, U+006B, would fall outside A to Z.
    QTest::newRow("case in an upper range") << "k"
                                            << "[A-Z]" << true;
    QTest::newRow("accents still differ") << "écrits"
                                          << "ecrits" << false;
    // A literal pattern is a search in the folded bytes; the same text through the wildcard
    // matcher must agree with it.
    QTest::newRow("literal, accent in the middle") << "Les ÉCRITS saints"
                                                   << "*écrits*" << true;
    // The ? stands for the C, so this takes the wildcard path over the same text as the row
    // before.
    QTest::newRow("wildcard, accent in the middle") << "Les ÉCRITS saints"
                                                    << "*é?rits*" << true;
    QTest::newRow("literal, accented pattern, plain text") << "Les ECRITS"
                                                           << "*écrits*" << false;
    QTest::newRow("literal, sharp s") << "DIE STRAẞE HIN"
                                      << "*straße*" << true;
    QTest::newRow("literal, sharp s is not ss") << "DIE STRASSE"
                                                << "*straße*" << false;
    QTest::newRow("wildcard, sharp s") << "DIE STRAẞE HIN"
                                       << "*stra?e*" << true;
    QTest::newRow("literal, final sigma") << "ο λογος"
                                          << "*ΛΟΓΟΣ*" << true;
    // The text ends the word with a final sigma and the class holds the ordinary one; both are
    // folded before they are compared.
    QTest::newRow("wildcard, final sigma") << "ο λογος ην"
                                           << "*λογο[σ]*" << true;
    QTest::newRow("literal, suffix beyond ASCII") << "ΛΟΓΟΣ"
                                                  << "*ος" << true;
    QTest::newRow("literal, prefix beyond ASCII") << "Éden"
                                                  << "éd*" << true;
    // Letters outside ASCII whose folding is ASCII: an ASCII pattern can still match them.
    QTest::newRow("literal, kelvin sign is k") << "\u212Aelvin"
                                               << "*kelvin*" << true;
    // U+017F takes two bytes in UTF-8 and s takes one, so folding changes the length of the text.
    // A search of the unfolded bytes would miss it.
    QTest::newRow("literal, long s is s") << "ble\u017Fsed"
                                          << "*blessed*" << true;
    QTest::newRow("wildcard, kelvin sign is k") << "\u212Aelvin"
                                                << "[k]elvin" << true;
    // Surrogate pairs: one character, folded like any other.
    QTest::newRow("literal, non-BMP character") << "a\U0001D11Eb"
                                                << "*\U0001D11E*" << true;
    // U+10400 folds to U+10428, both beyond the 16-bit range, so folding has to work on whole
    // characters and not on surrogate halves.
    QTest::newRow("literal, non-BMP letter case") << "x\U00010400y"
                                                  << "*\U00010428*" << true;
    // The class takes the pair as one member, which leaves the ? for y.
    QTest::newRow("wildcard, non-BMP letter case") << "x\U00010400y"
                                                   << "x[\U00010428]?" << true;
    // The pair counts once, so the second ? would need another character before b.
    QTest::newRow("question is one non-BMP character, not two") << "a\U0001D11Eb"
                                                                << "a??b" << false;
    // Wildcard patterns whose literal runs are present, but not in order or overlapping.
    QTest::newRow("runs out of order") << "ab"
                                       << "*b*a*" << false;
    QTest::newRow("runs in order") << "ba"
                                   << "*b*a*" << true;
    // Both runs occur in the text but share the b. Once ab is taken only a remains, too little for
    // ba.
    QTest::newRow("runs may not overlap") << "aba"
                                          << "*ab*ba*" << false;
    QTest::newRow("runs apart") << "ab-ba"
                                << "*ab*ba*" << true;
    // Just enough letters: both stars stay empty and the five are shared out as aa, a, aa.
    QTest::newRow("runs around a question") << "aaaaa"
                                            << "*aa?aa*" << true;
    // Finding both runs is not enough; the character between them must be a digit, and x is not.
    QTest::newRow("runs around a digit, miss") << "aaxaa"
                                               << "aa#aa" << false;
    // An empty class takes no character at all, so b and c may stand side by side: the stars take
    // a and d.
    QTest::newRow("empty class between literals") << "abcd"
                                                  << "*b[]c*" << true;
}

void JetLikeTest::matches() {
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, expected);
    QCOMPARE(jetLike(text, pattern), expected);
}

// The text is given as bytes because a QString could not carry malformed UTF-8. In the first row
// the literal is split after \xff, since a following b would be read as another hex digit of the
// escape.
void JetLikeTest::matchesUtf8Bytes_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("expected");
    // A malformed byte is one U+FFFD character.
    QTest::newRow("stray byte is one character") << QByteArray("a\xff"
                                                               "b")
                                                 << "a?b" << true;
    // The pattern can name the replacement character outright, and the stray byte is found by it.
    QTest::newRow("stray byte, literal search") << QByteArray("x\xffy") << "*\uFFFDy*" << true;
    QTest::newRow("truncated sequence") << QByteArray("ab\xc3") << "ab?" << true;
    // The bytes E2 and 82 start a three-byte character that never ends. Each counts as one
    // character, so a single ? is too few before k and the next row's two are right.
    QTest::newRow("truncated sequence, then ASCII") << QByteArray("\xe2\x82K") << "?k" << false;
    QTest::newRow("truncated sequence, then ASCII, two")
        << QByteArray("\xe2\x82K") << "??k" << true;
    // Folding picks up again right after the bad byte.
    QTest::newRow("uppercase after a malformed byte") << QByteArray("\xffWORD") << "*word" << true;
}

void JetLikeTest::matchesUtf8Bytes() {
    QFETCH(QByteArray, text);
    QFETCH(QString, pattern);
    QFETCH(bool, expected);
    const JetLikePattern compiled(pattern);
    // The length is passed explicitly, so the view covers exactly the bytes of the row.
    QCOMPARE(compiled.matches(std::string_view(text.constData(), size_t(text.size()))), expected);
}

void JetLikeTest::manyStarsOnALongTextEnd() {
    // Backtracking stays bounded: each star retries from one place, never recursively.
    const QString text(20000, QLatin1Char('a'));
    // The pattern becomes 200 times *a, then ?b: far too many ways to place the stars for trying
    // them all.
    QString pattern;
    for (int i = 0; i < 200; ++i)
        pattern += QStringLiteral("*a");
    // The costly case: the text holds no b, so every attempt fails at the end and a matcher that
    // tried all placements would not finish.
    QVERIFY(!jetLike(text, pattern + QStringLiteral("?b")));
    // With xb added, the last a, the x and the b satisfy the tail a?b.
    QVERIFY(jetLike(text + QStringLiteral("xb"), pattern + QStringLiteral("?b")));
}

// A star after the bracket does not end the class, and neither does the end of the pattern; only a
// closing bracket does.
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
        // The text does not contain love, yet the pattern *love[ must still throw: validity
        // belongs to the pattern, whether or not matching would ever reach the bracket.
        jetLike("anything", pattern);
        QFAIL("must throw");
    } catch (const BookError& e) {
        QCOMPARE(e.description(), QString("Invalid pattern string"));
    }
}

namespace {
// Sections are numbered from 1 in list order, so the expected IDs below can be read off the list.
// The book lives in dir, which must outlast the database opened on it; callers declare dir first,
// so it is destroyed last.
QString bookWith(QTemporaryDir& dir, const QStringList& bodies) {
    QList<SectionRow> rows;
    for (int i = 0; i < bodies.size(); ++i)
        rows.append({i + 1, bodies[i], 1, QString("R")});
    return writeBook(dir.filePath("book.mdb"), rows);
}

// The condition is pasted into the SQL and must hold one ? for the value. The value itself is
// bound, so a pattern such as *o'brien* needs no quoting.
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
    // With SQLite's own rules the % would match anything and all four sections would come back.
    QCOMPARE(idsWhere(db, "body LIKE ?", "*%*"), (QList<qlonglong>{2}));
    QCOMPARE(idsWhere(db, "body LIKE ?", "a_b"), (QList<qlonglong>{3}));
    // Three digits must open the text, as in 100% sure.
    QCOMPARE(idsWhere(db, "body LIKE ?", "###*"), (QList<qlonglong>{2}));
    // The collation compares whole texts, so Über alles is not equal and only the last section is
    // found.
    QCOMPARE(idsWhere(db, "body = ? COLLATE JetNoCase", "ÜBER"), (QList<qlonglong>{4}));
}

void JetLikeTest::sqlLikeReportsInvalidPattern() {
    QTemporaryDir dir;
    BookDatabase db(bookWith(dir, {"one"}));
    try {
        // The pattern is judged while the statement runs, so the error surfaces inside idsWhere as
        // a SqliteError with the same description that jetLike gives.
        idsWhere(db, "body LIKE ?", "*[on*");
        QFAIL("must throw");
    } catch (const SqliteError& e) {
        QCOMPARE(e.description(), QString("Invalid pattern string"));
    }
}

// Each row lists the sections found with accents ignored, then those found with accents respected.
void JetLikeTest::sqlLikeIgnoringAccents_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QList<qlonglong>>("accentsOn");
    QTest::addColumn<QList<qlonglong>>("accentsOff");
    using Ids = QList<qlonglong>;
    // Sections: 1 "café", 2 "cafe", 3 "naïve", 4 "O’Brien", 5 "O'Brien", 6 "“yes”", 7 "Ünter".
    QTest::newRow("plain letters find accented") << "*cafe*" << Ids{1, 2} << Ids{2};
    // Accents are dropped from the pattern as well as from the text, so typing café still finds
    // cafe.
    QTest::newRow("accent typed finds plain") << "*café*" << Ids{1, 2} << Ids{1};
    QTest::newRow("diaeresis") << "*naive*" << Ids{3} << Ids{};
    QTest::newRow("apostrophe styles") << "*o'brien*" << Ids{4, 5} << Ids{5};
    QTest::newRow("curly apostrophe typed") << "*O’Brien*" << Ids{4, 5} << Ids{4};
    // There is no star, so the plain quotes must match the curly ones at both ends of the text.
    QTest::newRow("quote styles") << "\"yes\"" << Ids{6} << Ids{};
    // c?f fits caf, but # then asks for a digit where the text has e or é, so neither setting
    // finds anything.
    QTest::newRow("wildcards keep their meaning") << "c?f#*" << Ids{} << Ids{};
    // The é stays a single character under both settings, so one ? covers it.
    QTest::newRow("question stands for an accented letter") << "caf?" << Ids{1, 2} << Ids{1, 2};
    // Case and accent both go before the class is tested: Ü becomes u.
    QTest::newRow("class of plain letters") << "[u]nter" << Ids{7} << Ids{};
    QTest::newRow("letter case beyond ASCII") << "UNTER" << Ids{7} << Ids{};
}

// The switch goes off, on and off again on one open database with one pattern, so a result or
// compiled pattern kept from the previous setting would show up as a wrong list. A newly opened
// book respects accents.
void JetLikeTest::sqlLikeIgnoringAccents() {
    QFETCH(QString, pattern);
    QFETCH(QList<qlonglong>, accentsOn);
    QFETCH(QList<qlonglong>, accentsOff);
    QTemporaryDir dir;
    BookDatabase db(
        bookWith(dir, {"café", "cafe", "naïve", "O’Brien", "O'Brien", "“yes”", "Ünter"}));
    QCOMPARE(idsWhere(db, "body LIKE ?", pattern), accentsOff);
    db.setIgnoreAccents(true);
    QCOMPARE(idsWhere(db, "body LIKE ?", pattern), accentsOn);
    db.setIgnoreAccents(false);
    QCOMPARE(idsWhere(db, "body LIKE ?", pattern), accentsOff);
}

void JetLikeTest::sqlLikeFollowsAChangingPattern() {
    // A pattern taken from each row must not reuse the first row's compiled pattern.
    QTemporaryDir dir;
    BookDatabase db(bookWith(dir, {"a*", "b", "c*"}));
    // Here the pattern is the right-hand a.body, and the text is fixed to section 3, c*. Of the
    // patterns a*, b and c* only the last fits; reusing the compiled a* for each row would find
    // nothing.
    SqliteStatement select(db.sqlite(), "SELECT a.ID FROM tblMain a, tblMain b WHERE b.ID = 3 AND "
                                        "b.body LIKE a.body ORDER BY a.rowid");
    QList<qlonglong> ids;
    while (select.step())
        ids << select.columnInt64(0);
    QCOMPARE(ids, (QList<qlonglong>{3}));
}

void JetLikeTest::textOrderIgnoresCaseByCodePoint() {
    QTemporaryDir dir;
    BookDatabase db(bookWith(dir, {"b", "Ω", "A", "É", "z", "a"}));
    // A and a are equal under the collation, so rowid settles their order: section 3 before
    // section 6.
    SqliteStatement select(db.sqlite(),
                           "SELECT ID FROM tblMain ORDER BY body COLLATE JetNoCase, rowid");
    QList<qlonglong> ids;
    while (select.step())
        ids << select.columnInt64(0);
    // a A, b, z, é (U+00E9), ω (U+03C9)
    QCOMPARE(ids, (QList<qlonglong>{3, 6, 1, 5, 4, 2}));
}

ORRINDEL_TEST_MAIN(JetLikeTest)
#include "test_jetlike.moc"
