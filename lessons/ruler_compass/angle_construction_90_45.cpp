// Lesson 5 (P165), item ①: 90° by the perpendicular at O on a given line, then 45° by bisecting
// that right angle; it ends by sending the class to the textbook's 問2. Also the right angle at
// O that item ③ begins with too, and the point table of items ① and ③.
#include "lessons/ruler_compass/angle_construction.h"

namespace ruler_compass {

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
  // clang-format off
  static constexpr float kPolar[7][2] = {{4, 45}, {4, 105}, {5, 105}, {3, 45},
                                         {3, 105}, {5, 75}, {6, 75}};
  // clang-format on
  for (int i = 0; i < 7; ++i) point_towards(11 + i, 0, kPolar[i][0] * SIZE, radians(kPolar[i][1]));
}

void angles::construct_right_angle_at_o() {
  const float r90 = distance(1, 3);
  // clang-format off
  compass_steps({
      {.centre = 0, .radius = 3 * SIZE, .colour = kLightAmber,
       .span = {at_fraction(0.5f - 0.02f), at_fraction(0.02f)}},
      {.centre = 1, .radius = r90, .colour = kLightAmber, .rays = {3, 3}},
      {.centre = 2, .radius = r90, .colour = kLightAmber, .rays = {3, 3}},
  });
  // clang-format on
  line_between(0, 4, kBlack);
}

void show_angles_90_45() {
  start_screen({.xi0 = 40,
                .xi1 = 40,
                .yi1 = 30,
                .title = "Q 90%と45%の角を作図しよう。",
                .title_colour = kDeepPurple});

  set_figure_frame(80, 150, 9, 8, 60);
  set_points_90_45();
  // the given line across the frame, and O on it
  rt_line(X_A(1) - SIZE, Y_A(1), X_A(2) + 2 * SIZE, Y_A(2), false, kBlack);
  lettered_point(0, -14, 10, kBlack, "O");
  wait_any_key();

  // 90°: the half circle about O through 1, 5 and 2, then the arcs from 1 and 2 crossing at 3
  angles::construct_right_angle_at_o();
  right_angle(0, 4, 2, 30);
  wait_any_key();

  // 45°: the arcs from 5 and 2 crossing at 6 bisect the right angle
  const float r45 = distance(5, 6);
  compass_steps({
      {.centre = 5, .radius = r45, .colour = kGrey, .rays = {6, 6}},
      {.centre = 2, .radius = r45, .colour = kGrey, .rays = {6, 6}},
  });
  line_between(0, 7, kDeepPurple);
  angle_mark(0, 2, 6,
             {.arcs = 1,
              .size = 70,
              .border = kWhite,
              .fill = kDeepPurple,
              .label = "45%",
              .label_colour = kBlack});
  wait_any_key();

  text_below_margin(kGrey, "教科書P165 問2をやろう。", 60);
}

}  // namespace ruler_compass
