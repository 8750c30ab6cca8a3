// Where the pixels lie that an op can touch on the canvas's surface: the rectangle of its ink,
// the runs near its stroke row by row (its footprint) and the bands of rows along a long stroke,
// whether it touches a rectangle, and where a filled box or disc paints its fill colour alone.
// And the drawing of an op with what it drew outside some rectangles put back.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/render_internal.h"

namespace platform {

// Whether an op whose pixels lie in `ink` can touch a pixel of `r`: a line or the outline of a
// circle or box only near its stroke, a disc only inside its edge.
bool Canvas::touches(const Op& op, const PixelRect& ink, const PixelRect& r) const {
  if (intersect(ink, r).empty()) return false;
  const double s = view_.scale, m = op.pen / 2 * s + 2;  // half the pen, and the antialiasing
  const double hx = (r.x1 - r.x0) / 2.0, hy = (r.y1 - r.y0) / 2.0;
  const double rx = r.x0 + hx, ry = r.y0 + hy;  // the middle of `r`
  auto device = [&](float x, float y) { return std::pair{view_.ox + x * s, view_.oy + y * s}; };
  const auto& p = op.p;
  switch (op.kind) {
    case OpKind::Line: {
      auto [ax, ay] = device(p[0], p[1]);
      auto [bx, by] = device(p[2], p[3]);
      const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
      const double t =
          len2 > 0 ? std::clamp(((rx - ax) * dx + (ry - ay) * dy) / len2, 0.0, 1.0) : 0;
      return std::hypot(ax + t * dx - rx, ay + t * dy - ry) <= std::hypot(hx, hy) + m;
    }
    case OpKind::Arc:
    case OpKind::Sector: {
      auto [cx, cy] = device(p[0], p[1]);
      const double radius = p[2] * s;
      const double near = std::hypot(std::max(std::fabs(cx - rx) - hx, 0.0),
                                     std::max(std::fabs(cy - ry) - hy, 0.0));
      const double far = std::hypot(std::fabs(cx - rx) + hx, std::fabs(cy - ry) + hy);
      if (near > radius + m) return false;
      return op.kind == OpKind::Sector || far >= radius - m;
    }
    case OpKind::Box: {
      auto [x0, y0] = device(std::min(p[0], p[2]), std::min(p[1], p[3]));
      auto [x1, y1] = device(std::max(p[0], p[2]), std::max(p[1], p[3]));
      return !(x0 + m <= r.x0 && y0 + m <= r.y0 && r.x1 <= x1 - m && r.y1 <= y1 - m);
    }
    default: return true;
  }
}

// Draws `op` whole, then puts back what it drew outside the rectangles `inside` (which do not
// overlap): `runs` hold every pixel that it can touch.
void Canvas::draw_keeping_outside(const Op& op, const std::vector<RowRun>& runs,
                                  const std::vector<PixelRect>& inside) {
  cairo_surface_flush(target_);
  unsigned char* data = cairo_image_surface_get_data(target_);
  const int stride = cairo_image_surface_get_stride(target_);
  auto row = [&](int y) {
    return reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
  };
  // The parts of the runs outside `inside`. The runs come row by row: the rectangles are taken
  // from the top down, those that the rows have passed left behind.
  std::vector<PixelRect> from_top = inside, on_row;
  std::sort(from_top.begin(), from_top.end(),
            [](const PixelRect& a, const PixelRect& b) { return a.y0 < b.y0; });
  size_t next = 0;
  std::vector<RowRun> back;
  std::vector<std::pair<int, int>> cut;  // the spans of `inside` on a run's row
  for (const RowRun& r : runs) {
    for (; next < from_top.size() && from_top[next].y0 <= r.y; ++next)
      on_row.push_back(from_top[next]);
    std::erase_if(on_row, [&](const PixelRect& c) { return c.y1 <= r.y; });
    cut.clear();
    for (const PixelRect& c : on_row)
      if (r.x1 > c.x0 && r.x0 < c.x1) cut.push_back({c.x0, c.x1});
    std::sort(cut.begin(), cut.end());
    int x = r.x0;
    for (auto [a, b] : cut) {
      if (a > x) back.push_back({r.y, x, std::min(a, r.x1)});
      x = std::max(x, b);
    }
    if (x < r.x1) back.push_back({r.y, x, r.x1});
  }
  std::vector<uint32_t> kept;
  for (const RowRun& r : back) kept.insert(kept.end(), row(r.y) + r.x0, row(r.y) + r.x1);
  draw_op(op);
  cairo_surface_flush(target_);
  auto from = kept.begin();
  for (const RowRun& r : back) {
    std::copy(from, from + (r.x1 - r.x0), row(r.y) + r.x0);
    from += r.x1 - r.x0;
  }
  cairo_surface_mark_dirty(target_);
}

// The pixels that an op can touch, row by row, inside `ink`: near the stroke of a line, of a
// circle's outline or of a box's, within the disc of a sector; all of `ink` for anything else.
// With `rows` above 1, each run stands for a band of that many rows from its own.
std::vector<Canvas::RowRun> Canvas::footprint(const Op& op, const PixelRect& ink, int rows) const {
  std::vector<RowRun> runs;
  auto add = [&](int y, double x0, double x1) {
    const int a = std::max(ink.x0, static_cast<int>(std::floor(x0))),
              b = std::min(ink.x1, static_cast<int>(std::ceil(x1)));
    if (a >= b) return;
    if (!runs.empty() && runs.back().y == y && runs.back().x1 >= a) {
      runs.back().x1 = std::max(runs.back().x1, b);
    } else {
      runs.push_back({y, a, b});
    }
  };
  const double s = view_.scale, w = op.pen / 2 * s + 2;  // half the pen, and the antialiasing
  const auto& p = op.p;
  for (int y = ink.y0; y < ink.y1; y += rows) {
    const int end = y + rows;  // just past the band of rows from y
    switch (op.kind) {
      case OpKind::Line: {
        // The part of the line within w of the row, widened by w.
        const double ax = view_.ox + p[0] * s, ay = view_.oy + p[1] * s;
        const double dx = (p[2] - p[0]) * s, dy = (p[3] - p[1]) * s;
        double t0 = 0, t1 = 1;
        if (dy != 0) {
          t0 = (y - w - ay) / dy;
          t1 = (end + w - ay) / dy;
          if (t0 > t1) std::swap(t0, t1);
          t0 = std::max(t0, 0.0);
          t1 = std::min(t1, 1.0);
        } else if (ay < y - w || ay > end + w) {
          t0 = 1, t1 = 0;
        }
        if (t0 <= t1)
          add(y, ax + std::min(t0 * dx, t1 * dx) - w, ax + std::max(t0 * dx, t1 * dx) + w);
        break;
      }
      case OpKind::Arc:
      case OpKind::Sector: {
        // The disc within w of the circle, or for an arc the ring, whatever part of it the op
        // takes.
        const double cx = view_.ox + p[0] * s, cy = view_.oy + p[1] * s, radius = p[2] * s;
        const double near = cy < y ? y - cy : cy > end ? cy - end : 0;
        const double far = std::max(std::fabs(y - cy), std::fabs(end - cy));
        const double out = radius + w, in = op.kind == OpKind::Arc ? radius - w : 0;
        if (near > out) break;
        const double xo = std::sqrt(out * out - near * near) + 1;
        const double xi = in > far ? std::sqrt(in * in - far * far) - 1 : 0;
        add(y, cx - xo, cx - xi);
        add(y, cx + xi, cx + xo);
        break;
      }
      case OpKind::Box: {
        const double x0 = view_.ox + std::min(p[0], p[2]) * s,
                     x1 = view_.ox + std::max(p[0], p[2]) * s;
        const double y0 = view_.oy + std::min(p[1], p[3]) * s,
                     y1 = view_.oy + std::max(p[1], p[3]) * s;
        if (end + w >= y0 && y - w <= y0) {
          add(y, x0 - w, x1 + w);
        } else if (end + w >= y1 && y - w <= y1) {
          add(y, x0 - w, x1 + w);
        } else {
          add(y, x0 - w, x0 + w);
          add(y, x1 - w, x1 + w);
        }
        break;
      }
      default: add(y, ink.x0, ink.x1);
    }
  }
  return runs;
}

// Rectangles around the pixels that an op can touch: its ink, or for a long stroke (a line, an
// arc, a box's outline) bands of rows along it, far fewer pixels than the box around it.
std::vector<PixelRect> Canvas::cover(const Op& op, const PixelRect& ink) const {
  constexpr int kBand = 32;  // rows
  const bool stroke = op.kind == OpKind::Line || op.kind == OpKind::Arc || op.kind == OpKind::Box;
  if (!stroke || ink.area() <= 4 * kBand * kBand) return {ink};
  std::vector<PixelRect> rects;
  for (const RowRun& r : footprint(op, ink, kBand))
    rects.push_back({r.x0, r.y, r.x1, std::min(r.y + kBand, ink.y1)});
  return rects;
}

// The device pixels where a filled box paints its fill colour alone, clear of its outline and
// of the soft edge between them, and of the soft edge of the logical area (where that falls
// between pixels, the box covers a pixel there only in part); empty for any other op.
PixelRect Canvas::inside_of(const Op& op) const {
  if (op.kind != OpKind::FilledBox) return {};
  if (clears_the_screen(op)) return {0, 0, w_, h_};
  const float m = op.pen / 2;
  auto device = [](double v) { return std::clamp(v, -1e9, 1e9); };
  const double x0 = view_.ox + (std::min(op.p[0], op.p[2]) + m) * view_.scale;
  const double y0 = view_.oy + (std::min(op.p[1], op.p[3]) + m) * view_.scale;
  const double x1 = view_.ox + (std::max(op.p[0], op.p[2]) - m) * view_.scale;
  const double y1 = view_.oy + (std::max(op.p[1], op.p[3]) - m) * view_.scale;
  return intersect(
      {static_cast<int>(std::ceil(device(x0 + 1))), static_cast<int>(std::ceil(device(y0 + 1))),
       static_cast<int>(std::floor(device(x1 - 1))), static_cast<int>(std::floor(device(y1 - 1)))},
      inner_);
}

// Whether a filled box or disc paints every pixel of `r` in its fill colour alone (for a box,
// inside_of; for a disc, likewise inside its outline and the logical area).
bool Canvas::fills_whole(const Op& op, const PixelRect& r) const {
  if (op.kind == OpKind::FilledBox) return intersect(r, inside_of(op)) == r;
  if (intersect(r, inner_) != r) return false;
  const float m = op.pen / 2;
  if (op.kind == OpKind::Sector && op.full && op.p[2] > m) {
    const double cx = view_.ox + op.p[0] * view_.scale, cy = view_.oy + op.p[1] * view_.scale;
    const double inside = (op.p[2] - m) * view_.scale - 1.5;
    if (inside <= 0) return false;
    // The disc is convex: the rectangle is inside when its corners are.
    for (double x : {r.x0, r.x1})
      for (double y : {r.y0, r.y1})
        if (std::hypot(x - cx, y - cy) > inside) return false;
    return true;
  }
  return false;
}

// The device pixels that an op can touch: its bounds, and for an arc or sector that is not
// whole, the box of its sweep (and of its centre, for a sector) and half the pen round it. Two
// pixels more take in the antialiasing.
PixelRect Canvas::ink_rect(const Op& op) const {
  const auto& p = op.p;
  const bool curve = op.kind == OpKind::Arc || op.kind == OpKind::Sector;
  if (!curve || op.full) return device_rect(op.bx0, op.by0, op.bx1, op.by1, 2);
  bool whole = false;
  const double a0 = 2 * M_PI * p[3], a1 = a0 + 2 * M_PI * arc_sweep(p[3], p[4], whole);
  double x0 = std::min(std::cos(a0), std::cos(a1)), x1 = std::max(std::cos(a0), std::cos(a1));
  double y0 = std::min(std::sin(a0), std::sin(a1)), y1 = std::max(std::sin(a0), std::sin(a1));
  // The axis directions that the sweep passes: there the circle reaches its extremes.
  for (int k = static_cast<int>(std::ceil(a0 / (M_PI / 2))); k * (M_PI / 2) <= a1; ++k) {
    const double c = std::cos(k * M_PI / 2), sn = std::sin(k * M_PI / 2);
    x0 = std::min(x0, c);
    x1 = std::max(x1, c);
    y0 = std::min(y0, sn);
    y1 = std::max(y1, sn);
  }
  if (op.kind == OpKind::Sector) {
    x0 = std::min(x0, 0.0);
    x1 = std::max(x1, 0.0);
    y0 = std::min(y0, 0.0);
    y1 = std::max(y1, 0.0);
  }
  const double r = p[2], m = op.pen / 2;
  return device_rect(static_cast<float>(p[0] + r * x0 - m), static_cast<float>(p[1] + r * y0 - m),
                     static_cast<float>(p[0] + r * x1 + m), static_cast<float>(p[1] + r * y1 + m),
                     2);
}

PixelRect Canvas::device_rect(float x0, float y0, float x1, float y1, int margin) const {
  return intersect(
      {static_cast<int>(std::max(-1e9, std::floor(view_.ox + x0 * view_.scale))) - margin,
       static_cast<int>(std::max(-1e9, std::floor(view_.oy + y0 * view_.scale))) - margin,
       static_cast<int>(std::min(1e9, std::ceil(view_.ox + x1 * view_.scale))) + margin,
       static_cast<int>(std::min(1e9, std::ceil(view_.oy + y1 * view_.scale))) + margin},
      area_);
}

}  // namespace platform
