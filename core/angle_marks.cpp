// Ray directions, angle marks, right-angle marks, angle labels and the measured angle.
//
// A direction is in radians, counter-clockwise on the screen from +x (right 0, up PI/2, left
// PI, down 3*PI/2), with PI the shared variable that these routines set to 3.14159. For arcs
// the same direction is a turn fraction 1 - d/(2*PI), growing clockwise on the screen. All of
// it is single precision, as the lessons' figures expect.
#include <cmath>

#include "core/core.h"
#include "core/figure_vars.h"
#include "core/text_layout.h"

namespace cw {

CW_NUM(ZX3);
CW_NUM(ZY3);
CW_NUM(ZX4);
CW_NUM(ZY4);
CW_NUM(ZX5);
CW_NUM(ZY5);
CW_NUM(NAGASA1);
CW_NUM(II);
CW_NUM(N1);
CW_TXT(KAKUDO_S);

namespace {

// Direction of the point (dx, dy) away from a vertex, screen units, y down. Needs PI set.
float direction_of(float dx, float dy) {
  if (dy > 0) return 3 * PI / 2 + rt_atn(dx / dy);
  if (dy < 0) return PI / 2 + rt_atn(dx / dy);
  return dx > 0 ? 0.0f : PI;  // level to the left, or no ray at all: PI
}

// A turn fraction a hair outside 0..1 brought back into it (1 itself stays 1).
void into_turn(float& f) {
  if (f < 0) f = f + 1;
  else if (f > 1) f = f - 1;
}

}  // namespace

void compute_angle_rays() {
  PI = 3.14159f;
  HHP = direction_of(ZX1 - ZX0, ZY1 - ZY0);
  HH1 = 1 - HHP / (2 * PI);
  HH3 = HHP;
  HHP = direction_of(ZX2 - ZX0, ZY2 - ZY0);
  HH2 = 1 - HHP / (2 * PI);
  HH4 = HHP;
  if (ITI == -1) {  // the other angle at the vertex: the rays exchange roles
    rt_swap(HH1, HH2);
    rt_swap(HH3, HH4);
  }
  // Bisector of the counter-clockwise sweep from the first ray to the second, also when the
  // sweep passes through +x.
  HH5 = (HH3 + HH4) / 2;
  if (HH4 < HH3) HH5 = HH5 + PI;
}

void segment_direction() {
  PI = 3.14159f;
  HHP = direction_of(ZX1 - ZX0, ZY1 - ZY0);
  HH = HHP * 180 / PI;
}

void draw_angle_mark() {
  compute_angle_rays();
  if (HONSU > 6) HONSU = 1;
  into_turn(HH2);
  into_turn(HH1);
  if (HONSU > 0) {
    // HONSU arcs, the first 8 units inside NAGASA, each 8 further in
    II = 1;
    do {
      NAGASA1 = NAGASA - 8 * II;
      rt_circle(ZX0, ZY0, NAGASA1, palette(CCC3), HH2, HH1, kOutlineOnly);
      II = II + 1;
    } while (II <= HONSU);
  } else {
    rt_circle(ZX0, ZY0, NAGASA, palette(CCC2), HH2, HH1, kFilled, palette(CCC3));
  }
  place_angle_label();
  ITI = 0;
  AAA_S.clear();
}

void draw_right_angle_mark() {
  compute_angle_rays();
  ZX3 = ZX0 + NAGASA * std::cos(HH3);
  ZY3 = ZY0 - NAGASA * std::sin(HH3);
  ZX4 = ZX0 + NAGASA * std::cos(HH4);
  ZY4 = ZY0 - NAGASA * std::sin(HH4);
  ZX5 = ZX3 + NAGASA * std::cos(HH4);
  ZY5 = ZY3 - NAGASA * std::sin(HH4);
  rt_connect({ZX3, ZY3, ZX5, ZY5, ZX4, ZY4}, palette(CCC2));
}

void text_layout::angle_label_box() {
  // The label's width; measuring must not use up the tall-bracket flag.
  measure_keeping_kakko(AAA_S, measure_rich_text);
  compute_angle_rays();
  N1 = static_cast<float>(rt_kinstr(AAA_S, "ﾀ"));
  DY = N1 > 0 ? 40 : 22;  // half the height of the label box: a fraction stands taller
  // The box (LLT by 2*DY) slides round the point NAGASA out on the bisector so that it
  // stands outside it: right of it for a bisector to the right, above it for one upwards...
  float c = std::cos(HH5), s = std::sin(HH5);
  X = ZX0 + NAGASA * c + LLT * (c / 2 - 0.5f) + AAAX;
  Y = ZY0 - NAGASA * s - 2 * DY * (s / 2 + 0.5f) + AAAY;
}

void place_angle_label() {
  text_layout::angle_label_box();
  AA_S = AAA_S;
  draw_rich_text();
  ITI = 0;
  AAA_S.clear();
  AAAX = 0;
  AAAY = 0;
  NAGASA = 0;
}

void measure_angle() {
  compute_angle_rays();
  if (HH4 < HH3) HH4 = HH4 + 2 * PI;
  HH5 = HH4 - HH3;
  HH = HH5 * 180 / PI;
  // to whole tenths, so that a right angle reads 90 and not 89.99999
  A_S = rt_str(static_cast<float>(std::lround(10 * HH)) / 10);
  strip_blanks();
  KAKUDO_S = A_S;
}

}  // namespace cw
