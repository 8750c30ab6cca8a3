// Drawing one op of the display list with cairo: its shape, or its text in the face that its
// font name stands for, laid out in the cells of the fixed-pitch face. And the one-off drawing
// of a whole list, onto a surface or into a PNG file.
#include "platform/render.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "platform/output.h"
#include "platform/palette.h"
#include "platform/render_internal.h"
#include "platform/utf8.h"

namespace platform {

namespace {

// op.p holds the top left corner of the text. A face without cells gets the whole string in one
// call and cairo's own spacing; one with cells gets each character placed separately.
void draw_text(cairo_t* cr, const Op& op, const Source& source) {
  FaceChoice fc = face_for_name(op.font);
  const FaceEntry& fe = lookup_face(fc.family, op.bold, op.italic);
  cairo_set_font_face(cr, fe.face);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, op.size, op.size);
  // Slants an upright face. In cairo y grows downwards, so the minus sign leans the glyphs to the
  // right: at size 20 a point 20 above the baseline moves 4 to the right.
  if (fe.shear) m.xy = -0.2 * op.size;
  cairo_set_font_matrix(cr, &m);
  source(cr, op.colour);

  std::string text = op.text;
  if (fc.script_l) {
    std::string t;
    // Going byte by byte is sound in UTF-8, where the byte of l never occurs inside a longer
    // character. The text grows, as the script l takes three bytes.
    for (char c : text) t += c == 'l' ? std::string("\u2113") : std::string(1, c);
    text = t;
  }
  const double base = (fc.baseline > 0 ? fc.baseline : fe.baseline) * op.size;
  if (!fe.cells) {
    cairo_save(cr);
    cairo_translate(cr, op.p[0], op.p[1]);
    // Scaling after the translation leaves the corner where it is but stretches the baseline
    // offset: a base of 16 with op.v 2 puts the baseline 32 below the top.
    cairo_scale(cr, op.h * fc.x_scale, op.v);
    cairo_move_to(cr, 0, base);
    // Invalid UTF-8 would put the context into an error state, and cairo would then ignore the
    // drawing that follows.
    cairo_show_text(cr, utf8::sanitized(text).c_str());
    cairo_restore(cr);
    return;
  }
  double px = op.p[0];
  for (size_t i = 0; i < text.size();) {
    utf8::Char c = utf8::decode(text, i);
    std::string ch = utf8::bytes_of(text, i, c);
    i += c.len;
    // Blanks are not drawn but still move px on below.
    if (ch != " " && ch != "\u3000") {
      cairo_save(cr);
      cairo_translate(cr, px, op.p[1]);
      cairo_scale(cr, op.h, op.v);
      cairo_move_to(cr, 0, base);
      cairo_show_text(cr, ch.c_str());
      cairo_restore(cr);
    }
    // The step comes from the character's byte count in code page 932, not from the glyph's own
    // width, which keeps the columns aligned: at size 16 and op.h 1, one byte moves 8 and two
    // bytes 16.
    px += utf8::cp932_bytes(c.cp) * op.size / 2 * op.h;
  }
}

// Needs at least one point, as x and y in turn.
void trace_path(cairo_t* cr, const std::vector<float>& p, bool close) {
  cairo_move_to(cr, p[0], p[1]);
  for (size_t i = 2; i + 1 < p.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
  size_t n = p.size();
  // Closing gives the meeting point a round join. The ends must be exactly equal, and n >= 4 keeps
  // a single point from matching itself.
  if (close && n >= 4 && p[0] == p[n - 2] && p[1] == p[n - 1]) cairo_close_path(cr);
}

void fill_and_stroke(cairo_t* cr, const Op& op, const Source& source) {
  source(cr, op.fill);
  // The path is kept for the outline, which goes on top and covers the edge of the fill.
  cairo_fill_preserve(cr);
  source(cr, op.colour);
  cairo_stroke(cr);
}

}  // namespace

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
      // The corners may come in either order: (30, 40) and (10, 20) give a box at (10, 20), 20
      // wide and high.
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
      // With radius 1 and pen 4 the outline covers everything from the centre out to 3, so no fill
      // colour would show.
      if (whole && p[2] <= op.pen / 2) {
        // A dot smaller than its outline: the outline covers a disc of radius r + pen/2.
        cairo_arc(cr, p[0], p[1], p[2] + op.pen / 2, 0, 2 * M_PI);
        source(cr, op.colour);
        cairo_fill(cr);
        break;
      }
      // Angles are stored in turns, clockwise on the screen from the right: 0.25 points straight
      // down.
      double a0 = 2 * M_PI * p[3];
      double a1 = a0 + 2 * M_PI * (whole ? 1.0 : arc_sweep(p[3], p[4], whole));
      // Starting at the centre makes cairo_arc draw the first radius, and closing the path draws
      // the second. A whole disc must have neither.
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
    // No path can stand for a flood fill, since its area depends on what is already drawn.
    case OpKind::Flood: break;
  }
}

cairo_t* logical_context(cairo_surface_t* target, const View& view) {
  cairo_t* cr = cairo_create(target);
  set_text_options(cr);
  // Translating first keeps ox and oy in target units: with ox 30 and scale 2, logical x 10 lands
  // at 50. The clip then keeps drawing out of the margins. The caller destroys the context.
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

// ---- one-off drawing ----------------------------------------------------------------------

void paint_background(cairo_surface_t* target) {
  Canvas(target).paint_background();
  // The Canvas is gone by now; flushing completes pending drawing before others read the surface.
  cairo_surface_flush(target);
}

void render_list(cairo_surface_t* target, const View& view, const DisplayList& list) {
  Canvas(target, view).draw_list(list);
}

bool write_png(const std::string& path, const DisplayList& list, int w, int h, std::string* error) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  render_list(s, View::fit(w, h), list);
  OutputFile out;
  // Cairo passes &out back as to. An error status makes it stop encoding at the first failed
  // write.
  cairo_write_func_t put = [](void* to, const unsigned char* data, unsigned n) {
    bool ok = static_cast<OutputFile*>(to)->write({reinterpret_cast<const char*>(data), n});
    return ok ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
  };
  // close renames the finished file over path, so it runs only after the whole image is encoded.
  // On an earlier failure the destructor of out removes the temporary file and an old image at
  // path survives.
  bool ok = out.open(path, OutputFile::kReplace) &&
            cairo_surface_write_to_png_stream(s, put, &out) == CAIRO_STATUS_SUCCESS && out.close();
  if (!ok && error) *error = out.error().empty() ? "the image could not be encoded" : out.error();
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace platform
