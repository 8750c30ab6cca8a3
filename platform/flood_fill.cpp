// The flood fill: what a fill paints, worked out from the ops before it at the scale of the
// surface, and the canvas's fills, each worked out once in the surface's own memory, kept by the
// fill's serial while the list holds the fill, and painted inside a rectangle.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/palette.h"
#include "platform/render_internal.h"

namespace platform {

namespace {

// Flood fill: the region that holds the start point and is bounded by pixels of the border
// colour. The border is worked out from the ops themselves (a mask of where border-coloured
// drawing is visible, with its anti-aliased coverage), so the soft edge of a smoothed line
// neither lets the paint through nor leaves an unpainted fringe: fringe pixels get the border
// colour blended over the fill colour. `before` are the `count` ops before the fill. The
// mask is kept in `scratch`, `size` bytes that the fill may overwrite (a surface of w x h in
// RGB24 is large enough); the region's pixels are marked in it as they are found.
FloodPaint work_out_flood(unsigned char* scratch, size_t size, int w, int h, const View& view,
                          const Op& op, const Op* before, size_t count) {
  FloodPaint paint;
  const int ms = cairo_format_stride_for_width(CAIRO_FORMAT_A8, w);
  const size_t mask_bytes = (static_cast<size_t>(ms) * h + 7) / 8 * 8;
  if (mask_bytes > size) return paint;
  std::memset(scratch, 0, mask_bytes);
  cairo_surface_t* mask = cairo_image_surface_create_for_data(scratch, CAIRO_FORMAT_A8, w, h, ms);
  cairo_t* cr = logical_context(mask, view);
  Source mark = [&](cairo_t* c, int palette) {
    if (palette_value(palette) == op.border_value) {
      cairo_set_operator(c, CAIRO_OPERATOR_OVER);
      cairo_set_source_rgba(c, 0, 0, 0, 1);
    } else {
      cairo_set_operator(c, CAIRO_OPERATOR_DEST_OUT);
      cairo_set_source_rgba(c, 0, 0, 0, 1);
    }
  };
  // Where nothing in the border colour was drawn yet, an op in other colours takes nothing
  // away: it is not drawn (a panel under the figure takes milliseconds at 3840 x 2160).
  PixelRect marked;  // around every op drawn in the border colour so far
  for (size_t i = 0; i < count; ++i) {
    const Op& b = before[i];
    if (b.kind == OpKind::Flood) continue;
    const PixelRect r = {
        static_cast<int>(std::clamp(std::floor(view.ox + b.bx0 * view.scale), -1e9, 1e9)) - 2,
        static_cast<int>(std::clamp(std::floor(view.oy + b.by0 * view.scale), -1e9, 1e9)) - 2,
        static_cast<int>(std::clamp(std::ceil(view.ox + b.bx1 * view.scale), -1e9, 1e9)) + 2,
        static_cast<int>(std::clamp(std::ceil(view.oy + b.by1 * view.scale), -1e9, 1e9)) + 2};
    if (palette_value(b.colour) == op.border_value || palette_value(b.fill) == op.border_value) {
      marked = marked.empty() ? r : unite(marked, r);
    } else if (intersect(r, marked).empty()) {
      continue;
    }
    cairo_save(cr);
    draw_shape(cr, b, mark);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(mask);

  unsigned char* m = scratch;
  auto alpha = [&](int x, int y) { return m[static_cast<size_t>(y) * ms + x]; };
  // The visible area in pixels: the fill never runs into the letterbox.
  const int x0 = std::max(0, static_cast<int>(std::ceil(view.ox)));
  const int y0 = std::max(0, static_cast<int>(std::ceil(view.oy)));
  const int x1 = std::min(w, static_cast<int>(std::floor(view.ox + kLogicalW * view.scale)));
  const int y1 = std::min(h, static_cast<int>(std::floor(view.oy + kLogicalH * view.scale)));
  // The start pixel; a start far outside the area stays outside (-1) rather than overflow.
  auto pixel = [](double v) { return static_cast<int>(std::clamp(std::floor(v), -1.0, 1e9)); };
  const int sx = pixel(view.ox + op.p[0] * view.scale);
  const int sy = pixel(view.oy + op.p[1] * view.scale);
  if (sx < x0 || sx >= x1 || sy < y0 || sy >= y1 || alpha(sx, sy) != 0) {
    cairo_surface_destroy(mask);
    return paint;
  }

  // The region, a row run at a time, in `spans`. Its pixels are marked in the mask as covered
  // whole (the soft edge below reads the mask only outside the region).
  PixelRect box{sx, sy, sx + 1, sy + 1};
  struct Span {
    int y, l, r;
  };
  std::vector<Span> spans;
  auto open = [&](int x, int y) { return alpha(x, y) == 0; };
  std::vector<std::pair<int, int>> seeds{{sx, sy}};
  while (!seeds.empty()) {
    auto [x, y] = seeds.back();
    seeds.pop_back();
    if (!open(x, y)) continue;
    int l = x, r = x + 1;
    while (l > x0 && open(l - 1, y)) --l;
    while (r < x1 && open(r, y)) ++r;
    std::memset(m + static_cast<size_t>(y) * ms + l, 255, static_cast<size_t>(r - l));
    spans.push_back({y, l, r});
    box = unite(box, {l, y, r, y + 1});
    for (int ny : {y - 1, y + 1}) {
      if (ny < y0 || ny >= y1) continue;
      // A seed at the start of each open run of the row.
      for (int i = l; i < r; ++i) {
        if (!open(i, ny)) continue;
        seeds.push_back({i, ny});
        while (i + 1 < r && open(i + 1, ny)) ++i;
      }
    }
  }
  std::sort(spans.begin(), spans.end(),
            [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.l < b.l; });
  auto row_of = [&](int y) {
    return std::lower_bound(spans.begin(), spans.end(), y,
                            [](const Span& s, int v) { return s.y < v; });
  };

  // The colour of a pixel whose border coverage is a / 255: the border over the fill.
  Rgb f = value_rgb(op.fill_value), br = value_rgb(op.border_value);
  uint32_t colour_at[256];
  for (int a = 0; a < 256; ++a) {
    const double cov = a / 255.0;
    auto ch = [&](double p, double q) {
      return static_cast<uint32_t>(std::lround(255 * (p * (1 - cov) + q * cov)));
    };
    colour_at[a] = 0xFF000000u | ch(f.r, br.r) << 16 | ch(f.g, br.g) << 8 | ch(f.b, br.b);
  }
  // The region in the fill colour, and the soft edge of the border around it: the pixels next
  // to the region (one of its pixels among the 3 x 3 around them) that the border covers in
  // part. Row by row, only near the region's runs.
  auto emit = [&](int y, int a, int b, uint32_t c) {
    auto& runs = paint.runs;
    if (!runs.empty() && runs.back().y == y && runs.back().x1 == a && runs.back().colour == c) {
      runs.back().x1 = b;
    } else {
      runs.push_back({y, a, b, c});
    }
    paint.box = paint.box.empty() ? PixelRect{a, y, b, y + 1} : unite(paint.box, {a, y, b, y + 1});
  };
  std::vector<std::pair<int, int>> near;
  for (int y = std::max(y0, box.y0 - 1); y < std::min(y1, box.y1 + 1); ++y) {
    near.clear();
    for (int v = y - 1; v <= y + 1; ++v)
      for (auto s = row_of(v); s != spans.end() && s->y == v; ++s)
        near.push_back({std::max(x0, s->l - 1), std::min(x1, s->r + 1)});
    std::sort(near.begin(), near.end());
    auto k = row_of(y);  // the region's next run on this row
    int done = x0;       // the pixels before it are handled
    for (auto [a, b] : near) {
      for (int x = std::max(a, done); x < b;) {
        while (k != spans.end() && k->y == y && k->r <= x) ++k;
        if (k != spans.end() && k->y == y && k->l <= x) {
          const int e = std::min(k->r, b);
          emit(y, x, e, colour_at[0]);
          x = e;
          continue;
        }
        const int e = k != spans.end() && k->y == y ? std::min(b, k->l) : b;
        for (; x < e; ++x) {
          const unsigned char c = alpha(x, y);
          if (c != 0 && c != 255) emit(y, x, x + 1, colour_at[c]);
        }
      }
      done = std::max(done, b);
    }
  }
  cairo_surface_destroy(mask);
  return paint;
}

}  // namespace

// The paint of the fill at `index`, inside `clip` only.
void Canvas::paint_flood(const DisplayList& list, size_t index, const PixelRect& clip) {
  const FloodPaint& paint = flood_paint(list, index);
  const PixelRect box = intersect(paint.box, clip);
  if (box.empty()) return;
  cairo_surface_flush(target_);
  unsigned char* data = cairo_image_surface_get_data(target_);
  const int stride = cairo_image_surface_get_stride(target_);
  auto run = std::lower_bound(paint.runs.begin(), paint.runs.end(), box.y0,
                              [](const FloodPaint::Run& r, int y) { return r.y < y; });
  for (; run != paint.runs.end() && run->y < box.y1; ++run) {
    const int a = std::max(run->x0, box.x0), b = std::min(run->x1, box.x1);
    auto row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(run->y) * stride);
    for (int x = a; x < b; ++x) row[x] = run->colour;
  }
  cairo_surface_mark_dirty_rectangle(target_, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  changed(box);
}

const FloodPaint& Canvas::flood_paint(const DisplayList& list, size_t index) {
  return floods_.at(list.ops()[index].serial);
}

// A fill is worked out in the surface's own memory: no second buffer of the screen's size is
// needed, and the list is drawn anew afterwards.
bool Canvas::work_out_floods(const DisplayList& list) {
  const auto& ops = list.ops();
  bool any = false;
  for (size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind != OpKind::Flood || floods_.count(ops[i].serial)) continue;
    if (!any) cairo_surface_flush(target_);
    any = true;
    const size_t size = static_cast<size_t>(cairo_image_surface_get_stride(target_)) * h_;
    floods_.emplace(ops[i].serial, work_out_flood(cairo_image_surface_get_data(target_), size, w_,
                                                  h_, view_, ops[i], ops.data(), i));
    ++floods_worked_out_;
  }
  if (any) cairo_surface_mark_dirty(target_);
  return any;
}

void Canvas::forget_floods_not_in(const DisplayList& list) {
  for (auto it = floods_.begin(); it != floods_.end();) {
    bool kept = false;
    for (const Op& op : list.ops())
      kept = kept || (op.kind == OpKind::Flood && op.serial == it->first);
    it = kept ? std::next(it) : floods_.erase(it);
  }
}

}  // namespace platform
