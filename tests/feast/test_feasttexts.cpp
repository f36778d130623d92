/*
 * Checks the functions that turn a date, a section's fields or a theme into the Feast wizard's
 * texts and bytes, with no book or window open. Each function ending in _data fills a table, and
 * Qt Test runs the slot of the same name once for each of its rows, so a new case is a new row.
 * The expected strings are exact down to the blanks and line ends, so a change of wording or
 * spacing in the tested functions has to be made here too.
 */
#include "TestEnv.h"

#include "feast/FeastFile.h"

#include <QTest>

// The texts and bytes of the Feast wizard that need no window.
class FeastTextsTest : public QObject {
    Q_OBJECT
private slots:
    void preselectedFeast_data();
    void preselectedFeast();
    void headerLine_data();
    void headerLine();
    void fileBytesForTwoWritings();
    void searchSourceDoublesQuotes();
};

// A Feast is in reach from 18 days before it up to its own day; at 19 days it is not. With nothing
// in reach the choice falls to Loftiness: 10 February 2023 is 20 days before March 2 and still
// gets that row.
void FeastTextsTest::preselectedFeast_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("expected");
    QTest::newRow("25 Dec: 6 days to Honour") << QDate(2023, 12, 25) << "Honour (December 31)";
    QTest::newRow("31 Dec: Honour is today") << QDate(2023, 12, 31) << "Honour (December 31)";
    QTest::newRow("1 Jan: Sovereignty 18 days away")
        << QDate(2024, 1, 1) << "Sovereignty (January 19)";
    QTest::newRow("12 Dec: Questions today, Honour 19 days")
        << QDate(2023, 12, 12) << "Questions (December 12)";
    QTest::newRow("13 Dec: Honour 18 days away") << QDate(2023, 12, 13) << "Honour (December 31)";
    QTest::newRow("9 Apr: Glory is today") << QDate(2023, 4, 9) << "Glory (April 9)";
    QTest::newRow("10 Feb: nothing near, row 19") << QDate(2023, 2, 10) << "Loftiness (March 2)";
    QTest::newRow("10 Feb leap year") << QDate(2024, 2, 10) << "Loftiness (March 2)";
    QTest::newRow("12 Feb: Loftiness 18 days away") << QDate(2023, 2, 12) << "Loftiness (March 2)";
    QTest::newRow("29 Feb leap year") << QDate(2024, 2, 29) << "Loftiness (March 2)";
    QTest::newRow("2 Mar: Splendor is 19 days away") << QDate(2023, 3, 2) << "Loftiness (March 2)";
    QTest::newRow("3 Mar: Splendor 18 days away") << QDate(2023, 3, 3) << "Splendor (March 21)";
    QTest::newRow("2 Mar leap year") << QDate(2024, 3, 2) << "Loftiness (March 2)";
    QTest::newRow("20 Mar: Splendor tomorrow") << QDate(2023, 3, 20) << "Splendor (March 21)";
    QTest::newRow("20 Mar leap year") << QDate(2024, 3, 20) << "Splendor (March 21)";
    QTest::newRow("25 Jan: Dominion 13 days away") << QDate(2023, 1, 25) << "Dominion (February 7)";
    QTest::newRow("8 Feb: Dominion passed") << QDate(2024, 2, 8) << "Loftiness (March 2)";
}

void FeastTextsTest::preselectedFeast() {
    QFETCH(QDate, today);
    QFETCH(QString, expected);
    // The row is compared through its list text, so a reordered list fails here as well as a wrong
    // date rule.
    QCOMPARE(feastListItem(preselectedFeastRow(today)), expected);
}

void FeastTextsTest::headerLine_data() {
    QTest::addColumn<QVariant>("page");
    QTest::addColumn<QVariant>("body");
    QTest::addColumn<QString>("expected");
    // Exactly 70 characters ending in b: a cut one too short loses the b, one too long shows the
    // c.
    const QString seventy = QString(69, 'a') + 'b';
    // The three dots are added even when nothing was cut, so a body ending in a full stop shows
    // four.
    QTest::newRow("short body in full")
        << QVariant(12) << QVariant("  Grace be with you. ") << "Page: 12    Grace be with you....";
    QTest::newRow("cut at 70 after trimming")
        << QVariant(3) << QVariant("   " + seventy + "cdef") << "Page: 3    " + seventy + "...";
    QTest::newRow("Null body") << QVariant(7) << QVariant() << "Page: 7    ...";
}

void FeastTextsTest::headerLine() {
    QFETCH(QVariant, page);
    QFETCH(QVariant, body);
    QFETCH(QString, expected);
    QCOMPARE(feastHeaderLine(page, body), expected);
}

void FeastTextsTest::fileBytesForTwoWritings() {
    // The second section has no writing title: its third line starts with two blanks. The
    // curly quote must come out as the Windows character set's 0x92.
    const QString one =
        assembleWriting("Hamlet of Ash", "Honour (December 31)", QVariant(" Romans "),
                        QVariant(QString::fromUtf8("Be kind\xE2\x80\x99s")), QVariant(12));
    const QString two = assembleWriting("Hamlet of Ash", "Honour (December 31)", QVariant(),
                                        QVariant("Pray."), QVariant(3));
    QCOMPARE(two,
             QString("Hamlet of Ash  -  The Feast of Honour (December 31)\r\n\r\n  Pray.\r\n\r\n"
                     "Orrindel p.3"));
    const QByteArray separator =
        "---------INSERT PAGE BEARK HERE (HIGHLIGHT THIS LINE AND PRESS CTRL+ENTER)---------";
    // The separator follows the last writing too. An s may stand directly after \x92 because it is
    // no hex digit; a letter from a to f would be read as part of the escape.
    const QByteArray expected = "Hamlet of Ash  -  The Feast of Honour (December 31)\r\n\r\n"
                                "Romans  Be kind\x92s\r\n\r\nOrrindel p.12\r\n\r\n" +
                                separator + "\r\n\r\n" +
                                "Hamlet of Ash  -  The Feast of Honour (December 31)\r\n\r\n"
                                "  Pray.\r\n\r\nOrrindel p.3\r\n\r\n" +
                                separator + "\r\n\r\n";
    QCOMPARE(feastFileBytes({one, two}), expected);
    // What the set lacks is a "?", as in an exported page, not a control character.
    QCOMPARE(feastFileBytes({QString::fromUtf8("Caf\u00e9 \u4e2d\u2014")}),
             "Caf\xe9 ?\x97\r\n\r\n" + separator + "\r\n\r\n");
}

void FeastTextsTest::searchSourceDoublesQuotes() {
    // The doubled quote keeps the apostrophe inside the SQL literal, which a single one would end
    // after Lord.
    QCOMPARE(feastSearchSource("Lord's"),
             QString("SELECT * FROM tblMain WHERE body LIKE '*Lord''s*'"));
}

ORRINDEL_TEST_MAIN(FeastTextsTest)
#include "test_feasttexts.moc"
