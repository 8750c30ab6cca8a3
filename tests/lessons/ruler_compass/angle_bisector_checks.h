// What the tests of the angle-bisector constructions look for on their screens: the points
// that compass arcs must pass, and dots.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "programs/programs.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/screen_text.h"

namespace bisector_checks {

using namespace screen_text;
using namespace screen_shapes;

// Lesson 2 entered from the main menu, item `item` chosen, then `keys` keys pressed.
inline harness::Run run_item(int item, int keys) {
  return harness::run_program(programs::ruler_compass, "2{enter}" + std::to_string(item) +
                                                           "{enter}" + std::string(keys, 'k'));
}

// Whether the point (x, y) lies on the arc, within `tol` of its circle and inside its sweep.
inline bool on_arc(const Op& arc, float x, float y, float tol = 0.5f) {
  const double dx = x - arc.p[0], dy = y - arc.p[1];
  if (std::fabs(std::hypot(dx, dy) - arc.p[2]) > tol) return false;
  double f = 1 - std::atan2(-dy, dx) / (2 * M_PI);  // the turn fraction of the direction
  f -= std::floor(f);
  double start = arc.p[3] - std::floor(arc.p[3]), end = arc.p[4] - std::floor(arc.p[4]);
  return start <= end ? (f >= start && f <= end) : (f >= start || f <= end);
}

// The filled dots (whole discs) of radius r in colour c.
inline int dots(const std::vector<Op>& ops, float r, int c) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Sector && op.full && op.p[2] == r && op.colour == c;
  return n;
}

}  // namespace bisector_checks
