#include "platform/render.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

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

const FaceEntry& lookup_face(const std::string& family, bool bold, bool italic) {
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

void draw_text(cairo_t* cr, const Op& op, const Source& source) {
  FaceChoice fc = face_for_name(op.font);
  const FaceEntry& fe = lookup_face(fc.family, op.bold, op.italic);
  cairo_set_font_face(cr, fe.face);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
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
        cairo_new_path(cr);
        cairo_arc(cr, p[0], p[1], p[2] + op.pen / 2, 0, 2 * M_PI);
        source(cr, op.colour);
        cairo_fill(cr);
        break;
      }
      double a0 = 2 * M_PI * p[3];
      double a1 = a0 + 2 * M_PI * (whole ? 1.0 : arc_sweep(p[3], p[4], whole));
      cairo_new_path(cr);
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
    case OpKind::Text:
      draw_text(cr, op, source);
      break;
    case OpKind::Flood:
      break;
  }
}

cairo_t* logical_context(cairo_surface_t* target, const View& view) {
  cairo_t* cr = cairo_create(target);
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

// Flood fill: the region that holds the start point and is bounded by pixels of the border
// colour. The border is worked out from the ops themselves (a mask of where border-coloured
// drawing is visible, with its anti-aliased coverage), so the soft edge of a smoothed line
// neither lets the paint through nor leaves an unpainted fringe: fringe pixels get the border
// colour blended over the fill colour.
void flood_fill(cairo_surface_t* target, const View& view, const Op& op,
                const std::vector<Op>& before) {
  const int w = cairo_image_surface_get_width(target);
  const int h = cairo_image_surface_get_height(target);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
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
  for (const Op& o : before) {
    if (o.kind == OpKind::Flood) continue;
    cairo_save(cr);
    draw_shape(cr, o, mark);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(mask);
  cairo_surface_flush(target);

  const unsigned char* m = cairo_image_surface_get_data(mask);
  const int ms = cairo_image_surface_get_stride(mask);
  unsigned char* t = cairo_image_surface_get_data(target);
  const int ts = cairo_image_surface_get_stride(target);
  // The visible area in pixels: the fill never runs into the letterbox.
  const int x0 = std::max(0, static_cast<int>(std::ceil(view.ox)));
  const int y0 = std::max(0, static_cast<int>(std::ceil(view.oy)));
  const int x1 = std::min(w, static_cast<int>(std::floor(view.ox + kLogicalW * view.scale)));
  const int y1 = std::min(h, static_cast<int>(std::floor(view.oy + kLogicalH * view.scale)));
  // The start pixel; a start far outside the area stays outside (-1) rather than overflow.
  auto pixel = [](double v) { return static_cast<int>(std::clamp(std::floor(v), -1.0, 1e9)); };
  const int sx = pixel(view.ox + op.p[0] * view.scale);
  const int sy = pixel(view.oy + op.p[1] * view.scale);
  auto alpha = [&](int x, int y) { return m[y * ms + x]; };
  if (sx >= x0 && sx < x1 && sy >= y0 && sy < y1 && alpha(sx, sy) == 0) {
    std::vector<unsigned char> in(static_cast<size_t>(w) * h, 0);
    std::vector<std::pair<int, int>> stack{{sx, sy}};
    in[static_cast<size_t>(sy) * w + sx] = 1;
    while (!stack.empty()) {
      auto [x, y] = stack.back();
      stack.pop_back();
      const int nx[4] = {x + 1, x - 1, x, x};
      const int ny[4] = {y, y, y + 1, y - 1};
      for (int k = 0; k < 4; ++k) {
        int a = nx[k], b = ny[k];
        if (a < x0 || a >= x1 || b < y0 || b >= y1) continue;
        size_t idx = static_cast<size_t>(b) * w + a;
        if (in[idx] || alpha(a, b) != 0) continue;
        in[idx] = 1;
        stack.push_back({a, b});
      }
    }
    Rgb f = value_rgb(op.fill_value), br = value_rgb(op.border_value);
    auto put = [&](int x, int y, double cov) {
      auto px = reinterpret_cast<uint32_t*>(t + y * ts) + x;
      auto ch = [&](double a, double b) { return static_cast<uint32_t>(std::lround(255 * (a * (1 - cov) + b * cov))); };
      *px = 0xFF000000u | ch(f.r, br.r) << 16 | ch(f.g, br.g) << 8 | ch(f.b, br.b);
    };
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        size_t idx = static_cast<size_t>(y) * w + x;
        if (in[idx]) {
          put(x, y, 0);
          continue;
        }
        unsigned char a = alpha(x, y);
        if (a == 0 || a == 255) continue;
        bool touches = false;
        for (int dy = -1; dy <= 1 && !touches; ++dy)
          for (int dx = -1; dx <= 1 && !touches; ++dx) {
            int u = x + dx, v = y + dy;
            if (u >= x0 && u < x1 && v >= y0 && v < y1 && in[static_cast<size_t>(v) * w + u]) touches = true;
          }
        if (touches) put(x, y, a / 255.0);
      }
    }
    cairo_surface_mark_dirty(target);
  }
  cairo_surface_destroy(mask);
}

}  // namespace

cairo_font_face_t* font_face(const std::string& family, bool bold, bool italic) {
  return lookup_face(family, bold, italic).face;
}

void paint_background(cairo_surface_t* target) {
  cairo_t* cr = cairo_create(target);
  paint_source(cr, 15);
  cairo_paint(cr);
  cairo_destroy(cr);
}

void render_op(cairo_surface_t* target, const View& view, const Op& op, const DisplayList& list) {
  if (op.kind == OpKind::Flood) {
    std::vector<Op> before;
    for (const Op& o : list.ops()) {
      if (&o == &op) break;
      before.push_back(o);
    }
    flood_fill(target, view, op, before);
    return;
  }
  cairo_t* cr = logical_context(target, view);
  draw_shape(cr, op, paint_source);
  cairo_destroy(cr);
}

void render_list(cairo_surface_t* target, const View& view, const DisplayList& list) {
  paint_background(target);
  cairo_t* cr = logical_context(target, view);
  const auto& ops = list.ops();
  for (size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind == OpKind::Flood) {
      cairo_surface_flush(target);
      flood_fill(target, view, ops[i], std::vector<Op>(ops.begin(), ops.begin() + static_cast<long>(i)));
      continue;
    }
    cairo_save(cr);
    draw_shape(cr, ops[i], paint_source);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(target);
}

void render_region(cairo_surface_t* target, const View& view, const DisplayList& list, float x0,
                   float y0, float x1, float y1) {
  // Whole device pixels around the box, so no pixel is left half painted.
  double px0 = std::floor(view.ox + x0 * view.scale) - 1, py0 = std::floor(view.oy + y0 * view.scale) - 1;
  double px1 = std::ceil(view.ox + x1 * view.scale) + 1, py1 = std::ceil(view.oy + y1 * view.scale) + 1;
  cairo_t* bg = cairo_create(target);
  cairo_rectangle(bg, px0, py0, px1 - px0, py1 - py0);
  cairo_clip(bg);
  paint_source(bg, 15);
  cairo_paint(bg);
  cairo_destroy(bg);
  const float lx0 = static_cast<float>((px0 - view.ox) / view.scale), ly0 = static_cast<float>((py0 - view.oy) / view.scale);
  const float lx1 = static_cast<float>((px1 - view.ox) / view.scale), ly1 = static_cast<float>((py1 - view.oy) / view.scale);
  const auto& ops = list.ops();
  for (size_t i = 0; i < ops.size(); ++i) {
    const Op& op = ops[i];
    if (op.kind == OpKind::Flood) {
      // A fill reaches anywhere: it is drawn again whole, from the ops before it.
      cairo_surface_flush(target);
      flood_fill(target, view, op, std::vector<Op>(ops.begin(), ops.begin() + static_cast<long>(i)));
      continue;
    }
    if (op.bx1 < lx0 || op.by1 < ly0 || op.bx0 > lx1 || op.by0 > ly1) continue;
    cairo_t* cr = logical_context(target, view);
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, px0, py0, px1 - px0, py1 - py0);
    cairo_clip(cr);
    cairo_translate(cr, view.ox, view.oy);
    cairo_scale(cr, view.scale, view.scale);
    cairo_rectangle(cr, 0, 0, kLogicalW, kLogicalH);
    cairo_clip(cr);
    draw_shape(cr, op, paint_source);
    cairo_destroy(cr);
  }
  cairo_surface_flush(target);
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
