// P176 page ①, problem 1: triangle ABC reflected in the line l. The perpendicular from A to l
// by compass, the distance from A to l carried across l, the image A', then B', C' and A'B'C'.
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

namespace {

// Point n = the foot on l ([4]-[5]) of point p (foot_point).
void foot_on_l(int n, int p) { foot_point(n, 4, 5, p); }

// Point n = the image of point p across l, whose foot on l is point foot.
void image_across(int n, int p, int foot) {
  point_towards(n, foot, distance(p, foot), direction(p, foot));
}

}  // namespace

void show_master_q1_reflection() {
  start_page(PageSet::p176, "1");
  set_figure_frame(600, 50, 9, 8, 50);
  const float grid[][2] = {{2, 6}, {0, 0}, {7, 3}, {5, 8}, {4, -2}};
  set_points(1, grid);
  to_screen(1, 5);

  text_below_margin(kBlack, "点Aから直線lに垂線をひき、", 70);
  text_below_margin(kBlack, "点Aと直線lとの距離と", 50);
  text_below_margin(kBlack, "同じになる点をA'とする。", 50);
  draw_polygon_through({1, 2, 3});
  line_between(4, 5, kBlack);
  label_at(4, -47, -25, kBlack, "l");  // inside the arc about A that cuts l
  foot_on_l(6, 1);
  const float d1 = direction(6, 5);
  point_towards(7, 6, 2 * SIZE, d1);
  point_towards(8, 6, 2 * SIZE, d1 - PI);
  const float d2 = direction(1, 6);
  point_towards(9, 6, 4 * SIZE, d2);
  point_towards(10, 6, 6 * SIZE, d2);
  point_towards(11, 6, distance(1, 6), d2);
  foot_on_l(12, 2);
  image_across(13, 2, 12);
  foot_on_l(14, 3);
  image_across(15, 3, 14);
  wait_any_key();

  // the perpendicular from A to l: the arc about A cuts l at 7 and 8, equal arcs about them
  // cross at 9
  const float cross = distance(7, 9);
  compass_steps({
      {.centre = 1,
       .radius = distance(1, 7),
       .colour = kDeepPurple,
       .rays = {7, 8},
       .into_turn = true},
      {.centre = 7,
       .radius = cross,
       .colour = kDeepPurple,
       .rays = {9, 8},
       .span = around_ray1(0.03f)},
      {.centre = 8,
       .radius = cross,
       .colour = kDeepPurple,
       .rays = {7, 9},
       .span = around_ray2(0.03f)},
  });

  line_between(1, 10, kBlack);
  wait_any_key();

  // The distance from A to l, carried across l; the arcs pass the +x direction.
  const float a_to_l = distance(1, 6);
  compass_step({.centre = 1,
                .radius = a_to_l,
                .colour = kGrey,
                .rays = {7, 6},
                .span = {before_ray2(0.06f, 1), past_ray2(0.06f)}});
  equal_ticks(1, 6, kCrimson, 1, 20, 0);
  wait_any_key();

  compass_step({.centre = 6,
                .radius = a_to_l,
                .colour = kGrey,
                .rays = {7, 11},
                .span = {before_ray2(0.03f, 1), past_ray2(0.03f)}});
  equal_ticks(6, 11, kCrimson, 1, 20, 0);
  wait_any_key();

  dot_at(11, kCrimson);
  label_at(11, -30, -50, kCrimson, "A'");
  wait_any_key();

  text_below_margin(kBlack, "同様にして、B',C'をとる。", 50);
  dot_at(13, kCrimson);
  label_at(13, -30, 10, kCrimson, "B'");
  dot_at(15, kCrimson);
  label_at(15, -30, -50, kCrimson, "C'");
  wait_any_key();

  text_below_margin(kBlack, "△A'B'C'をかく", 50);
  rt_connect({X_A(11), Y_A(11), X_A(13), Y_A(13), X_A(15), Y_A(15), X_A(11), Y_A(11)}, kCrimson);
}

}  // namespace chapter_review
