// UTF-8 as the run-time layer reads it: the one decoder of every walk over a text's
// characters (widths, the string functions, drawing, the key script, typed text). An invalid
// sequence reads as U+FFFD: each longest start of a sequence that cannot be completed (a
// stray byte among them) is one replacement character.
#pragma once

#include <string>
#include <string_view>

namespace platform::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

struct Char {
  char32_t cp;  // the code point; U+FFFD for an invalid sequence
  size_t len;   // bytes of the text it takes, at least 1
  bool valid;   // false: the bytes were no well-formed character
};

// The character that begins at byte `i` of `s` (i < s.size()).
Char decode(std::string_view s, size_t i);
// The bytes of a code point.
std::string encode(char32_t cp);
// The character as it is drawn or handed on: its own bytes, or U+FFFD when invalid.
std::string bytes_of(std::string_view s, size_t i, const Char& c);
// The text with every invalid sequence replaced by U+FFFD.
std::string sanitized(std::string_view s);

// A character's code-page-932 length: one byte for ASCII and half-width katakana (U+FF61 to
// U+FF9F), two for every other.
inline int cp932_bytes(char32_t cp) { return cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F) ? 1 : 2; }
// A text's code-page-932 length.
int cp932_length(std::string_view s);

}  // namespace platform::utf8
