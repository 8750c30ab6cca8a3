// Drawing the display list with cairo, onto any image surface at any scale.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/display_list.h"

namespace platform {

// Where the logical 1440 x 900 area lands on a surface of w x h pixels: scaled to fit, centred,
// letterboxed in the background colour.
struct View {
  double scale = 1, ox = 0, oy = 0;
  static View fit(int w, int h);
};

// The physical face behind a font name the programs ask for.
struct FaceChoice {
  std::string family;  // fontconfig family
  bool script_l;       // the letter l is drawn as the script l
  // Where the glyphs sit in the cell of height s: the baseline this many sizes below the
  // cell's top (0: the face's own ascent), and their width against the size.
  double baseline = 0;
  double x_scale = 1;
};
FaceChoice face_for_name(const std::string& name);
// The cairo face for a family, weight and slant; looked up once and cached. A face that
// fontconfig does not have is reported once on standard error and replaced by its fallback.
cairo_font_face_t* font_face(const std::string& family, bool bold, bool italic);

// Paints the background and every op of the list onto `target` (an image surface).
void render_list(cairo_surface_t* target, const View& view, const DisplayList& list);
// Draws one op on top of what `target` shows; `list` holds the ops before it (a flood fill
// reads their borders).
void render_op(cairo_surface_t* target, const View& view, const Op& op, const DisplayList& list);
// Draws the list again inside the logical box (x0, y0)-(x1, y1) only: what a window shows
// there is then exactly what a full redraw would show (an opaque box leaves no soft edge of
// what it covered).
void render_region(cairo_surface_t* target, const View& view, const DisplayList& list, float x0,
                   float y0, float x1, float y1);
// Paints the whole surface in the background colour.
void paint_background(cairo_surface_t* target);

// Writes the list drawn at w x h pixels as PNG, under a temporary name renamed to `path` once
// whole; false on failure, with the reason in `error`, and what stood at `path` left as it was.
bool write_png(const std::string& path, const DisplayList& list, int w = 1440, int h = 900,
               std::string* error = nullptr);

}  // namespace platform
