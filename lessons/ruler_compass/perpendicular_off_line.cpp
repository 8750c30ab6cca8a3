// Lesson 3 (P163): the perpendicular to a line XY through a point P off it. Item ④ shows the
// rhombus with P as its top corner and its other diagonal on XY, and how its corners A, B and
// Q are found with the compass; item ⑤ is the construction in four numbered steps; item ⑥
// the answer of problem 4: the perpendicular from A to the line BC of a triangle whose angle
// at C is obtuse, its foot on BC extended.
#include "lessons/ruler_compass/perpendicular_figures.h"

namespace ruler_compass {

namespace {

// P (point 3) above XY, its letter at the upper right.
void point_p_above() { lettered_point(3, 12, -25, kDeepPurple, "P"); }

// The arc about P below it that passes A (point 1) and B (point 2): from 0.03 of a turn
// beyond B clockwise to 0.03 beyond A.
void arc_below_p(float radius, float colour) {
  compass_step({.centre = 3, .radius = radius, .colour = colour, .rays = {1, 2}});
}

// A numbered step at (40, y): the number in colour 3, its text in colour 0 right after it.
void numbered_step(float y, const char* number, const char* text) {
  text_cursor(kDeepPurple, XI1, y, number);
  text_after(kBlack, text);
}

}  // namespace

void draw_line_point_off() {
  set_figure_frame(640, 50, 11, 10, 50);
  set_rhombus_points(2, 4);
  X_A(11) = 1;
  Y_A(11) = 4;
  X_A(12) = 10;
  Y_A(12) = 4;
  to_screen(1, 5);
  to_screen(11, 12);
  draw_perpendicular_line_xy();
  point_p_above();
}

void show_rhombus_perpendicular_off() {
  start_rhombus_screen();
  draw_line_point_off();
  wait_any_key();

  // laid on XY with P as its top corner
  draw_marked_rhombus();
  wait_any_key();

  dot_at(1, kGrey);
  dot_at(2, kGrey);
  dot_at(4, kGrey);
  label_at(1, -14, 8, kDeepPurple, "A");
  label_at(2, -10, 8, kDeepPurple, "B");   // right of the rhombus' side from B
  label_at(4, 19, -25, kDeepPurple, "Q");  // right of the arcs that cross at Q
  wait_any_key();

  // A and B: a circle about P
  text_below(kCrimson, "A,Bは");
  const float under = XI2;
  text_after(kDeepPurple, "Pを中心とする、適当な半径の円と");
  text_cursor(kDeepPurple, under, YI1 + 50, "XYの交点");
  arc_below_p(distance(3, 2), kLightAmber);
  wait_any_key();

  // Q: equal circles about A and B
  text_below(kCrimson, "Qは");
  text_after(kDeepPurple, "A,Bから等しい半径の円の交点");
  const float r1 = distance(1, 3);
  arc_about_ray1(1, 4, 3, r1, kLightAmber);
  wait_any_key();
  arc_about_ray2(2, 3, 4, r1, kLightAmber);
}

void show_perpendicular_off_steps() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "直線上にない1点を通る垂線の作図"});
  set_figure_frame(640, 100, 11, 10, 50);
  set_points(1, {{2, 5}, {8, 5}, {5, 9}, {5, 1}});
  set_points(6, {{5, 10}, {5, 0}});
  set_points(11, {{1, 5}, {10, 5}});
  to_screen(1, 4);
  to_screen(6, 7);
  to_screen(11, 12);
  draw_perpendicular_line_xy();
  point_p_above();
  wait_any_key();

  numbered_step(80, "①", "点Pを中心とする円をかき、");
  text_cursor(kBlack, XI1 + 34, YI1 + 50, "XYとの交点をA,Bとする。");
  dot_at(1, kGrey);
  dot_at(2, kGrey);
  label_at(1, -30, 8, kDeepPurple, "A");
  label_at(2, 8, 8, kDeepPurple, "B");
  arc_below_p(distance(3, 2), kLightAmber);
  wait_any_key();

  numbered_step(YI1 + 50, "②", "Aを中心とする円をかく。");
  const float r1 = distance(1, 3);
  arc_about_ray1(1, 4, 3, r1, kGrey);
  wait_any_key();

  numbered_step(YI1 + 50, "③", "Bを中心として、同じ半径の円をかく。");
  arc_about_ray2(2, 3, 4, r1, kGrey);
  wait_any_key();

  numbered_step(YI1 + 50, "④", "交点をQとして、直線PQをひく。");
  dot_at(4, kGrey);
  label_at(4, 4, -65, kDeepPurple, "Q");  // above the arcs that cross at Q
  line_between(6, 7, kCrimson);
  wait_any_key();

  text_cursor(kDeepPurple, XI1, GY2, "教科書P163 問4 をやろう。");
}

void show_answer_q4_altitude() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30});
  text_at(kDeepPurple, 40, 30, "問4解答");
  set_figure_frame(80, 100, 9, 5, 65);
  set_points(1, {{5, 5}, {1, 1}, {4, 1}});
  X_A(11) = 5;
  Y_A(11) = -3;
  to_screen(1, 3);
  to_screen(11, 11);

  foot_point(9, 2, 3, 1);  // H, the foot of the perpendicular from A to the line BC
  // where the equal arcs cross, two thirds of AH below H
  X_A(5) = (5 * X_A(9) - 2 * X_A(1)) / 3;
  Y_A(5) = (5 * Y_A(9) - 2 * Y_A(1)) / 3;
  // where the circle about A cuts the line BC, 2 cells to either side of H
  X_A(8) = X_A(9) - 2 * SIZE;
  Y_A(8) = Y_A(2);
  X_A(10) = X_A(9) + 2 * SIZE;
  Y_A(10) = Y_A(2);

  // C's letter below the circle about A that passes under C (A and B where the polygon puts
  // them)
  X_SA(1) = "A";
  X_SA(2) = "B";
  X_SA(3) = "";
  draw_polygon_through({1, 2, 3}, {.letters = "1"});
  label_at(3, 1, 25, kBlack, "C");
  wait_any_key();

  // the circle about A, below it: the rays exchanged, HH1 towards point 8, HH2 towards 10
  compass_step({.centre = 1, .radius = distance(1, 8), .colour = kDeepPurple, .rays = {10, 8, -1}});
  wait_any_key();

  // BC extended to the frame's right edge
  rt_line(X_A(3), Y_A(3), X_A(3) + 5 * SIZE, Y_A(3), false, kBlack);
  wait_any_key();

  arc_about_ray1(8, 5, 10, distance(8, 5), kDeepPurple);
  wait_any_key();

  arc_about_ray2(10, 8, 5, distance(10, 5), kDeepPurple);
  wait_any_key();

  line_between(1, 11, kCrimson);
  right_angle_mark(X_A(1), Y_A(2), X_A(1), Y_A(1), X_A(2), Y_A(2), 30);
}

}  // namespace ruler_compass
