// What the tests of lesson 4 (the uses of the constructions) look for on the screen.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "programs/programs.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/screen_text.h"

namespace uses_checks {

using namespace screen_text;
using namespace screen_shapes;

// Lesson 4 from the main menu, then the keys.
inline harness::Run run(const std::string& keys) {
  return harness::run_program(programs::ruler_compass, "4{enter}" + keys);
}

// How often the lesson menu asked for an item: its line's leading blank puts "①" at 32.
inline int item_line_asks(const harness::Run& r) {
  int n = 0;
  for (const Op& op : r.ops())
    n += op.kind == OpKind::Text && op.text == "①" && op.p[0] == 32 && op.p[1] == 666;
  return n;
}

// A text expected on a line: its first character's top-left and its colour.
struct TextAt {
  float x, y;
  int colour;
  const char* text;
};
// Each line reads, in its colour, from its place up to `x1`, exactly as given (the texts of one
// colour on it joined), and its first character stands at its place.
inline void expect_texts(const std::vector<Op>& s, std::initializer_list<TextAt> texts,
                         float x1 = 1e9f) {
  for (const TextAt& t : texts) {
    EXPECT_EQ(line_text(s, t.y, t.x - 0.5f, x1, t.colour), t.text) << "at " << t.x << "," << t.y;
    EXPECT_FALSE(line_text(s, t.y, t.x - 0.5f, t.x + 0.5f, t.colour).empty())
        << t.text << ": nothing starts at " << t.x << "," << t.y;
  }
}

// The filled boxes from (x1, y1) to (x2, y2) in one colour, border and inside.
inline int filled_boxes(const std::vector<Op>& ops, float x1, float y1, float x2, float y2, int c,
                        float tol = 0.01f) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::FilledBox && op.colour == c && op.fill == c &&
         std::fabs(op.p[0] - x1) <= tol && std::fabs(op.p[1] - y1) <= tol &&
         std::fabs(op.p[2] - x2) <= tol && std::fabs(op.p[3] - y2) <= tol;
  return n;
}

}  // namespace uses_checks
