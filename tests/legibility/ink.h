// The ink of ops, compared pixel by pixel: an op, or a part of it (the fill of a filled shape,
// its outline), drawn alone in black on white around a text at kScale pixels a unit.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/legibility/check.h"

namespace legibility::ink {

// Whole units of the area around a text, rasterised at kScale pixels a unit.
struct Region {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int w() const { return (x1 - x0) * kScale; }
  int h() const { return (y1 - y0) * kScale; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  Mark pixel(int x, int y) const {
    const float s = 1.0f / kScale;
    return {x0 + x * s, y0 + y * s, x0 + (x + 1) * s, y0 + (y + 1) * s};
  }
};

struct Bits {
  int w = 0, h = 0;
  std::vector<uint8_t> v;
  Bits() = default;
  Bits(int w_, int h_) : w(w_), h(h_), v(static_cast<size_t>(w_) * h_, 0) {}
  bool operator[](size_t i) const { return !v.empty() && v[i]; }
  size_t size() const { return static_cast<size_t>(w) * h; }
  int count() const {
    int n = 0;
    for (uint8_t b : v) n += b;
    return n;
  }
  void merge(const Bits& o) {
    if (o.v.empty()) return;
    if (v.empty()) v.assign(o.size(), 0);
    for (size_t i = 0; i < v.size(); ++i) v[i] |= o.v[i];
  }
};

// The ops drawn alone in black on white in `r`; a pixel is ink where they cover half of it.
Bits ink_of(const std::vector<Op>& ops, const Region& r);
// The ink eroded by kErode pixels (a round pen): what a stroke has to reach to run through it.
Bits core_of(const Bits& ink);
// What the flood fill `ops[index]` paints, a pixel a unit over the whole area: the screen drawn
// with it against the screen drawn without it.
Bits flood_paint(const std::vector<Op>& ops, size_t index);

// A whole disc no larger than its outline (a dot).
bool is_dot(const Op& op);
bool has_fill(const Op& op);
// A filled shape outlined in its own fill colour (or a dot): its outline is its fill's edge.
bool one_colour(const Op& op);
// The part of a filled shape that its fill paints, and the lines that its outline draws (for a
// line, an arc, a box or a polyline, the op itself).
std::vector<Op> fill_part(const Op& op);
std::vector<Op> stroke_part(const Op& op);
// Whether the boxes of two ops overlap (more than along an edge).
bool overlaps(const Op& a, const Op& b);

}  // namespace legibility::ink
