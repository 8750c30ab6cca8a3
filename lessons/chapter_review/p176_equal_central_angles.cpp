// P176 page ⑦, problem 7: ten points cut the circle O into ten equal central angles; x spans
// one of them and y three. All ten radii dotted, each angle marked x: x = 36°, y = 108°.
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

namespace {

// The mark of an angle at O: `arcs` arcs of `length` and the label, in `colour`, moved by
// (dx, dy) from where the mark puts it.
AngleMark arcs_at_o(float length, float arcs, float colour, const char* label, float dx = 0,
                    float dy = 0) {
  return {.arcs = arcs,
          .size = length,
          .border = kBlack,
          .fill = colour,
          .label = label,
          .label_colour = colour,
          .dx = dx,
          .dy = dy};
}

// The mark x of the k-th of the ten angles, from OA counter-clockwise. Where the mark puts its
// label, the ten of them stand on the radii and the arcs of their neighbours and over O's letter;
// each moves by about the least that sets it clear inside its own angle: the three in the angle
// y out past y's arcs (the middle one well past the letter y, so as not to read with it), the
// eighth below O.
AngleMark x_mark(int k) {
  static constexpr float kMove[10][2] = {{10, -5},  {3, -11}, {-2, -11}, {-31, -53}, {-113, -40},
                                         {-56, 19}, {-9, 0},  {0, 23},   {9, 3},     {13, -7}};
  return arcs_at_o(40, 1, kDeepPurple, "x", kMove[k - 1][0], kMove[k - 1][1]);
}

// OA, OB, OC and OD in colour 7.
void named_radii() {
  for (int p = 11; p <= 14; ++p) line_between(0, p, kGrey);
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

  arc_about(0, R1, kBlack);
  label_at(0, -12, 35, kBlack, "O");  // below the arcs of the marks, between two radii
  label_at(1, 10, -25, kBlack, "A");
  label_at(2, 0, -40, kBlack, "B");
  label_at(4, -14, -50, kBlack, "C");
  label_at(7, -30, 10, kBlack, "D");
  named_radii();
  angle_mark(0, 1, 2, x_mark(1));
  angle_mark(0, 13, 14, arcs_at_o(100, 2, kGrey, "y"));
  wait_any_key();

  // every radius dotted and every angle marked x; the mark of AOB stands since the first step
  // and is not drawn over itself
  for (int k = 1; k <= 10; ++k) {
    dotted_arc_between(
        0, k, {.colour = kBlack, .side = 1, .every = 5, .height = 0, .label_colour = kDeepPurple});
    if (k > 1) angle_mark(0, k, k + 1, x_mark(k));  // k = 10 closes on [11], the copy of A
  }
  named_radii();
  wait_any_key();

  text_run_below_margin(70, {{kBlack, "図から "}, {kDeepPurple, "x=360/10="}, {kDeepPurple, "36"}});
  text_below(kCrimson, "∠x=36% ", 60);
  wait_any_key();

  text_below_margin(kDeepPurple, "y=36*3=108 ", 70);
  text_below(kCrimson, "∠y=108% ", 60);
}

}  // namespace chapter_review
