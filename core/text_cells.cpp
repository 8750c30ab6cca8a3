// Text cells: a filled, bordered box with a short rich text centred in it (map labels, heading
// boxes, the cells of small tables of values). Each call leaves the pen at the next cell to the
// right, so that repeated calls draw a row of cells.
#include <string>

#include "core/core.h"
#include "core/figure_vars.h"
#include "core/text_layout.h"

namespace cw {

namespace {

const std::string kBar = "ﾀ";

using text_layout::cell_box;

// Measures `text`, keeping the tall-bracket flag so that measuring does not use it up; the
// left inset that centres it in a cell HABA wide (never left of the cell's edge). N1 is left at
// the position of the text's fraction mark (0: none).
float inset_of(const std::string& text) {
  N1 = static_cast<float>(rt_kinstr(text, kBar));
  text_layout::measure_keeping_kakko(text, measure_rich_text);
  return text_layout::centring_inset();
}

void draw_rich_at(const std::string& text, float x, float y) {
  X = x;
  Y = y;
  AA_S = text;
  draw_rich_text();
}

bool has_fraction(const std::string& text) { return text.find(kBar) != std::string::npos; }

// A text line is 44 units high, 50 with a fraction; its top below the top of a height h.
float line_offset(float h, bool fraction) { return rt_int((h - (fraction ? 50 : 44)) / 2); }

}  // namespace

void draw_text_cell() {
  const float x0 = X, y0 = Y;
  X1 = x0;
  Y1 = y0;
  const std::string text = A_S;
  const float inset = inset_of(text);
  cell_box(x0, y0, y0 + TATE);
  draw_rich_at(text, x0 + inset, y0 + line_offset(TATE, has_fraction(text)));
  X = x0 + HABA;
  Y = y0;
}

void draw_text_cell_on_line() {
  const float x0 = X, y0 = Y;
  X1 = x0;
  Y1 = y0;
  const std::string text = A_S;
  const float inset = inset_of(text);
  const float up = line_offset(TATE, false);
  cell_box(x0, y0 - up, y0 + TATE - up);
  draw_rich_at(text, x0 + inset, y0);
  X = x0 + HABA;
  Y = y0;
}

void draw_two_line_cell() {
  const float x0 = X, y0 = Y;
  X1 = x0;
  Y1 = y0;
  const std::string upper = A1_S, lower = A2_S;
  float inset = inset_of(upper);
  float top = y0 + line_offset(TATE / 2, has_fraction(upper));
  // A lone line sits lower, about the middle of the cell.
  if (lower.empty()) top += 25;
  cell_box(x0, y0, y0 + TATE);
  draw_rich_at(upper, x0 + inset, top);
  inset = inset_of(lower);
  top = y0 + (has_fraction(lower) ? 50 : 44) + line_offset(TATE / 2, has_fraction(lower));
  Y4 = top;
  draw_rich_at(lower, x0 + inset, top);
  X = x0 + HABA;
  Y = y0;
}

}  // namespace cw
