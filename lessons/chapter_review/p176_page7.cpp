// P176 page ⑦, problem 7: ten points cut the circle O into ten equal central angles; x spans
// one of them and y three. All ten radii dotted, each angle marked x: x = 36°, y = 108°.
#include "lessons/chapter_review/p176_pages.h"

namespace chapter_review {

namespace {

// The mark of the angle at O from the ray to [ray1] counter-clockwise to the ray to [ray2].
void angle_mark(int ray1, int ray2, float length, float arcs, float colour, const char* label) {
  angle_from_points(0, ray1, ray2);
  NAGASA = length;
  HONSU = arcs;
  ITI = 1;
  CCC3 = colour;
  CCC2 = 0;
  AAA_S = label;
  CCC1 = colour;
  draw_angle_mark();
}

// OA, OB, OC and OD in colour 7.
void named_radii() {
  for (int p = 11; p <= 14; ++p) line_between(0, p, 7);
}

}  // namespace

void show_master_q7_equal_angles() {
  clear_screen();
  XI0 = 40;
  XI1 = XI0 + 81;
  YI1 = 30;
  ext_set_draw_width(0, 5);
  draw_page_head(PageSet::p176, "7");
  ext_set_draw_width(0, 5);
  set_figure_frame(720, 70, 6, 6, 70);
  R1 = SIZE * 3;
  X_A(0) = 3;
  Y_A(0) = 3;
  X_A(1) = 6;
  Y_A(1) = 3;
  to_screen(0, 1);
  for (int k = 1; k <= 9; ++k) {
    const float e = 36 * static_cast<float>(k) * PI / 180;
    X_A(k + 1) = X_A(0) + R1 * std::cos(e);
    Y_A(k + 1) = Y_A(0) - R1 * std::sin(e);
  }
  const int named[] = {1, 2, 4, 7};  // A, B, C, D
  for (int i = 0; i < 4; ++i) {
    X_A(11 + i) = X_A(named[i]);
    Y_A(11 + i) = Y_A(named[i]);
  }

  rt_circle(X_A(0), Y_A(0), R1, 0);
  text_at(0, X_A(0) - 14, Y_A(0) + 10, "O");
  text_at(0, X_A(1) + 10, Y_A(1) - 25, "A");
  text_at(0, X_A(2), Y_A(2) - 40, "B");
  text_at(0, X_A(4) - 14, Y_A(4) - 50, "C");
  text_at(0, X_A(7) - 30, Y_A(7) + 10, "D");
  named_radii();
  angle_mark(1, 2, 40, 1, 3, "x");
  angle_mark(13, 14, 100, 2, 7, "y");
  wait_any_key();

  for (int k = 1; k <= 10; ++k) {
    ZX0 = X_A(0);
    ZY0 = Y_A(0);
    ZX1 = X_A(k);
    ZY1 = Y_A(k);
    HOUKOU = 1;
    TAKASA = 0;
    HABA = 5;
    CCC2 = 0;
    CCC1 = 3;
    AAA_S = "";
    NAKA = 0;
    draw_dotted_arc();
    angle_mark(k, k + 1, 40, 1, 3, "x");  // k = 10 closes on [11], the copy of A
  }
  named_radii();
  wait_any_key();

  text_below_margin(0, "図から ", 70);
  text_after(3, "x=360/10=");
  text_after(3, "36");
  text_below(5, "∠x=36% ", 60);
  wait_any_key();

  text_below_margin(3, "y=36*3=108 ", 70);
  text_below(5, "∠y=108% ", 60);
}

}  // namespace chapter_review
