/*
 * Fills QTest data tables with the cases for composing a page and for going to one. The
 * composition rows build their books inline through row(). The search rows expect ids from the
 * separate pagedBook(), so changing its pages changes the answers they need.
 */
#include "PageCases.h"

#include <QTest>

const QString PageCutNotice = QStringLiteral(
    "\r\n\r\n-----------------\r\nWARNING: You requested more than 32,000 characters, which is "
    "more than can be displayed. This output has been truncated to 31500 characters.");

namespace {
SectionRow row(qint64 id, const QVariant& body, int page, const QVariant& roman = "Romans") {
    return {id, body, page, roman};
}
} // namespace

// QTest checks each value against the type of its column, so the ids are written as qint64(1): a
// plain 1 would be an int and stop the run.
void addPageCompositionCases() {
    QTest::addColumn<QList<SectionRow>>("book");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("moves");     // arrow moves from the first section before the redraw
    QTest::addColumn<QString>("query"); // a record source other than the whole book
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qint64>("firstId"); // the current section after the redraw

    const QList<SectionRow> three = {row(1, "A", 1), row(2, "B", 1), row(3, "C", 2)};
    QTest::newRow("one section, the next on the same page")
        << three << 1 << 0 << QString() << "A\r\n\r\n"
        << "Orrindel - Section: Romans  p.1" << qint64(1);
    // One move makes B the current section. The caption's range runs to the page of C, the section
    // after the text, hence pp.1-2 though B alone is shown.
    QTest::newRow("one section, the next on a later page")
        << three << 1 << 1 << QString() << "B\r\n\r\n"
        << "Orrindel - Section: Romans  pp.1-2" << qint64(2);

    const QList<SectionRow> five = {row(1, "A", 1), row(2, "B", 2), row(3, "C", 3), row(4, "D", 4),
                                    row(5, "E", 5)};
    QTest::newRow("the caption ends at the section after the page")
        << five << 3 << 0 << QString() << "A\r\n\r\nB\r\n\r\nC\r\n\r\n"
        << "Orrindel - Section: Romans  pp.1-4" << qint64(1);
    // Three moves from A reach D. Only two of the three sections asked for remain, and with none
    // after them the range ends at E's own page.
    QTest::newRow("the last page with fewer sections left")
        << five << 3 << 3 << QString() << "D\r\n\r\nE\r\n\r\n"
        << "Orrindel - Section: Romans  pp.4-5" << qint64(4);
    QTest::newRow("the last section alone") << five << 3 << 4 << QString() << "E\r\n\r\n"
                                            << "Orrindel - Section: Romans  p.5" << qint64(5);

    QTest::newRow("a Null title") << QList<SectionRow>{row(1, "A", 7, QVariant()), row(2, "B", 7)}
                                  << 1 << 0 << QString() << "A\r\n\r\n"
                                  << "Orrindel  p.7" << qint64(1);
    QTest::newRow("an empty title") << QList<SectionRow>{row(1, "A", 7, ""), row(2, "B", 8)} << 1
                                    << 0 << QString() << "A\r\n\r\n"
                                    << "Orrindel  pp.7-8" << qint64(1);
    QTest::newRow("a Null body") << QList<SectionRow>{row(1, "A", 1), row(2, QVariant(), 1),
                                                      row(3, "C", 1)}
                                 << 3 << 0 << QString() << "A\r\n\r\n\r\n\r\nC\r\n\r\n"
                                 << "Orrindel - Section: Romans  p.1" << qint64(1);

    const QList<SectionRow> queried = {row(1, "A x", 1), row(2, "B", 2), row(3, "C x", 3),
                                       row(4, "D x", 4)};
    // The query matches 1, 3 and 4. C is shown from page 3, yet the caption gives p.1, the page of
    // the first section alone.
    QTest::newRow("a query names the first page only")
        << queried << 2 << 0 << "SELECT * FROM tblMain WHERE body LIKE '*x*'"
        << "A x\r\n\r\nC x\r\n\r\n"
        << "Orrindel - Section: Romans  p.1" << qint64(1);
    QTest::newRow("a query walks its own sections")
        << queried << 3 << 1 << "SELECT * FROM tblMain WHERE body LIKE '*x*'"
        << "C x\r\n\r\nD x\r\n\r\n"
        << "Orrindel - Section: Romans  p.3" << qint64(3);

    // Each body and its separator take 4,004 characters, 40,040 in all. The cut at 31,500 keeps
    // seven whole sections (28,028) and 3,472 characters of the eighth; the section on page 30
    // still ends the caption.
    QList<SectionRow> tenLong;
    QString composed;
    for (int k = 0; k < 10; ++k) {
        const QString body(4000, QChar('a' + k));
        tenLong.append(row(k + 1, body, 10 + k));
        composed += body + "\r\n\r\n";
    }
    tenLong.append(row(11, "after", 30));
    QTest::newRow("ten long sections are cut")
        << tenLong << 10 << 0 << QString() << composed.left(31500) + PageCutNotice
        << "Orrindel - Section: Romans  pp.10-30" << qint64(1);
}

QList<SectionRow> pagedBook() {
    QList<SectionRow> rows;
    const int pages[] = {1, 1, 2, 5, 20, 32, 269, 269};
    for (int i = 0; i < 8; ++i)
        rows.append(row(i + 1, QStringLiteral("Section %1.").arg(i + 1), pages[i]));
    return rows;
}

void addPageSearchCases() {
    QTest::addColumn<double>("page");
    QTest::addColumn<qint64>("shown");
    QTest::newRow("page 1") << 1.0 << qint64(1);
    QTest::newRow("page 269, its first section") << 269.0 << qint64(7);
    QTest::newRow("an empty page, the next has sections") << 3.0 << qint64(4);
    // Going to 10 may look as far as 20, where section 5 is. Going to 9 would need eleven steps to
    // reach 20, so the last section, 8, stays on screen.
    QTest::newRow("ten pages further at most") << 10.0 << qint64(5);
    QTest::newRow("eleven empty pages: no move") << 9.0 << qint64(8);
    QTest::newRow("eleven empty pages later in the book") << 21.0 << qint64(8);
}
