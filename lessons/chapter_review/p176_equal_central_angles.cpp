// P176 page ⑦, problem 7: ten points cut the circle O into ten equal central angles; x spans
// one of them and y three. All ten radii dotted, each angle marked x: x = 36°, y = 108°.
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

namespace {

// The mark of an angle at O: `arcs` arcs of `length` and the label, in `colour`.
AngleMark arcs_at_o(float length, float arcs, float colour, const char* label) {
  return {.arcs = arcs,
          .size = length,
          .border = 0,
          .fill = colour,
          .label = label,
          .label_colour = colour};
}

// OA, OB, OC and OD in colour 7.
void named_radii() {
  for (int p = 11; p <= 14; ++p) line_between(0, p, 7);
}

}  // namespace

void show_master_q7_equal_angles() {
  start_page(PageSet::p176, "7");
  set_figure_frame(720, 70, 6, 6, 70);
  R1 = SIZE * 3;
  X_A(0) = 3;
  Y_A(0) = 3;
  X_A(1) = 6;
  Y_A(1) = 3;
  to_screen(0, 1);
  for (int k = 1; k <= 9; ++k) point_towards(k + 1, 0, R1, radians(36 * static_cast<float>(k)));
  const int named[] = {1, 2, 4, 7};  // A, B, C, D
  for (int i = 0; i < 4; ++i) {
    X_A(11 + i) = X_A(named[i]);
    Y_A(11 + i) = Y_A(named[i]);
  }

  rt_circle(X_A(0), Y_A(0), R1, 0);
  label_at(0, -14, 10, 0, "O");
  label_at(1, 10, -25, 0, "A");
  label_at(2, 0, -40, 0, "B");
  label_at(4, -14, -50, 0, "C");
  label_at(7, -30, 10, 0, "D");
  named_radii();
  angle_mark(0, 1, 2, arcs_at_o(40, 1, 3, "x"));
  angle_mark(0, 13, 14, arcs_at_o(100, 2, 7, "y"));
  wait_any_key();

  for (int k = 1; k <= 10; ++k) {
    dotted_arc_between(0, k, {.colour = 0, .side = 1, .every = 5, .height = 0, .label_colour = 3});
    angle_mark(0, k, k + 1, arcs_at_o(40, 1, 3, "x"));  // k = 10 closes on [11], the copy of A
  }
  named_radii();
  wait_any_key();

  text_run_below_margin(70, {{0, "図から "}, {3, "x=360/10="}, {3, "36"}});
  text_below(5, "∠x=36% ", 60);
  wait_any_key();

  text_below_margin(3, "y=36*3=108 ", 70);
  text_below(5, "∠y=108% ", 60);
}

}  // namespace chapter_review
