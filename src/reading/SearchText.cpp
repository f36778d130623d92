/*
 * Turns what a reader typed or chose into search conditions, a query statement and display texts.
 * The conditions are built by plain concatenation, so a text value passes through doubled() before
 * it is set between quotes, while numbers are formatted on their own. No function keeps state or
 * reads the book, so they can be called in any order.
 */
#include "reading/SearchText.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

double leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    QString number;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        number += text[i++];
    bool digits = false;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        number += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        number += text[i++];
        while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
            number += text[i++];
            digits = true;
        }
    }
    if (!digits)
        return 0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0;
}

namespace {
QString doubled(QString text, QChar quote) {
    return text.replace(quote, QString(2, quote));
}

QString numberText(double value) {
    // A whole number is written without a point, 12.0 as 12. The bound keeps the cast within the
    // range of qint64; 12.5 takes the other form.
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}
} // namespace

QString containsCriteria(const QString& field, const QString& text, QChar quote) {
    // With the default quote, the text it's in the field body gives body LIKE '*it''s*'; a quote
    // left single would end the literal early.
    return field + QStringLiteral(" LIKE ") + quote + QLatin1Char('*') + doubled(text, quote) +
           QLatin1Char('*') + quote;
}

QString findCriteria(const QString& text) {
    return containsCriteria(QStringLiteral("body"), text);
}

QString pageCriteria(double page) {
    return QStringLiteral("page = ") + numberText(page);
}

QString romanCriteria(const QString& title) {
    return QStringLiteral("ROMAN = '") + doubled(trimBlanks(title), QLatin1Char('\'')) +
           QStringLiteral("'");
}

QString idCriteria(qint64 id) {
    return QStringLiteral("ID = ") + QString::number(id);
}

QString queryStatement(const QString (&terms)[7], const QString (&andOr)[6]) {
    if (terms[0].isEmpty())
        return QString();
    auto test = [](const QString& term) {
        return containsCriteria(QStringLiteral("body"), term, QLatin1Char('"'));
    };
    QString condition = test(terms[0]);
    for (int k = 1; k < 7; ++k) {
        // An empty term is left out together with the operator before it: for the terms a, empty,
        // c, the operator andOr[1] joins a and c, and andOr[0] is not used.
        if (terms[k].isEmpty())
            continue;
        condition += QLatin1Char(' ') + andOr[k - 1] + QLatin1Char(' ') + test(terms[k]);
    }
    return QStringLiteral("SELECT * FROM tblMain WHERE ") + condition;
}

QString headerLine(const QVariant& page, const QVariant& body) {
    // Both values go through one arg() call, so a %1 inside the body stays as text. The dots
    // follow even a body shorter than 70 characters.
    return QCoreApplication::translate("SearchText", " Page: %1  %2...")
        .arg(page.toString(), trimBlanks(body.toString()).left(70));
}

QString numberFoundMessage(int count) {
    return QCoreApplication::translate(
               "SearchText", "Query Results:\r\n\r\nThere were %1 paragraph/sections found.\r\n\r\n"
                             "To see a nice list of their headers choose the VIEW menu then the "
                             "HEADERS INDEX option.")
        .arg(count);
}

QString pageRangeMessage() {
    return QCoreApplication::translate("SearchText",
                                       "Please enter or choose a number between %1 and %2")
        .arg(FirstPageNumber)
        .arg(LastPageNumber);
}
