// Lesson 5 (P165), item ①: 90° by the perpendicular at O on a given line, then 45° by bisecting
// that right angle; it ends by sending the class to the textbook's 問2. Also the drawing steps
// that every angle construction of the lesson shares, and the point table of items ① and ③.
#include <cmath>

#include "lessons/ruler_compass/angle_construction.h"

namespace ruler_compass {

namespace angles {

void point_from(int n, int from, float cells, float degrees) {
  X_A(n) = X_A(from) + (cells * SIZE) * std::cos(degrees * PI / 180);
  Y_A(n) = Y_A(from) - (cells * SIZE) * std::sin(degrees * PI / 180);
}

void point_mark(int p, float colour, const char* letter, bool above) {
  dot(X_A(p), Y_A(p), 6, colour);
  text_at(colour, X_A(p) - 14, Y_A(p) + (above ? -50.0f : 10.0f), letter);
}

void ruler_line(int m, int n, float colour) { line_between(m, n, colour); }

void compass_through(int centre, int b, int c, float radius, float colour, float margin) {
  arc_rays(centre, b, c);
  compass_step_at(centre, radius, HH2 - margin, HH1 + margin, colour);
}

void angle_mark(int vertex, int ray1, int ray2, const AngleMark& mark) {
  angle_from_points(vertex, ray1, ray2);
  CCC2 = mark.border;
  CCC3 = mark.fill;
  NAGASA = mark.size;
  HONSU = mark.count;
  ITI = 1;
  AAA_S = mark.label;
  AAAX = mark.dx;
  AAAY = mark.dy;
  draw_angle_mark();
}

}  // namespace angles

using namespace angles;

void set_points_90_45() {
  static constexpr float kGrid[8][2] = {
      {4, 1},  // 0 O, on the given line
      {1, 1},  // 1 on the line, 3 cells left of O
      {7, 1},  // 2 on the line, 3 cells right of O
      {4, 6},  // 3 where the arcs from 1 and 2 cross, on the perpendicular
      {4, 7},  // 4 the end of the perpendicular
      {4, 4},  // 5 on the perpendicular, 3 cells above O
      {8, 5},  // 6 where the arcs from 5 and 2 cross: the 45° direction
      {9, 6},  // 7 the end of the 45° ray
  };
  set_points(0, kGrid);
  to_screen(0, 7);
  // item ③: the equilateral triangle O-11-12 on the 45° ray, the half circle of 3 cells
  // crossing the 45° and 105° rays at 14 and 15, and the 75° ray through 16 to 17
  static constexpr float kPolar[7][2] = {{4, 45}, {4, 105}, {5, 105}, {3, 45},
                                         {3, 105}, {5, 75}, {6, 75}};
  for (int i = 0; i < 7; ++i) point_from(11 + i, 0, kPolar[i][0], kPolar[i][1]);
}

void angles::construct_right_angle_at_o() {
  HH2 = 0.5f;
  HH1 = 0;
  compass_step_at(0, 3 * SIZE, HH2 - 0.02f, HH1 + 0.02f, 9);
  wait_any_key();
  const float r90 = point_distance(1, 3);
  compass_through(1, 3, 3, r90, 9);
  wait_any_key();
  compass_through(2, 3, 3, r90, 9);
  wait_any_key();
  ruler_line(0, 4, 0);
}

void show_angles_90_45() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "Q 90%と45%の角を作図しよう。",
                .title_colour = 3});

  set_figure_frame(80, 150, 9, 8, 60);
  set_points_90_45();
  // the given line across the frame, and O on it
  rt_line(X_A(1) - SIZE, Y_A(1), X_A(2) + 2 * SIZE, Y_A(2), false, 0);
  point_mark(0, 0, "O");
  wait_any_key();

  // 90°: the half circle about O through 1, 5 and 2, then the arcs from 1 and 2 crossing at 3
  construct_right_angle_at_o();
  angle_from_points(0, 4, 2);
  CCC2 = 5;
  NAGASA = 30;
  ITI = -1;
  draw_right_angle_mark();
  wait_any_key();

  // 45°: the arcs from 5 and 2 crossing at 6 bisect the right angle
  const float r45 = point_distance(5, 6);
  compass_through(5, 6, 6, r45, 7);
  wait_any_key();
  compass_through(2, 6, 6, r45, 7);
  wait_any_key();
  ruler_line(0, 7, 3);
  CCC1 = 0;
  angle_mark(0, 2, 6, {.border = 15, .fill = 3, .size = 70, .count = 1, .label = "45%"});
  wait_any_key();

  text_below_margin(7, "教科書P165 問2をやろう。", 60);
}

}  // namespace ruler_compass
