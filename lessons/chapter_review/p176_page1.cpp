// P176 page ①, problem 1: triangle ABC reflected in the line l. The perpendicular from A to l
// by compass, the distance from A to l carried across l, the image A', then B', C' and A'B'C'.
#include "lessons/chapter_review/worked_pages.h"

namespace chapter_review {

using namespace worked;

namespace {

// Point n = the foot on l ([4]-[5]) of point p, by perpendicular_foot (which dots the foot).
void foot_on_l(int n, int p) {
  AX = X_A(4);
  AY = Y_A(4);
  BX = X_A(5);
  BY = Y_A(5);
  CX = X_A(p);
  CY = Y_A(p);
  perpendicular_foot();
  X_A(n) = EX;
  Y_A(n) = EY;
}

// Point n = the image of point p across l, whose foot on l is point foot.
void image_across(int n, int p, int foot) {
  point_towards(n, foot, distance(p, foot), direction(p, foot));
}

}  // namespace

void show_master_q1_reflection() {
  start_page();
  draw_page_head(PageSet::p176, "1");
  set_figure_frame(600, 50, 9, 8, 50);
  const float grid[][2] = {{2, 6}, {0, 0}, {7, 3}, {5, 8}, {4, -2}};
  set_points(1, grid);
  to_screen(1, 5);

  text_below_margin(0, "点Aから直線lに垂線をひき、", 70);
  text_below_margin(0, "点Aと直線lとの距離と", 50);
  text_below_margin(0, "同じになる点をA'とする。", 50);
  draw_polygon_through({1, 2, 3});
  line_between(4, 5, 0);
  label_at(4, -34, -25, 0, "l");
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

  R1 = distance(1, 7);
  dot_at(1, 6, 3);
  rays(1, 7, 8);
  arc(1, R1, 3, HH2 - 0.03f, HH1 + 0.03f, true);
  wait_any_key();

  R1 = distance(7, 9);
  dot_at(7, 6, 3);
  rays(7, 9, 8);
  arc(7, R1, 3, HH1 - 0.03f, HH1 + 0.03f, false);
  wait_any_key();

  dot_at(8, 6, 3);
  rays(8, 7, 9);
  arc(8, R1, 3, HH2 - 0.03f, HH2 + 0.03f, false);
  wait_any_key();

  line_between(1, 10, 0);
  wait_any_key();

  // The distance from A to l, carried across l; the arcs pass the +x direction.
  R1 = distance(1, 6);
  dot_at(1, 6, 7);
  rays(1, 7, 6);
  arc(1, R1, 7, HH2 - 0.06f + 1, HH2 + 0.06f, false);
  equal_ticks(1, 6, 5, 1, 20, 0);
  wait_any_key();

  dot_at(6, 6, 7);
  rays(6, 7, 11);
  arc(6, R1, 7, HH2 - 0.03f + 1, HH2 + 0.03f, false);
  equal_ticks(6, 11, 5, 1, 20, 0);
  wait_any_key();

  dot_at(11, 6, 5);
  label_at(11, -30, -50, 5, "A'");
  wait_any_key();

  text_below_margin(0, "同様にして、B',C'をとる。", 50);
  dot_at(13, 6, 5);
  label_at(13, -30, 10, 5, "B'");
  dot_at(15, 6, 5);
  label_at(15, -30, -50, 5, "C'");
  wait_any_key();

  text_below_margin(0, "△A'B'C'をかく", 50);
  rt_connect({X_A(11), Y_A(11), X_A(13), Y_A(13), X_A(15), Y_A(15), X_A(11), Y_A(11)}, 5);
}

}  // namespace chapter_review
