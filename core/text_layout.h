// Laying texts out by their measured width, shared by the renderers, their text cells and the
// labels of marks: measuring without using up the tall-bracket flag, centring, a cell's box.
#pragma once

#include <string>

#include "core/core.h"
#include "core/figure_vars.h"

namespace cw::text_layout {

// A_S = text and `measure` (measure_rich_text or measure_small_text), which leaves LLT its
// width; KAKKO is kept as it was, so that measuring does not use it up.
inline void measure_keeping_kakko(const std::string& text, void (*measure)()) {
  const float kakko = KAKKO;
  A_S = text;
  measure();
  KAKKO = kakko;
}

// The left inset that centres a text LLT wide in a cell HABA wide, never left of its edge.
inline float centring_inset() {
  const float inset = (HABA - LLT) / 2;
  return inset < 0 ? 0 : inset;
}

// The box of a cell from (x0, y0) to (x0 + HABA, y1): border CCC2, fill CCC3, pen as it is.
inline void cell_box(float x0, float y0, float y1) {
  rt_line(x0, y0, x0 + HABA, y1, false, palette(CCC2), kFilledBox, palette(CCC3));
}

// Where place_angle_label puts the label AAA_S for the angle that the registers give (ZX0 to
// ZY2, ITI, NAGASA, AAAX, AAAY), without drawing it: X, Y its box's top left, LLT its width,
// DY half its height, and what compute_angle_rays leaves. The registers stay as they are.
void angle_label_box();

}  // namespace cw::text_layout
