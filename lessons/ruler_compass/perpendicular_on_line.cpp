// Lesson 3 (P162): the perpendicular to a line XY through a point P on it. Item ① shows why a
// rhombus gives it: its diagonals cross at right angles, so a rhombus laid with one diagonal
// on XY and its centre on P has the other diagonal on the perpendicular; its corners A, B and
// Q are found with the compass. Item ② is the construction in four numbered steps, item ③
// the answer of problem 3: the perpendicular to the side BC of a parallelogram at P.
#include "lessons/ruler_compass/perpendicular_figures.h"

namespace ruler_compass {

namespace {

// The arc that passes two points level with the centre, over the top: from just below the
// left one (HH2 - 0.03) clockwise through the +x direction to just below the right one
// (HH1 + 0.03, HH1 being exactly 1).
void upper_half_arc(int centre, int right, int left, float radius, float colour) {
  compass_step({.centre = centre,
                .radius = radius,
                .colour = colour,
                .rays = {right, left},
                .span = {before_ray2(0.03f), past_ray1(0.03f, -1)}});
}

// P (point p) with its letter at the lower left.
void point_p(int p) { lettered_point(p, -30, 8, kDeepPurple, "P"); }

}  // namespace

void draw_line_point_on() {
  set_figure_frame(640, 50, 11, 10, 50);
  set_rhombus_points(2, 4);
  X_A(11) = 1;
  Y_A(11) = 4;
  X_A(12) = X_A(2) + 2;
  Y_A(12) = Y_A(2);
  to_screen(1, 5);
  to_screen(11, 12);
  draw_perpendicular_line_xy();
  point_p(5);
}

void show_rhombus_perpendicular_on() {
  start_rhombus_screen();
  draw_line_point_on();
  wait_any_key();

  // laid over XY with its centre on P
  draw_marked_rhombus();
  wait_any_key();

  dot_at(1, kGrey);
  dot_at(2, kGrey);
  dot_at(3, kGrey);
  // A and B below XY, outside the rhombus' sides and the ends of the circle about P
  label_at(1, -19, 8, kDeepPurple, "A");
  label_at(2, -1, 8, kDeepPurple, "B");
  label_at(3, -14, -50, kDeepPurple, "Q");
  wait_any_key();

  // A and B: a circle about P
  text_below(kCrimson, "A,Bは");
  const float under = XI2;
  text_after(kDeepPurple, "Pを中心とする、適当な半径の円と");
  text_cursor(kDeepPurple, under, YI1 + 50, "XYの交点");
  upper_half_arc(5, 2, 1, 3 * SIZE, kLightAmber);
  wait_any_key();

  // Q: equal circles about A and B
  text_below(kCrimson, "Qは");
  text_after(kDeepPurple, "A,Bから等しい半径の円の交点");
  const float r1 = distance(1, 3);
  arc_about_ray2(1, 4, 3, r1, kLightAmber);
  wait_any_key();
  arc_about_ray1(2, 3, 1, r1, kLightAmber);
}

void show_perpendicular_on_steps() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "直線上の1点を通る垂線の作図"});
  wait_any_key();

  set_figure_frame(640, 50, 11, 10, 50);
  set_rhombus_points(2, 2);
  X_A(6) = X_A(3);
  Y_A(6) = Y_A(3) + 2;
  X_A(7) = X_A(4);
  Y_A(7) = Y_A(4) + 2;
  X_A(11) = 1;
  Y_A(11) = 2;
  X_A(12) = X_A(2) + 2;
  Y_A(12) = Y_A(2);
  to_screen(1, 7);
  to_screen(11, 12);
  draw_perpendicular_line_xy();
  point_p(5);
  wait_any_key();

  text_below(kDeepPurple, "①");
  text_after(kBlack, "点Pを中心とする円をかき、XYとの交点をA,Bとする。");
  dot_at(1, kGrey);
  dot_at(2, kGrey);
  label_at(1, -30, 8, kDeepPurple, "A");
  label_at(2, 8, 8, kDeepPurple, "B");
  upper_half_arc(5, 2, 1, 3 * SIZE, kLightAmber);
  wait_any_key();

  text_below(kDeepPurple, "②");
  text_after(kBlack, "Aを中心とする円をかく。");
  const float r1 = distance(1, 3);
  arc_about_ray2(1, 4, 3, r1, kGrey);
  wait_any_key();

  text_below(kDeepPurple, "③");
  text_after(kBlack, "Bを中心として、同じ半径の円をかく。");
  arc_about_ray1(2, 3, 1, r1, kGrey);
  wait_any_key();

  text_below(kDeepPurple, "④");
  text_after(kBlack, "交点をQとして、直線PQをひく。");
  dot_at(3, kGrey);
  label_at(3, 4, -60, kDeepPurple, "Q");  // above the arcs that cross at Q
  line_between(6, 7, kCrimson);
  wait_any_key();

  text_cursor(kDeepPurple, XI1, GY2, "教科書P162 問3 をやろう。");
}

void show_answer_q3_perpendicular() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "問3 解答", .title_colour = kDeepPurple});
  set_figure_frame(200, 50, 11, 10, 50);
  set_points(1, {{2, 2}, {8, 2}, {5, 6}, {5, -2}, {5, 2}, {5, 9}, {5, 0}});
  set_points(11, {{2, 7}, {0, 2}, {7, 2}, {9, 7}, {10, 2}});
  to_screen(1, 7);
  to_screen(11, 15);
  draw_polygon_through({11, 12, 13, 14});
  point_p(5);
  wait_any_key();

  line_between(12, 15, kBlack);
  wait_any_key();

  upper_half_arc(5, 2, 1, 3 * SIZE, kLightAmber);
  wait_any_key();

  const float r1 = distance(1, 3);
  arc_about_ray2(1, 4, 3, r1, kGrey);
  wait_any_key();

  arc_about_ray1(2, 3, 1, r1, kGrey);
  wait_any_key();

  dot_at(3, kGrey);
  line_between(6, 7, kCrimson);
  right_angle(5, 2, 3, 30);
}

}  // namespace ruler_compass
