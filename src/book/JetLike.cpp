#include "book/JetLike.h"

#include "book/BookError.h"
#include "book/CaseFold.h"
#include "book/SearchFolding.h"
#include "platform/Sqlite.h"

#include <algorithm>
#include <sqlite3.h>

namespace {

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

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Where `needle` first occurs in `text` at or after `from`, or npos. (The texts are short: a
// scan for the first byte beats searches that first build tables.)
size_t findBytes(std::string_view text, std::string_view needle, size_t from = 0) {
    return text.find(needle, from);
}

} // namespace

// Texts and patterns are compared folded (see CaseFold.h). A pattern that is literal text with
// at most a star at either end is a byte search in the folded UTF-8 text; any other pattern
// first checks that its literal runs occur in order, and only then runs the wildcard matcher.
struct JetLikePattern::Impl {
    std::vector<Element> elements;
    std::vector<CharClass> classes;
    // Set when the pattern is `*literal*` (or `literal*`, `*literal`, `literal`): a plain search.
    bool plain = false;
    bool anchoredStart = false, anchoredEnd = false;
    std::string literal;            // plain: the folded literal as UTF-8
    std::vector<std::string> runs;  // the literal runs between wildcards, folded UTF-8, in order
    mutable std::string foldedText; // scratch buffers of the text being matched
    mutable std::u32string foldedPoints;

    void compile(const std::u32string& p);
    bool matchOne(const Element& e, char32_t c) const;
    template <typename Char> bool matchWildcards(const Char* t, size_t n) const;
    bool runsInOrder(std::string_view folded) const;
    bool matches(std::string_view utf8) const;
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
            appendUtf8(elements[k].ch, literal);
    // The literal runs, for the check before the wildcard matcher (and for callers' filters).
    std::string run;
    for (const Element& e : elements) {
        if (e.kind == Kind::Literal) {
            appendUtf8(e.ch, run);
        } else if (!run.empty()) {
            runs.push_back(std::move(run));
            run.clear();
        }
    }
    if (!run.empty())
        runs.push_back(std::move(run));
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

// Wildcard match with backtracking to the last star: every other element takes one character.
// Iterative, at most (text length x pattern length) steps.
template <typename Char> bool JetLikePattern::Impl::matchWildcards(const Char* t, size_t n) const {
    const size_t m = elements.size();
    size_t p = 0, s = 0, starP = std::string::npos, starS = 0;
    while (s < n) {
        if (p < m && elements[p].kind == Kind::Star) {
            starP = p++;
            starS = s;
        } else if (p < m && matchOne(elements[p], char32_t(t[s]))) {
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

// A text can match only if it holds every literal run, one after the other.
bool JetLikePattern::Impl::runsInOrder(std::string_view folded) const {
    size_t from = 0;
    for (const std::string& r : runs) {
        const size_t at = findBytes(folded, r, from);
        if (at == std::string_view::npos)
            return false;
        from = at + r.size();
    }
    return true;
}

bool JetLikePattern::Impl::matches(std::string_view utf8) const {
    const bool ascii = foldToUtf8(utf8, foldedText);
    const std::string_view folded = foldedText;
    if (plain) {
        if (anchoredStart && anchoredEnd)
            return folded == literal;
        if (anchoredStart)
            return startsWith(folded, literal);
        if (anchoredEnd)
            return endsWith(folded, literal);
        return findBytes(folded, literal) != std::string_view::npos;
    }
    if (!runsInOrder(folded))
        return false;
    // Plain ASCII folds to one byte per character; anything else is matched by code point.
    if (ascii)
        return matchWildcards(reinterpret_cast<const unsigned char*>(folded.data()), folded.size());
    foldToCodePoints(utf8, foldedPoints);
    return matchWildcards(foldedPoints.data(), foldedPoints.size());
}

JetLikePattern::JetLikePattern(const QString& pattern) : d(std::make_unique<Impl>()) {
    const QByteArray utf8 = pattern.toUtf8();
    std::u32string p;
    foldToCodePoints(std::string_view(utf8.constData(), size_t(utf8.size())), p);
    d->compile(p);
}

JetLikePattern::JetLikePattern(std::string_view utf8Pattern) : d(std::make_unique<Impl>()) {
    // Class bounds and literals are compared folded, so `[A-Z]` is `[a-z]`.
    std::u32string p;
    foldToCodePoints(utf8Pattern, p);
    d->compile(p);
}

JetLikePattern::~JetLikePattern() = default;
JetLikePattern::JetLikePattern(JetLikePattern&&) noexcept = default;
JetLikePattern& JetLikePattern::operator=(JetLikePattern&&) noexcept = default;

bool JetLikePattern::matches(const QString& text) const {
    const QByteArray utf8 = text.toUtf8();
    return d->matches(std::string_view(utf8.constData(), size_t(utf8.size())));
}

bool JetLikePattern::matches(std::string_view utf8Text) const {
    return d->matches(utf8Text);
}

const std::vector<std::string>& JetLikePattern::literalRuns() const {
    return d->runs;
}

bool jetLike(const QString& text, const QString& pattern) {
    return JetLikePattern(pattern).matches(text);
}

namespace {

// The compiled pattern kept with a statement while its pattern argument stays the same.
struct CachedPattern {
    std::string source;
    bool foldsAccents;
    JetLikePattern pattern;
};

bool isAscii(std::string_view utf8) {
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The text with its accents and apostrophe styles folded away; an ASCII text stays as it is.
std::string_view foldedForAccents(std::string_view utf8, std::string& storage) {
    if (isAscii(utf8))
        return utf8;
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    storage = foldForSearch(text).toStdString();
    return storage;
}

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
    const auto* options = static_cast<const JetMatchOptions*>(sqlite3_user_data(context));
    const bool foldAccents = options && options->ignoreAccents;
    const std::string_view patternText = valueText(argv[0]);
    thread_local std::string foldedTextStorage;
    std::string_view text = valueText(argv[1]);
    if (foldAccents)
        text = foldedForAccents(text, foldedTextStorage);
    const auto* cached = static_cast<const CachedPattern*>(sqlite3_get_auxdata(context, 0));
    if (cached && cached->source == patternText && cached->foldsAccents == foldAccents) {
        sqlite3_result_int(context, cached->pattern.matches(text) ? 1 : 0);
        return;
    }
    std::unique_ptr<CachedPattern> compiled;
    try {
        std::string foldedPattern;
        compiled.reset(new CachedPattern{
            std::string(patternText), foldAccents,
            JetLikePattern(foldAccents ? foldedForAccents(patternText, foldedPattern)
                                       : patternText)});
    } catch (const BookError&) {
        sqlite3_result_error(context, InvalidPatternMessage, -1);
        return;
    }
    sqlite3_result_int(context, compiled->pattern.matches(text) ? 1 : 0);
    // Kept for the next rows while the pattern stays constant; SQLite may free it at once.
    sqlite3_set_auxdata(context, 0, compiled.release(), deleteCachedPattern);
}

// Folded UTF-8 bytes sort as folded code points do (see CaseFold.h).
int collateNoCase(void*, int lengthA, const void* a, int lengthB, const void* b) {
    thread_local std::string foldedA, foldedB;
    foldToUtf8(std::string_view(static_cast<const char*>(a), size_t(lengthA)), foldedA);
    foldToUtf8(std::string_view(static_cast<const char*>(b), size_t(lengthB)), foldedB);
    const int order = foldedA.compare(foldedB);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace

void registerJetFunctions(sqlite3* db, const JetMatchOptions* options) {
    if (sqlite3_create_function_v2(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   const_cast<JetMatchOptions*>(options), likeFunction, nullptr,
                                   nullptr, nullptr) != SQLITE_OK)
        throw SqliteError(QString::fromUtf8(sqlite3_errmsg(db)));
    if (sqlite3_create_collation_v2(db, JetCollation, SQLITE_UTF8, nullptr, collateNoCase,
                                    nullptr) != SQLITE_OK)
        throw SqliteError(QString::fromUtf8(sqlite3_errmsg(db)));
}
