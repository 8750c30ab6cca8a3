#include "platform/render.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/op_match.h"
#include "platform/output.h"
#include "platform/palette.h"
#include "platform/utf8.h"

namespace platform {

View View::fit(int w, int h) {
  View v;
  v.scale = std::min(w / static_cast<double>(kLogicalW), h / static_cast<double>(kLogicalH));
  v.ox = (w - kLogicalW * v.scale) / 2;
  v.oy = (h - kLogicalH * v.scale) / 2;
  return v;
}

// ---- fonts --------------------------------------------------------------------------------

FaceChoice face_for_name(const std::string& name) {
  // The single italic letters a, x, c: set on the baseline of the Gothic text beside them
  // and narrow enough for the cell they advance over.
  if (name == "Times New Roman") return {"Liberation Serif", false, 1.12, 0.62};
  // The script l: a tall letter that fills the cell from its top to the Gothic baseline.
  if (name == "MT Extra") return {"Liberation Serif", true, 0.76, 1};
  // "ｺﾞｼｯｸ", "ゴシック" and anything else: the fixed-pitch Gothic face.
  return {"IPAGothic", false};
}

namespace {

struct FaceEntry {
  cairo_font_face_t* face = nullptr;
  double baseline = 0.88;  // baseline below the cell top, in ems
  bool cells = true;       // lay glyphs out in s/2-per-byte cells
  bool shear = false;      // synthesise the slant
};

std::string family_of(FcPattern* p) {
  FcChar8* fam = nullptr;
  std::string all;
  for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &fam) == FcResultMatch; ++i) {
    all += reinterpret_cast<const char*>(fam);
    all += ',';
  }
  return all;
}

// The faces, each loaded once. The window loads the start-up face on a thread of its own
// while the program starts, so the cache is used under a lock.
const FaceEntry& lookup_face(const std::string& family, bool bold, bool italic) {
  static std::mutex faces;
  std::lock_guard<std::mutex> lock(faces);
  static std::map<std::tuple<std::string, bool, bool>, FaceEntry> cache;
  auto key = std::make_tuple(family, bold, italic);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;

  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* match = FcFontMatch(nullptr, pat, &res);
  FcPatternDestroy(pat);

  FaceEntry e;
  if (match) {
    std::string got = family_of(match);
    if (got.find(family + ",") == std::string::npos) {
      static std::map<std::string, bool> warned;
      if (!warned[family]) {
        std::fprintf(stderr, "font %s is not installed (got %s); run scripts/setup\n",
                     family.c_str(), got.c_str());
        warned[family] = true;
      }
    }
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    e.face = cairo_ft_font_face_create_for_pattern(match);
    unsigned synth = 0;
    if (bold && weight < FC_WEIGHT_DEMIBOLD) synth |= CAIRO_FT_SYNTHESIZE_BOLD;
    cairo_ft_font_face_set_synthesize(e.face, synth);
    if (!synth) cairo_ft_font_face_unset_synthesize(e.face, CAIRO_FT_SYNTHESIZE_BOLD);
    e.shear = italic && slant == FC_SLANT_ROMAN;
    FcPatternDestroy(match);
  } else {
    e.face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                        bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  e.cells = family == "IPAGothic";
  // The baseline that puts the glyph box (ascent + descent) into the cell of height s.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  cairo_set_font_face(cr, e.face);
  cairo_set_font_size(cr, 100);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  if (fe.ascent + fe.descent > 0) e.baseline = fe.ascent / (fe.ascent + fe.descent);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return cache.emplace(key, e).first->second;
}

using Source = std::function<void(cairo_t*, int palette)>;

// Every context that draws text starts with these options (grey antialiasing, no hinting): set
// once, they stay through each op's save and restore.
void set_text_options(cairo_t* cr) {
  static cairo_font_options_t* const options = [] {
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    return fo;
  }();
  cairo_set_font_options(cr, options);
}

void draw_text(cairo_t* cr, const Op& op, const Source& source) {
  FaceChoice fc = face_for_name(op.font);
  const FaceEntry& fe = lookup_face(fc.family, op.bold, op.italic);
  cairo_set_font_face(cr, fe.face);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, op.size, op.size);
  if (fe.shear) m.xy = -0.2 * op.size;
  cairo_set_font_matrix(cr, &m);
  source(cr, op.colour);

  std::string text = op.text;
  if (fc.script_l) {
    std::string t;
    for (char c : text) t += c == 'l' ? std::string("\u2113") : std::string(1, c);
    text = t;
  }
  const double base = (fc.baseline > 0 ? fc.baseline : fe.baseline) * op.size;
  if (!fe.cells) {
    cairo_save(cr);
    cairo_translate(cr, op.p[0], op.p[1]);
    cairo_scale(cr, op.h * fc.x_scale, op.v);
    cairo_move_to(cr, 0, base);
    cairo_show_text(cr, utf8::sanitized(text).c_str());
    cairo_restore(cr);
    return;
  }
  double px = op.p[0];
  for (size_t i = 0; i < text.size();) {
    utf8::Char c = utf8::decode(text, i);
    std::string ch = utf8::bytes_of(text, i, c);
    i += c.len;
    if (ch != " " && ch != "\u3000") {
      cairo_save(cr);
      cairo_translate(cr, px, op.p[1]);
      cairo_scale(cr, op.h, op.v);
      cairo_move_to(cr, 0, base);
      cairo_show_text(cr, ch.c_str());
      cairo_restore(cr);
    }
    px += utf8::cp932_bytes(c.cp) * op.size / 2 * op.h;
  }
}

void trace_path(cairo_t* cr, const std::vector<float>& p, bool close) {
  cairo_move_to(cr, p[0], p[1]);
  for (size_t i = 2; i + 1 < p.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
  size_t n = p.size();
  if (close && n >= 4 && p[0] == p[n - 2] && p[1] == p[n - 1]) cairo_close_path(cr);
}

void fill_and_stroke(cairo_t* cr, const Op& op, const Source& source) {
  source(cr, op.fill);
  cairo_fill_preserve(cr);
  source(cr, op.colour);
  cairo_stroke(cr);
}

void draw_shape(cairo_t* cr, const Op& op, const Source& source) {
  cairo_new_path(cr);
  cairo_set_line_width(cr, op.pen);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const auto& p = op.p;
  switch (op.kind) {
    case OpKind::Line:
      cairo_move_to(cr, p[0], p[1]);
      cairo_line_to(cr, p[2], p[3]);
      source(cr, op.colour);
      cairo_stroke(cr);
      break;
    case OpKind::Box:
    case OpKind::FilledBox:
      cairo_rectangle(cr, std::min(p[0], p[2]), std::min(p[1], p[3]), std::fabs(p[2] - p[0]),
                      std::fabs(p[3] - p[1]));
      if (op.kind == OpKind::FilledBox) {
        fill_and_stroke(cr, op, source);
      } else {
        source(cr, op.colour);
        cairo_stroke(cr);
      }
      break;
    case OpKind::Arc:
    case OpKind::Sector: {
      bool whole = op.full;
      if (whole && p[2] <= op.pen / 2) {
        // A dot smaller than its outline: the outline covers a disc of radius r + pen/2.
        cairo_arc(cr, p[0], p[1], p[2] + op.pen / 2, 0, 2 * M_PI);
        source(cr, op.colour);
        cairo_fill(cr);
        break;
      }
      double a0 = 2 * M_PI * p[3];
      double a1 = a0 + 2 * M_PI * (whole ? 1.0 : arc_sweep(p[3], p[4], whole));
      if (op.kind == OpKind::Sector && !whole) cairo_move_to(cr, p[0], p[1]);
      cairo_arc(cr, p[0], p[1], p[2], a0, a1);
      if (op.kind == OpKind::Sector) {
        cairo_close_path(cr);
        fill_and_stroke(cr, op, source);
      } else {
        source(cr, op.colour);
        cairo_stroke(cr);
      }
      break;
    }
    case OpKind::Polyline:
      trace_path(cr, p, true);
      source(cr, op.colour);
      cairo_stroke(cr);
      break;
    case OpKind::Polygon:
      trace_path(cr, p, true);
      fill_and_stroke(cr, op, source);
      break;
    case OpKind::Text: draw_text(cr, op, source); break;
    case OpKind::Flood: break;
  }
}

// A context on `target` in logical units, clipped to the logical area.
cairo_t* logical_context(cairo_surface_t* target, const View& view) {
  cairo_t* cr = cairo_create(target);
  set_text_options(cr);
  cairo_translate(cr, view.ox, view.oy);
  cairo_scale(cr, view.scale, view.scale);
  cairo_rectangle(cr, 0, 0, kLogicalW, kLogicalH);
  cairo_clip(cr);
  return cr;
}

void paint_source(cairo_t* cr, int palette) {
  Rgb c = palette_rgb(palette);
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// A filled box's outline as a box of its own (it is drawn the same); any other op as it is.
Op outline_of(const Op& op) {
  if (op.kind != OpKind::FilledBox) return op;
  Op box = op;
  box.kind = OpKind::Box;
  return box;
}

// A box in the background colour over the whole visible area (the clear of a screen): where it
// stands, the screen is the background alone.
bool clears_the_screen(const Op& op) {
  return op.kind == OpKind::FilledBox && op.colour == 15 && op.fill == 15 &&
         std::min(op.p[0], op.p[2]) <= 0 && std::min(op.p[1], op.p[3]) <= 0 &&
         std::max(op.p[0], op.p[2]) >= kLogicalW && std::max(op.p[1], op.p[3]) >= kLogicalH;
}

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

cairo_font_face_t* font_face(const std::string& family, bool bold, bool italic) {
  return lookup_face(family, bold, italic).face;
}

// ---- the canvas ---------------------------------------------------------------------------

namespace {

// The parts of `a` outside `b`, appended to `out`: up to four rectangles.
void subtract(const PixelRect& a, const PixelRect& b, std::vector<PixelRect>& out) {
  const PixelRect in = intersect(a, b);
  if (in.empty()) {
    out.push_back(a);
    return;
  }
  const PixelRect parts[] = {{a.x0, a.y0, a.x1, in.y0},
                             {a.x0, in.y1, a.x1, a.y1},
                             {a.x0, in.y0, in.x0, in.y1},
                             {in.x1, in.y0, a.x1, in.y1}};
  for (const PixelRect& p : parts)
    if (!p.empty()) out.push_back(p);
}

// The parts of `r` outside every rectangle of `set`.
std::vector<PixelRect> minus(const PixelRect& r, const std::vector<PixelRect>& set) {
  std::vector<PixelRect> parts{r}, next;
  for (const PixelRect& s : set) {
    next.clear();
    for (const PixelRect& p : parts) subtract(p, s, next);
    parts.swap(next);
  }
  return parts;
}

// `r` united with the rectangles of `set` near it, which leave `set`: a few rectangles are
// cheaper to handle than many, and a little more area costs almost nothing.
PixelRect merge_near(PixelRect r, std::vector<PixelRect>& set) {
  constexpr long kSlack = 64 * 64;
  for (size_t i = 0; i < set.size();) {
    const PixelRect u = unite(set[i], r);
    if (u.area() <= set[i].area() + r.area() + kSlack) {
      r = u;
      set.erase(set.begin() + static_cast<long>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  return r;
}

// The pixels of `r` that the rectangles of `set` (which do not overlap) hold.
long area_in(const PixelRect& r, const std::vector<PixelRect>& set) {
  long n = 0;
  for (const PixelRect& s : set) n += intersect(r, s).area();
  return n;
}

}  // namespace

Canvas::Canvas(cairo_surface_t* target)
    : Canvas(target, View::fit(cairo_image_surface_get_width(target),
                               cairo_image_surface_get_height(target))) {}

Canvas::Canvas(cairo_surface_t* target, const View& view)
    : target_(target),
      w_(cairo_image_surface_get_width(target)),
      h_(cairo_image_surface_get_height(target)),
      view_(view),
      cr_(logical_context(target, view)) {
  area_ = intersect({static_cast<int>(std::floor(view.ox)), static_cast<int>(std::floor(view.oy)),
                     static_cast<int>(std::ceil(view.ox + kLogicalW * view.scale)),
                     static_cast<int>(std::ceil(view.oy + kLogicalH * view.scale))},
                    {0, 0, w_, h_});
  inner_ = intersect({static_cast<int>(std::ceil(view.ox)), static_cast<int>(std::ceil(view.oy)),
                      static_cast<int>(std::floor(view.ox + kLogicalW * view.scale)),
                      static_cast<int>(std::floor(view.oy + kLogicalH * view.scale))},
                     {0, 0, w_, h_});
}

Canvas::~Canvas() { cairo_destroy(cr_); }

void Canvas::fill_background() {
  cairo_save(cr_);
  cairo_reset_clip(cr_);
  paint_source(cr_, 15);
  cairo_paint(cr_);
  cairo_restore(cr_);
  changes_ = {{0, 0, w_, h_}};
}

void Canvas::paint_background() {
  fill_background();
  floods_.clear();
  shown_.clear();
}

void Canvas::draw_op(const Op& op) {
  cairo_save(cr_);
  draw_shape(cr_, op, paint_source);
  cairo_restore(cr_);
}

void Canvas::draw_list(const DisplayList& list) {
  list_ = &list;
  shown_ = list.ops();
  if (!shown_.empty()) shown_serial_ = shown_.back().serial;
  forget_floods_not_in(list);
  work_out_floods(list);
  const auto& ops = list.ops();
  size_t from = 0;
  for (size_t i = 0; i < ops.size(); ++i)
    if (clears_the_screen(ops[i])) from = i + 1;
  // The background, and the fill of each box, only where no later large box paints its own
  // fill alone: at 3840 x 2160 a fill of the whole screen takes milliseconds.
  const std::vector<Cover> covers = large_covers(ops, from);
  paint_inside(uncovered({0, 0, w_, h_}, covers, from), 15, nullptr);
  changes_ = {{0, 0, w_, h_}};
  for (size_t i = from; i < ops.size(); ++i) {
    if (ops[i].kind == OpKind::Flood) {
      paint_flood(list, i, {0, 0, w_, h_});
    } else {
      draw_over_covers(ops[i], i, ink_rect(ops[i]), covers);
    }
  }
  cairo_surface_flush(target_);
}

// A filled box that a later large box covers in part: its fill outside the cover (a box's fill
// comes out the same clipped), then its outline as a box of its own. Any other op whole.
void Canvas::draw_over_covers(const Op& op, size_t index, const PixelRect& ink,
                              const std::vector<Cover>& covers) {
  if (op.kind != OpKind::FilledBox ||
      std::none_of(covers.begin(), covers.end(), [&](const Cover& c) {
        return c.index > index && !intersect(c.inside, ink).empty();
      })) {
    draw_op(op);
    return;
  }
  paint_inside(uncovered(ink, covers, index + 1), op.fill, &op);
  draw_op(outline_of(op));
}

std::vector<Canvas::Cover> Canvas::large_covers(const std::vector<Op>& ops, size_t from) const {
  std::vector<Cover> covers;
  for (size_t i = from; i < ops.size(); ++i) {
    if (ops[i].kind != OpKind::FilledBox) continue;
    const PixelRect in = inside_of(ops[i]);
    if (in.area() * 64 >= area_.area()) covers.push_back({i, in});
  }
  return covers;
}

// The parts of `r` that no cover from the op at `from` on paints.
std::vector<PixelRect> Canvas::uncovered(const PixelRect& r, const std::vector<Cover>& covers,
                                         size_t from) {
  std::vector<PixelRect> parts{r}, next;
  if (r.empty()) parts.clear();
  for (const Cover& c : covers) {
    if (c.index < from) continue;
    next.clear();
    for (const PixelRect& p : parts) subtract(p, c.inside, next);
    parts.swap(next);
  }
  return parts;
}

// Paints the rectangles (which do not overlap) in a colour, or with `box` its fill there.
void Canvas::paint_inside(const std::vector<PixelRect>& rects, int colour, const Op* box) {
  if (rects.empty()) return;
  cairo_save(cr_);
  cairo_reset_clip(cr_);
  cairo_identity_matrix(cr_);
  for (const PixelRect& r : rects) cairo_rectangle(cr_, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
  cairo_clip(cr_);
  paint_source(cr_, colour);
  if (box) {
    cairo_translate(cr_, view_.ox, view_.oy);
    cairo_scale(cr_, view_.scale, view_.scale);
    cairo_rectangle(cr_, 0, 0, kLogicalW, kLogicalH);
    cairo_clip(cr_);
    const auto& p = box->p;
    cairo_rectangle(cr_, std::min(p[0], p[2]), std::min(p[1], p[3]), std::fabs(p[2] - p[0]),
                    std::fabs(p[3] - p[1]));
    cairo_fill(cr_);
  } else {
    cairo_paint(cr_);
  }
  cairo_restore(cr_);
}

void Canvas::draw_added(const DisplayList& list) {
  if (list_ && list_ != &list) update(*list_);
  list_ = &list;
}

// `r` kept with the regions to draw again: united with those near it (a little more area costs
// almost nothing), the rest apart from them, so that no pixel is drawn twice.
void Canvas::add_region(std::vector<PixelRect>& regions, PixelRect r) {
  if (r.empty()) return;
  const std::vector<PixelRect> parts = minus(merge_near(r, regions), regions);
  regions.insert(regions.end(), parts.begin(), parts.end());
}

// Brings the surface up to the list. The ops added since it last showed the list are set beside
// those that the list has dropped since: an op added that draws what a dropped one drew, in the
// same order among the ops it meets, changes no pixel (a lesson step erases the figure's half of
// the screen and draws it again, almost all of it where it stood). The other ops added are drawn
// whole, in their turn; the list is drawn again only where the surface cannot stay as it is
// (under an op dropped with no match; where two ops that meet now come in the other order), in
// one pass in the list's order, so that each op is drawn at most once, whatever the number of
// erases in the frame.
void Canvas::update(const DisplayList& list) {
  forget_floods_not_in(list);
  if (work_out_floods(list)) return draw_list(list);
  const auto& ops = list.ops();
  // The ops added since: their serials come after the last one shown.
  const size_t added = static_cast<size_t>(
      std::partition_point(ops.begin(), ops.end(),
                           [&](const Op& op) { return op.serial <= shown_serial_; }) -
      ops.begin());
  if (added == ops.size() && shown_.size() == ops.size()) return;  // nothing new
  if (!ops.empty()) shown_serial_ = ops.back().serial;
  // The ops shown that the list has dropped since; both lists are in the order of the serials.
  std::vector<bool> gone(shown_.size());
  std::vector<const Op*> dropped;
  for (size_t i = 0, j = 0; i < shown_.size(); ++i) {
    if (j < added && ops[j].serial == shown_[i].serial) {
      ++j;
    } else {
      gone[i] = true;
      dropped.push_back(&shown_[i]);
    }
  }
  std::vector<const Op*> fresh;
  for (size_t i = added; i < ops.size(); ++i) fresh.push_back(&ops[i]);
  constexpr size_t kMaxLeftOver = 256;
  const std::vector<std::pair<size_t, size_t>> pairs =
      dropped.empty() ? std::vector<std::pair<size_t, size_t>>{}
                      : match_ops(dropped, fresh, kMaxLeftOver);

  // The ops to draw whole: those added with no match.
  std::vector<bool> whole(ops.size());
  std::fill(whole.begin() + static_cast<long>(added), whole.end(), true);
  std::vector<bool> matched(dropped.size());
  for (auto [i, j] : pairs) matched[i] = true, whole[added + j] = false;
  std::vector<PixelRect> rects;
  for (size_t i = 0; i < dropped.size(); ++i)
    if (!matched[i])
      for (const PixelRect& r : cover(*dropped[i], ink_rect(*dropped[i]))) add_region(rects, r);
  // Where two ops meet whose order has changed: op `i` and the ops from `from` to `to` that
  // may come after it now (with `after`, around their inks from each on).
  std::vector<PixelRect> inks(ops.size()), after(ops.size() + 1);
  for (size_t k = ops.size(); k-- > 0;) {
    inks[k] = ink_rect(ops[k]);
    after[k] = after[k + 1].empty() ? inks[k] : unite(after[k + 1], inks[k]);
  }
  auto meet = [&](size_t i, size_t from, size_t to, auto counts) {
    if (intersect(inks[i], after[from]).empty()) return;
    std::vector<PixelRect> near;  // cover(op i), once needed
    for (size_t k = from; k < to; ++k) {
      if (!counts(k) || intersect(inks[i], inks[k]).empty()) continue;
      if (near.empty()) near = cover(ops[i], inks[i]);
      for (const PixelRect& r : near) add_region(rects, intersect(r, inks[k]));
    }
  };
  for (auto [i, j] : pairs) {
    // The ops kept that the surface shows over the dropped op come under its match now.
    const uint64_t serial = dropped[i]->serial;
    const size_t k = static_cast<size_t>(
        std::partition_point(ops.begin(), ops.begin() + static_cast<long>(added),
                             [&](const Op& op) { return op.serial < serial; }) -
        ops.begin());
    meet(added + j, k, added, [](size_t) { return true; });
  }
  for (size_t i = added; i < ops.size(); ++i) {
    // An op drawn whole goes over the ops with a match after it, which are drawn in the
    // regions only.
    if (whole[i]) meet(i, i + 1, ops.size(), [&](size_t k) { return !whole[k]; });
  }
  // The surface is to show the list: the ops dropped go, the ops added come.
  take_out(shown_, gone);
  shown_.insert(shown_.end(), ops.begin() + static_cast<long>(added), ops.end());
  redraw(list, std::move(rects), whole);
}

// Draws the ops marked `whole` whole, in their turn, and the list again inside the regions
// (apart from each other): outside them and those ops, the surface shows the list already.
void Canvas::redraw(const DisplayList& list, std::vector<PixelRect> rects,
                    const std::vector<bool>& whole) {
  const auto& ops = list.ops();
  const size_t first_whole =
      static_cast<size_t>(std::find(whole.begin(), whole.end(), true) - whole.begin());
  if (rects.empty()) {
    const std::vector<Cover> covers = large_covers(ops, first_whole);
    for (size_t i = first_whole; i < ops.size(); ++i) {
      if (!whole[i]) continue;
      const PixelRect ink = ink_rect(ops[i]);
      draw_over_covers(ops[i], i, ink, covers);
      for (const PixelRect& r : cover(ops[i], ink)) changed(r);
    }
    cairo_surface_flush(target_);
    return;
  }
  std::vector<PixelRect> ink(ops.size());
  for (size_t i = 0; i < ops.size(); ++i)
    if (ops[i].kind != OpKind::Flood) ink[i] = ink_rect(ops[i]);
  const std::vector<Cover> covers = large_covers(ops, 0);
  // The other ops are drawn inside the regions only. They are drawn whole, never clipped: cairo
  // lays a shape out differently where a clip cuts it (all but the fill of a box), and a redraw
  // must match the full drawing pixel for pixel. An op that reaches out of the regions is drawn
  // whole, and what it drew outside put back; only a large filled shape (too many pixels to
  // keep aside) draws the regions out to hold it. In each region, drawing starts from the last
  // filled box or disc that covers it whole before any op drawn whole there: inside that is
  // its fill colour alone, whatever came before it.
  const long kept_aside = static_cast<long>(w_) * h_ / 32;  // pixels: a little memory
  std::vector<size_t> covering;                             // the ops that can cover a region whole
  for (size_t i = 0; i < ops.size(); ++i)
    if (ops[i].kind == OpKind::FilledBox || (ops[i].kind == OpKind::Sector && ops[i].full))
      covering.push_back(i);
  std::vector<long> reach(ops.size(), -1);  // pixels that an op can touch, when counted
  auto pixels = [&](size_t i) {
    if (reach[i] < 0) {
      reach[i] = 0;
      for (const RowRun& r : footprint(outline_of(ops[i]), ink[i])) reach[i] += r.x1 - r.x0;
    }
    return reach[i];
  };
  PixelRect all;              // around every region
  std::vector<size_t> first;  // of each region: the first op drawn there
  // The regions where op i is drawn: where it comes after the cover and reaches in.
  std::vector<PixelRect> in;
  auto regions_of = [&](size_t i) {
    in.clear();
    if (ops[i].kind != OpKind::Flood && intersect(ink[i], all).empty()) return;
    for (size_t k = 0; k < rects.size(); ++k)
      if (i >= first[k] && (ops[i].kind == OpKind::Flood || touches(ops[i], ink[i], rects[k])))
        in.push_back(rects[k]);
  };
  for (;;) {
    all = rects[0];
    long area = 0;
    for (const PixelRect& r : rects) {
      all = unite(all, r);
      area += r.area();
    }
    if (area * 2 > area_.area()) return draw_list(list);
    first.assign(rects.size(), 0);
    for (size_t k = 0; k < rects.size(); ++k) {
      size_t limit = first_whole;  // the first op drawn whole that reaches in
      while (limit < ops.size() && !(whole[limit] && touches(ops[limit], ink[limit], rects[k])))
        ++limit;
      for (size_t c = covering.size(); c-- > 0;)
        if (covering[c] < limit && fills_whole(ops[covering[c]], rects[k])) {
          first[k] = covering[c] + 1;
          break;
        }
    }
    bool grown = false;
    for (size_t i = 0; i < ops.size() && !grown; ++i) {
      if (whole[i] || ops[i].kind == OpKind::Flood) continue;
      regions_of(i);
      if (in.empty() || area_in(ink[i], rects) == ink[i].area() || pixels(i) <= kept_aside)
        continue;
      const std::vector<PixelRect> parts = minus(ink[i], rects);
      rects.insert(rects.end(), parts.begin(), parts.end());
      grown = true;
    }
    if (!grown) break;
  }

  for (size_t k = 0; k < rects.size(); ++k)
    paint_inside(uncovered(rects[k], covers, first[k]), first[k] ? ops[first[k] - 1].fill : 15,
                 nullptr);
  const size_t start = std::min(first_whole, *std::min_element(first.begin(), first.end()));
  for (size_t i = start; i < ops.size(); ++i) {
    if (whole[i]) {
      // Where an op drawn whole reaches into a region that a later cover paints whole, that
      // cover is drawn over it in its turn.
      draw_over_covers(ops[i], i, ink[i], covers);
      for (const PixelRect& r : cover(ops[i], ink[i])) changed(r);
      continue;
    }
    regions_of(i);
    if (ops[i].kind == OpKind::Flood) {
      for (const PixelRect& r : in) paint_flood(list, i, r);
      continue;
    }
    if (in.empty()) continue;
    if (std::any_of(in.begin(), in.end(),
                    [&](const PixelRect& r) { return intersect(ink[i], r) == ink[i]; })) {
      draw_over_covers(ops[i], i, ink[i], covers);
      continue;
    }
    if (ops[i].kind == OpKind::FilledBox) {
      // The fill inside the regions (a box's fill comes out the same clipped), then the
      // outline as a box of its own.
      std::vector<PixelRect> fill;
      for (const PixelRect& r : in)
        for (const PixelRect& p : uncovered(r, covers, i + 1)) fill.push_back(p);
      paint_inside(fill, ops[i].fill, &ops[i]);
    }
    const Op outline = outline_of(ops[i]);
    draw_keeping_outside(outline, footprint(outline, ink[i]), in);
  }
  cairo_surface_flush(target_);
  for (const PixelRect& r : rects) changed(r);
}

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

PixelRect Canvas::device_rect(float x0, float y0, float x1, float y1, int margin) const {
  return intersect(
      {static_cast<int>(std::max(-1e9, std::floor(view_.ox + x0 * view_.scale))) - margin,
       static_cast<int>(std::max(-1e9, std::floor(view_.oy + y0 * view_.scale))) - margin,
       static_cast<int>(std::min(1e9, std::ceil(view_.ox + x1 * view_.scale))) + margin,
       static_cast<int>(std::min(1e9, std::ceil(view_.oy + y1 * view_.scale))) + margin},
      area_);
}

// Changes close to each other are shown as one rectangle (see merge_near).
void Canvas::changed(PixelRect r) {
  if (r.empty()) return;
  r = merge_near(r, changes_);
  changes_.push_back(r);
  // Past a few dozen, the two whose union adds the fewest pixels become one.
  constexpr size_t kMaxRects = 32;
  while (changes_.size() > kMaxRects) {
    size_t a = 0, b = 1;
    long least = -1;
    for (size_t i = 0; i < changes_.size(); ++i)
      for (size_t j = i + 1; j < changes_.size(); ++j) {
        const long more =
            unite(changes_[i], changes_[j]).area() - changes_[i].area() - changes_[j].area();
        if (least < 0 || more < least) least = more, a = i, b = j;
      }
    changes_[a] = unite(changes_[a], changes_[b]);
    changes_.erase(changes_.begin() + static_cast<long>(b));
  }
}

std::vector<PixelRect> Canvas::take_changes() {
  if (list_) update(*list_);
  return std::exchange(changes_, {});
}

// ---- one-off drawing ----------------------------------------------------------------------

void paint_background(cairo_surface_t* target) {
  Canvas(target).paint_background();
  cairo_surface_flush(target);
}

void render_list(cairo_surface_t* target, const View& view, const DisplayList& list) {
  Canvas(target, view).draw_list(list);
}

bool write_png(const std::string& path, const DisplayList& list, int w, int h, std::string* error) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  render_list(s, View::fit(w, h), list);
  OutputFile out;
  cairo_write_func_t put = [](void* to, const unsigned char* data, unsigned n) {
    bool ok = static_cast<OutputFile*>(to)->write({reinterpret_cast<const char*>(data), n});
    return ok ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
  };
  bool ok = out.open(path, OutputFile::kReplace) &&
            cairo_surface_write_to_png_stream(s, put, &out) == CAIRO_STATUS_SUCCESS && out.close();
  if (!ok && error) *error = out.error().empty() ? "the image could not be encoded" : out.error();
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace platform
