// What the tests of the angle constructions (lesson 5) look for on the screen.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/display_list.h"
#include "platform/palette.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"

namespace angle_checks {

using namespace screen_text;

// Lesson 5 from the main menu, then the keys.
inline harness::Run run(const std::string& keys) {
  return harness::run_program(programs::ruler_compass, "5{enter}" + keys);
}

// A repeated key for the pauses of an item.
inline std::string presses(int n) { return std::string(static_cast<size_t>(n), 'k'); }

// The arcs (not discs) about (x, y) of radius r in colour c, within tol of the centre and radius.
inline std::vector<Op> arcs(const std::vector<Op>& ops, float x, float y, float r, int c,
                            float tol = 0.01f) {
  std::vector<Op> out;
  for (const Op& op : ops)
    if (op.kind == OpKind::Arc && op.colour == c && std::fabs(op.p[0] - x) <= tol &&
        std::fabs(op.p[1] - y) <= tol && std::fabs(op.p[2] - r) <= tol)
      out.push_back(op);
  return out;
}

// The filled sectors (not whole discs) about (x, y) of radius r with this fill.
inline int sectors(const std::vector<Op>& ops, float x, float y, float r, int fill) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Sector && !op.full && op.fill == fill &&
         std::fabs(op.p[0] - x) < 0.01f && std::fabs(op.p[1] - y) < 0.01f && op.p[2] == r;
  return n;
}

// The turn that an arc op covers.
inline double sweep(const Op& arc) {
  bool whole = false;
  double s = platform::arc_sweep(arc.p[3], arc.p[4], whole);
  return whole ? 1.0 : s;
}

// The colour number of the pixel at d units from (x, y) at a° counter-clockwise from +x.
inline int colour_at(float x, float y, float d, float a) {
  const float t = a * 3.14159265f / 180;
  const int value = harness::pixel_at(x + d * std::cos(t), y - d * std::sin(t));
  for (int n = 0; n < 16; ++n)
    if (platform::palette_value(n) == value) return n;
  return -1;
}

}  // namespace angle_checks
