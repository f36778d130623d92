#pragma once
// The texts the finding tools build: criteria, the query statement, header lines and the
// messages that carry a number. Plain functions, so they need no window.
#include <QString>
#include <QVariant>

constexpr int FirstPageNumber = 3;
constexpr int LastPageNumber = 269;
constexpr int HeaderLimit = 500;

// Removes leading and trailing spaces only: tabs and line breaks a reader typed are kept.
QString trimBlanks(const QString& text);

// The leading number of a typed text, 0 when it does not begin with one ("15abc" is 15,
// "12.5" is 12.5). Blanks before the number are skipped.
double leadingNumber(const QString& text);

// <field> LIKE '*text*': the sections whose field holds the text, the text's quotes doubled
// (the quote is ' or ").
QString containsCriteria(const QString& field, const QString& text, QChar quote = u'\'');
// body LIKE '*text*'
QString findCriteria(const QString& text);
// page = <number>
QString pageCriteria(double page);
// ROMAN = 'title' with the title trimmed and its apostrophes doubled.
QString romanCriteria(const QString& title);
// ID = <number>
QString idCriteria(qint64 id);

// SELECT * FROM tblMain WHERE body LIKE "*t0*" <andOr[k-1]> body LIKE "*tk*" ... for every
// non-empty term k >= 1; terms as typed, double quotes doubled. Empty when terms[0] is empty.
QString queryStatement(const QString (&terms)[7], const QString (&andOr)[6]);

// " Page: <page>  <first 70 characters of the trimmed body>..."
QString headerLine(const QVariant& page, const QVariant& body);

QString numberFoundMessage(int count);
QString pageRangeMessage();
