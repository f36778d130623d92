#pragma once
// The engine's LIKE: `*` any run, `?` one character, `#` one digit, `[abc]`, `[a-z]`, `[!abc]`;
// letter case is ignored (Unicode case folding). A malformed pattern (an unclosed `[`) is the
// error "Invalid pattern string".
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

inline const char* const InvalidPatternMessage = "Invalid pattern string";

class JetLikePattern {
public:
    // Throws BookError("Invalid pattern string") for a malformed pattern.
    explicit JetLikePattern(const QString& pattern);
    explicit JetLikePattern(std::string_view utf8Pattern);
    ~JetLikePattern();
    JetLikePattern(JetLikePattern&&) noexcept;
    JetLikePattern& operator=(JetLikePattern&&) noexcept;

    bool matches(const QString& text) const;
    bool matches(std::string_view utf8Text) const;

    // The runs of literal text between the pattern's wildcards, case-folded as UTF-8 (see
    // CaseFold.h), in pattern order: every matching text holds each of them, folded, in this
    // order. Empty for a pattern of wildcards only.
    const std::vector<std::string>& literalRuns() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// One-off match; throws BookError for a malformed pattern.
bool jetLike(const QString& text, const QString& pattern);

// How the connection's like() compares, changeable while it is open.
struct JetMatchOptions {
    // Accents and apostrophe styles are folded away on both sides (see SearchFolding.h).
    bool ignoreAccents = false;
};

// Makes like(pattern, text) of this connection the engine's LIKE, and registers the collation
// JetNoCase (Unicode case folding) that text comparisons use. `options`, when given, must live
// as long as the connection. Throws SqliteError on failure.
void registerJetFunctions(sqlite3* db, const JetMatchOptions* options = nullptr);

inline const char* const JetCollation = "JetNoCase";
