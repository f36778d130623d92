// The LIKE matcher on any pattern and text. The input is the pattern, a line feed, then the
// text. Besides memory and undefined-behaviour faults, a pattern and text of plain ASCII are
// checked against a straightforward reference matcher, so a faster matcher keeps the meaning.
#include "book/BookError.h"
#include "book/JetLike.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool isAscii(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

char fold(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// One element of a pattern: a literal, '?', '#', '*' or a class.
struct Item {
    explicit Item(char k, char c = 0) : kind(k), ch(c) {}
    char kind; // 'l' literal, '?', '#', '*', 'c' class
    char ch;
    bool negated = false;
    std::vector<std::pair<char, char>> ranges;

    bool takes(char c) const {
        switch (kind) {
        case 'l':
            return c == ch;
        case '?':
            return true;
        case '#':
            return c >= '0' && c <= '9';
        default: {
            bool inside = false;
            for (const auto& [low, high] : ranges)
                inside = inside || (c >= low && c <= high);
            return inside != negated;
        }
        }
    }
};

// The pattern language read the plain way: false for a malformed pattern.
bool readPattern(const std::string& p, std::vector<Item>& items) {
    for (size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '*' || c == '?' || c == '#') {
            items.emplace_back(c);
        } else if (c == '[') {
            const size_t close = p.find(']', i + 1);
            if (close == std::string::npos)
                return false;
            if (close == i + 1) { // "[]" stands for nothing
                i = close;
                continue;
            }
            Item item('c');
            size_t j = i + 1;
            if (p[j] == '!') {
                item.negated = true;
                ++j;
            }
            while (j < close) {
                if (j + 2 < close && p[j + 1] == '-') {
                    item.ranges.emplace_back(p[j], p[j + 2]);
                    j += 3;
                } else {
                    item.ranges.emplace_back(p[j], p[j]);
                    ++j;
                }
            }
            items.push_back(item);
            i = close;
        } else {
            items.emplace_back('l', c);
        }
    }
    return true;
}

// Dynamic programming over (pattern element, text position).
bool referenceMatch(const std::vector<Item>& items, const std::string& t) {
    std::vector<char> row(t.size() + 1, 0), next(t.size() + 1, 0);
    row[0] = 1; // the empty pattern matches the empty text
    for (const Item& item : items) {
        std::fill(next.begin(), next.end(), 0);
        for (size_t s = 0; s <= t.size(); ++s) {
            if (item.kind == '*')
                next[s] = row[s] || (s > 0 && next[s - 1]);
            else
                next[s] = s > 0 && row[s - 1] && item.takes(t[s - 1]);
        }
        row.swap(next);
    }
    return row[t.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\n');
    const std::string_view pattern = input.substr(0, cut);
    const std::string_view text =
        cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

    bool compiled = true, matched = false;
    try {
        const JetLikePattern like(pattern);
        matched = like.matches(text);
        // The QString entry points give the same answer on valid UTF-8.
        const QString patternText = QString::fromUtf8(pattern.data(), qsizetype(pattern.size()));
        const QString textText = QString::fromUtf8(text.data(), qsizetype(text.size()));
        if (patternText.toUtf8() == QByteArray(pattern.data(), qsizetype(pattern.size())) &&
            textText.toUtf8() == QByteArray(text.data(), qsizetype(text.size())) &&
            JetLikePattern(patternText).matches(textText) != matched)
            std::abort();
    } catch (const BookError&) {
        compiled = false;
    }

    if (isAscii(pattern) && isAscii(text)) {
        std::string p(pattern), t(text);
        for (char& c : p)
            c = fold(c);
        for (char& c : t)
            c = fold(c);
        std::vector<Item> items;
        const bool valid = readPattern(p, items);
        if (valid != compiled || (valid && referenceMatch(items, t) != matched))
            std::abort();
    }
    return 0;
}
