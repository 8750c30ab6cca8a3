// Lesson 2, item ③: the answer of 問2 (2), the bisector of an angle XOY of 120°, built with
// the same four steps as the construction of item ② but without its texts: the title, the
// figure and one step per key, then the two halves marked equal.
#include "lessons/ruler_compass/angle_bisector_figures.h"

namespace ruler_compass {

void show_answer_q2_obtuse() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "問2(2)の作図", .title_colour = 3});

  // O, X, Y on a frame of 14 x 8 cells of 60 at (120, 100), no grid; X is then put at six
  // cells from O at exactly 120°
  set_figure_frame(120, 100, 14, 8, 60);
  const float grid[][2] = {{5, 1}, {3, 5}, {11, 1}};
  set_points(0, grid);
  to_screen(0, 2);
  point_along(1, 0, 6 * SIZE, 120 * PI / 180);

  arc_rays(0, 2, 1);  // HH3 = 0 (OY), HH4 about 120°, HH5 about 60°
  R1 = 3 * SIZE;
  R2 = 5 * SIZE;
  R3 = 7 * SIZE;
  point_along(3, 0, R1, HH4);  // P on OX
  point_along(4, 0, R1, HH3);  // Q on OY
  point_along(5, 0, R2, HH5);  // R on the bisector
  point_along(6, 0, R3, HH5);  // the end of the drawn bisector

  line_between(0, 1, 0);
  line_between(0, 2, 0);
  text_at(3, X_A(0) - 32, Y_A(0), "O");
  text_at(3, X_A(1) - 14, Y_A(1) - 50, "X");
  text_at(3, X_A(2) + 8, Y_A(2) - 25, "Y");
  wait_any_key();

  // the circle about O, clockwise from beyond OX through the inside of the angle to beyond OY
  arc_rays(0, 4, 3);
  R = point_distance(0, 3);
  compass_step_at(0, R, HH2 - 0.03f, 0.03f, 7);
  dot(X_A(3), Y_A(3), 6, 3);
  text_at(3, X_A(3) - 10, Y_A(3) - 50, "P");
  dot(X_A(4), Y_A(4), 6, 3);
  text_at(3, X_A(4) + 10, Y_A(4), "Q");
  wait_any_key();

  // the circle about P around the direction to R
  arc_rays(3, 2, 5);
  R = point_distance(3, 5);
  compass_step_at(3, R, HH2 - 0.05f, HH2 + 0.05f, 9);
  wait_any_key();

  // the circle about Q around the direction to R
  arc_rays(4, 5, 3);
  R = point_distance(4, 5);
  compass_step_at(4, R, HH1 - 0.03f, HH1 + 0.03f, 9);
  wait_any_key();

  // R and the bisector
  dot(X_A(5), Y_A(5), 6, 3);
  text_at(3, X_A(5) + 30, Y_A(5) - 60, "R");
  line_between(0, 6, 5);
  wait_any_key();

  // the two halves are equal: ∠ROP and ∠QOR, with larger dots than the lesson's other screens
  equal_angle_dot(0, 5, 3, 5, 70, 12);
  equal_angle_dot(0, 4, 5, 5, 70, 12);
}

}  // namespace ruler_compass
