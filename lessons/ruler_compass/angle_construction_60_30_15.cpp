// Lesson 5, item ②: the answer of 問2. An equilateral triangle ABC on AB gives 60° at A;
// bisecting ∠BAC gives 30° (∠BAD) and bisecting ∠BAD gives 15° (∠BAE). Each result is told
// by a short block of text at the left and marked by a filled sector with its size.
#include <cmath>

#include "lessons/ruler_compass/angle_construction.h"

namespace ruler_compass {

using namespace angles;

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
  point_from(4, 1, 3, 60);  // on AC, where the 3-cell arc from A crosses it
  X_A(5) = X_A(1) + SIZE * 3;  // on AB, the same arc
  Y_A(5) = Y_A(1);
  point_from(6, 1, 6, 30);   // the arcs from 4 and 5 cross here
  point_from(7, 1, 9, 30);   // D, the end of the 30° ray
  point_from(8, 1, 3, 30);   // on AD, the 3-cell arc from A
  point_from(9, 1, 6, 15);   // the arcs from 8 and 5 cross here
  point_from(10, 1, 9, 15);  // E, the end of the 15° ray
}

// A numbered block at the left: its number in colour 3 and its heading in colour 7 on one
// line, `down` below the last line, then two lines in colour 0, 50 apart.
void text_block(const char* number, const char* heading, const char* line1, const char* line2,
                float down = 50) {
  text_below_margin(3, number, down);
  text_after(7, heading);
  text_below_margin(0, line1);
  text_below_margin(0, line2);
}

}  // namespace

void show_answer_q2_60_30_15() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "問2 解答", .title_colour = 3});
  set_points_q2();
  wait_any_key();

  ruler_line(1, 2, 0);
  point_mark(1, 3, "A");
  point_mark(2, 3, "B");
  wait_any_key();

  // ① 60°: the equilateral triangle ABC
  text_block("①", "正三角形", "点A,Bを中心とする", "半径ABの円の交点を求める。", 60);
  wait_any_key();
  compass_step_at(1, 8 * SIZE, 0.80333334f, 0.03f, 7);
  wait_any_key();
  compass_step_at(2, 8 * SIZE, 0.47f, 0.69666666f, 7);
  wait_any_key();
  point_mark(3, 3, "C", true);
  ruler_line(1, 3, 0);
  ruler_line(3, 2, 0);
  wait_any_key();
  CCC1 = 0;
  angle_mark(1, 2, 3,
             {.border = 0, .fill = 12, .size = 90, .count = 0, .label = "60%", .dx = -20, .dy = -30});
  wait_any_key();

  // ② 30°: the bisector AD of ∠BAC
  text_block("②", "30%の角", "∠BAC=60% だから", "∠BACの二等分線をかく。");
  wait_any_key();
  HH1 = 0.03f;
  HH2 = 0.80333334f;
  compass_step_at(1, 3 * SIZE, HH2, HH1, 9);
  wait_any_key();
  const float r30 = point_distance(4, 6);
  arc_rays(4, 6, 6);
  compass_step_at(4, r30, HH1 - 0.05f, HH1 + 0.05f - 1, 9);  // straddles the +x direction
  wait_any_key();
  compass_through(5, 6, 6, r30, 9, 0.05f);
  wait_any_key();
  point_mark(7, 3, "D", true);
  ruler_line(1, 7, 0);
  // "30%" in its sector's colour stands off the sector, clear of the 15° sector drawn over
  // the lower half of this one and of the "15%" beyond it
  CCC1 = 7;
  angle_mark(1, 2, 7,
             {.border = 0, .fill = 7, .size = 100, .count = 0, .label = "30%", .dx = 15, .dy = -30});
  wait_any_key();

  // ③ 15°: the bisector AE of ∠BAD
  text_block("③", "15%の角", "∠BAD=30% だから", "∠BADの二等分線をかく。");
  wait_any_key();
  const float r15 = point_distance(8, 9);
  arc_rays(8, 9, 9);
  compass_step_at(8, r15, HH1 - 0.05f, HH1 + 0.05f - 1, 3);  // straddles the +x direction
  wait_any_key();
  compass_through(5, 9, 9, r15, 3, 0.05f);
  wait_any_key();
  point_mark(10, 3, "E", true);
  ruler_line(1, 10, 0);
  CCC1 = 3;
  angle_mark(1, 2, 10, {.border = 0, .fill = 3, .size = 110, .count = 0, .label = "15%"});
}

}  // namespace ruler_compass
