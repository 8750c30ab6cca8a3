// What the files that draw the display list share (fonts.cpp, render.cpp, canvas.cpp,
// canvas_footprints.cpp, flood_fill.cpp): the lookup of a face, the drawing of one op with cairo
// and a little arithmetic of pixel rectangles. Only those files include it; the rest of the
// system sees fonts.h, canvas.h and render.h.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/display_list.h"

namespace platform {

// ---- fonts.cpp ----------------------------------------------------------------------------

// A face loaded, and how its glyphs are laid out.
struct FaceEntry {
  cairo_font_face_t* face = nullptr;
  double baseline = 0.88;  // baseline below the cell top, in ems
  bool cells = true;       // lay glyphs out in s/2-per-byte cells
  bool shear = false;      // synthesise the slant
};

// The face for a family, weight and slant, loaded once.
const FaceEntry& lookup_face(const std::string& family, bool bold, bool italic);
// Every context that draws text starts with these options (grey antialiasing, no hinting): set
// once, they stay through each op's save and restore.
void set_text_options(cairo_t* cr);

// ---- render.cpp ---------------------------------------------------------------------------

// What sets the paint of a palette colour: the colour itself on the screen, or the flood fill's
// mark of whether it is the border colour.
using Source = std::function<void(cairo_t*, int palette)>;

// Draws one op (a flood fill draws nothing: the canvas paints it), each colour through `source`.
void draw_shape(cairo_t* cr, const Op& op, const Source& source);
// A context on `target` in logical units, clipped to the logical area.
cairo_t* logical_context(cairo_surface_t* target, const View& view);
// The paint of a palette colour as the screen shows it.
void paint_source(cairo_t* cr, int palette);

// ---- canvas.cpp ---------------------------------------------------------------------------

// A filled box's outline as a box of its own (it is drawn the same); any other op as it is.
Op outline_of(const Op& op);
// Whether an op draws in the background colour alone (an erase).
bool paints_background(const Op& op);
// A box in the background colour over the whole visible area (the clear of a screen): where it
// stands, the screen is the background alone.
bool clears_the_screen(const Op& op);

// ---- pixel rectangles ---------------------------------------------------------------------

inline PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

inline PixelRect unite(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace platform
