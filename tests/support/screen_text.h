// Reading the screen of a lesson: the renderers draw one op per character, so a line of text is
// the characters whose top lies on that line, from left to right.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace screen_text {

using harness::Op;
using harness::OpKind;

// The characters whose top lies within `near` units of y and whose left edge lies in [x0, x1),
// joined from left to right. The plain renderer raises one-byte characters by 4; the rich one
// draws the italic letters a, x and c 22 higher.
inline std::string line_text(const std::vector<Op>& ops, float y, float x0 = -1e9f, float x1 = 1e9f,
                             int colour = -1, float near = 6) {
  std::vector<const Op*> on;
  for (const Op& op : ops)
    if (op.kind == OpKind::Text && !op.measure && std::fabs(op.p[1] - y) <= near && op.p[0] >= x0 &&
        op.p[0] < x1 && (colour < 0 || op.colour == colour))
      on.push_back(&op);
  std::stable_sort(on.begin(), on.end(),
                   [](const Op* a, const Op* b) { return a->p[0] < b->p[0]; });
  std::string s;
  for (const Op* op : on) s += op->text;
  return s;
}

// A line of text in one colour at height y.
struct TextLine {
  float y;
  int colour;
  const char* text;
};

// Each of `lines` stands, in its colour at its height, as the text between x0 and x1 (the
// texts of that colour on the line, joined).
inline void expect_lines(const std::vector<Op>& ops, float x0, float x1,
                         std::span<const TextLine> lines) {
  for (const TextLine& l : lines) EXPECT_EQ(line_text(ops, l.y, x0, x1, l.colour), l.text) << l.y;
}
inline void expect_lines(const std::vector<Op>& ops, float x0, float x1,
                         std::initializer_list<TextLine> lines) {
  expect_lines(ops, x0, x1, std::span<const TextLine>(lines.begin(), lines.size()));
}

// The first character op of `ch` at (x, y), or null.
inline const Op* char_at(const std::vector<Op>& ops, const std::string& ch, float x, float y) {
  for (const Op& op : ops)
    if (op.kind == OpKind::Text && !op.measure && op.text == ch && op.p[0] == x && op.p[1] == y)
      return &op;
  return nullptr;
}

// Whether a character `ch` is drawn with its top-left within `tol` of (x, y), in colour c
// (any colour when c is -1).
inline bool char_near(const std::vector<Op>& ops, const std::string& ch, float x, float y,
                      int c = -1, float tol = 0.01f) {
  for (const Op& op : ops)
    if (op.kind == OpKind::Text && !op.measure && op.text == ch && (c < 0 || op.colour == c) &&
        std::fabs(op.p[0] - x) <= tol && std::fabs(op.p[1] - y) <= tol)
      return true;
  return false;
}

// How many filled boxes with these corners the ops hold.
inline int boxes(const std::vector<Op>& ops, float x1, float y1, float x2, float y2) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::FilledBox && op.p == std::vector<float>{x1, y1, x2, y2};
  return n;
}

// A filled dot (a whole disc) at (x, y) of radius r in colour c.
inline bool is_dot(const Op& op, float x, float y, float r, int c) {
  return op.kind == OpKind::Sector && op.full && std::fabs(op.p[0] - x) < 0.01f &&
         std::fabs(op.p[1] - y) < 0.01f && op.p[2] == r && op.colour == c;
}

// Whether the ops hold such a dot.
inline bool has_dot(const std::vector<Op>& ops, float x, float y, float r, int c) {
  for (const Op& op : ops)
    if (is_dot(op, x, y, r, c)) return true;
  return false;
}

// Whether the ops hold a dot of radius r in colour c whose centre lies within `tol` of (x, y).
inline bool has_dot(const std::vector<Op>& ops, float x, float y, float r, int c, float tol) {
  for (const Op& op : ops)
    if (op.kind == OpKind::Sector && op.full && std::fabs(op.p[0] - x) <= tol &&
        std::fabs(op.p[1] - y) <= tol && op.p[2] == r && op.colour == c)
      return true;
  return false;
}

// The lines of one colour from (x1, y1) to (x2, y2), within `tol`.
inline int lines(const std::vector<Op>& ops, int colour, float x1, float y1, float x2, float y2,
                 float tol = 0.01f) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Line && op.colour == colour && std::fabs(op.p[0] - x1) <= tol &&
         std::fabs(op.p[1] - y1) <= tol && std::fabs(op.p[2] - x2) <= tol &&
         std::fabs(op.p[3] - y2) <= tol;
  return n;
}

// The prompts of wait_any_key ("何かキーを押して下さい。") that a run showed after its first
// `skip` keys.
inline int pauses_after(const harness::Run& r, int skip) {
  int keys = 0, n = 0;
  for (const auto& e : r.log) {
    if (e.type == platform::Event::Key) ++keys;
    if (e.type == platform::Event::Draw && keys >= skip)
      n += e.op.kind == OpKind::Text && e.op.text == "何" && e.op.p[0] == 128 && e.op.p[1] == 666;
  }
  return n;
}

// The prompts of wait_any_key that a run showed.
inline int pauses(const harness::Run& r) { return pauses_after(r, 0); }

// How often the lesson menu asked for an item.
inline int menu_asks(const harness::Run& r) {
  int n = 0;
  for (const Op& op : r.ops())
    n += op.kind == OpKind::Text && op.text == "①" && op.p[0] == 16 && op.p[1] == 666;
  return n;
}

// The distance of (x, y) from the straight line through (x1, y1) and (x2, y2).
inline float off_line(float x, float y, float x1, float y1, float x2, float y2) {
  return std::fabs((x2 - x1) * (y - y1) - (y2 - y1) * (x - x1)) / std::hypot(x2 - x1, y2 - y1);
}

// A key script of n presses of one key that no wait treats specially, for an item's pauses.
inline std::string presses(int n, char key = 'x') {
  return std::string(static_cast<size_t>(n), key);
}

// The number of keys of a key script.
inline int key_count(const std::string& script) {
  return static_cast<int>(platform::parse_key_script(script).size());
}

}  // namespace screen_text
