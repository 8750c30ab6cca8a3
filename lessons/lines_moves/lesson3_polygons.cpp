// Lesson 3 (P152): polygons and triangles. The first screen shows a quadrilateral and a
// regular hexagon, what a polygon is, then a triangle ABC, what a triangle is, its notation
// △ABC and the answer of question 8: the segment AD cuts △ABC into two more triangles. The
// second screen repeats the triangle's definitions on an isosceles triangle and writes its two
// equal sides (AB=AC, ticked) and its two equal angles (∠ABC=∠ACB, filled sectors).
#include "lessons/lines_moves/lesson3_polygons.h"

#include <cmath>

#include "lessons/lines_moves/lesson_vars.h"

namespace lines_moves {

namespace {

// A text on a new line at the outer margin XI0, `down` below the current line.
void text_below_xi0(float colour, const char* text, float down = 50) {
  text_cursor(colour, XI0, YI1 + down, text);
}

// Grid points first, first + 1, ... from a table of (x, y).
template <size_t N>
void set_points(int first, const float (&grid)[N][2]) {
  for (size_t i = 0; i < N; ++i) {
    X_A(first + static_cast<int>(i)) = grid[i][0];
    Y_A(first + static_cast<int>(i)) = grid[i][1];
  }
}

// The polygon through points first .. first + corners - 1, outlined in colour 0 at pen width 5,
// its corners lettered A, B, C, ... in `letters` outside it.
void polygon(int first, int corners, float letters) {
  for (int i = 1; i <= corners; ++i) {
    G_A(i, 1) = X_A(first + i - 1);
    G_A(i, 2) = Y_A(first + i - 1);
  }
  KAKU = static_cast<float>(corners);
  SIZE1 = 5;
  CCC1 = letters;
  CCC2 = 0;
  NAGASA = 10;
  AAA_S = "A";
  draw_polygon();
}

// Two ticks across the side from point 1 (A) to point b, beside its midpoint towards b.
void two_ticks(int b) {
  AX = X_A(1);
  AY = Y_A(1);
  BX = X_A(b);
  BY = Y_A(b);
  ITI = 0;
  AIDA = 8;  // set for each side: the routine leaves the spacing grown
  NAGASA = 12;
  CCC2 = 5;
  HONSU = 2;
  draw_equal_length_ticks();
}

// The inner angle at point v between the rays to points `to1` and `to2`, filled in colour 5.
void filled_angle(int v, int to1, int to2) {
  ZX0 = X_A(v);
  ZY0 = Y_A(v);
  ZX1 = X_A(to1);
  ZY1 = Y_A(to1);
  ZX2 = X_A(to2);
  ZY2 = Y_A(to2);
  HONSU = 0;
  NAGASA = 40;
  CCC2 = 0;
  CCC3 = 5;
  ITI = -1;
  AAA_S = "";
  AAAX = 0;
  AAAY = 0;
  draw_angle_mark();
}

void show_polygons() {
  start_screen({.xi0 = 40, .xi1 = 78, .yi1 = 30, .title = "<多角形>"});

  // frame 1: a quadrilateral (points 11-14) and a regular hexagon about point 20
  set_figure_frame(560, 50, 16, 7, 35);
  set_points(11, {{2, 5}, {1, 1}, {6, 1}, {5, 6}});
  X_A(20) = 12, Y_A(20) = 3.5f;
  to_screen(11, 14);
  to_screen(20, 20);
  R1 = 3.5f * SIZE;
  for (int i = 1; i <= 6; ++i) {
    R_A(i) = (120 + 60 * static_cast<float>(i - 1)) * PI / 180;
    X_A(20 + i) = X_A(20) + R1 * std::cos(R_A(i));
    Y_A(20 + i) = Y_A(20) - R1 * std::sin(R_A(i));
  }

  polygon(11, 4, 0);
  text_below_xi0(0, "①いくつかの線分で囲まれた");
  text_below(0, "図形を");
  text_after(3, "多角形");
  text_after(0, "という。");
  wait_any_key();

  polygon(21, 6, 0);
  wait_any_key();

  // frame 2: the triangle ABC with D on BC
  text_below(5, "<三角形>", 80);
  set_figure_frame(640, 330, 6, 5, 65);
  set_points(1, {{2, 4}, {1, 1}, {5, 1}, {3, 1}});
  to_screen(1, 4);
  polygon(1, 3, 3);
  wait_any_key();

  text_below_xi0(0, "①3つの線分で囲まれた図形を");
  text_below(3, "三角形");
  text_after(0, "という。");
  wait_any_key();

  text_below_xi0(0, "②３点A,B,Cを頂点とする");
  text_below(0, "三角形ABCを");
  wait_any_key();

  text_after(5, "△ABC");
  text_after(0, "と表す。");
  wait_any_key();

  text_below_xi0(7, "教科書P152 問8をやろう。", 80);
  rt_line(X_A(1), Y_A(1), X_A(4), Y_A(4), false, 0);
  text_at(3, X_A(4) - 14, Y_A(4) + 10, "D");
  wait_any_key();

  text_below_xi0(5, "△ABD,△ADC,△ABC", 60);
  wait_any_key();
}

void show_isosceles_triangle() {
  start_screen({.xi0 = 40, .xi1 = 78, .yi1 = 30, .title = "<三角形>"});
  set_figure_frame(640, 50, 6, 6, 60);
  set_points(1, {{3, 5}, {1, 1}, {5, 1}});  // A, B, C with AB = AC
  to_screen(1, 3);

  polygon(1, 3, 3);
  text_below_xi0(0, "①3つの線分で囲まれた図形を");
  text_below(3, "三角形");
  text_after(0, "という。");
  text_below_xi0(0, "②3点A,B,Cを頂点とする");
  text_below(0, "三角形ABCを");
  text_after(5, "△ABC");
  text_after(0, "と表す。");
  wait_any_key();

  text_below_xi0(0, "③辺ABと辺ACが等しい");
  text_below(0, "ことを");
  two_ticks(2);
  two_ticks(3);
  wait_any_key();

  text_after(5, "AB=AC");
  text_after(0, "と表す。");
  wait_any_key();

  text_below_xi0(0, "④∠ABCと∠ACBが等しい");
  text_below(0, "ことを");
  filled_angle(2, 1, 3);
  filled_angle(3, 2, 1);
  wait_any_key();

  text_after(5, "∠ABC=∠ACB");
  text_after(0, "と表す。");
  wait_any_key();

  text_below_xi0(7, "教科書P152 問9をやろう。", 80);
}

}  // namespace

void show_polygons_triangles() {
  show_polygons();
  show_isosceles_triangle();
}

}  // namespace lines_moves
