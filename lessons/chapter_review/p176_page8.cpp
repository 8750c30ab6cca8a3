// P176 page ⑧, problem 8: the point P as far from gate A as from gate B and nearest to the shop
// C: the perpendicular bisector of AB by two compass arcs, then the perpendicular to it from C
// by an arc about C that cuts it twice and two equal arcs about those cuts; P is the foot.
#include "lessons/chapter_review/p176_pages.h"

namespace chapter_review {

namespace {

// A given point: a dot with its letter below it.
void given_point(int p, const char* letter) {
  dot(X_A(p), Y_A(p), 6, 0);
  text_at(0, X_A(p) - 14, Y_A(p) + 8, letter);
}

}  // namespace

void show_master_q8_nearest_point() {
  clear_screen();
  XI0 = 30;
  XI1 = XI0 + 36;
  YI1 = 30;
  ext_set_draw_width(0, 5);
  draw_page_head(PageSet::p176, "8");
  ext_set_draw_width(0, 5);
  set_figure_frame(680, 50, 7, 8, 65);
  // A, B, C; the crossings of the arcs about A and B; the ends of the bisector; the cuts of the
  // arc about C; the crossing of the arcs about the cuts; the end of the perpendicular; P
  const float grid[][2] = {{2, 3},    {6, 3}, {1, 5}, {4, 4.5f}, {4, 1.5f}, {4, 8},
                           {4, 0},    {4, 7}, {4, 3}, {6, 5},    {7, 5},    {4, 5}};
  set_points(1, grid);
  to_screen(1, 12);

  given_point(1, "A");
  given_point(2, "B");
  given_point(3, "C");
  wait_any_key();

  text_below_margin(7, "①", 60);
  text_after(0, "A門とB門から同じ距離 ");
  text_below(3, "ABの垂直二等分線上にある", 50);
  wait_any_key();

  p176::bisect_1_2();

  text_below_margin(7, "②", 60);
  text_after(0, "売店Cからの距離が最短 ");
  text_below(3, "CからABの垂直二等分線に", 50);
  text_below(3, "垂線をひき、交点を求める", 50);
  wait_any_key();

  R1 = p176::distance(3, 8);
  p176::compass_arc(3, 9, 8, R1, 3);
  wait_any_key();

  R1 = p176::distance(9, 10);
  p176::compass_arc(9, 10, 8, R1, 3, p176::Across::first);
  wait_any_key();

  p176::compass_arc(8, 9, 10, R1, 3, p176::Across::second);  // [8]-[10] is as long
  wait_any_key();

  line_between(3, 11, 0);
  wait_any_key();

  text_below_margin(7, "③", 60);
  text_after(3, "交点をPとする ");
  wait_any_key();

  dot(X_A(12), Y_A(12), 6, 5);
  text_at(5, X_A(12) - 32, Y_A(12) - 50, "P");
}

}  // namespace chapter_review
