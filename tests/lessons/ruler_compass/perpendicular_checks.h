// What the tests of the perpendicular lesson look for on its screens: compass arcs, the marked
// rhombus and right-angle marks.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "programs/programs.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/screen_text.h"

namespace perpendicular_checks {

using namespace screen_text;
using namespace screen_shapes;

// The lesson entered from the main menu, then the keys given.
inline harness::Run run(const std::string& keys) {
  return harness::run_program(programs::ruler_compass, "3{enter}" + keys);
}

// The arc (not a dot) about (x, y) of radius r in colour c, or null.
inline const Op* arc_at(const std::vector<Op>& ops, float x, float y, float r, int c) {
  for (const Op& op : ops)
    if (op.kind == OpKind::Arc && op.colour == c && std::fabs(op.p[0] - x) < 0.05f &&
        std::fabs(op.p[1] - y) < 0.05f && std::fabs(op.p[2] - r) < 0.05f)
      return &op;
  return nullptr;
}

// All arcs drawn.
inline int arc_count(const std::vector<Op>& ops) {
  int n = 0;
  for (const Op& op : ops) n += op.kind == OpKind::Arc;
  return n;
}

// The open square corner of a right-angle mark in colour 5: the corner at (x, y) + (dx, dy)
// with its two ends on the rays (dx, 0) and (0, dy); drawn from either ray.
inline int right_angle_marks(const std::vector<Op>& ops, float x, float y, float dx, float dy) {
  return polylines(ops, 5, {x + dx, y, x + dx, y + dy, x, y + dy}, 0.05f) +
         polylines(ops, 5, {x, y + dy, x + dx, y + dy, x + dx, y}, 0.05f);
}

// The rhombus outline 1-4-2-3-1 with left corner (x, y), half-diagonals hx across and hy up.
inline int rhombi(const std::vector<Op>& ops, float x, float y, float hx, float hy) {
  return polylines(ops, 0, {x, y, x + hx, y + hy, x + 2 * hx, y, x + hx, y - hy, x, y}, 0.05f);
}

// The equal-length ticks (short lines in colour 7) on the screen.
inline int ticks(const std::vector<Op>& ops) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Line && op.colour == 7 &&
         std::hypot(op.p[2] - op.p[0], op.p[3] - op.p[1]) < 31;
  return n;
}

// The first character op of `ch` drawn to be seen below the title line, or null.
inline const Op* letter(const std::vector<Op>& ops, const std::string& ch) {
  for (const Op& op : ops)
    if (op.kind == OpKind::Text && !op.measure && op.text == ch && op.p[1] > 35) return &op;
  return nullptr;
}

// Whether the pixel at (x, y) shows the background.
inline bool blank(float x, float y) { return harness::pixel_at(x, y) == 0xFFFFFF; }

}  // namespace perpendicular_checks
