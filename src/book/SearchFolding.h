#pragma once
// Folding for finds that ignore accents and apostrophe styles: a letter and its accented forms
// compare equal ("café" and "cafe"), so do the apostrophes ' ’ ‘ ʼ and the quotes " “ ”.
// Letter case is left alone; the matchers ignore it on their own.
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// A text folded for searching, with where each of its characters came from, so that a match in
// the folded text can be selected exactly as it stands in the original.
struct FoldedText {
    QString text;
    // For each UTF-16 unit of `text`, the index of the original unit it comes from; one more
    // entry at the end holds the original's length.
    std::vector<int> origin;

    // The original span of the folded span [start, start + length): from the first unit's
    // source to the end of the last one's, its trailing combining marks included.
    int originalStart(int start) const { return origin[size_t(start)]; }
    int originalEnd(int start, int length) const;
};

// True when folding can change the text: it holds a character outside ASCII. An ASCII text folds
// to itself, so the usual case costs one scan.
bool needsSearchFolding(QStringView text);

// The folded text alone, for matching.
QString foldForSearch(QStringView text);

// The folded text with its map back to the original.
FoldedText foldForSearchWithOrigin(QStringView text);

// A found span in the original text.
struct TextSpan {
    int start = 0;
    int length = 0;
};

// Finds `needle` in `text` from the original index `from` on, ignoring letter case and, when
// `ignoreAccents` is set, accents and apostrophe styles. The span is in the original text.
std::optional<TextSpan> findInText(const QString& text, const QString& needle, int from,
                                   bool ignoreAccents);
