// Drawing the whole display list at once with cairo, onto any image surface at any scale, or
// into a PNG file. The canvas (canvas.h) keeps a list drawn as it changes; render.cpp also holds
// the drawing of one op.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/canvas.h"
#include "platform/display_list.h"

namespace platform {

// Paints the background and every op of the list onto `target` (an image surface).
void render_list(cairo_surface_t* target, const View& view, const DisplayList& list);
// Paints the whole surface in the background colour.
void paint_background(cairo_surface_t* target);

// Writes the list drawn at w x h pixels as PNG, under a temporary name renamed to `path` once
// whole; false on failure, with the reason in `error`, and what stood at `path` left as it was.
bool write_png(const std::string& path, const DisplayList& list, int w = 1440, int h = 900,
               std::string* error = nullptr);

}  // namespace platform
