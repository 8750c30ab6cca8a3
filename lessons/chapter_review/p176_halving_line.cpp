// P176 page ⑨, problem 9: the line through the vertex A that halves the area of triangle ABC
// runs through the midpoint M of BC, found as the crossing of BC with its perpendicular
// bisector (two compass arcs about B and C).
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

namespace {

// A vertex: a dot with its letter at (dx, dy) from it.
void vertex(int p, const char* letter, float dx, float dy) {
  lettered_point(p, dx, dy, kBlack, letter);
}

}  // namespace

void show_master_q9_halving_line() {
  start_page(PageSet::p176, "9", 30, 36);
  set_figure_frame(680, 50, 7, 7, 80);
  // B, C, A; the crossings of the arcs about B and C; the ends of the bisector; M
  const float grid[][2] = {{2, 3}, {6, 3}, {3, 6}, {4, 4.5f}, {4, 1.5f}, {4, 6}, {4, 0}, {4, 3}};
  set_points(1, grid);
  // the ends of the line AM, a third of a step (1, -3) before A and two thirds after M
  X_A(9) = X_A(3) - 1.0f / 3;
  Y_A(9) = Y_A(3) + 1;
  X_A(10) = X_A(8) + 2.0f / 3;
  Y_A(10) = Y_A(8) - 2;
  to_screen(1, 10);

  rt_connect({X_A(3), Y_A(3), X_A(1), Y_A(1), X_A(2), Y_A(2), X_A(3), Y_A(3)}, kBlack);
  vertex(1, "B", -14, 8);
  vertex(2, "C", -14, 8);
  vertex(3, "A", 0, -50);  // right of the line AM drawn last
  wait_any_key();

  text_run_below_margin(60, {{kGrey, "①"}, {kBlack, "点Aを通るから、"}});
  text_below(kBlack, "線分BCを2等分する点をとれば、", 50);
  text_below(kBlack, "△ABCの面積も2等分される。", 50);
  wait_any_key();

  text_below(kDeepPurple, "BCの中点Mを求める", 50);
  wait_any_key();

  bisect_1_2();

  lettered_point(8, -30, 8, kDeepPurple, "M");
  wait_any_key();

  text_run_below_margin(60, {{kGrey, "②"}, {kDeepPurple, "求める直線AMをひく"}});
  wait_any_key();

  line_between(9, 10, kCrimson);
}

}  // namespace chapter_review
