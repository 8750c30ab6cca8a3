// String and number-text functions of the run-time layer. Texts are UTF-8; the byte-counting
// functions count each character as its code-page-932 length.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/rt.h"
#include "platform/utf8.h"

namespace {

// One decoded character of a text. Keeping the byte offset beside the code-page-932 width lets a
// function count in either unit and still cut the UTF-8 text only between characters.
struct Ch {
  size_t at, len;  // byte offset and length in the UTF-8 text
  int width;       // code-page-932 bytes
  char32_t cp;
};

// Decodes the whole text front to back. The entries cover it without gaps, because an invalid
// sequence also gets one (U+FFFD, width 2, its own byte length). An empty text gives an empty
// list.
std::vector<Ch> chars(const std::string& s) {
  std::vector<Ch> out;
  for (size_t i = 0; i < s.size();) {
    platform::utf8::Char c = platform::utf8::decode(s, i);
    out.push_back({i, c.len, platform::utf8::cp932_bytes(c.cp), c.cp});
    i += c.len;
  }
  return out;
}

// A count or position as a whole number; beyond any text's length it stays beyond it.
long whole(float v, const RtWhere& where) {
  // The clamp comes before the rounding, so that the result fits even a 32-bit long. Halves round
  // away from zero: 2.5 becomes 3.
  return std::lround(std::clamp(rt_finite(v, where), -1e9f, 1e9f));
}

// The text of the characters from `from` up to but not including `to`, both indexes into `c`. The
// early return also covers from == c.size(), where c[from] does not exist; to == c.size() has no
// entry either, so the end of the text stands for it.
std::string span(const std::string& s, const std::vector<Ch>& c, size_t from, size_t to) {
  if (from >= to) return {};
  size_t b = c[from].at;
  size_t e = to < c.size() ? c[to].at : s.size();
  return s.substr(b, e - b);
}

}  // namespace

int rt_klen(const std::string& s) { return static_cast<int>(chars(s).size()); }

std::string rt_kleft(const std::string& s, float n, RtWhere where) {
  auto c = chars(s);
  // A negative count gives the empty text and one that is too large gives the whole text.
  long k = std::clamp(whole(n, where), 0L, static_cast<long>(c.size()));
  return span(s, c, 0, k);
}

std::string rt_kright(const std::string& s, float n, RtWhere where) {
  auto c = chars(s);
  long k = std::clamp(whole(n, where), 0L, static_cast<long>(c.size()));
  return span(s, c, c.size() - k, c.size());
}

std::string rt_kmid(const std::string& s, float start, float n, RtWhere where) {
  auto c = chars(s);
  // Positions count from 1, and any start below 1 counts as 1.
  long b = std::max(1L, whole(start, where)) - 1;
  if (b >= static_cast<long>(c.size())) return {};
  const long rest = static_cast<long>(c.size()) - b;
  // A count of 1e8 or more means all that is left. Any other is held to `rest`, so b + k never
  // passes the end: with 5 characters, start 4 and count 10, b is 3, rest is 2 and k becomes 2.
  long k = rt_finite(n, where) >= 1e8f ? rest : std::clamp(whole(n, where), 0L, rest);
  return span(s, c, b, b + k);
}

int rt_kinstr(float start, const std::string& s, const std::string& t, RtWhere where) {
  auto c = chars(s);
  long b = std::max(1L, whole(start, where)) - 1;
  // A start just past the last character is still searched, so an empty `t` is found there: "abc"
  // from 4 gives 4.
  if (b > static_cast<long>(c.size())) return 0;
  size_t from = b < static_cast<long>(c.size()) ? c[b].at : s.size();
  size_t pos = s.find(t, from);
  if (pos == std::string::npos) return 0;
  // find() gives a byte offset, which has to be turned back into a character number counted from
  // 1.
  for (size_t i = 0; i < c.size(); ++i)
    if (c[i].at == pos) return static_cast<int>(i) + 1;
  return static_cast<int>(c.size()) + 1;
}

int rt_kinstr(const std::string& s, const std::string& t) { return rt_kinstr(1, s, t); }

int rt_len(const std::string& s) { return platform::utf8::cp932_length(s); }

std::string rt_left(const std::string& s, float n, RtWhere where) {
  auto c = chars(s);
  long budget = whole(n, where);
  size_t k = 0;
  // Only whole characters are taken. A two-byte one that would cross the limit is left out, so the
  // result can be a byte short: "aあ" with n = 2 gives "a".
  for (long used = 0; k < c.size() && used + c[k].width <= budget; ++k) used += c[k].width;
  return span(s, c, 0, k);
}

std::string rt_right(const std::string& s, float n, RtWhere where) {
  auto c = chars(s);
  long budget = whole(n, where);
  size_t k = c.size();
  for (long used = 0; k > 0 && used + c[k - 1].width <= budget; --k) used += c[k - 1].width;
  return span(s, c, k, c.size());
}

// Characters that begin at byte position `start` or later and end within `n` bytes of it.
std::string rt_mid(const std::string& s, float start, float n, RtWhere where) {
  auto c = chars(s);
  long b = std::max(1L, whole(start, where));
  // The last byte position that may be used, counted from 1 like `b`. A count of zero or less puts
  // it before `b`, and the result is empty.
  long last = rt_finite(n, where) >= 1e8f ? 1L << 40 : b + whole(n, where) - 1;
  size_t from = c.size(), to = c.size();
  long pos = 1;
  for (size_t i = 0; i < c.size(); ++i) {
    long end = pos + c[i].width - 1;
    // A character that straddles the start is skipped, not split. In "aあb" the positions are 1,
    // 2-3 and 4, so start 3 with n = 2 gives "b".
    if (pos >= b && from == c.size()) from = i;
    if (from != c.size() && end > last) {
      to = i;
      break;
    }
    pos += c[i].width;
  }
  return span(s, c, from, to);
}

int rt_instr(float start, const std::string& s, const std::string& t, RtWhere where) {
  auto c = chars(s);
  long b = std::max(1L, whole(start, where));
  long pos = 1;
  // Only character starts are tried, but the result is a byte position: "b" in "あb" is at 3. The
  // extra round at i == c.size() lets an empty `t` match at the end.
  for (size_t i = 0; i <= c.size(); ++i) {
    if (pos >= b && s.compare(i < c.size() ? c[i].at : s.size(), t.size(), t) == 0)
      return static_cast<int>(pos);
    if (i < c.size()) pos += c[i].width;
  }
  return 0;
}

int rt_instr(const std::string& s, const std::string& t) { return rt_instr(1, s, t); }

std::string rt_str(float v, RtWhere where) {
  rt_finite(v, where);
  if (v == 0) return " 0";
  // Seven significant digits, rounded, then written without an exponent.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", std::fabs(static_cast<double>(v)));
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  int exp10 = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // 1234.5 prints as 1.234500e+03: digits "12345", point 4, result "1234.5". 0.05 has digits "5"
  // and point -1, giving ".05" with no zero before the point; 1500000 has digits "15" and point 7,
  // so five zeros are added.
  int point = exp10 + 1;  // digits before the decimal point
  std::string out;
  if (point >= static_cast<int>(digits.size())) {
    out = digits + std::string(point - digits.size(), '0');
  } else if (point <= 0) {
    out = "." + std::string(-point, '0') + digits;
  } else {
    out = digits.substr(0, point) + "." + digits.substr(point);
  }
  // A space holds the place of the sign when the number is not negative.
  return (v < 0 ? "-" : " ") + out;
}

std::string rt_str2(float v, RtWhere where) { return rt_str(v, where); }

float rt_val(const std::string& s) { return static_cast<float>(rt_val_exact(s)); }

// Reads the text as a number only if all of it is one: outer spaces, a leading minus, digits and
// at most one point. Anything else gives 0, so "12a", "+5" and "1e3" are all 0.
double rt_val_exact(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return 0;
  size_t e = s.find_last_not_of(' ');
  std::string t = s.substr(b, e - b + 1);
  size_t i = (t[0] == '-') ? 1 : 0;
  int digits = 0, points = 0;
  for (size_t k = i; k < t.size(); ++k) {
    if (t[k] >= '0' && t[k] <= '9') ++digits;
    else if (t[k] == '.') ++points;
    else return 0;
  }
  if (digits == 0 || points > 1) return 0;
  // The check above has already kept exponents, hexadecimal and names such as "inf" from strtod,
  // which would accept them.
  return std::strtod(t.c_str(), nullptr);
}

// Makes a character from a single-byte code: ASCII as it is, A1 to DF as half-width katakana (B1
// gives U+FF71). Any other code gives the empty text.
std::string rt_chr(float code, RtWhere where) {
  long c = whole(code, where);
  if (c >= 0 && c < 0x80) return std::string(1, static_cast<char>(c));
  if (c >= 0xA1 && c <= 0xDF)
    return platform::utf8::encode(0xFF61 + static_cast<char32_t>(c - 0xA1));
  return {};
}

// Undoes rt_chr for ASCII and half-width katakana. Any other first character gives its Unicode
// code point, not its code-page-932 code, and an empty text gives 0.
int rt_asc(const std::string& s) {
  auto c = chars(s);
  if (c.empty()) return 0;
  char32_t cp = c[0].cp;
  if (cp >= 0xFF61 && cp <= 0xFF9F) return static_cast<int>(0xA1 + cp - 0xFF61);
  return static_cast<int>(cp);
}
