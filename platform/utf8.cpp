/*
 * Turns UTF-8 bytes into code points and back. decode() reads one sequence and reports how many
 * bytes it takes; the walks in sanitized() and cp932_length() move on by that length, which is at
 * least 1, so they end on any input. Valid characters pass through sanitized() unchanged, while
 * each invalid sequence becomes the three bytes of U+FFFD, so the result can be longer than the
 * input.
 */
#include "platform/utf8.h"

namespace platform::utf8 {

Char decode(std::string_view s, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned c = byte(i);
  if (c < 0x80) return {c, 1, true};
  // The well-formed sequences: a lead byte, then continuation bytes 80..BF, where the first
  // one's range is narrower after E0, ED, F0 and F4 (no overlong forms, no surrogates,
  // nothing above U+10FFFF).
  size_t n;
  char32_t cp;
  unsigned lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return {kReplacement, 1, false};
  }
  for (size_t k = 1; k < n; ++k) {
    // The length k leaves out the byte that did not fit, so that it is decoded afresh as the start
    // of the next character: E3 81 41 gives one replacement of length 2, then "A".
    if (i + k >= s.size() || byte(i + k) < lo || byte(i + k) > hi) return {kReplacement, k, false};
    cp = (cp << 6) | (byte(i + k) & 0x3F);
    lo = 0x80;
    hi = 0xBF;
  }
  return {cp, n, true};
}

// The size of the code point chooses one to four bytes: U+FF61 takes three, EF BD A1.
std::string encode(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

std::string bytes_of(std::string_view s, size_t i, const Char& c) {
  return c.valid ? std::string(s.substr(i, c.len)) : encode(kReplacement);
}

std::string sanitized(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    Char c = decode(s, i);
    out += bytes_of(s, i, c);
    i += c.len;
  }
  return out;
}

int cp932_length(std::string_view s) {
  int n = 0;
  for (size_t i = 0; i < s.size();) {
    Char c = decode(s, i);
    n += cp932_bytes(c.cp);
    i += c.len;
  }
  return n;
}

}  // namespace platform::utf8
