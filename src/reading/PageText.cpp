/*
 * Builds the page's text, its truncation notice, the window caption and the source lines as plain
 * strings from the values passed in; a Null value counts as empty text. Bodies are joined first
 * and limited afterwards, and the highlight is looked up in whatever page text the caller hands
 * over, so its offsets fit that text only.
 */
#include "reading/PageText.h"

#include "platform/ProgramName.h"

#include <QCoreApplication>

namespace {
const QString LineBreak = QStringLiteral("\r\n");

QString translated(const char* text) {
    return QCoreApplication::translate("PageText", text);
}
} // namespace

QString composePageText(const QList<QVariant>& bodies) {
    QString text;
    // A body adds its own length plus four characters, whatever comes before it.
    // ReadingSession::redraw() counts on this when it works out where a section starts.
    for (const QVariant& body : bodies)
        text += (body.isNull() ? QString() : body.toString()) + LineBreak + LineBreak;
    return text;
}

QString pageTruncationNotice() {
    return LineBreak + LineBreak + QStringLiteral("-----------------") + LineBreak +
           translated("WARNING: You requested more than 32,000 characters, which is more than "
                      "can be displayed. This output has been truncated to 31500 characters.");
}

QString limitPageText(const QString& composed) {
    if (composed.size() <= PageTextLimit)
        return composed;
    int cut = PageTextLimit;
    // Never leave half of a surrogate pair at the end.
    if (composed.at(cut - 1).isHighSurrogate())
        --cut;
    // The notice comes on top of the limit, so the result is longer than PageTextLimit.
    return composed.left(cut) + pageTruncationNotice();
}

QString pageCaption(const QVariant& roman, const QVariant& fromPage, const QString& toPage,
                    bool queryActive) {
    QString caption = ProgramName;
    const QString title = roman.isNull() ? QString() : roman.toString();
    if (!title.isEmpty())
        caption += translated(" - Section: %1").arg(title);
    const QString from = fromPage.isNull() ? QString() : fromPage.toString();
    bool fromIsNumber = false;
    bool toIsNumber = false;
    const double fromNumber = from.toDouble(&fromIsNumber);
    const double toNumber = toPage.toDouble(&toIsNumber);
    // Two pages that read as numbers are compared by value, so "12" and "12.0" are one page.
    // Otherwise the texts must match, blanks around toPage aside.
    const bool samePage =
        fromIsNumber && toIsNumber ? fromNumber == toNumber : from == toPage.trimmed();
    if (samePage || queryActive)
        return caption + translated("  p.%1").arg(from);
    return caption + translated("  pp.%1-%2").arg(from, toPage);
}

QString pageAttribution(const QVariant& page) {
    return ProgramName + QStringLiteral(" p.") + (page.isNull() ? QString() : page.toString());
}

QString copyReference(const QVariant& roman, const QVariant& page) {
    const QString title = roman.isNull() ? QString() : roman.toString().trimmed();
    const QString source = pageAttribution(page);
    return QStringLiteral("\u2014 ") +
           (title.isEmpty() ? source : title + QStringLiteral(", ") + source);
}

std::optional<TextSpan> pageHighlight(const QString& pageText, const QString& findText,
                                      bool ignoreAccents) {
    if (findText.size() < 2)
        return std::nullopt;
    return findInText(pageText, findText, 0, ignoreAccents);
}
