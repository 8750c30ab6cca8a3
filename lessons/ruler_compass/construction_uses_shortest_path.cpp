// Lesson 4, item ③: the answer of 問1. With ruler and compass: the perpendicular from A to the
// river's edge l by three arcs, A' on it as far below l as A is above by a fourth, then the
// line A'B, which meets l at P, where AP + PB is shortest. One stroke per key.
#include "lessons/ruler_compass/construction_uses.h"

namespace ruler_compass {

using namespace uses;

namespace {

// In cells of 30: l's left end, A, B; the foot and A'; the arcs' centres on l, their crossing
// below l and the end of the perpendicular; the grass.
// clang-format off
constexpr float kGiven[][2] = {{0, 6}, {6, 10}, {16, 8}};   // 0 .. 2
// clang-format on
// clang-format off
constexpr float kFootAndImage[][2] = {{6, 6}, {6, 2}};      // 4, 5
// clang-format on
constexpr float kArcs[][2] = {{3, 6}, {9, 6}, {6, 3}, {6, 1}};  // 11 .. 14
// clang-format off
constexpr float kGrass[][2] = {{0, 12}, {18, 6}};           // 21, 22
// clang-format on

constexpr float kMargin = 0.03f;  // every arc reaches this far beyond its targets
constexpr float kCompass = 7;     // the colour of every centre and arc

// The arc about point `centre` that passes point t1 and point t2: from just before the
// direction of t2 to just after that of t1, clockwise on screen. A margin that would cross
// the 1 -> 0 boundary is carried to the other side.
void arc_across(int centre, int t1, int t2) {
  CCC2 = kCompass;
  rays(centre, t1, t2);
  if (HH2 - kMargin < 0) HH2 = HH2 + 1;
  if (HH1 + kMargin > 1) HH1 = HH1 - 1;
  // no rays: HH1 and HH2 as just carried
  compass_step({.centre = centre, .radius = R1, .colour = CCC2, .span = past_both(kMargin)});
}

// The short arc about point `centre` around its expected crossing, point `target`.
void arc_around(int centre, int target) {
  CCC2 = kCompass;
  HHP = 1 - direction(centre, target) / (2 * PI);
  HHP1 = HHP - kMargin;
  if (HHP1 < 0) HHP1 = HHP1 + 1;
  HHP2 = HHP + kMargin;
  if (HHP2 > 1) HHP2 = HHP2 - 1;
  compass_step({.centre = centre,
                .radius = R1,
                .colour = CCC2,
                .span = {at_fraction(HHP1), at_fraction(HHP2)}});
}

}  // namespace

void show_answer_q1_reflection() {
  start_screen({.xi0 = 30, .xi1 = 66, .yi1 = 20});
  text_cursor(kGrey, XI0, YI1, "問1 解答");
  text_below_margin(kGrey, "①");
  text_after(kDeepPurple, "点A'の作図");

  set_figure_frame(680, 30, 18, 12, 30);
  set_points(0, kGiven);
  set_points(4, kFootAndImage);
  set_points(11, kArcs);
  set_points(21, kGrass);
  to_screen(0, 2);
  to_screen(4, 5);
  to_screen(11, 14);
  to_screen(21, 22);
  // P: l (from point 0 to the grass's lower right corner, point 22, which lies on it) meets A'B
  crossing_point(3, 0, 22, 5, 2);

  box_between(21, 22, kOrange);  // the grass
  rt_line(X_A(21), Y_A(22), X_A(22), Y_A(22) + SIZE, false, kTeal, kFilledBox,
          kTeal);  // the river, one cell
  lettered_point(1, -14, -50, kDeepPurple, "A");
  lettered_point(2, -14, -50, kDeepPurple, "B");
  rt_line(X_A(0), Y_A(0), X_A(22), Y_A(0), false, kBlack);  // l
  label_at(0, 0, -50, kBlack, "l");
  wait_any_key();

  text_below(kBlack, "点Aから直線lへの垂線をひく");
  wait_any_key();
  R1 = distance(1, 12);
  arc_across(1, 11, 12);  // under A, across l
  wait_any_key();
  for (IJ = 1; IJ <= 2; ++IJ) {  // from where it crossed l, towards each other below l
    const int centre = IJ == 1 ? 11 : 12;
    R1 = distance(centre, 13);
    arc_around(centre, 13);
    wait_any_key();
  }
  line_between(1, 14, kBlack);  // the perpendicular
  wait_any_key();

  text_below(kBlack, "直線lとの交点が中点と");
  text_below(kBlack, "なるようにA'をとる");
  wait_any_key();
  R1 = distance(11, 1);
  arc_across(11, 5, 1);  // through A and A', round the right of point 11
  wait_any_key();
  dot_at(5, kCrimson);
  label_at(5, -52, -32, kDeepPurple, "A'");  // left of the arc through A' about point 11
  wait_any_key();

  text_below_margin(kGrey, "②", 60);
  text_after(kDeepPurple, "点Pの作図");
  wait_any_key();
  text_below(kBlack, "直線lとA'Bとの交点をPとする。");
  wait_any_key();
  line_between(5, 2, kDeepPurple);
  wait_any_key();
  lettered_point(3, -14, 28, kCrimson, "P");  // below the river, on white
}

}  // namespace ruler_compass
