// The small text renderer: a plainer, smaller renderer without mark-up, at font size 15 with
// flatter glyphs, with its own measuring and text cells.
#include <string>

#include "core/core.h"
#include "core/figure_vars.h"
#include "core/text_chars.h"
#include "core/text_layout.h"

namespace cw {

namespace {

const std::string kGothic = "ゴシック";
const std::string kSerif = "Times New Roman";

void glyph(const std::string& c, float dx, float dy, float h, float v) {
  rt_symbol(TX + dx, TY + dy, c, h, v, palette(CCC1));
}

// One character at the pen (TX, TY); TX advances.
void draw_small_char(const std::string& c) {
  if (c == "." || c == ",") {
    glyph(c, 0, 0, 3, 2);
    TX += 8;
    return;
  }
  if (c == "(") {
    glyph(c, -8, 0, 3, 2);
    TX += 12;
    return;
  }
  if (c == ")") {
    glyph(c, 0, 0, 3, 2);
    TX += 8;
    return;
  }
  if (c == " ") {
    TX += 20;
    return;
  }
  if (text_chars::is_two_byte(c)) {
    glyph(c, 0, 0, 2, 2);
    TX += 30;
    return;
  }
  if (c == "a" || c == "x" || c == "c") {
    ext_set_font_name(0, kSerif);
    ext_set_font_size(0, 8);
    ext_set_font_italic(0, -1);
    glyph(c, 4, -12, 7, 4);
    ext_set_font_name(0, kGothic);
    ext_set_font_italic(0, 0);
    TX += 20;
    return;
  }
  if (c == "y") {
    glyph(c, 0, -6, 3, 2);
    TX += 20;
    return;
  }
  glyph(c, 0, 0, 3, 2);
  TX += 20;
}

// Measures `text` with the small renderer, keeping KAKKO; the left margin in a cell HABA wide.
float small_margin(const std::string& text) {
  text_layout::measure_keeping_kakko(text, measure_small_text);
  return text_layout::centring_inset();
}

// The box of a cell from (x, y) over HABA by TATE.
void cell_box(float x, float y) { text_layout::cell_box(x, y, y + TATE); }

void draw_small_at(const std::string& text, float x, float y) {
  X = x;
  Y = y;
  AA_S = text;
  draw_small_text();
}

}  // namespace

void draw_small_text() {
  // The font name is left as it is (the Gothic face after any rich text).
  for (;;) {
    DR = static_cast<float>(ext_get_draw_width(0));
    if (AA_S.empty()) {
      ext_set_font_bold(0, 0);
      ext_set_draw_width(0, DR);
      ext_set_font_size(0, 16);
      return;
    }
    size_t len = text_chars::char_len(AA_S, 0);
    const std::string c = AA_S.substr(0, len);
    AA_S.erase(0, len);
    ext_set_font_bold(0, -1);
    ext_set_font_size(0, 15);
    TX = X;
    TY = Y;
    draw_small_char(c);
    X = TX;
  }
}

void measure_small_text() {
  const float x = X, y = Y;
  AA_S = A_S;
  X = 0;
  Y = 1800;
  draw_small_text();
  LLT = X;
  X = x;
  Y = y;
}

void draw_small_text_cell() {
  const float x0 = X, y0 = Y;
  X1 = x0;
  Y1 = y0;
  const std::string text = A_S;
  const float margin = small_margin(text);
  cell_box(x0, y0);
  draw_small_at(text, x0 + margin, y0 + rt_int((TATE - 26) / 2));
  X = x0 + HABA;
  Y = y0;
}

void draw_small_two_line_cell() {
  const float x0 = X, y0 = Y;
  X1 = x0;
  Y1 = y0;
  const std::string upper = A1_S, lower = A2_S;
  const float first = y0 + rt_int((TATE / 2 - 26) / 2);
  float margin = small_margin(upper);
  cell_box(x0, y0);
  // A lone line sits lower, about the middle of the cell.
  draw_small_at(upper, x0 + margin, lower.empty() ? first + 15 : first);
  margin = small_margin(lower);
  draw_small_at(lower, x0 + margin, first + 30);
  X = x0 + HABA;
  Y = y0;
}

}  // namespace cw
