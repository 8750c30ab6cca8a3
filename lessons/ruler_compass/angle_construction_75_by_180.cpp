// Lesson 5, item ⑤: 75° as 180° - 60° - 45°. On a straight line through O: 60° on the right by
// an equilateral triangle, the perpendicular at O and the bisection of the right angle on the
// left for 45°; what lies between the 60° ray and the 45° ray is 75°. One arc or line per key.
#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

namespace {

// In cells of 60: O and the points of the base line, the perpendicular's points.
constexpr float kBase[][2] = {{4, 1}, {8, 1}};  // 0 O, 1 four cells right of O
constexpr float kBaseAndPerpendicular[][2] = {
    {6, 1},  // 3 two cells right of O
    {2, 1},  // 4 two cells left of O
    {4, 6},  // 5 where the arcs from 3 and 4 cross
    {4, 7},  // 6 the perpendicular's end
    {4, 3},  // 7 two cells above O
};

// Point n at `cells` cells from O and `degrees` counter-clockwise from the +x direction.
void from_o(int n, float cells, float degrees) {
  point_towards(n, 0, cells * SIZE, radians(degrees));
}

// An angle's mark at O: one arc of radius size - 8 and the label, in `colour`, moved by
// (dx, dy) from where the mark puts it.
AngleMark one_arc(float colour, float size, const char* label, float dx = 0, float dy = 0) {
  return {.arcs = 1,
          .size = size,
          .fill = colour,
          .label = label,
          .label_colour = colour,
          .dx = dx,
          .dy = dy};
}

}  // namespace

void set_points_180_60_45() {
  set_points(0, kBase);
  set_points(3, kBaseAndPerpendicular);
  to_screen(0, 1);
  to_screen(3, 7);
  from_o(2, 4, 60);   // the equilateral triangle's apex
  from_o(8, 5, 135);  // where the bisecting arcs cross
  from_o(9, 6, 135);  // the 135° ray's end
}

void show_angle_75_by_180() {
  start_screen(
      {.xi0 = std::nullopt, .xi1 = 40, .yi1 = 30, .title = "(3) 75%", .title_colour = kBlack});
  set_figure_frame(80, 100, 9, 8, 60);
  set_points_180_60_45();
  rt_line(GX1, Y_A(1), X_A(1) + SIZE, Y_A(1), false, kBlack);  // the straight line
  lettered_point(0, -23, 10, kBlack, "O");  // left of the circle about point 1 through O
  wait_any_key();
  text_after(kDeepPurple, "(180%-60%-45%)", 40);
  wait_any_key();

  // 60°: the equilateral triangle on O and point 1; the ray to 1 is the +x direction, so the
  // arc about O ends 0.02 past it
  R1 = 4 * SIZE;
  // clang-format off
  compass_steps({
      {.centre = 0, .radius = R1, .colour = kGrey, .rays = {1, 2},
       .span = {before_ray2(0.02f), at_fraction(0.02f)}},
      {.centre = 1, .radius = R1, .colour = kGrey, .rays = {2, 0}, .span = past_both(0.02f)},
  });
  // clang-format on
  line_between(0, 2, kCrimson);
  angle_mark(0, 1, 2, one_arc(kDeepPurple, 50, "60%", -2));  // inside the half circle of two cells
  wait_any_key();

  // the perpendicular at O: the half circle over O from just below point 4 (0.5 of a turn) to
  // just below point 3 (0), then equal arcs about 3 and 4 that cross at 5
  R1 = distance(3, 5);
  // clang-format off
  compass_steps({
      {.centre = 0, .radius = 2 * SIZE, .colour = kLightAmber,
       .span = {at_fraction(0.5f - 0.02f), at_fraction(0.02f)}},
      {.centre = 3, .radius = R1, .colour = kLightAmber, .rays = {5, 4}, .span = around_ray1(0.03f)},
      {.centre = 4, .radius = R1, .colour = kLightAmber, .rays = {3, 5}, .span = around_ray2(0.03f)},
  });
  // clang-format on
  line_between(0, 6, kBlack);
  wait_any_key();

  // 45°: the right angle on the left bisected
  R1 = distance(7, 8);
  compass_steps({
      {.centre = 7,
       .radius = R1,
       .colour = kLightAmber,
       .rays = {8, 4},
       .span = around_ray1(0.03f)},
      {.centre = 4,
       .radius = R1,
       .colour = kLightAmber,
       .rays = {7, 8},
       .span = around_ray2(0.03f)},
  });
  line_between(0, 9, kCrimson);
  angle_mark(0, 8, 4, one_arc(kDeepPurple, 50, "45%", -4, 2));  // clear of the 135° ray
  wait_any_key();

  angle_mark(0, 2, 8,
             one_arc(kCrimson, 60, "75%", -6));  // what remains, left of the circle about O
}

}  // namespace ruler_compass
