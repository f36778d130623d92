/*
 * Checks widestLineAdvance() against a plain loop that takes QFontMetrics::horizontalAdvance() of
 * each line and keeps the largest. The data rows are lists of lines whose width is hard to
 * foretell from single letters, such as kerning pairs, joined script, tabs and combining marks,
 * besides lists with little or nothing in them. Each list is measured in six fonts, and the two
 * whole-pixel results must be equal.
 */
#include "TestEnv.h"

#include "platform/WidestLine.h"

#include <QFont>
#include <QFontMetrics>
#include <QTest>

// The widest line found without shaping every line is the one that measuring every line finds.
class WidestLineTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsMeasuringEveryLine_data();
    void sameAsMeasuringEveryLine();
};

namespace {
// Header lines as the index shows them: a page and the first 70 characters of verses.
QStringList headerLines() {
    const QString text = QStringLiteral(
        "In the beginning God created the heaven and the earth. And the earth was without form, "
        "and void; and darkness was upon the face of the deep. And the Spirit of God moved upon "
        "the face of the waters. AVAST, WAYWARD TRAVELLER! Wily jaunty fox, quick with it; "
        "Mmmm... WWW wwww ||||| iiii lll MMMM %%%% @@@@");
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral(" Page: %1  %2...").arg(i / 3 + 1).arg(text.mid((i * 7) % 250, 70));
    return lines;
}

int measuredEveryLine(const QFont& font, const QStringList& lines) {
    const QFontMetrics metrics(font);
    // Starting from 0 settles the empty list: widestLineAdvance() has to return 0 for it as well.
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}
} // namespace

void WidestLineTest::sameAsMeasuringEveryLine_data() {
    QTest::addColumn<QStringList>("lines");
    const QStringList headers = headerLines();
    // Pairs that kern tight beside a line a little narrower by its letters' own advances.
    const QStringList kerned{"AVAVAVAVAVAVAVAVAVAV To Ty Yo", "AAAAAAAAAAAAAAAAAAAA",
                             "VAVAVAVAVAVAVAVAVAVA", "HHHHHHHHHHHHHHHHHHH"};
    QTest::newRow("header lines") << headers;
    QTest::newRow("kerning pairs") << kerned;
    QTest::newRow("joined script the widest")
        << (headers + QStringList{QStringLiteral("\u0628\u0633\u0645 \u0627\u0644\u0644\u0647 "
                                                 "\u0627\u0644\u0631\u062D\u0645\u0646 ")
                                      .repeated(4)});
    QTest::newRow("tabs") << (headers + QStringList{"a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl"});
    QTest::newRow("marks and wide characters")
        << QStringList{QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"),
                       QStringLiteral("\u4E2D\u6587\u6587\u5B57"),
                       QStringLiteral("\U0001F600\U0001F600 smile"), "eeeeeee"};
    // Spacing between letters, or capitals, can make the line of many narrow letters the wider.
    QTest::newRow("many narrow letters, few wide")
        << QStringList{"iiiiiiiiiiiiiiiiiiiiiiiiiiiiii", "WWWWWWWWWW"};
    QTest::newRow("one line") << QStringList{"only"};
    QTest::newRow("no lines") << QStringList{};
    QTest::newRow("empty lines") << QStringList{"", ""};
}

void WidestLineTest::sameAsMeasuringEveryLine() {
    QFETCH(QStringList, lines);
    QFont bold("DejaVu Serif", 14);
    bold.setBold(true);
    QFont spaced("Liberation Sans", 10);
    // Adds 3 pixels to each letter's advance, so a line gains width by its number of letters as
    // well as by their shapes.
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    QFont capitals("DejaVu Sans", 9);
    capitals.setCapitalization(QFont::AllUppercase);
    QFont pixels("Liberation Serif");
    pixels.setPixelSize(27);
    pixels.setItalic(true);
    // Both sides get the same font object, so a family that Qt has to substitute is substituted
    // alike for both.
    for (const QFont& font : {QFont(), QFont("DejaVu Sans", 14), bold, spaced, capitals, pixels})
        QCOMPARE(widestLineAdvance(font, lines), measuredEveryLine(font, lines));
}

ORRINDEL_TEST_MAIN(WidestLineTest)
#include "test_widestline.moc"
