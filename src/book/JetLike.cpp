#include "book/JetLike.h"

#include "book/BookError.h"
#include "platform/Sqlite.h"

#include <QChar>
#include <algorithm>
#include <sqlite3.h>

namespace {

// Decodes UTF-8 into case-folded code points; a malformed byte counts as U+FFFD.
void foldUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            out.push_back(char32_t(b >= 'A' && b <= 'Z' ? b + 32 : b));
            ++p;
            continue;
        }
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
            out.push_back(0xFFFD);
            ++p;
            continue;
        }
        if (end - p <= extra) {
            out.push_back(0xFFFD);
            ++p;
            continue;
        }
        bool ok = true;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (p[i] & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++p;
            continue;
        }
        out.push_back(QChar::toCaseFolded(c));
        p += extra + 1;
    }
}

void foldString(const QString& text, std::u32string& out) {
    const QByteArray utf8 = text.toUtf8();
    foldUtf8(std::string_view(utf8.constData(), size_t(utf8.size())), out);
}

enum class Kind { Literal, AnyOne, Digit, Class, Star };

struct Element {
    Kind kind;
    char32_t ch = 0;    // Literal
    int charClass = -1; // Class
};

struct CharClass {
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges; // folded bounds, inclusive

    bool contains(char32_t c) const {
        bool inside = false;
        for (const auto& [low, high] : ranges)
            if (c >= low && c <= high) {
                inside = true;
                break;
            }
        return inside != negated;
    }
};

} // namespace

struct JetLikePattern::Impl {
    std::vector<Element> elements;
    std::vector<CharClass> classes;
    // Set when the pattern is `*literal*` (or `literal*`, `*literal`, `literal`): a plain search.
    bool plain = false;
    bool anchoredStart = false, anchoredEnd = false;
    std::u32string literal;
    mutable std::u32string folded; // scratch buffer of the text being matched

    void compile(const std::u32string& p);
    bool matchOne(const Element& e, char32_t c) const;
    bool match(const std::u32string& t) const;
};

void JetLikePattern::Impl::compile(const std::u32string& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        if (c == U'*') {
            if (elements.empty() || elements.back().kind != Kind::Star)
                elements.push_back({Kind::Star});
        } else if (c == U'?') {
            elements.push_back({Kind::AnyOne});
        } else if (c == U'#') {
            elements.push_back({Kind::Digit});
        } else if (c == U'[') {
            const size_t close = p.find(U']', i + 1);
            if (close == std::u32string::npos)
                throw BookError(QString::fromLatin1(InvalidPatternMessage));
            size_t j = i + 1;
            if (close == j) { // "[]" matches the empty text: no element
                i = close;
                continue;
            }
            CharClass cls;
            if (p[j] == U'!') {
                cls.negated = true;
                ++j;
            }
            while (j < close) {
                char32_t low = p[j], high = p[j];
                if (j + 2 < close && p[j + 1] == U'-') {
                    high = p[j + 2];
                    j += 3;
                } else {
                    ++j;
                }
                // A descending range matches nothing.
                if (low <= high)
                    cls.ranges.emplace_back(low, high);
            }
            classes.push_back(std::move(cls));
            elements.push_back({Kind::Class, 0, int(classes.size()) - 1});
            i = close;
        } else {
            elements.push_back({Kind::Literal, c});
        }
    }
    // Recognise `*lit*`, `lit*`, `*lit`, `lit` for a plain search.
    size_t first = 0, last = elements.size();
    anchoredStart = !(first < last && elements[first].kind == Kind::Star);
    if (!anchoredStart)
        ++first;
    anchoredEnd = !(last > first && elements[last - 1].kind == Kind::Star);
    if (!anchoredEnd)
        --last;
    plain = std::all_of(elements.begin() + first, elements.begin() + last,
                        [](const Element& e) { return e.kind == Kind::Literal; });
    if (plain)
        for (size_t k = first; k < last; ++k)
            literal.push_back(elements[k].ch);
}

bool JetLikePattern::Impl::matchOne(const Element& e, char32_t c) const {
    switch (e.kind) {
    case Kind::Literal:
        return e.ch == c;
    case Kind::AnyOne:
        return true;
    case Kind::Digit:
        return c >= U'0' && c <= U'9';
    case Kind::Class:
        return classes[size_t(e.charClass)].contains(c);
    case Kind::Star:
        break;
    }
    return false;
}

bool JetLikePattern::Impl::match(const std::u32string& t) const {
    if (plain) {
        if (anchoredStart && anchoredEnd)
            return t == literal;
        if (anchoredStart)
            return t.compare(0, literal.size(), literal) == 0 && t.size() >= literal.size();
        if (anchoredEnd)
            return t.size() >= literal.size() &&
                   t.compare(t.size() - literal.size(), literal.size(), literal) == 0;
        return t.find(literal) != std::u32string::npos;
    }
    // Wildcard match with backtracking to the last star: every other element takes one character.
    const size_t n = t.size(), m = elements.size();
    size_t p = 0, s = 0, starP = std::string::npos, starS = 0;
    while (s < n) {
        if (p < m && elements[p].kind == Kind::Star) {
            starP = p++;
            starS = s;
        } else if (p < m && matchOne(elements[p], t[s])) {
            ++p;
            ++s;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            s = ++starS;
        } else {
            return false;
        }
    }
    while (p < m && elements[p].kind == Kind::Star)
        ++p;
    return p == m;
}

namespace {
// Class bounds and literals are compared folded, so `[A-Z]` is `[a-z]`.
std::u32string foldedPattern(std::string_view utf8) {
    std::u32string p;
    foldUtf8(utf8, p);
    return p;
}
} // namespace

JetLikePattern::JetLikePattern(const QString& pattern) : d(std::make_unique<Impl>()) {
    std::u32string p;
    foldString(pattern, p);
    d->compile(p);
}

JetLikePattern::JetLikePattern(std::string_view utf8Pattern) : d(std::make_unique<Impl>()) {
    d->compile(foldedPattern(utf8Pattern));
}

JetLikePattern::~JetLikePattern() = default;
JetLikePattern::JetLikePattern(JetLikePattern&&) noexcept = default;
JetLikePattern& JetLikePattern::operator=(JetLikePattern&&) noexcept = default;

bool JetLikePattern::matches(const QString& text) const {
    foldString(text, d->folded);
    return d->match(d->folded);
}

bool JetLikePattern::matches(std::string_view utf8Text) const {
    foldUtf8(utf8Text, d->folded);
    return d->match(d->folded);
}

bool jetLike(const QString& text, const QString& pattern) {
    return JetLikePattern(pattern).matches(text);
}

namespace {

// The compiled pattern kept with a statement while its pattern argument stays the same.
struct CachedPattern {
    std::string source;
    JetLikePattern pattern;
};

void deleteCachedPattern(void* p) {
    delete static_cast<CachedPattern*>(p);
}

std::string_view valueText(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, size_t(sqlite3_value_bytes(value))) : std::string_view();
}

// like(pattern, text): SQLite passes `text LIKE pattern` with the pattern first.
void likeFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return; // NULL: matches nothing
    const std::string_view patternText = valueText(argv[0]);
    const std::string_view text = valueText(argv[1]);
    const auto* cached = static_cast<const CachedPattern*>(sqlite3_get_auxdata(context, 0));
    if (cached && cached->source == patternText) {
        sqlite3_result_int(context, cached->pattern.matches(text) ? 1 : 0);
        return;
    }
    std::unique_ptr<CachedPattern> compiled;
    try {
        compiled.reset(new CachedPattern{std::string(patternText), JetLikePattern(patternText)});
    } catch (const BookError&) {
        sqlite3_result_error(context, InvalidPatternMessage, -1);
        return;
    }
    sqlite3_result_int(context, compiled->pattern.matches(text) ? 1 : 0);
    // Kept for the next rows while the pattern stays constant; SQLite may free it at once.
    sqlite3_set_auxdata(context, 0, compiled.release(), deleteCachedPattern);
}

int collateNoCase(void*, int lengthA, const void* a, int lengthB, const void* b) {
    thread_local std::u32string foldedA, foldedB;
    foldUtf8(std::string_view(static_cast<const char*>(a), size_t(lengthA)), foldedA);
    foldUtf8(std::string_view(static_cast<const char*>(b), size_t(lengthB)), foldedB);
    return foldedA.compare(foldedB);
}

} // namespace

void registerJetFunctions(sqlite3* db) {
    if (sqlite3_create_function_v2(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   likeFunction, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw SqliteError(QString::fromUtf8(sqlite3_errmsg(db)));
    if (sqlite3_create_collation_v2(db, JetCollation, SQLITE_UTF8, nullptr, collateNoCase,
                                    nullptr) != SQLITE_OK)
        throw SqliteError(QString::fromUtf8(sqlite3_errmsg(db)));
}
