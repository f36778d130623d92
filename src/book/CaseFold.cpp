#include "book/CaseFold.h"

#include <QChar>

namespace {

// Decodes the sequence at p (a byte of 0x80 or more); sets `length` to the bytes taken. A lead
// byte without its continuation bytes is U+FFFD and takes one byte.
char32_t decodeNonAscii(const unsigned char* p, const unsigned char* end, int& length) {
    const unsigned char b = *p;
    int extra = 0;
    char32_t c = 0;
    if ((b & 0xE0) == 0xC0) {
        extra = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        c = b & 0x07;
    } else {
        length = 1;
        return 0xFFFD;
    }
    if (end - p <= extra) {
        length = 1;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFD;
        }
        c = (c << 6) | (p[i] & 0x3F);
    }
    length = extra + 1;
    return c;
}

inline unsigned char lowerAscii(unsigned char b) {
    return b + (static_cast<unsigned char>(b - 'A') < 26 ? 32 : 0);
}

} // namespace

void foldToCodePoints(std::string_view utf8, std::u32string& out) {
    out.clear();
    out.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        if (*p < 0x80) {
            out.push_back(lowerAscii(*p));
            ++p;
            continue;
        }
        int length = 1;
        const char32_t c = decodeNonAscii(p, end, length);
        out.push_back(QChar::toCaseFolded(c));
        p += length;
    }
}

void appendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | ((c >> 18) & 0x07)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

bool foldToUtf8(std::string_view utf8, std::string& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    // One pass that the compiler vectorises: lowercase every byte and note any non-ASCII one.
    out.resize(n);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    unsigned char seen = 0;
    for (size_t i = 0; i < n; ++i) {
        seen |= p[i];
        o[i] = lowerAscii(p[i]);
    }
    if (!(seen & 0x80))
        return true;
    // Some non-ASCII: keep the lowercased ASCII run before it and fold the rest code point by
    // code point.
    size_t i = 0;
    while (p[i] < 0x80)
        ++i;
    out.resize(i);
    const auto* end = p + n;
    for (const auto* q = p + i; q < end;) {
        if (*q < 0x80) {
            out.push_back(char(lowerAscii(*q)));
            ++q;
            continue;
        }
        int length = 1;
        const char32_t c = decodeNonAscii(q, end, length);
        appendUtf8(QChar::toCaseFolded(c), out);
        q += length;
    }
    return false;
}
