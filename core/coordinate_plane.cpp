// The coordinate plane (axes, grid, numbered grid lines), scaled axis numbers, plotted points
// and graphs drawn as a dense row of dots.
#include <cmath>

#include "core/core.h"
#include "core/figure_vars.h"
#include "core/graphs.h"
#include "platform/rt.h"

namespace cw {

CW_NUM(BAIX);
CW_NUM(BAIY);
CW_NUM(NASI);
CW_NUM(XG);
CW_NUM(YG);
CW_NUM(GX);
CW_NUM(GY);
CW_NUM(KASANARIX);
CW_NUM(KASANARIY);
CW_NUM(IROIRO);
CW_NUM(AA);
CW_NUM(BB);
CW_NUM(CC);
CW_NUM(P1);
CW_NUM(P2);
CW_TXT(P1_S);
CW_TXT(P2_S);

namespace {

// Dots that the last plot_curve_dots drew inside the plane.
int dots_drawn = 0;

bool multiple_of_5(float i) { return i == 5 * rt_int(i / 5); }

// The number's text without the blank that rt_str puts before it.
std::string number_text(float v) {
  A_S = rt_str(v);
  strip_blanks();
  return A_S;
}

// Puts the text of a scaled axis value into P1_S and P2_S: a whole value (to one decimal) as
// its number in P1_S with P2_S empty; any other as its whole part, cut toward zero and with
// the value's sign, in P1_S and its tenths digit in P2_S.
void split_scaled_value(float v) {
  float tenths = rt_int(std::fabs(v) * 10 + 0.5f);
  P1 = rt_int(tenths / 10);
  P2 = tenths - P1 * 10;
  if (P2 == 0) {
    P1_S = number_text(v < 0 && P1 != 0 ? -P1 : P1);
    P2_S.clear();
    return;
  }
  P1_S = (v < 0 ? "-" : "") + number_text(P1);
  P2_S = number_text(P2);
}

// Draws P1_S and P2_S run together at (X, Y) and, between them, the point "." dropped by `dy`.
void draw_scaled_value(float dy) {
  AA_S = P1_S + P2_S;
  rt_symbol(X, Y, AA_S, 2, 1, palette(CCC1));
  if (!P2_S.empty()) rt_symbol(X + SIZE1 * rt_len(P1_S) - 6, Y + dy, ".", 2, 1, palette(CCC1));
  AA_S.clear();
}

float curve_value(float x) {
  if (IROIRO == 1) return AA / x;
  if (IROIRO == 2) return AA * x * x;
  return AA * x + BB;
}

}  // namespace

void draw_coordinate_plane() {
  const int pen = ext_get_draw_width(0);
  BAIX = BAIX == 0 ? 1 : std::fabs(BAIX);
  BAIY = BAIY == 0 ? 1 : std::fabs(BAIY);
  AA1 = AA1 / BAIX;
  AA2 = AA2 / BAIX;
  BB1 = BB1 / BAIY;
  BB2 = BB2 / BAIY;
  if (GGX == 0 && GGY == 0) {
    GGX = 640;
    GGY = 180;
  }
  GX1 = GGX;
  GY1 = GGY;
  GX0 = GGX + SIZE * std::fabs(AA1);
  GY0 = GGY + SIZE * BB2;
  GX2 = GX0 + SIZE * AA2;
  GY2 = GY0 + SIZE * std::fabs(BB1);
  SIZE1 = SIZE < 40 ? 26 : 30;
  ext_set_font_size(0, SIZE1);
  CCC1 = kBlack;

  if (CCC2 != 0) {
    // thin grid, half a unit left of and above the exact grid positions
    ext_set_draw_width(0, 1);
    for (float i = AA1; i <= AA2; i += 1)
      rt_line(GX0 + SIZE * i - 0.5f, GY1, GX0 + SIZE * i - 0.5f, GY2, false, kBlack);
    for (float j = BB1; j <= BB2; j += 1)
      rt_line(GX1, GY0 - SIZE * j - 0.5f, GX2, GY0 - SIZE * j - 0.5f, false, kBlack);

    // every fifth line, with its number
    ext_set_draw_width(0, 3);
    for (float i = AA1; i <= AA2; i += 1) {
      if (!multiple_of_5(i)) continue;
      rt_line(GX0 + SIZE * i, GY1, GX0 + SIZE * i, GY2, false, kDeepBlue);
      if (i == 0 || NASI == -1) continue;
      AA_S = number_text(i);
      X = GX0 + SIZE * i - SIZE1 * rt_len(AA_S) / 2;
      Y = GY0;
      rt_symbol(X, Y, AA_S, 2, 1, palette(CCC1));
    }
    for (float j = BB1; j <= BB2; j += 1) {
      if (!multiple_of_5(j)) continue;
      rt_line(GX1, GY0 - SIZE * j, GX2, GY0 - SIZE * j, false, kDeepBlue);
      if (j == 0 || NASI == -1) continue;
      AA_S = number_text(j);
      X = GX0 - SIZE1 * rt_len(AA_S);
      Y = GY0 - SIZE * j - SIZE1 / 2 - 4;
      rt_symbol(X, Y, AA_S, 2, 1, palette(CCC1));
    }
  }

  ext_set_draw_width(0, 4);
  rt_line(GX0, GY1, GX0, GY2, false, kBlack);
  rt_line(GX1, GY0, GX2, GY0, false, kBlack);

  ext_set_font_bold(0, -1);
  ext_set_font_name(0, "Times New Roman");
  ext_set_font_size(0, SIZE1 * 0.8f);
  ext_set_font_italic(0, -1);
  AA_S = "x";
  X = GX2 - SIZE1 * 0.8f;
  Y = GY0 - 1.5f * SIZE1;
  rt_symbol(X, Y, AA_S, 3, 2, palette(CCC1));

  ext_set_font_name(0, "ゴシック");
  ext_set_font_size(0, SIZE1);
  ext_set_font_italic(0, 0);
  AA_S = "0";
  X = GX0 - SIZE1;
  Y = GY0;
  rt_symbol(X, Y, AA_S, 2, 1, palette(CCC1));
  AA_S = "y";
  X = GX0;
  Y = GY1 - SIZE1 / 2;
  rt_symbol(X, Y, AA_S, 2, 1, palette(CCC1));
  AA_S.clear();

  ext_set_font_bold(0, 0);
  ext_set_font_size(0, 16);
  ext_set_draw_width(0, static_cast<float>(pen));
  NASI = 0;
}

void label_axis_decimals() {
  ext_set_font_size(0, SIZE1);
  CCC1 = kBlack;
  for (float i = AA1; i <= AA2; i += 1) {
    if (i == 0 || !multiple_of_5(i)) continue;
    split_scaled_value(i * BAIX);
    X = GX0 + SIZE * i - SIZE1 * (rt_len(P1_S) + rt_len(P2_S)) / 2;
    Y = GY0 + 4;
    draw_scaled_value(4);
  }
  for (float j = BB1; j <= BB2; j += 1) {
    if (j == 0 || !multiple_of_5(j)) continue;
    split_scaled_value(j * BAIY);
    X = GX0 - SIZE1 * (rt_len(P1_S) + rt_len(P2_S));
    Y = GY0 - SIZE * j - SIZE1 / 2;
    draw_scaled_value(4);
  }
  ext_set_font_size(0, 16);
}

void plot_point() {
  if (BAIX == 0) BAIX = 1;
  if (BAIY == 0) BAIY = 1;
  GX = GX0 + SIZE * XG / BAIX;
  GY = GY0 - SIZE * YG / BAIY;
  rt_circle(GX, GY, R, palette(CCC3), 0, 0, kFilled, palette(CCC3));
  CCC1 = CCC3;
  AA_S = AAA_S;
  X = GX - 20 + KASANARIX;
  Y = GY - 40 + KASANARIY;
  draw_rich_text();
  KASANARIX = 0;
  KASANARIY = 0;
  BAIX = 1;
  BAIY = 1;
}

void draw_graph() {
  const int pen = ext_get_draw_width(0);
  if (BAIX == 0) BAIX = 1;
  if (BAIY == 0) BAIY = 1;
  bool drawn = true;
  if (IROIRO == 4 && BB == 0) {
    if (AA == 0) {
      drawn = false;  // 0 x + 0 y = CC names no line
    } else {
      CC = CC / AA;
      draw_vertical_graph_line();
    }
  } else {
    if (IROIRO == 4) {
      AA = -AA / BB;
      BB = CC / BB;
      IROIRO = 3;
    }
    plot_curve_dots();
    drawn = dots_drawn > 0;  // no label where no part of the graph shows
  }
  CCC1 = CCC3;
  if (drawn) {
    AA_S = AAA_S;
    X = X + KASANARIX;
    Y = Y + KASANARIY;
    draw_rich_text();
  }
  KASANARIX = 0;
  KASANARIY = 0;
  BAIX = 1;
  BAIY = 1;
  ext_set_draw_width(0, static_cast<float>(pen));
}

void plot_curve_dots() {
  HABA = 5000;
  dots_drawn = 0;
  if (IROIRO != 1 && IROIRO != 2 && IROIRO != 3) return;
  const float scale_x = BAIX == 0 ? 1 : BAIX, scale_y = BAIY == 0 ? 1 : BAIY;
  // The plane keeps its range in cells; the curve runs over it in axis units.
  const float left = AA1 * scale_x;
  const float step = (AA2 * scale_x - left) / HABA;
  const bool skip_zero = IROIRO == 1 || IROIRO == 2;
  float x = left;
  if (skip_zero && x == 0) x = 0.002f;
  for (P1 = 0; P1 <= HABA; P1 += 1) {
    X1 = x;
    Y1 = curve_value(x);
    GX = GX0 + SIZE * x / scale_x;
    GY = GY0 - SIZE * Y1 / scale_y;
    if (GY >= GY1 && GY <= GY2) {
      rt_circle(GX, GY, 1, palette(CCC3), 0, 0, kFilled, palette(CCC3));
      X = GX;
      Y = GY;
      ++dots_drawn;
    }
    x += step;
    if (skip_zero && x == 0) x += step;
  }
}

void draw_vertical_graph_line() {
  const float scale_x = BAIX == 0 ? 1 : BAIX;
  ext_set_draw_width(0, 5);
  // CC in axis units; the plane's y range in cells
  const float x = GX0 + SIZE * CC / scale_x;
  const float top = GY0 - SIZE * BB2;
  rt_line(x, GY0 - SIZE * BB1, x, top, false, palette(CCC3));
  X = x + 10;
  Y = top;
}

}  // namespace cw
