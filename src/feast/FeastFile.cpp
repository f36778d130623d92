#include "feast/FeastFile.h"

#include "app/ConstantTables.h"
#include "app/Globals.h"
#include "output/ExportFile.h"
#include "reading/SearchText.h"

#include <QLocale>

const char* const FeastPageBreakLine =
    "---------INSERT PAGE BEARK HERE (HIGHLIGHT THIS LINE AND PRESS CTRL+ENTER)---------";

namespace {
const QString crlf = QStringLiteral("\r\n");

// "March 21" in the given year; an invalid date if the text is not such a date.
QDate feastDateIn(int year, const QString& text) {
    const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return QDate();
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

QString feastListItem(int row) {
    return FeastNames[row] + QStringLiteral(" (") + FeastDates[row] + QStringLiteral(")");
}

int preselectedFeastRow(const QDate& today) {
    int chosen = 0;
    for (int row = 1; row <= FeastCount; ++row) {
        const QDate date = feastDateIn(today.year(), FeastDates[row]);
        if (!date.isValid())
            continue;
        const qint64 days = today.daysTo(date);
        if (days >= 0 && days <= 18)
            chosen = row;
    }
    return chosen ? chosen : FeastCount;
}

QString feastSearchSource(const QString& word) {
    QString literal = word;
    literal.replace('\'', QStringLiteral("''"));
    return QStringLiteral("SELECT * FROM tblMain WHERE body LIKE '*") + literal +
           QStringLiteral("*'");
}

QString fewerWritingsQuestion(int found, int requested) {
    return QStringLiteral("Only") + ' ' + QString::number(found) +
           QStringLiteral(" Writtings were found, while you requested ") + ' ' +
           QString::number(requested) + crlf + crlf + QStringLiteral("Continue on?");
}

QString feastHeaderLine(const QVariant& page, const QVariant& body) {
    return QStringLiteral("Page: ") + trimBlanks(fieldText(page)) + QStringLiteral("    ") +
           trimBlanks(fieldText(body)).left(70) + QStringLiteral("...");
}

QString assembleWriting(const QString& communityName, const QString& feastItem,
                        const QVariant& roman, const QVariant& body, const QVariant& page) {
    return communityName + QStringLiteral("  -  The Feast of ") + feastItem + crlf + crlf +
           trimBlanks(fieldText(roman)) + QStringLiteral("  ") + fieldText(body) + crlf + crlf +
           QLatin1String(ProgramTitle) + QStringLiteral(" p.") + fieldText(page);
}

QByteArray feastFileBytes(const QStringList& writings) {
    QString text;
    for (const QString& writing : writings)
        text += writing + crlf + crlf + QLatin1String(FeastPageBreakLine) + crlf + crlf;
    return toWindows1252(text);
}

QString feastSavedMessage(const QString& fullFileName) {
    return QStringLiteral("Done. Now exit this program and go to your copy of Microsoft Word, or "
                          "Lotus Word Pro, or WordPerfect etc. and load the file: ") +
           crlf + crlf + fullFileName + QStringLiteral(" to edit it.");
}
