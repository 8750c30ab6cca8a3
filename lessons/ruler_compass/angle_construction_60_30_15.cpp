// Lesson 5, item ②: the answer of 問2. An equilateral triangle ABC on AB gives 60° at A;
// bisecting ∠BAC gives 30° (∠BAD) and bisecting ∠BAD gives 15° (∠BAE). Each result is told
// by a short block of text at the left and marked by a filled sector with its size.
#include <cmath>

#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

namespace {

// The figure at the right: AB of 8 cells, C above its middle; the points on the rays from A.
void set_points_q2() {
  set_figure_frame(560, 50, 10, 9, 60);
  X_A(1) = 1;  // A
  Y_A(1) = 1;
  X_A(2) = X_A(1) + 8;  // B
  Y_A(2) = Y_A(1);
  X_A(3) = X_A(1) + 4;  // C
  Y_A(3) = Y_A(1) + 4 * std::sqrt(3.0f);
  to_screen(1, 3);
  point_towards(4, 1, 3 * SIZE, radians(60));  // on AC, where the 3-cell arc from A crosses it
  X_A(5) = X_A(1) + SIZE * 3;                  // on AB, the same arc
  Y_A(5) = Y_A(1);
  point_towards(6, 1, 6 * SIZE, radians(30));   // the arcs from 4 and 5 cross here
  point_towards(7, 1, 9 * SIZE, radians(30));   // D, the end of the 30° ray
  point_towards(8, 1, 3 * SIZE, radians(30));   // on AD, the 3-cell arc from A
  point_towards(9, 1, 6 * SIZE, radians(15));   // the arcs from 8 and 5 cross here
  point_towards(10, 1, 9 * SIZE, radians(15));  // E, the end of the 15° ray
}

// A numbered block at the left: its number in colour 3 and its heading in colour 7 on one
// line, `down` below the last line, then two lines in colour 0, 50 apart.
void text_block(const char* number, const char* heading, const char* line1, const char* line2,
                float down = 50) {
  text_below_margin(kDeepPurple, number, down);
  text_after(kGrey, heading);
  text_below_margin(kBlack, line1);
  text_below_margin(kBlack, line2);
}

}  // namespace

void show_answer_q2_60_30_15() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "問2 解答", .title_colour = kDeepPurple});
  set_points_q2();
  wait_any_key();

  line_between(1, 2, kBlack);
  // A and B below AB, each on the far side of the circle about the other that passes under it
  lettered_point(1, -24, 10, kDeepPurple, "A");
  lettered_point(2, -27, 10, kDeepPurple, "B");
  wait_any_key();

  // ① 60°: the equilateral triangle ABC
  text_block("①", "正三角形", "点A,Bを中心とする", "半径ABの円の交点を求める。", 60);
  wait_any_key();
  // clang-format off
  compass_steps({
      {.centre = 1, .radius = 8 * SIZE, .colour = kGrey,
       .span = {at_fraction(turn_fraction(300) - 0.03f), at_fraction(0.03f)}},
      {.centre = 2, .radius = 8 * SIZE, .colour = kGrey,
       .span = {at_fraction(0.47f), at_fraction(turn_fraction(240) + 0.03f)}},
  });
  // clang-format on
  lettered_point(3, -14, -50, kDeepPurple, "C");
  line_between(1, 3, kBlack);
  line_between(3, 2, kBlack);
  wait_any_key();
  angle_mark(1, 2, 3,
             {.arcs = 0,
              .size = 90,
              .border = kBlack,
              .fill = kGreen,
              .label = "60%",
              .label_colour = kBlack,
              .dx = -18,
              .dy = -30});
  wait_any_key();

  // ② 30°: the bisector AD of ∠BAC
  text_block("②", "30%の角", "∠BAC=60% だから", "∠BACの二等分線をかく。");
  wait_any_key();
  const float r30 = distance(4, 6);
  // clang-format off
  compass_steps({
      {.centre = 1, .radius = 3 * SIZE, .colour = kLightAmber,
       .span = {at_fraction(turn_fraction(300) - 0.03f), at_fraction(0.03f)}},
      // about 4: straddles the +x direction
      {.centre = 4, .radius = r30, .colour = kLightAmber, .rays = {6, 6},
       .span = {before_ray1(0.05f), past_ray1(0.05f, -1)}},
      {.centre = 5, .radius = r30, .colour = kLightAmber, .rays = {6, 6}, .span = past_both(0.05f)},
  });
  // clang-format on
  lettered_point(7, -14, -50, kDeepPurple, "D");
  line_between(1, 7, kBlack);
  // "30%" in its sector's colour stands off the sector, clear of the 15° sector drawn over
  // the lower half of this one and of the "15%" beyond it
  angle_mark(1, 2, 7,
             {.arcs = 0,
              .size = 100,
              .border = kBlack,
              .fill = kGrey,
              .label = "30%",
              .label_colour = kGrey,
              .dx = 15,
              .dy = -30});
  wait_any_key();

  // ③ 15°: the bisector AE of ∠BAD
  text_block("③", "15%の角", "∠BAD=30% だから", "∠BADの二等分線をかく。");
  wait_any_key();
  const float r15 = distance(8, 9);
  // clang-format off
  compass_steps({
      // about 8: straddles the +x direction
      {.centre = 8, .radius = r15, .colour = kDeepPurple, .rays = {9, 9},
       .span = {before_ray1(0.05f), past_ray1(0.05f, -1)}},
      {.centre = 5, .radius = r15, .colour = kDeepPurple, .rays = {9, 9}, .span = past_both(0.05f)},
  });
  // clang-format on
  lettered_point(10, -14, -50, kDeepPurple, "E");
  line_between(1, 10, kBlack);
  // "15%" out in its angle, past the arc of three cells, where the angle is wide enough for it
  angle_mark(1, 2, 10,
             {.arcs = 0,
              .size = 110,
              .border = kBlack,
              .fill = kDeepPurple,
              .label = "15%",
              .label_colour = kDeepPurple,
              .dx = 74,
              .dy = -8});
}

}  // namespace ruler_compass
