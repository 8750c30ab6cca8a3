// P176 page ③, problem 3: the bisectors OP of ∠AOC and OQ of ∠BOC by compass, and why
// ∠POQ = 90°.
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

void show_master_q3_angle_bisectors() {
  start_page(PageSet::p176, "3");
  set_figure_frame(480, 250, 9, 5, 65);
  const float grid[][2] = {{1, 1}, {9, 1}, {5, 1}, {2, 5}, {3, 1}, {7, 1}};
  set_points(1, grid);
  to_screen(1, 6);
  rays(3, 4, 1);
  point_towards(7, 3, 2 * SIZE, HH3);
  point_towards(8, 3, 3 * SIZE, HH5);
  point_towards(9, 3, 4 * SIZE, HH5);
  rays(3, 2, 4);
  point_towards(10, 3, 3 * SIZE, HH5);
  point_towards(11, 3, 4 * SIZE, HH5);

  line_between(1, 2, kBlack);
  line_between(3, 4, kBlack);
  label_at(1, -14, 10, kBlack, "A");
  label_at(2, -14, 10, kBlack, "B");
  label_at(3, -14, 10, kBlack, "O");
  label_at(4, -40, -25, kBlack, "C");
  wait_any_key();

  // The ray to [6] is level to the right: its fraction is 1, and the end 1.03 becomes 0.03.
  const float op = distance(5, 8);
  // clang-format off
  compass_steps({
      {.centre = 3, .radius = distance(3, 5), .colour = kGrey, .rays = {6, 5}, .into_turn = true},
      {.centre = 5, .radius = op, .colour = kGrey, .rays = {7, 8}, .span = around_ray2(0.05f),
       .into_turn = true},
      {.centre = 7, .radius = op, .colour = kGrey, .rays = {8, 5}, .span = around_ray1(0.05f),
       .into_turn = true},
  });
  // clang-format on

  line_between(3, 9, kCrimson);
  label_at(9, -30, 0, kCrimson, "P");
  wait_any_key();

  const float oq = distance(7, 10);
  // clang-format off
  compass_steps({
      {.centre = 7, .radius = oq, .colour = kDeepPurple, .rays = {6, 10}, .span = around_ray2(0.05f),
       .into_turn = true},
      {.centre = 6, .radius = oq, .colour = kDeepPurple, .rays = {10, 7}, .span = around_ray1(0.05f),
       .into_turn = true},
  });
  // clang-format on

  line_between(3, 11, kCrimson);
  label_at(11, 10, 0, kCrimson, "Q");
  wait_any_key();

  text_run_below_margin(70, {{kBlack, "∠POQ=ﾀ1/2ﾀ*(∠AOC+∠BOC)=ﾀ1/2ﾀ*180%="}, {kCrimson, "90%"}});
}

}  // namespace chapter_review
