// P174 pages ④ and ⑤: the tangent to circle O at A by compass (problem 6), the circumference
// and area of a circle of radius 8 cm (problem 7), and the arc length and area of a sector of
// radius 6 cm and central angle 150° (problem 8).
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

void show_check_q6_q7() {
  start_page(PageSet::p174, "");
  number_box(XI2 + 280, YI1, "6");
  set_figure_frame(800, 100, 7, 8, 50);
  X_A(0) = 3;
  Y_A(0) = 4;
  to_screen(0, 0);
  R1 = 3 * SIZE;
  HHP1 = radians(210);
  point_towards(1, 0, R1, HHP1);
  point_towards(2, 0, 7 * SIZE, HHP1);
  point_towards(3, 0, 5 * SIZE, HHP1);
  point_towards(4, 0, SIZE, HHP1);
  point_towards(5, 1, 3 * SIZE, HHP1 + PI / 2);
  point_towards(6, 1, 3 * SIZE, HHP1 - PI / 2);
  point_towards(7, 1, 6 * SIZE, HHP1 + PI / 2);
  point_towards(8, 1, 5 * SIZE, HHP1 - PI / 2);

  dot_at(0, kBlack);
  label_at(0, -30, 10, kDeepPurple, "O");
  arc_about(0, R1, kBlack);
  dot_at(1, kBlack);
  label_at(1, -5, -55, kDeepPurple, "A");  // clear of the circle and of the tangent drawn later
  wait_any_key();

  line_between(0, 2, kBlack);
  wait_any_key();

  // Two points of OA equally far from A (A keeps its colour-0 dot), then equal arcs about
  // them that cross at 6.
  const float cross = distance(3, 6);
  // clang-format off
  compass_steps({
      {.centre = 1, .radius = distance(1, 3), .colour = kGrey, .rays = {4, 3},
       .span = {before_ray2(0.05f), past_ray1(0.03f)}, .dot = 0},
      {.centre = 3, .radius = cross, .colour = kLightAmber, .rays = {5, 6}, .span = around_ray2(0.05f)},
      {.centre = 4, .radius = cross, .colour = kLightAmber, .rays = {6, 5}, .span = around_ray1(0.03f)},
  });
  // clang-format on

  line_between(7, 8, kCrimson);
  right_angle(1, 6, 2);
  label_at(8, 10, -25, kDeepPurple, "l");
  wait_any_key();

  number_box(XI0, YI1 + 70, "7");
  text_below_margin(kDeepPurple, "周の長さ…", 60);
  wait_any_key();

  text_after(kBlack, "2π*8=");
  text_after(kCrimson, "16π (cm)");
  wait_any_key();

  text_run_below_margin(60, {{kDeepPurple, "面積…"}, {kBlack, "π*8^2="}, {kCrimson, "64π (cm^2)"}});
}

void show_check_q8_sector() {
  start_page(PageSet::p174, "8");
  set_figure_frame(840, 100, 6, 6, 60);
  X_A(0) = 3;
  Y_A(0) = 3;
  to_screen(0, 0);
  R1 = 3 * SIZE;
  point_towards(1, 0, R1, radians(0));
  point_towards(2, 0, R1, radians(150));

  arc_about(0, R1, kBlack);
  // The 150° sector, filled, from the direction of [2] to that of [1].
  angle_mark(0, 1, 2, {.arcs = 0, .size = R1, .border = kBlack, .fill = kOrange});
  angle_label(0, 1, 2, 50, kBlack, "150%");
  dotted_arc_between(0, 1,
                     {.colour = kDeepPurple, .side = 1, .every = 5, .height = 20, .label = "6cm"});
  wait_any_key();

  text_below(kGrey, "弧の長さは、", 60);
  text_below(kBlack, " 2π*6*ﾀ150/360ﾀ", 70);
  text_below(kBlack, "=2π*6*ﾀ5/12ﾀ", 70);
  text_below(kCrimson, "=5π (cm)", 60);
  wait_any_key();

  text_below(kGrey, "面積は、", 60);
  text_below(kBlack, " π*6^2*ﾀ150/360ﾀ", 70);
  text_below(kBlack, "=π*6*6*ﾀ5/12ﾀ", 70);
  text_below(kCrimson, "=15π (cm^2)", 60);
}

}  // namespace chapter_review
