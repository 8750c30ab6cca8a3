// Lesson 5, item ③ (話しあおう): the first way to 75°, as 45° + 30°. The perpendicular at O and
// its bisection give 45°; an equilateral triangle on the 45° ray gives the ray at 105°; bisecting
// that 60° angle gives the ray at 75°.
#include "lessons/ruler_compass/angle_construction.h"

namespace ruler_compass {

void show_angle_75_by_45_30() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "話しあおう", .title_colour = kGrey});
  text_after(kBlack, "75%の角を作図するには?");

  set_figure_frame(80, 100, 9, 8, 60);
  set_points_90_45();
  rt_line(X_A(1) - SIZE, Y_A(1), X_A(2) + 2 * SIZE, Y_A(2), false, kBlack);
  lettered_point(0, -14, 10, kBlack, "O");
  wait_any_key();

  text_at(kDeepPurple, XI2 + 40, YI1, "(45%+30%を作図する)");
  wait_any_key();

  // 90°, then 45°, as in item ①; the half circle also cuts the later rays at 14 and 15
  angles::construct_right_angle_at_o();
  wait_any_key();
  const float r45 = distance(5, 6);
  compass_steps({
      {.centre = 5, .radius = r45, .colour = kLightAmber, .rays = {6, 6}},
      {.centre = 2, .radius = r45, .colour = kLightAmber, .rays = {6, 6}},
  });
  line_between(0, 7, kDeepPurple);
  angle_mark(0, 2, 6,
             {.arcs = 1,
              .size = 50,
              .border = kWhite,
              .fill = kDeepPurple,
              .label = "45%",
              .label_colour = kDeepPurple});
  wait_any_key();

  // 60° more: the equilateral triangle O-11-12 on the 45° ray
  compass_steps({
      {.centre = 0,
       .radius = 4 * SIZE,
       .colour = kGrey,
       .rays = {11, 12},
       .span = past_both(0.02f)},
      {.centre = 11,
       .radius = 4 * SIZE,
       .colour = kGrey,
       .rays = {12, 0},
       .span = past_both(0.02f)},
  });
  line_between(0, 13, kBlack);
  angle_mark(0, 11, 12,
             {.arcs = 1, .size = 50, .border = kWhite, .fill = kDeepPurple, .label = "60%"});
  wait_any_key();

  // half of it: the bisector of the angle 11-O-12 through 16, 30° above the 45° ray
  const float r30 = distance(14, 16);
  compass_steps({
      {.centre = 15, .radius = r30, .colour = kGrey, .rays = {16, 16}},
      {.centre = 14, .radius = r30, .colour = kGrey, .rays = {16, 16}},
  });
  line_between(0, 17, kCrimson);
  angle_mark(0, 11, 16,
             {.arcs = 1,
              .size = 120,
              .border = kWhite,
              .fill = kCrimson,
              .label = "30%",
              .label_colour = kCrimson});
}

}  // namespace ruler_compass
