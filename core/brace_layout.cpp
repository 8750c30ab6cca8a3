// Layouts of worked calculations: an opening curly brace that groups text lines, and the
// column layout of a calculation with two operands.
#include "core/core.h"
#include "core/figure_vars.h"
#include "core/graphs.h"
#include "platform/rt.h"

namespace cw {

CW_NUM(Y2);
CW_NUM(Y3);
CW_NUM(Y5);
CW_NUM(Y6);
CW_NUM(Y7);
CW_TXT(ENZAN_S);
CW_NUM(LT1);
CW_NUM(LT2);
CW_NUM(LT);

void draw_brace() {
  const float m = Y + (HABA - 5) / 2;  // the middle, where the point is
  X1 = X + 35;
  X2 = X + 23;
  X3 = X + 8;
  X4 = X + 35;
  Y1 = Y + 5;
  Y2 = Y + 8;
  Y3 = m - 7;
  Y4 = m;
  Y5 = m + 7;
  Y6 = Y + HABA - 13;
  Y7 = Y + HABA - 10;
  DR = static_cast<float>(ext_get_draw_width(0));
  ext_set_draw_width(0, 5);
  rt_connect({X1, Y1, X2, Y2, X2, Y3, X3, Y4, X2, Y5, X2, Y6, X4, Y7}, palette(CCC1));
  ext_set_draw_width(0, DR);
}

void draw_column_layout() {
  X1 = X;  // the corner
  Y1 = Y;
  A_S = A1_S;
  measure_rich_text();
  LT1 = LLT;
  A_S = A2_S;
  measure_rich_text();
  LT2 = LLT;
  LT = LT1 > LT2 ? LT1 : LT2;

  AA_S = A1_S;
  X = X1 + 54;
  Y = Y1;
  draw_rich_text();
  AA_S = ENZAN_S;
  X = X1;
  Y = Y1 + TAKASA + 6;
  draw_rich_text();
  AA_S.assign(1, ')');
  draw_rich_text();
  AA_S = A2_S;
  X = X1 + 54;
  Y = Y1 + TAKASA;
  draw_rich_text();

  DR = static_cast<float>(ext_get_draw_width(0));
  ext_set_draw_width(0, 3);
  rt_line(X1 + 27, Y1 + 2 * TAKASA, X1 + 27 + LT + 30, Y1 + 2 * TAKASA, false, palette(CCC2));
  ext_set_draw_width(0, DR);

  // The lesson's text goes on after the wider operand, on the line of the second.
  YI1 = Y1 + TAKASA;
  XI3 = X1 + 54;
  XI2 = X1 + 54 + LT;
  A_S.clear();
  AA_S.clear();
}

}  // namespace cw
