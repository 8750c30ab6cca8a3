// P176 page ②, problem 2: the perpendicular bisector of AB by compass and the two points P where
// it meets circle O. The figure is built from the two points P, so that they lie exactly on the
// circle and on the bisector.
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

void show_master_q2_bisector_circle() {
  start_page(PageSet::p176, "2");
  set_figure_frame(600, 200, 9, 8, 50);
  const float grid[][2] = {{2, 1}, {5, 5}};
  set_points(1, grid);
  to_screen(1, 2);
  X_A(3) = (X_A(1) + X_A(2)) / 2;
  Y_A(3) = (Y_A(1) + Y_A(2)) / 2;
  const float d = direction(3, 2);
  point_towards(0, 3, 2.5f * SIZE, d + PI / 2);
  point_towards(4, 3, 6 * SIZE, d);
  point_towards(5, 4, 2.5f * SIZE, d + PI / 2);
  point_towards(6, 4, 2.5f * SIZE, d - PI / 2);
  point_towards(7, 4, 2.5f * SIZE, d + PI);
  point_towards(8, 4, 2.5f * SIZE, d);
  point_towards(9, 4, 3.5f * SIZE, d);
  point_towards(10, 1, 2 * SIZE, d + PI);
  R = distance(0, 1);

  text_below_margin(kDeepPurple, "線分ABの垂直二等分線をひき、", 70);
  text_below_margin(kDeepPurple, "円Oとの交点をPとする。", 50);
  arc_about(0, R, kBlack);
  dot_at(0, kBlack);
  label_at(0, -14, -50, kBlack, "O");
  dot_at(5, kBlack);
  label_at(5, -14, -50, kBlack, "A");
  dot_at(6, kBlack);
  label_at(6, -14, 10, kBlack, "B");
  wait_any_key();

  // equal arcs about A and B that cross at 7 and 8
  const float r = distance(5, 7);
  compass_steps({
      {.centre = 5, .radius = r, .colour = kDeepPurple, .rays = {7, 8}, .into_turn = true},
      {.centre = 6, .radius = r, .colour = kDeepPurple, .rays = {8, 7}, .into_turn = true},
  });

  line_between(9, 10, kBlack);
  wait_any_key();

  dot_at(2, kCrimson);
  label_at(2, -34, -50, kCrimson, "P");
  dot_at(1, kCrimson);
  label_at(1, -14, -50, kCrimson, "P");
}

}  // namespace chapter_review
