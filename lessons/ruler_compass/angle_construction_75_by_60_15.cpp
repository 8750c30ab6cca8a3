// Lesson 5, item ④: the second way to 75°, as 60° + 15°. Two equilateral triangles side by
// side on the given ray give 60° and 120°; bisecting the angle between them gives 90°, and
// bisecting the angle between 60° and 90° gives 75°.
#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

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
  for (int i = 0; i < 9; ++i) point_towards(2 + i, 0, kPolar[i][0] * SIZE, radians(kPolar[i][1]));
}

void show_angle_75_by_60_15() {
  // the outer margin XI0 is not this screen's
  start_screen(
      {.xi0 = std::nullopt, .xi1 = 40, .yi1 = 30, .title = "(2) 75%", .title_colour = kBlack});

  set_figure_frame(80, 100, 9, 8, 60);
  set_points_60_15();
  rt_line(X_A(0), Y_A(0), X_A(1) + SIZE, Y_A(1), false, kBlack);
  lettered_point(0, -23, 10, kBlack, "O");  // left of the circle about point 1 through O
  wait_any_key();

  text_at(kDeepPurple, XI2 + 40, YI1, "(60%+15%)");
  wait_any_key();

  // 60°: the equilateral triangle O-1-2; the arc about O runs from just before the ray to 2
  // to just past the given ray, the +x direction
  // clang-format off
  compass_steps({
      {.centre = 0, .radius = 4 * SIZE, .colour = kGrey, .rays = {2, 2},
       .span = {before_ray2(0.02f), at_fraction(0.02f)}},
      {.centre = 1, .radius = 4 * SIZE, .colour = kGrey, .rays = {2, 0}, .span = past_both(0.02f)},
  });
  // clang-format on
  line_between(0, 2, kBlack);
  angle_mark(0, 1, 2,
             {.arcs = 1,
              .size = 50,
              .border = kWhite,
              .fill = kDeepPurple,
              .label = "60%",
              .label_colour = kCrimson});
  wait_any_key();

  // 120°: the equilateral triangle O-2-3
  compass_steps({
      {.centre = 0, .radius = 4 * SIZE, .colour = kGrey, .rays = {2, 3}, .span = past_both(0.02f)},
      {.centre = 2, .radius = 4 * SIZE, .colour = kGrey, .rays = {3, 0}, .span = past_both(0.02f)},
  });
  line_between(0, 3, kBlack);
  // "60%" up in its angle, left of where the 90° ray will halve it and above the compass arc of
  // two cells: beside its own arc the 90° and 75° rays would cross it
  angle_mark(0, 2, 3,
             {.arcs = 1,
              .size = 50,
              .border = kWhite,
              .fill = kDeepPurple,
              .label = "60%",
              .label_colour = kDeepPurple,
              .dx = -40,
              .dy = -73});
  wait_any_key();

  // 90°: the bisector of the angle 2-O-3
  const float r90 = distance(4, 6);
  compass_steps({
      {.centre = 0,
       .radius = 2 * SIZE,
       .colour = kLightAmber,
       .rays = {4, 5},
       .span = past_both(0.02f)},
      {.centre = 4, .radius = r90, .colour = kLightAmber, .rays = {6, 6}},
      {.centre = 5, .radius = r90, .colour = kLightAmber, .rays = {6, 6}},
  });
  line_between(0, 7, kDeepPurple);
  // "30%" and "15%" stand right of the 60° ray, by their arcs' ends: inside their narrow
  // angles the 75° ray, the compass arcs and their centres would cross them
  angle_mark(0, 4, 8,
             {.arcs = 1,
              .size = 110,
              .border = kWhite,
              .fill = kDeepPurple,
              .label = "30%",
              .dx = 66,
              .dy = 29});
  wait_any_key();

  // 75°: the bisector of the angle between 60° and 90°
  const float r75 = distance(4, 9);
  compass_steps({
      {.centre = 4, .radius = r75, .colour = kCrimson, .rays = {9, 9}},
      {.centre = 8, .radius = r75, .colour = kCrimson, .rays = {9, 9}},
  });
  line_between(0, 10, kCrimson);
  angle_mark(0, 4, 9,
             {.arcs = 1,
              .size = 180,
              .border = kWhite,
              .fill = kCrimson,
              .label = "15%",
              .label_colour = kCrimson,
              .dx = 45,
              .dy = 39});
}

}  // namespace ruler_compass
