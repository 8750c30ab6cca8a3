// P176 page ⑧, problem 8: the point P as far from gate A as from gate B and nearest to the shop
// C: the perpendicular bisector of AB by two compass arcs, then the perpendicular to it from C
// by an arc about C that cuts it twice and two equal arcs about those cuts; P is the foot.
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

namespace {

// A given point: a dot with its letter below it.
void given_point(int p, const char* letter) { lettered_point(p, -14, 8, kBlack, letter); }

}  // namespace

void bisect_1_2() {
  R1 = distance(1, 4);
  compass_steps({
      {.centre = 1, .radius = R1, .colour = kGrey, .rays = {5, 4}, .into_turn = true},
      {.centre = 2, .radius = R1, .colour = kGrey, .rays = {4, 5}, .into_turn = true},
  });
  line_between(6, 7, kBlack);
  wait_any_key();
}

void show_master_q8_nearest_point() {
  start_page(PageSet::p176, "8", 30, 36);
  set_figure_frame(680, 50, 7, 8, 65);
  // A, B, C; the crossings of the arcs about A and B; the ends of the bisector; the cuts of the
  // arc about C; the crossing of the arcs about the cuts; the end of the perpendicular; P
  // clang-format off
  const float grid[][2] = {{2, 3},    {6, 3}, {1, 5}, {4, 4.5f}, {4, 1.5f}, {4, 8},
                           {4, 0},    {4, 7}, {4, 3}, {6, 5},    {7, 5},    {4, 5}};
  // clang-format on
  set_points(1, grid);
  to_screen(1, 12);

  given_point(1, "A");
  given_point(2, "B");
  given_point(3, "C");
  wait_any_key();

  text_run_below_margin(60, {{kGrey, "①"}, {kBlack, "A門とB門から同じ距離 "}});
  text_below(kDeepPurple, "ABの垂直二等分線上にある", 50);
  wait_any_key();

  bisect_1_2();

  text_run_below_margin(60, {{kGrey, "②"}, {kBlack, "売店Cからの距離が最短 "}});
  text_below(kDeepPurple, "CからABの垂直二等分線に", 50);
  text_below(kDeepPurple, "垂線をひき、交点を求める", 50);
  wait_any_key();

  // the arc about C cuts the bisector at 8 and 9, equal arcs about them cross at 10 ([8]-[10]
  // is as long as [9]-[10])
  R1 = distance(9, 10);
  // clang-format off
  compass_steps({
      {.centre = 3, .radius = distance(3, 8), .colour = kDeepPurple, .rays = {9, 8}, .into_turn = true},
      {.centre = 9, .radius = R1, .colour = kDeepPurple, .rays = {10, 8}, .span = around_ray1(0.03f),
       .into_turn = true},
      {.centre = 8, .radius = R1, .colour = kDeepPurple, .rays = {9, 10}, .span = around_ray2(0.03f),
       .into_turn = true},
  });
  // clang-format on

  line_between(3, 11, kBlack);
  wait_any_key();

  text_run_below_margin(60, {{kGrey, "③"}, {kDeepPurple, "交点をPとする "}});
  wait_any_key();

  lettered_point(12, -32, -50, kCrimson, "P");
}

}  // namespace chapter_review
