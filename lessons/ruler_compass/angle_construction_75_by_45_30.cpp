// Lesson 5, item ③ (話しあおう): the first way to 75°, as 45° + 30°. The perpendicular at O and
// its bisection give 45°; an equilateral triangle on the 45° ray gives the ray at 105°; bisecting
// that 60° angle gives the ray at 75°.
#include "lessons/ruler_compass/angle_construction.h"

namespace ruler_compass {

using namespace angles;

void show_angle_75_by_45_30() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "話しあおう", .title_colour = 7});
  text_after(0, "75%の角を作図するには?");

  set_figure_frame(80, 100, 9, 8, 60);
  set_points_90_45();
  rt_line(X_A(1) - SIZE, Y_A(1), X_A(2) + 2 * SIZE, Y_A(2), false, 0);
  point_mark(0, 0, "O");
  wait_any_key();

  text_at(3, XI2 + 40, YI1, "(45%+30%を作図する)");
  wait_any_key();

  // 90°, then 45°, as in item ①; the half circle also cuts the later rays at 14 and 15
  construct_right_angle_at_o();
  wait_any_key();
  const float r45 = point_distance(5, 6);
  compass_through(5, 6, 6, r45, 9);
  wait_any_key();
  compass_through(2, 6, 6, r45, 9);
  wait_any_key();
  ruler_line(0, 7, 3);
  CCC1 = 3;
  angle_mark(0, 2, 6, {.border = 15, .fill = 3, .size = 50, .count = 1, .label = "45%"});
  wait_any_key();

  // 60° more: the equilateral triangle O-11-12 on the 45° ray
  compass_through(0, 11, 12, 4 * SIZE, 7, 0.02f);
  wait_any_key();
  compass_through(11, 12, 0, 4 * SIZE, 7, 0.02f);
  wait_any_key();
  ruler_line(0, 13, 0);
  angle_mark(0, 11, 12, {.border = 15, .fill = 3, .size = 50, .count = 1, .label = "60%"});
  wait_any_key();

  // half of it: the bisector of the angle 11-O-12 through 16, 30° above the 45° ray
  const float r30 = point_distance(14, 16);
  compass_through(15, 16, 16, r30, 7);
  wait_any_key();
  compass_through(14, 16, 16, r30, 7);
  wait_any_key();
  ruler_line(0, 17, 5);
  CCC1 = 5;
  angle_mark(0, 11, 16, {.fill = 5, .size = 120, .count = 1, .label = "30%"});
}

}  // namespace ruler_compass
