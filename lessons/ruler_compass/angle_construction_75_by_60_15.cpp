// Lesson 5, item ④: the second way to 75°, as 60° + 15°. Two equilateral triangles side by
// side on the given ray give 60° and 120°; bisecting the angle between them gives 90°, and
// bisecting the angle between 60° and 90° gives 75°.
#include "lessons/ruler_compass/angle_construction.h"

namespace ruler_compass {

using namespace angles;

void set_points_60_15() {
  X_A(0) = 4;  // O, the vertex
  Y_A(0) = 1;
  X_A(1) = 8;  // on the given ray, 4 cells right of O
  Y_A(1) = 1;
  to_screen(0, 1);
  // each at d cells and a° from O
  static constexpr float kPolar[9][2] = {
      {4, 60},   // 2 the apex of the first equilateral triangle O-1-2
      {4, 120},  // 3 the apex of the second, O-2-3
      {2, 60},   // 4 where the 2-cell arc from O crosses the 60° ray
      {2, 120},  // 5 ... the 120° ray
      {5, 90},   // 6 where the arcs from 4 and 5 cross
      {6, 90},   // 7 the end of the 90° ray
      {2, 90},   // 8 where the 2-cell arc from O crosses the 90° ray
      {5, 75},   // 9 where the arcs from 4 and 8 cross
      {6, 75},   // 10 the end of the 75° ray
  };
  for (int i = 0; i < 9; ++i) point_from(2 + i, 0, kPolar[i][0], kPolar[i][1]);
}

void show_angle_75_by_60_15() {
  // the outer margin XI0 is not this screen's
  start_screen({.xi0 = std::nullopt, .xi1 = 40, .yi1 = 30, .title = "(2) 75%", .title_colour = 0});

  set_figure_frame(80, 100, 9, 8, 60);
  set_points_60_15();
  rt_line(X_A(0), Y_A(0), X_A(1) + SIZE, Y_A(1), false, 0);
  point_mark(0, 0, "O");
  wait_any_key();

  text_at(3, XI2 + 40, YI1, "(60%+15%)");
  wait_any_key();

  // 60°: the equilateral triangle O-1-2
  arc_rays(0, 2, 2);
  compass_step_at(0, 4 * SIZE, HH2 - 0.02f, 0.02f, 7);
  wait_any_key();
  compass_through(1, 2, 0, 4 * SIZE, 7, 0.02f);
  wait_any_key();
  ruler_line(0, 2, 0);
  CCC1 = 5;
  angle_mark(0, 1, 2, {.fill = 3, .size = 50, .count = 1, .label = "60%"});
  wait_any_key();

  // 120°: the equilateral triangle O-2-3
  compass_through(0, 2, 3, 4 * SIZE, 7, 0.02f);
  wait_any_key();
  compass_through(2, 3, 0, 4 * SIZE, 7, 0.02f);
  wait_any_key();
  ruler_line(0, 3, 0);
  CCC1 = 3;
  angle_mark(0, 2, 3, {.fill = 3, .size = 50, .count = 1, .label = "60%"});
  wait_any_key();

  // 90°: the bisector of the angle 2-O-3
  compass_through(0, 4, 5, 2 * SIZE, 9, 0.02f);
  wait_any_key();
  const float r90 = point_distance(4, 6);
  compass_through(4, 6, 6, r90, 9);
  wait_any_key();
  compass_through(5, 6, 6, r90, 9);
  wait_any_key();
  ruler_line(0, 7, 3);
  angle_mark(0, 4, 8, {.border = 15, .fill = 3, .size = 110, .count = 1, .label = "30%"});
  wait_any_key();

  // 75°: the bisector of the angle between 60° and 90°
  const float r75 = point_distance(4, 9);
  compass_through(4, 9, 9, r75, 5);
  wait_any_key();
  compass_through(8, 9, 9, r75, 5);
  wait_any_key();
  ruler_line(0, 10, 5);
  CCC1 = 5;
  angle_mark(0, 4, 9, {.fill = 5, .size = 180, .count = 1, .label = "15%"});
}

}  // namespace ruler_compass
