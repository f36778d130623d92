#pragma once
// The texts and bytes of the Feast wizard that need no window: the preselected Feast, the
// search text, the list rows, the assembled writings and the saved file.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

// The Feasts of the year, rows 1 to 19.
constexpr int FeastCount = 19;
QString feastName(int row);
QString feastDate(int row); // "March 21"

// The separator line written after every writing in the saved file.
inline constexpr const char* FeastPageBreakLine =
    "---------INSERT PAGE BEARK HERE (HIGHLIGHT THIS LINE AND PRESS CTRL+ENTER)---------";

// "Splendor (March 21)": the text of row 1 to 19 in the Feast list.
QString feastListItem(int row);

// The Feast row (1 to 19) preselected on `today`: the last row whose date in today's year is
// 0 to 18 days ahead, else row 19.
int preselectedFeastRow(const QDate& today);

// The record source of the theme search; the word goes in as a quoted literal.
QString feastSearchSource(const QString& word);

// The question when fewer sections were found than requested.
QString fewerWritingsQuestion(int found, int requested);

// A row of the selection list: "Page: 12    <first 70 characters of the body>...".
QString feastHeaderLine(const QVariant& page, const QVariant& body);

// One assembled writing, as the Feast feature keeps them.
QString assembleWriting(const QString& communityName, const QString& feastItem,
                        const QVariant& roman, const QVariant& body, const QVariant& page);

// The saved Feast file for these writings, in the Windows character set with CR LF line ends.
QByteArray feastFileBytes(const QStringList& writings);

// The notice after a successful save.
QString feastSavedMessage(const QString& fullFileName);
