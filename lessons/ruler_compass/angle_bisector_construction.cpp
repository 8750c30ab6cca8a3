// Lesson 2, item ②: the bisector of an angle XOY of about 38.7° built in four steps, one key
// each: the circle about O that gives P and Q, the circles of radius OP about P and Q that cross
// at R, the ray OR. Then the two halves are marked equal and the textbook's 問2 is set.
#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

void draw_angle_xoy() {
  // O, X, Y on a frame of 9 x 5 cells of 70 at (600, 150), no grid
  set_figure_frame(600, 150, 9, 5, 70);
  const float grid[][2] = {{1, 1}, {6, 5}, {7, 1}};
  set_points(0, grid);
  to_screen(0, 2);

  // OY is level to the right: HH3 = 0, HH4 = the direction of OX, HH5 half of it
  rays(0, 2, 1);
  R1 = 3 * SIZE;
  point_towards(3, 0, R1, HH4);  // P on OX
  point_towards(4, 0, R1, HH3);  // Q on OY
  // R, the fourth corner of the rhombus OQRP: P moved by OQ, so OP away from both P and Q, on
  // the bisector, and level with P (OQ is level)
  X_A(5) = X_A(3) + (X_A(4) - X_A(0));
  Y_A(5) = Y_A(3) + (Y_A(4) - Y_A(0));
  R2 = distance(0, 5);
  R3 = R2 + 2 * SIZE;
  point_towards(6, 0, R3, HH5);  // the end of the ray OR, two cells beyond R

  line_between(0, 1, kBlack);
  line_between(0, 2, kBlack);
  label_at(0, -32, -25, kDeepPurple, "O");
  label_at(1, 8, -25, kDeepPurple, "X");
  label_at(2, 8, -25, kDeepPurple, "Y");
}

void draw_arc_about_o_cutting_p_q() {
  R = distance(0, 3);
  compass_step({.centre = 0,
                .radius = R,
                .colour = kGrey,
                .rays = {4, 3},
                .span = {before_ray2(0.03f), at_fraction(0.03f)}});
  lettered_point(3, -6, -50, kDeepPurple, "P");  // clear of OX, up and left of P at 120°
  lettered_point(4, 10, 0, kDeepPurple, "Q");
}

void draw_arc_about_p_towards_r() {
  // the direction to R is level to the right, so HH2 is exactly 1 and the end past it the
  // constant 0.05
  R = distance(0, 3);
  compass_step({.centre = 3,
                .radius = R,
                .colour = kLightAmber,
                .rays = {2, 5},
                .span = {before_ray2(0.05f), at_fraction(0.05f)}});
}

void draw_arc_about_q_towards_r() {
  R = distance(0, 3);
  compass_step({.centre = 4,
                .radius = R,
                .colour = kLightAmber,
                .rays = {5, 3},
                .span = around_ray1(0.03f)});
}

void show_angle_bisector_steps() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "∠XOYの二等分線の作図"});
  draw_angle_xoy();
  wait_any_key();

  // ① the circle about O: through the inside of the angle, from beyond OX to beyond OY
  text_below(kDeepPurple, "①");
  text_after(kBlack, "Oを中心として、適当な半径の円をかき、交点をP,Qとする。");
  draw_arc_about_o_cutting_p_q();
  wait_any_key();

  // ② the circle about P of radius OP, around the direction to R
  text_below(kDeepPurple, "②");
  text_after(kBlack, "Pを中心として、半径OPの円をかく。");
  draw_arc_about_p_towards_r();
  wait_any_key();

  // ③ the circle about Q of the same radius: it crosses the last one at R
  text_below(kDeepPurple, "③");
  text_after(kBlack, "Qを中心として、半径OPの円をかく。");
  draw_arc_about_q_towards_r();
  wait_any_key();

  // ④ R and the ray OR, two cells beyond R
  text_below(kDeepPurple, "④");
  text_after(kBlack, "交点をRとして、半直線ORをひく。");
  lettered_point(5, 10, -60, kDeepPurple, "R");
  line_between(0, 6, kCrimson);
  wait_any_key();

  // the two halves are equal: ∠ROP and ∠QOR
  equal_angle_dot(0, 5, 3, 70, kCrimson);
  equal_angle_dot(0, 4, 5, 70, kCrimson);
  wait_any_key();

  text_cursor(kDeepPurple, XI1, GY2, "教科書P161 問2 をやろう。");
}

}  // namespace ruler_compass
