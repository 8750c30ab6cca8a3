// Lesson 2, item ③: the answer of 問2 (2), the bisector of an angle XOY of 120°, built with
// the same four steps as the construction of item ② but without its texts: the title, the
// figure and one step per key, then the two halves marked equal.
#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

void show_answer_q2_obtuse() {
  start_screen(
      {.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "問2(2)の作図", .title_colour = kDeepPurple});

  // O, X, Y on a frame of 14 x 8 cells of 60 at (120, 100), no grid; X is then put at six
  // cells from O at exactly 120°
  set_figure_frame(120, 100, 14, 8, 60);
  const float grid[][2] = {{5, 1}, {3, 5}, {11, 1}};
  set_points(0, grid);
  to_screen(0, 2);
  point_towards(1, 0, 6 * SIZE, radians(120));

  rays(0, 2, 1);  // HH3 = 0 (OY), HH4 about 120°, HH5 about 60°
  R1 = 3 * SIZE;
  R3 = 7 * SIZE;
  point_towards(3, 0, R1, HH4);  // P on OX
  point_towards(4, 0, R1, HH3);  // Q on OY
  // R, where the circles of radius OP about P and Q cross, as the construction of item ② does
  // it: the fourth corner of the rhombus OQRP, P moved by OQ, on the bisector; with 120° at O
  // the rhombus is two equilateral triangles, and R lies on the circle about O too
  X_A(5) = X_A(3) + (X_A(4) - X_A(0));
  Y_A(5) = Y_A(3) + (Y_A(4) - Y_A(0));
  R2 = distance(0, 5);
  point_towards(6, 0, R3, HH5);  // the end of the drawn bisector

  line_between(0, 1, kBlack);
  line_between(0, 2, kBlack);
  label_at(0, -32, 0, kDeepPurple, "O");
  label_at(1, -14, -50, kDeepPurple, "X");
  label_at(2, 8, -25, kDeepPurple, "Y");
  wait_any_key();

  // the circle about O, clockwise from beyond OX through the inside of the angle to beyond OY
  draw_arc_about_o_cutting_p_q();
  wait_any_key();

  // the circles of radius OP about P and about Q, around the directions to R
  draw_arc_about_p_towards_r();
  wait_any_key();
  draw_arc_about_q_towards_r();
  wait_any_key();

  // R and the bisector; R's letter 33 right of R, where it stands clear of the bisector
  lettered_point(5, 33, -60, kDeepPurple, "R");
  line_between(0, 6, kCrimson);
  wait_any_key();

  // the two halves are equal: ∠ROP and ∠QOR, with larger dots than the lesson's other screens
  equal_angle_dot(0, 5, 3, 70, kCrimson, 12);
  equal_angle_dot(0, 4, 5, 70, kCrimson, 12);
}

}  // namespace ruler_compass
