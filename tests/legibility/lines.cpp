/*
 * Groups a screen's text ops into runs by position and style, and reads labels and point names out
 * of their text. runs_of walks the ops in drawing order and records indices, so a Run is only
 * meaningful with the same op vector, as inked_text needs it. Text is decoded to code points
 * before characters are counted or classified, so multi-byte UTF-8 is never split.
 */
#include "tests/legibility/lines.h"

#include <cmath>

#include "platform/utf8.h"

namespace legibility::lines {

namespace {

// Characters drawn a few units higher than the others still belong to their line.
constexpr float kRaise = 4.5f;

// Each unit of CP932 length takes half the size: a length of 2 at size 16 and h 1 advances 16.
float advance(const Op& op) { return platform::utf8::cp932_length(op.text) * op.size / 2 * op.h; }

std::vector<char32_t> code_points(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto c = platform::utf8::decode(s, i);
    out.push_back(c.cp);
    i += c.len;
  }
  return out;
}

bool upper(char32_t c) { return c >= 'A' && c <= 'Z'; }
bool lower(char32_t c) { return c >= 'a' && c <= 'z'; }
bool letter(char32_t c) { return upper(c) || lower(c); }
// The letter that a full-width letter, or the plain renderer's alpha and chi, stands for.
char32_t ascii_letter(char32_t c) {
  // The full-width forms lie 0xFEE0 above ASCII: U+FF21 becomes 0x41, 'A'.
  if ((c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ')) return c - 0xFEE0;
  if (c == U'Α') return 'A';
  if (c == U'χ') return 'x';
  return c;
}
bool mark_after(char32_t c) { return c == '\'' || c == U'′' || c == U'’'; }

}  // namespace

std::vector<Run> runs_of(const std::vector<Op>& ops, std::vector<int>& run_of) {
  std::vector<Run> runs;
  run_of.assign(ops.size(), -1);
  // The last text op accepted, not the last op: shapes and measuring ops in between do not break a
  // run.
  long last = -1;
  for (size_t i = 0; i < ops.size(); ++i) {
    const Op& op = ops[i];
    if (op.kind != OpKind::Text || op.measure) continue;
    bool joins = false;
    if (last >= 0) {
      const Op& prev = ops[static_cast<size_t>(last)];
      const float gap = op.p[0] - (prev.p[0] + advance(prev));
      // Compared with the previous character, not the run's first. At size 16 and h 1 a gap from
      // -1 to 4 joins; a larger overlap or a wider space starts a new run.
      joins = std::fabs(prev.p[1] - op.p[1]) <= kRaise && prev.size == op.size && prev.v == op.v &&
              gap >= -1 && gap <= op.size * op.h / 4;
    }
    // The first text never joins, so runs.back() exists below.
    if (!joins) runs.push_back({});
    runs.back().ops.push_back(i);
    runs.back().text += op.text;
    run_of[i] = static_cast<int>(runs.size()) - 1;
    last = static_cast<long>(i);
  }
  return runs;
}

bool is_label(const std::string& text) {
  auto cp = code_points(text);
  // No folding here, unlike names_in: a full-width letter is not a label.
  if (cp.empty() || cp.size() > 2 || !letter(cp[0])) return false;
  return cp.size() == 1 || mark_after(cp[1]) || (cp[1] >= '0' && cp[1] <= '9');
}

std::set<std::string> names_in(const std::string& text) {
  std::set<std::string> out;
  std::vector<char32_t> cp = code_points(text);
  for (char32_t& c : cp) c = ascii_letter(c);
  auto enc = [](char32_t c) { return platform::utf8::encode(c); };
  auto digit = [&](size_t i) { return i < cp.size() && cp[i] >= '0' && cp[i] <= '9'; };
  for (size_t i = 0; i < cp.size(); ++i) {
    // Neighbours count as letters after folding, so the "c" and "m" of "cm" both fail, while the
    // "b" of "∠b" passes.
    const bool alone = lower(cp[i]) && (i == 0 || !letter(cp[i - 1])) &&
                       (i + 1 == cp.size() || !letter(cp[i + 1]));
    if (!upper(cp[i]) && !alone) continue;
    if (digit(i + 1) && digit(i + 2)) continue;  // a page: P164
    std::string name = enc(cp[i]);
    // The bare letter goes in beside the marked one: "A'B" gives A, A' and B, and "P1" gives P and
    // P1.
    out.insert(name);
    if (i + 1 < cp.size() && (mark_after(cp[i + 1]) || digit(i + 1)))
      out.insert(name + enc(cp[i + 1]));
  }
  return out;
}

std::string inked_text(const std::vector<Op>& ops, const Run& run) {
  std::string s;
  for (size_t i : run.ops)
    if (!blank(ops[i])) s += ops[i].text;
  return s;
}

bool blank(const Op& op) { return op.text.empty() || op.text == " " || op.text == "\u3000"; }

std::string pass_key(const Op& op) {
  // The NULs keep text and font apart, so that different pairs cannot join into one key. Places
  // are rounded: x of 9.6 and 10.4 both give 10.
  return op.text + '\0' + op.font + '\0' + std::to_string(op.size) + ' ' + std::to_string(op.h) +
         ' ' + std::to_string(op.v) + ' ' + std::to_string(op.bold) + std::to_string(op.italic) +
         ' ' + std::to_string(std::lround(op.p[0])) + ' ' + std::to_string(std::lround(op.p[1]));
}

std::string shorten(const std::string& text, size_t most) {
  auto cp = code_points(text);
  // The ellipsis comes on top of `most`: "abcde" cut to 3 gives "abc…".
  if (cp.size() <= most) return text;
  std::string s;
  for (size_t i = 0; i < most; ++i) s += platform::utf8::encode(cp[i]);
  return s + "…";
}

}  // namespace legibility::lines
