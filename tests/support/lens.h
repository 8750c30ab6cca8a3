// The lens of chapter_review's P176 ⑤, as the tests of the drawing draw it on its own.
#pragma once

#include "platform/rt.h"

namespace lens {

// The lens at pen 5: two quarter circles, the fill from inside the lens up to their colour-0
// border, then the diagonal and the square drawn over the fill.
inline void draw() {
  ext_set_draw_width(0, 5);
  rt_circle(840, 400, 350, 0, 0.75f, 0);
  rt_circle(1190, 50, 350, 0, 0.25f, 0.5f);
  ext_set_fill_color(0, ext_palette_color(13));
  ext_flood_fill(0, 1050, 150, ext_palette_color(0), 0);
  rt_line(840, 50, 1190, 400, false, 0);
  rt_line(840, 50, 1190, 400, false, 0, 1);
}

}  // namespace lens
