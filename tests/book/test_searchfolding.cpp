/*
 * Looks for a needle in a text with accent folding on or off and checks where the match starts and
 * how long it is. Folding can change the number of characters, so the tests insist on positions in
 * the original text, which a caller could use to mark the match. The last test checks the folding
 * itself, apart from any search.
 */
#include "TestEnv.h"

#include "book/SearchFolding.h"

#include <QTest>

// Finds that ignore accents and apostrophe styles, and where their matches stand in the text.
class SearchFoldingTest : public QObject {
    Q_OBJECT
private slots:
    void findsInText_data();
    void findsInText();
    void asciiFoldsToItself();
};

void SearchFoldingTest::findsInText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("ignoreAccents");
    QTest::addColumn<int>("start"); // -1: not found
    // Start and length count UTF-16 units of the text as given, not of its folded form or of the
    // needle.
    QTest::addColumn<int>("length");

    QTest::newRow("plain, accents off") << "Le café noir"
                                        << "café" << 0 << false << 3 << 4;
    QTest::newRow("accent typed, off: no match") << "Le cafe noir"
                                                 << "café" << 0 << false << -1 << 0;
    QTest::newRow("accent in text") << "Le café noir"
                                    << "cafe" << 0 << true << 3 << 4;
    QTest::newRow("accent typed") << "Le cafe noir"
                                  << "café" << 0 << true << 3 << 4;
    QTest::newRow("diaeresis") << "a naïve man"
                               << "naive" << 0 << true << 2 << 5;
    QTest::newRow("letter case too") << "ÉCOLE"
                                     << "ecole" << 0 << true << 0 << 5;
    // "e" followed by a combining acute: two units in the text, one letter found.
    QTest::newRow("decomposed accent is part of the match")
        << QString::fromUtf8("cafe\xCC\x81 noir") << "cafe" << 0 << true << 0 << 5;
    // The needle has 5 letters but the match 6 units, since the combining accent at 6 lies between
    // "e" at 5 and "s" at 7.
    QTest::newRow("decomposed accent before later text")
        << QString::fromUtf8("x cafe\xCC\x81s") << "cafes" << 0 << true << 2 << 6;
    QTest::newRow("right single quote")
        << QString::fromUtf8("O\u2019Brien said") << "O'Brien" << 0 << true << 0 << 7;
    // Text and needle carry different apostrophes, neither of them plain, so both sides must be
    // folded.
    QTest::newRow("modifier apostrophe")
        << QString::fromUtf8("O\u02BCBrien") << "o\u2018brien" << 0 << true << 0 << 7;
    QTest::newRow("curly double quotes")
        << QString::fromUtf8("He said \u201Cyes\u201D.") << "\"yes\"" << 0 << true << 8 << 5;
    QTest::newRow("quotes differ when off")
        << QString::fromUtf8("O\u2019Brien") << "O'Brien" << 0 << false << -1 << 0;
    // Starting at 1 rules out the "été" at 0, and the next match begins at 5.
    QTest::newRow("from skips an earlier match") << "été, ete"
                                                 << "ete" << 1 << true << 5 << 3;
    // The first character takes two units, a surrogate pair, and the space a third, so "café"
    // starts at 3.
    QTest::newRow("non-BMP text before the match")
        << QString::fromUtf8("\U0001D11E caf\u00E9") << "cafe" << 0 << true << 3 << 4;
    // This needle folds to nothing, and an empty needle would otherwise match at once at position
    // 0.
    QTest::newRow("a needle of accents alone finds nothing")
        << "cafe" << QString::fromUtf8("\xCC\x81") << 0 << true << -1 << 0;
}

void SearchFoldingTest::findsInText() {
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, from);
    QFETCH(bool, ignoreAccents);
    QFETCH(int, start);
    QFETCH(int, length);
    const std::optional<TextSpan> found = findInText(text, needle, from, ignoreAccents);
    if (start < 0) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QCOMPARE(found->start, start);
    QCOMPARE(found->length, length);
}

void SearchFoldingTest::asciiFoldsToItself() {
    const QString ascii = "Plain 'ASCII' text, with \"quotes\" and [brackets]*?#";
    // The sample includes the wildcards of LIKE patterns, which folding must leave as they are.
    QVERIFY(!needsSearchFolding(ascii));
    QCOMPARE(foldForSearch(ascii), ascii);
    // Folding keeps letter case: the capital becomes "E", not "e". Ignoring case is left to the
    // search.
    QCOMPARE(foldForSearch(QString::fromUtf8("\u00C9t\u00E9 \u2019 \u201C")), QString("Ete ' \""));
}

ORRINDEL_TEST_MAIN(SearchFoldingTest)
#include "test_searchfolding.moc"
