// Parallel marks (chevrons), equal-length ticks, arrows and the two arrows of a shift.
//
// Each mark stands on a segment given by its ends: w = end - start in CX, CY, its length in D
// and the unit vector u in DX, DY; n = (-u.y, u.x) is its normal. A segment of length 0 has no
// direction: the mark then draws nothing (a lesson may let the user put one point on another)
// and leaves its registers as a drawn mark would, with u = (0, 0).
#include <cmath>

#include "core/core.h"
#include "core/figure_vars.h"

namespace cw {

CW_NUM(D);
CW_NUM(AIDA1);
CW_NUM(AX1);
CW_NUM(AY1);
CW_NUM(BX1);
CW_NUM(BY1);
CW_NUM(GX3);
CW_NUM(GY3);
CW_NUM(GX4);
CW_NUM(GY4);
CW_TXT(HYOUJI_S);
CW_TXT(X_S);
CW_TXT(Y_S);

namespace {

// w, its length and u for the segment from (x0, y0) to (x1, y1); false when it has no length.
bool segment_vector(float x0, float y0, float x1, float y1) {
  CX = x1 - x0;
  CY = y1 - y0;
  D = std::sqrt(CX * CX + CY * CY);
  if (D == 0) {
    DX = 0;
    DY = 0;
    return false;
  }
  DX = CX / D;
  DY = CY / D;
  return true;
}

// The arm ends of a head whose tip is at (tx, ty), pointing along (DX, DY): E (EX, EY) NAGASA
// back from the tip, and the arm ends NAGASA/2 to either side of E.
void arm_ends(float tx, float ty, float& x1, float& y1, float& x2, float& y2) {
  EX = tx - NAGASA * DX;
  EY = ty - NAGASA * DY;
  float half = NAGASA / 2;
  x1 = EX + half * -DY;
  y1 = EY + half * DX;
  x2 = EX - half * -DY;
  y2 = EY - half * DX;
}

// One arrow head with its tip at (tx, ty), coming from (sx, sy): two lines from the arm ends
// (ZX1, ZY1), (ZX2, ZY2) to the tip.
void arrow_head(float tx, float ty, float sx, float sy) {
  bool drawn = segment_vector(sx, sy, tx, ty);
  arm_ends(tx, ty, ZX1, ZY1, ZX2, ZY2);
  if (!drawn) return;
  rt_line(ZX1, ZY1, tx, ty, false, palette(CCC2));
  rt_line(ZX2, ZY2, tx, ty, false, palette(CCC2));
}

// One of the shift arrows: from (x0, y0) to (x1, y1), head 16 long at the end, in `colour`.
void shift_arrow(float x0, float y0, float x1, float y1, float colour) {
  ZX0 = x0;
  ZY0 = y0;
  ZX = x1;
  ZY = y1;
  MUKI = 1;
  CCC2 = colour;
  NAGASA = 16;
  draw_arrow();
}

}  // namespace

void draw_parallel_mark() {
  bool drawn = segment_vector(AX, AY, BX, BY);
  // R divides AB in the ratio A:B; with A + B = 0 there is no such point and nothing is drawn.
  float rx = AX, ry = AY;
  if (A + B != 0) {
    rx = AX + (CX * A) / (A + B);
    ry = AY + (CY * A) / (A + B);
  } else {
    drawn = false;
  }
  arm_ends(rx, ry, AX1, AY1, AX2, AY2);
  BX1 = rx;
  BY1 = ry;
  if (HONSU <= 0 || HONSU > 6) HONSU = 1;
  // the chevrons, 16 apart, the first 16 beyond R, pointing towards B
  II = 1;
  do {
    AX1 = AX1 + 16 * DX;
    AY1 = AY1 + 16 * DY;
    AX2 = AX2 + 16 * DX;
    AY2 = AY2 + 16 * DY;
    BX1 = BX1 + 16 * DX;
    BY1 = BY1 + 16 * DY;
    if (drawn) {
      rt_line(AX1, AY1, BX1, BY1, false, palette(CCC2));
      rt_line(AX2, AY2, BX1, BY1, false, palette(CCC2));
    }
    II = II + 1;
  } while (II <= HONSU);
}

void draw_equal_length_ticks() {
  if (AIDA == 0 || AIDA > 30) AIDA = 8;
  AIDA1 = AIDA;  // the spacing
  bool drawn = segment_vector(AX, AY, BX, BY);
  EX = (AX + BX) / 2 + ITI * DX;
  EY = (AY + BY) / 2 + ITI * DY;
  if (HONSU < 0 || HONSU > 6) HONSU = 1;
  // tick k crosses AB k spacings beyond E; one tick even for HONSU = 0. AIDA grows by the
  // spacing after each tick, so a caller that does not set it again gets a wider spacing.
  II = 1;
  do {
    float qx = EX + AIDA * DX, qy = EY + AIDA * DY;
    AX1 = qx + NAGASA * DY;
    AY1 = qy - NAGASA * DX;
    AX2 = qx - NAGASA * DY;
    AY2 = qy + NAGASA * DX;
    if (drawn) rt_line(AX1, AY1, AX2, AY2, false, palette(CCC2));
    AIDA = AIDA + AIDA1;
    II = II + 1;
  } while (II <= HONSU);
}

void draw_arrow() {
  // the head at the end point, or at the start point for MUKI = -1
  float tx = ZX, ty = ZY, sx = ZX0, sy = ZY0;
  if (MUKI == -1) {
    rt_swap(tx, sx);
    rt_swap(ty, sy);
  }
  if (tx != sx || ty != sy) rt_line(sx, sy, tx, ty, false, palette(CCC2));
  arrow_head(tx, ty, sx, sy);
  if (YA == 2) {  // a head at both ends
    YA = 0;
    rt_swap(tx, sx);
    rt_swap(ty, sy);
    arrow_head(tx, ty, sx, sy);
  }
  ZX0 = tx;  // the tip of the head drawn last
  ZY0 = ty;
  ZX = sx;
  ZY = sy;
  MUKI = 0;
}

void draw_shift_arrows() {
  if (GX3 > GX4) {  // the move runs rightwards
    rt_swap(GX3, GX4);
    rt_swap(GY3, GY4);
  }
  ext_set_draw_width(0, 4);
  shift_arrow(GX3, GY3, GX4, GY3, kGrey);        // across
  shift_arrow(GX4, GY3, GX4, GY4, kDeepPurple);  // then up or down
  if (SIZE == 0) rt_raise(kErrDivisionByZero);
  A_S = rt_str((GX4 - GX3) / SIZE);
  strip_blanks();
  X_S = A_S;
  A_S = rt_str((GY3 - GY4) / SIZE);  // positive for a move upwards
  strip_blanks();
  if (rt_left(A_S, 1) == ".") A_S = "0" + A_S;
  else if (rt_left(A_S, 2) == "-.") A_S = "-0" + rt_mid(A_S, 2);
  Y_S = A_S;
  if (rt_mid(HYOUJI_S, 1, 1) == "y") label_horizontal_shift();
  if (rt_mid(HYOUJI_S, 2, 1) == "y") label_vertical_shift();
}

void label_horizontal_shift() {
  // on the side of the horizontal arrow towards which the vertical one points
  CCC1 = kGrey;
  X = (GX3 + GX4) / 2 - 14;
  Y = GY3 > GY4 ? GY3 - 44 : GY3;
  AA_S = X_S;
  draw_rich_text();
}

void label_vertical_shift() {
  // right of the vertical arrow, about its middle
  CCC1 = kDeepPurple;
  X = GX4;
  Y = (GY3 + GY4) / 2 - 16;
  AA_S = Y_S;
  draw_rich_text();
}

}  // namespace cw
