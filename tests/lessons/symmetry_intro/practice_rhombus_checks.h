// Reading the figures of the practice page and the rhombus lesson: segments, polylines, tick
// strokes and what was drawn since an erase (arcs and the rest: tests/support/screen_shapes.h).
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "programs/programs.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/screen_text.h"

namespace figure_checks {

using harness::Op;
using harness::OpKind;
using namespace screen_shapes;

inline harness::Run run(const std::string& keys) {
  return harness::run_program(programs::symmetry_intro, keys);
}

struct Pt {
  float x, y;
};

// The lines of a colour (and, when pen > 0, of that pen width) between a and b, either way
// round, within tol.
inline int segments(const std::vector<Op>& ops, int colour, float pen, Pt a, Pt b,
                    float tol = 0.01f) {
  auto near = [tol](float u, float v) { return std::fabs(u - v) <= tol; };
  int n = 0;
  for (const Op& op : ops) {
    if (op.kind != OpKind::Line || op.colour != colour || (pen > 0 && op.pen != pen)) continue;
    bool ab = near(op.p[0], a.x) && near(op.p[1], a.y) && near(op.p[2], b.x) && near(op.p[3], b.y);
    bool ba = near(op.p[0], b.x) && near(op.p[1], b.y) && near(op.p[2], a.x) && near(op.p[3], a.y);
    n += ab || ba;
  }
  return n;
}

// The lines of a colour and pen width.
inline int lines_of(const std::vector<Op>& ops, int colour, float pen) {
  int n = 0;
  for (const Op& op : ops) n += op.kind == OpKind::Line && op.colour == colour && op.pen == pen;
  return n;
}

// Whether the ops hold a polyline of a colour through these points, within tol.
inline bool has_polyline(const std::vector<Op>& ops, int colour, const std::vector<float>& xy,
                         float tol = 0.01f) {
  return polylines(ops, colour, xy, tol) > 0;
}

// The strokes of a colour that cross the segment a-b at right angles, their middles on it.
inline int strokes_across(const std::vector<Op>& ops, int colour, Pt a, Pt b) {
  const float len = std::hypot(b.x - a.x, b.y - a.y);
  const float ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
  int n = 0;
  for (const Op& op : ops) {
    if (op.kind != OpKind::Line || op.colour != colour) continue;
    const float mx = (op.p[0] + op.p[2]) / 2, my = (op.p[1] + op.p[3]) / 2;
    const float along = (mx - a.x) * ux + (my - a.y) * uy;
    const float sx = op.p[2] - op.p[0], sy = op.p[3] - op.p[1];
    const float slen = std::hypot(sx, sy);
    if (slen < 1) continue;
    const bool on =
        screen_text::off_line(mx, my, a.x, a.y, b.x, b.y) < 0.5f && along > 0 && along < len;
    const bool across = std::fabs((sx * ux + sy * uy) / slen) < 0.01f;
    n += on && across;
  }
  return n;
}

// The ops that a run drew after its last filled box with top-left corner (x, y): what stands
// on an area that the program erased. (The display list keeps a shape that reaches past the
// erasing box off the screen, under the box.)
inline std::vector<Op> drawn_since_box(const harness::Run& r, float x, float y) {
  std::vector<Op> out;
  for (const auto& e : r.log) {
    if (e.type == platform::Event::Clear) out.clear();
    if (e.type != platform::Event::Draw) continue;
    if (e.op.kind == OpKind::FilledBox && e.op.p[0] == x && e.op.p[1] == y) out.clear();
    else out.push_back(e.op);
  }
  return out;
}

// A point at distance d and angle deg (counter-clockwise on the screen) from v.
inline Pt polar(Pt v, float d, float deg) {
  const float r = deg * 3.14159265f / 180;
  return {v.x + d * std::cos(r), v.y - d * std::sin(r)};
}

}  // namespace figure_checks
