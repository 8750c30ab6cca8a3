// Walking a text character by character, as the renderers do: a text is UTF-8, and a
// character is one byte wide when it is ASCII or half-width katakana, two bytes otherwise
// (its code-page-932 length).
#pragma once

#include <cstddef>
#include <string_view>

namespace cw::text_chars {

// Bytes of the UTF-8 character that starts at s[i]; 0 at the end of the text.
inline size_t char_len(std::string_view s, size_t i) {
  if (i >= s.size()) return 0;
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  return len > s.size() - i ? s.size() - i : len;
}

// Whether the (one) character c is a two-byte character: neither ASCII nor half-width
// katakana (U+FF61 to U+FF9F). The empty character is not.
inline bool is_two_byte(std::string_view c) {
  if (c.empty() || static_cast<unsigned char>(c[0]) < 0x80) return false;
  if (c.size() == 3 && static_cast<unsigned char>(c[0]) == 0xEF) {
    unsigned cp = ((c[0] & 0x0Fu) << 12) | ((c[1] & 0x3Fu) << 6) | (c[2] & 0x3Fu);
    if (cp >= 0xFF61 && cp <= 0xFF9F) return false;
  }
  return true;
}

}  // namespace cw::text_chars
