/*
 * Turns Feast rows and book fields into the texts the wizard lists, searches with, asks and saves.
 * Two parallel tables give the Feast names and dates, and the preselection parses the same date
 * texts that the list shows. A writing is first assembled from the fields of one section, then
 * joined with the others and encoded for the file.
 */
#include "feast/FeastFile.h"

#include "output/ExportFile.h"
#include "reading/PageText.h"
#include "reading/SearchText.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
const QString crlf = QStringLiteral("\r\n");

const char* const FeastNames[FeastCount] = {
    "Splendor",   "Glory",  "Beauty",      "Grandeur", "Light",     "Mercy", "Words",
    "Perfection", "Names",  "Might",       "Will",     "Knowledge", "Power", "Speech",
    "Questions",  "Honour", "Sovereignty", "Dominion", "Loftiness"};
// Entry for entry in step with FeastNames. The order starts in March, so the dates of January to
// March 2 stand last although they come first in a calendar year.
const char* const FeastDates[FeastCount] = {
    "March 21",     "April 9",    "April 28",   "May 17",      "June 5",
    "June 24",      "July 13",    "August 1",   "August 20",   "September 8",
    "September 27", "October 16", "November 4", "November 23", "December 12",
    "December 31",  "January 19", "February 7", "March 2"};

// "March 21" in the given year; an invalid date if the text is not such a date.
QDate feastDateIn(int year, const QString& text) {
    const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return QDate();
    // The C locale has English month names whatever the system's language, as the table needs.
    const QLocale english = QLocale::c();
    for (int month = 1; month <= 12; ++month)
        if (english.monthName(month, QLocale::LongFormat).compare(parts[0], Qt::CaseInsensitive) ==
            0)
            return QDate(year, month, parts[1].toInt());
    return QDate();
}

QString fieldText(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}
} // namespace

QString feastName(int row) {
    return row >= 1 && row <= FeastCount ? QString::fromLatin1(FeastNames[row - 1]) : QString();
}

QString feastDate(int row) {
    return row >= 1 && row <= FeastCount ? QString::fromLatin1(FeastDates[row - 1]) : QString();
}

// A row outside 1 to 19 gives " ()", since both parts are then empty.
QString feastListItem(int row) {
    return feastName(row) + QStringLiteral(" (") + feastDate(row) + QStringLiteral(")");
}

int preselectedFeastRow(const QDate& today) {
    int chosen = 0;
    for (int row = 1; row <= FeastCount; ++row) {
        const QDate date = feastDateIn(today.year(), feastDate(row));
        if (!date.isValid())
            continue;
        // Dates already past give a negative number and are skipped. On January 1, January 19 is
        // 18 days ahead, so row 17 is chosen.
        const qint64 days = today.daysTo(date);
        if (days >= 0 && days <= 18)
            chosen = row;
    }
    // The step from February 7 to March 2 is longer than the others: on February 8 of a common
    // year March 2 is 22 days off, no row qualifies, and row 19 is still the next Feast.
    return chosen ? chosen : FeastCount;
}

QString feastSearchSource(const QString& word) {
    return QStringLiteral("SELECT * FROM tblMain WHERE ") + findCriteria(word);
}

QString fewerWritingsQuestion(int found, int requested) {
    // Two blanks before the requested number, as the question has always read.
    return QCoreApplication::translate("Feast", "Only %1 Writtings were found, while you "
                                                "requested  %2\r\n\r\nContinue on?")
        .arg(found)
        .arg(requested);
}

// The body is trimmed before it is cut, so leading blanks do not use up the 70 characters. The
// dots follow a short body too.
QString feastHeaderLine(const QVariant& page, const QVariant& body) {
    return QStringLiteral("Page: ") + trimBlanks(fieldText(page)) + QStringLiteral("    ") +
           trimBlanks(fieldText(body)).left(70) + QStringLiteral("...");
}

// The body goes in untrimmed, and the two blanks before it remain even when roman is null or
// empty.
QString assembleWriting(const QString& communityName, const QString& feastItem,
                        const QVariant& roman, const QVariant& body, const QVariant& page) {
    return communityName + QStringLiteral("  -  The Feast of ") + feastItem + crlf + crlf +
           trimBlanks(fieldText(roman)) + QStringLiteral("  ") + fieldText(body) + crlf + crlf +
           pageAttribution(page);
}

QByteArray feastFileBytes(const QStringList& writings) {
    QString text;
    for (const QString& writing : writings)
        text += writing + crlf + crlf + QLatin1String(FeastPageBreakLine) + crlf + crlf;
    return toWindows1252(text);
}

QString feastSavedMessage(const QString& fullFileName) {
    return QCoreApplication::translate("Feast",
                                       "Done. Now exit this program and go to your copy of "
                                       "Microsoft Word, or Lotus Word Pro, or WordPerfect etc. "
                                       "and load the file: \r\n\r\n%1 to edit it.")
        .arg(fullFileName);
}
