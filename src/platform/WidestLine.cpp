#include "platform/WidestLine.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <limits>
#include <vector>

namespace {
// In these ranges (Latin, Greek, Cyrillic and their marks; dashes and quotes) shaping a line
// only moves glyphs by their kerning, which narrows a line of text by a few hundredths at most
// and widens it by less than this share; any other character (a tab, a script that joins or
// reorders its letters, a character outside the basic plane) has its line measured whole.
constexpr qreal KerningRoom = 0.03;
constexpr qreal Unknown = std::numeric_limits<qreal>::infinity();

bool summable(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x590) || (u >= 0x2000 && u < 0x2070);
}

// The line's width as the sum of its characters' advances; Unknown where shaping can change it
// by more than the kerning.
qreal summedAdvance(const QString& line, const QFontMetricsF& characters,
                    QHash<char16_t, qreal>& advances) {
    qreal width = 0;
    for (const QChar c : line) {
        if (!summable(c))
            return Unknown;
        auto known = advances.constFind(c.unicode());
        if (known == advances.constEnd())
            known = advances.insert(c.unicode(), characters.horizontalAdvance(c));
        width += *known;
    }
    return width;
}

struct Estimate {
    qreal width;
    int line;
};
} // namespace

int widestLineAdvance(const QFont& font, const QStringList& lines) {
    // Spacing and capitals apply to whole lines only: with them every line is measured whole.
    const bool summed = font.letterSpacing() == 0 && font.wordSpacing() == 0 &&
                        font.capitalization() == QFont::MixedCase;
    const QFontMetricsF characters(font);
    QHash<char16_t, qreal> advances;
    std::vector<Estimate> estimates;
    estimates.reserve(size_t(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        estimates.push_back({summed ? summedAdvance(lines[i], characters, advances) : Unknown, i});
    std::sort(estimates.begin(), estimates.end(),
              [](const Estimate& a, const Estimate& b) { return a.width > b.width; });

    const QFontMetrics whole(font);
    int widest = 0;
    for (const Estimate& estimate : estimates) {
        // A line's whole advance is rounded to pixels: one more.
        if (estimate.width * (1 + KerningRoom) + 1 < widest)
            break;
        widest = std::max(widest, whole.horizontalAdvance(lines[estimate.line]));
    }
    return widest;
}
