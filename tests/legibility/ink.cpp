/*
 * Rasterises ops through cairo into bitmaps of flags, one per pixel, 1 for ink. fill_part and
 * stroke_part split an op into op lists that ink_of can draw alone over a region at kScale, and
 * core_of thins such a bitmap. A flood depends on what was drawn before it, so flood_paint redraws
 * the screen's ops instead, at one pixel a unit; its bitmap therefore has other dimensions than
 * those of ink_of.
 */
#include "tests/legibility/ink.h"

#include <cairo.h>

#include <cmath>

#include "platform/render.h"

namespace legibility::ink {

using platform::kLogicalH;
using platform::kLogicalW;

// The ops drawn alone in black on white in `r`; a pixel is ink where they cover half of it.
Bits ink_of(const std::vector<Op>& ops, const Region& r) {
  Bits b(r.w(), r.h());
  platform::DisplayList list;
  bool any = false;
  for (Op op : ops) {
    // Both colours go to black, so that the threshold below measures coverage and not how light
    // the op's own colour is.
    op.colour = op.fill = 0;
    platform::compute_bounds(op);
    // The call to add stands first so that it runs for every op, even once `any` is true.
    any = list.add(op) || any;
  }
  if (!any || r.empty()) return b;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, b.w, b.h);
  // Moves the region's corner to pixel 0,0: a unit x lands at (x - r.x0) * kScale.
  const platform::View view{static_cast<double>(kScale), -r.x0 * static_cast<double>(kScale),
                            -r.y0 * static_cast<double>(kScale)};
  platform::render_list(s, view, list);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < b.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    // Black on white gives greys, so the low byte (blue) alone tells the coverage: 127 is ink, 128
    // is not.
    for (int x = 0; x < b.w; ++x) b.v[static_cast<size_t>(y) * b.w + x] = (row[x] & 0xFF) < 128;
  }
  cairo_surface_destroy(s);
  return b;
}

Bits core_of(const Bits& ink) {
  // Eroded kErode times by the cross of a pixel and its four neighbours: the pixels that the
  // round pen of radius kErode, centred on them, keeps wholly inside the ink.
  Bits c = ink;
  if (c.v.empty()) return c;
  for (int pass = 0; pass < kErode; ++pass) {
    Bits next(c.w, c.h);
    // The outermost rows and columns are skipped and stay 0, which keeps the neighbour reads in
    // bounds; ink touching the region's edge is eroded there too.
    for (int y = 1; y + 1 < c.h; ++y) {
      const uint8_t* row = c.v.data() + static_cast<size_t>(y) * c.w;
      uint8_t* out = next.v.data() + static_cast<size_t>(y) * c.w;
      for (int x = 1; x + 1 < c.w; ++x)
        out[x] = row[x] & row[x - 1] & row[x + 1] & row[x - c.w] & row[x + c.w];
    }
    c = std::move(next);
  }
  return c;
}

// p[2] is the radius: with a pen of 4, a full disc of radius 2 is a dot and one of radius 3 is
// not.
bool is_dot(const Op& op) { return op.kind == OpKind::Sector && op.full && op.p[2] <= op.pen / 2; }
bool has_fill(const Op& op) {
  return op.kind == OpKind::FilledBox || op.kind == OpKind::Polygon || op.kind == OpKind::Sector;
}

bool one_colour(const Op& op) { return has_fill(op) && (op.colour == op.fill || is_dot(op)); }

std::vector<Op> fill_part(const Op& op) {
  Op f = op;
  // A dot keeps its pen, since stroke_part gives no outline for it and the pen's ink would
  // otherwise be lost.
  if (!is_dot(op)) f.pen = 0;
  return {f};
}
std::vector<Op> stroke_part(const Op& op) {
  Op s = op;
  switch (op.kind) {
    case OpKind::FilledBox: s.kind = OpKind::Box; return {s};
    case OpKind::Polygon: s.kind = OpKind::Polyline; return {s};
    case OpKind::Sector: {
      if (is_dot(op)) return {};
      s.kind = OpKind::Arc;
      if (op.full) return {s};
      bool whole = false;
      // Angles are stored as fractions of a turn: p[3] = 0.25 gives pi/2, a radius ending at x =
      // p[0], y = p[1] + p[2].
      const double a0 = 2 * M_PI * op.p[3];
      const double a1 = a0 + 2 * M_PI * platform::arc_sweep(op.p[3], op.p[4], whole);
      std::vector<Op> out{s};
      for (double a : {a0, a1}) {
        Op radius = op;
        radius.kind = OpKind::Line;
        radius.p = {op.p[0], op.p[1], static_cast<float>(op.p[0] + op.p[2] * std::cos(a)),
                    static_cast<float>(op.p[1] + op.p[2] * std::sin(a))};
        out.push_back(radius);
      }
      return out;
    }
    case OpKind::Flood: return {};
    default: return {op};
  }
}

bool overlaps(const Op& a, const Op& b) {
  // Strict comparisons: boxes spanning 0 to 10 and 10 to 20 in x only touch, and do not overlap.
  return a.bx0 < b.bx1 && b.bx0 < a.bx1 && a.by0 < b.by1 && b.by0 < a.by1;
}

Bits flood_paint(const std::vector<Op>& ops, size_t index) {
  constexpr int w = static_cast<int>(kLogicalW), h = static_cast<int>(kLogicalH);
  auto draw = [&](size_t n) {
    platform::DisplayList list;
    for (size_t i = 0; i < n; ++i) list.add(ops[i]);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    platform::render_list(s, platform::View{}, list);
    cairo_surface_flush(s);
    return s;
  };
  // `index` must be below ops.size(). Ops after the flood are left out of both drawings, so they
  // cannot hide what it painted.
  cairo_surface_t* before = draw(index);
  cairo_surface_t* after = draw(index + 1);
  Bits b(w, h);
  const int stride = cairo_image_surface_get_stride(before);
  const unsigned char* p0 = cairo_image_surface_get_data(before);
  const unsigned char* p1 = cairo_image_surface_get_data(after);
  for (int y = 0; y < h; ++y) {
    const auto* r0 = reinterpret_cast<const uint32_t*>(p0 + static_cast<size_t>(y) * stride);
    const auto* r1 = reinterpret_cast<const uint32_t*>(p1 + static_cast<size_t>(y) * stride);
    // The top byte of an RGB24 pixel is unused, so it is masked off before comparing.
    for (int x = 0; x < w; ++x)
      b.v[static_cast<size_t>(y) * w + x] = (r0[x] & 0xFFFFFF) != (r1[x] & 0xFFFFFF);
  }
  cairo_surface_destroy(before);
  cairo_surface_destroy(after);
  return b;
}

}  // namespace legibility::ink
