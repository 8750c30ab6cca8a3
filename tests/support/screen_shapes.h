// Reading the shapes of a screen: arcs and how far they turn, polylines through given points,
// the palette colour of a pixel.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "platform/display_list.h"
#include "platform/palette.h"
#include "tests/support/harness.h"

namespace screen_shapes {

using harness::Op;
using harness::OpKind;

// Which arcs: those that match every property given.
struct ArcsOf {
  int colour = -1;                        // -1: any colour
  std::optional<float> x = std::nullopt;  // the centre
  std::optional<float> y = std::nullopt;
  std::optional<float> r = std::nullopt;  // the radius
  bool whole_circles = true;              // false: whole circles left out
  float tol = 0.01f;                      // for the centre and the radius
};

// The arcs (not discs or sectors) of the ops that match, in the order drawn.
inline std::vector<Op> arcs(const std::vector<Op>& ops, const ArcsOf& of = {}) {
  const auto near = [&of](float v, const std::optional<float>& want) {
    return !want || std::fabs(v - *want) <= of.tol;
  };
  std::vector<Op> out;
  for (const Op& op : ops)
    if (op.kind == OpKind::Arc && (of.whole_circles || !op.full) &&
        (of.colour < 0 || op.colour == of.colour) && near(op.p[0], of.x) && near(op.p[1], of.y) &&
        near(op.p[2], of.r))
      out.push_back(op);
  return out;
}
// The arcs about (x, y) of radius r in colour c, within tol of the centre and the radius.
inline std::vector<Op> arcs(const std::vector<Op>& ops, float x, float y, float r, int c,
                            float tol = 0.01f) {
  return arcs(ops, {.colour = c, .x = x, .y = y, .r = r, .tol = tol});
}

// The turn that an arc covers, clockwise from its start to its end (1: a whole circle).
inline double sweep(const Op& arc) {
  bool whole = false;
  return platform::arc_sweep(arc.p[3], arc.p[4], whole);
}

// The polylines in colour c through exactly these points (x, y, x, y, ...), within tol.
inline int polylines(const std::vector<Op>& ops, int c, const std::vector<float>& xy,
                     float tol = 0.01f) {
  int n = 0;
  for (const Op& op : ops) {
    if (op.kind != OpKind::Polyline || op.colour != c || op.p.size() != xy.size()) continue;
    bool same = true;
    for (size_t i = 0; i < xy.size(); ++i) same = same && std::fabs(op.p[i] - xy[i]) <= tol;
    n += same;
  }
  return n;
}

// The palette number of the pixel at (x, y), or -1.
inline int colour_at(float x, float y) {
  const int value = harness::pixel_at(x, y);
  for (int n = 0; n < 16; ++n)
    if (platform::palette_value(n) == value) return n;
  return -1;
}
// The same at d units from (x, y) at a° counter-clockwise from +x.
inline int colour_at(float x, float y, float d, float a) {
  const float t = a * 3.14159265f / 180;
  return colour_at(x + d * std::cos(t), y - d * std::sin(t));
}

}  // namespace screen_shapes
