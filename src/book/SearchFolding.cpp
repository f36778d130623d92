#include "book/SearchFolding.h"

#include <QChar>
#include <QList>

namespace {
// The one character an apostrophe or quote style stands for, or 0.
char16_t punctuationStandIn(char32_t c) {
    switch (c) {
    case 0x2018: // left single quotation mark
    case 0x2019: // right single quotation mark
    case 0x02BC: // modifier letter apostrophe
        return u'\'';
    case 0x201C: // left double quotation mark
    case 0x201D: // right double quotation mark
        return u'"';
    default:
        return 0;
    }
}

bool isCombiningMark(char32_t c) {
    return QChar::category(c) == QChar::Mark_NonSpacing;
}

// Appends the folded form of one code point; each appended unit comes from `origin`.
void appendFolded(char32_t c, int origin, int units, FoldedText* out, QString& text) {
    auto push = [&](QChar unit, int from) {
        text.append(unit);
        if (out)
            out->origin.push_back(from);
    };
    if (c < 0x80) {
        push(QChar(char16_t(c)), origin);
        return;
    }
    if (const char16_t standIn = punctuationStandIn(c)) {
        push(QChar(standIn), origin);
        return;
    }
    if (isCombiningMark(c))
        return; // an accent written on its own, after its letter
    if (QChar::decompositionTag(c) != QChar::Canonical) {
        // Unchanged: its units map one to one.
        if (QChar::requiresSurrogates(c)) {
            push(QChar(QChar::highSurrogate(c)), origin);
            push(QChar(QChar::lowSurrogate(c)), origin + units - 1);
        } else {
            push(QChar(char16_t(c)), origin);
        }
        return;
    }
    // A precomposed letter: its base letters without the accents.
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    for (const char32_t part : decomposed.toUcs4()) {
        if (isCombiningMark(part))
            continue;
        const char16_t partStandIn = punctuationStandIn(part);
        if (partStandIn) {
            push(QChar(partStandIn), origin);
        } else if (QChar::requiresSurrogates(part)) {
            push(QChar(QChar::highSurrogate(part)), origin);
            push(QChar(QChar::lowSurrogate(part)), origin);
        } else {
            push(QChar(char16_t(part)), origin);
        }
    }
}

QString fold(QStringView text, FoldedText* out) {
    QString folded;
    folded.reserve(text.size());
    if (out)
        out->origin.reserve(size_t(text.size()) + 1);
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text.at(i).unicode();
        int units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            units = 2;
        }
        appendFolded(c, int(i), units, out, folded);
        i += units;
    }
    if (out)
        out->origin.push_back(int(text.size()));
    return folded;
}
} // namespace

int FoldedText::originalEnd(int start, int length) const {
    if (length <= 0)
        return originalStart(start);
    const int last = origin[size_t(start + length - 1)];
    // The next folded unit from a later original character marks the end; the accents dropped
    // in between belong to the last letter.
    for (size_t k = size_t(start + length); k < origin.size(); ++k)
        if (origin[k] > last)
            return origin[k];
    return origin.back();
}

bool needsSearchFolding(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return true;
    return false;
}

QString foldForSearch(QStringView text) {
    if (!needsSearchFolding(text))
        return text.toString();
    return fold(text, nullptr);
}

FoldedText foldForSearchWithOrigin(QStringView text) {
    FoldedText result;
    result.text = fold(text, &result);
    return result;
}

std::optional<TextSpan> findInText(const QString& text, const QString& needle, int from,
                                   bool ignoreAccents) {
    if (!ignoreAccents) {
        const qsizetype found = text.indexOf(needle, from, Qt::CaseInsensitive);
        if (found < 0)
            return std::nullopt;
        return TextSpan{int(found), int(needle.size())};
    }
    const QString foldedNeedle = foldForSearch(needle);
    if (foldedNeedle.isEmpty())
        return std::nullopt;
    const FoldedText folded = foldForSearchWithOrigin(text);
    // The first folded unit that comes from `from` or later.
    int foldedFrom = 0;
    while (foldedFrom < folded.text.size() && folded.origin[size_t(foldedFrom)] < from)
        ++foldedFrom;
    const qsizetype found = folded.text.indexOf(foldedNeedle, foldedFrom, Qt::CaseInsensitive);
    if (found < 0)
        return std::nullopt;
    const int start = folded.originalStart(int(found));
    return TextSpan{start, folded.originalEnd(int(found), int(foldedNeedle.size())) - start};
}
