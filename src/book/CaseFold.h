#pragma once
// Letter case folded the engine's way: every code point through Unicode simple case folding, a
// malformed UTF-8 byte counted as U+FFFD.
//
// The folded text comes in two forms that agree: code points, and the same code points written
// back as UTF-8. Because UTF-8 keeps code point order and a sequence can only be found at a
// character boundary, two folded UTF-8 texts compare, start, end with and contain one another
// exactly as their code point forms do. Searches therefore work on bytes, and text that is plain
// ASCII (most of a book) is only lowercased.
#include <string>
#include <string_view>

// The folded code points of a UTF-8 text.
void foldToCodePoints(std::string_view utf8, std::u32string& out);

// The folded text as UTF-8 (see above). Returns true when the text was plain ASCII.
bool foldToUtf8(std::string_view utf8, std::string& out);

// Appends one code point as UTF-8 (any value a 4-byte sequence can hold).
void appendUtf8(char32_t c, std::string& out);
