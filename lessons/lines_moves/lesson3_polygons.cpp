// Lesson 3 (P152): polygons and triangles. The first screen shows a quadrilateral and a
// regular hexagon, what a polygon is, then a triangle ABC, what a triangle is, its notation
// △ABC and the answer of question 8: the segment AD cuts △ABC into two more triangles. The
// second screen repeats the triangle's definitions on an isosceles triangle and writes its two
// equal sides (AB=AC, ticked) and its two equal angles (∠ABC=∠ACB, filled sectors).
#include "lessons/lines_moves/lesson3_polygons.h"

#include "lessons/lines_moves/lesson_vars.h"

namespace lines_moves {

namespace {

// The polygon through points first .. first + corners - 1, outlined in colour 0 at pen width 5,
// its corners lettered A, B, C, ... in `letters` outside it.
void polygon(int first, int corners, float letters) {
  polygon_corners_from(first, corners);
  draw_polygon_as({.letter_colour = letters});
}

// Two ticks across the side from point 1 (A) to point b, beside its midpoint towards b.
void two_ticks(int b) { equal_ticks(1, b, kCrimson, 2, 12, 0); }

// The inner angle at point v between the rays to points `to1` and `to2`, filled in colour 5.
void filled_angle(int v, int to1, int to2) {
  angle_mark(v, to1, to2, {.arcs = 0, .size = 40, .border = kBlack, .fill = kCrimson, .side = -1});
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
    R_A(i) = radians(120 + 60 * static_cast<float>(i - 1));
    point_towards(20 + i, 20, R1, R_A(i));
  }

  polygon(11, 4, kBlack);
  text_below_margin(kBlack, "①いくつかの線分で囲まれた");
  text_below(kBlack, "図形を");
  text_after(kDeepPurple, "多角形");
  text_after(kBlack, "という。");
  wait_any_key();

  polygon(21, 6, kBlack);
  wait_any_key();

  // frame 2: the triangle ABC with D on BC
  text_below(kCrimson, "<三角形>", 80);
  set_figure_frame(640, 330, 6, 5, 65);
  set_points(1, {{2, 4}, {1, 1}, {5, 1}, {3, 1}});
  to_screen(1, 4);
  polygon(1, 3, kDeepPurple);
  wait_any_key();

  text_below_margin(kBlack, "①3つの線分で囲まれた図形を");
  text_below(kDeepPurple, "三角形");
  text_after(kBlack, "という。");
  wait_any_key();

  text_below_margin(kBlack, "②３点A,B,Cを頂点とする");
  text_below(kBlack, "三角形ABCを");
  wait_any_key();

  text_after(kCrimson, "△ABC");
  text_after(kBlack, "と表す。");
  wait_any_key();

  text_below_margin(kGrey, "教科書P152 問8をやろう。", 80);
  line_between(1, 4);
  label_at(4, -14, 10, kDeepPurple, "D");
  wait_any_key();

  text_below_margin(kCrimson, "△ABD,△ADC,△ABC", 60);
  wait_any_key();
}

void show_isosceles_triangle() {
  start_screen({.xi0 = 40, .xi1 = 78, .yi1 = 30, .title = "<三角形>"});
  set_figure_frame(640, 50, 6, 6, 60);
  set_points(1, {{3, 5}, {1, 1}, {5, 1}});  // A, B, C with AB = AC
  to_screen(1, 3);

  polygon(1, 3, kDeepPurple);
  text_below_margin(kBlack, "①3つの線分で囲まれた図形を");
  text_below(kDeepPurple, "三角形");
  text_after(kBlack, "という。");
  text_below_margin(kBlack, "②3点A,B,Cを頂点とする");
  text_below(kBlack, "三角形ABCを");
  text_after(kCrimson, "△ABC");
  text_after(kBlack, "と表す。");
  wait_any_key();

  text_below_margin(kBlack, "③辺ABと辺ACが等しい");
  text_below(kBlack, "ことを");
  two_ticks(2);
  two_ticks(3);
  wait_any_key();

  text_after(kCrimson, "AB=AC");
  text_after(kBlack, "と表す。");
  wait_any_key();

  text_below_margin(kBlack, "④∠ABCと∠ACBが等しい");
  text_below(kBlack, "ことを");
  filled_angle(2, 1, 3);
  filled_angle(3, 2, 1);
  wait_any_key();

  text_after(kCrimson, "∠ABC=∠ACB");
  text_after(kBlack, "と表す。");
  wait_any_key();

  text_below_margin(kGrey, "教科書P152 問9をやろう。", 80);
}

}  // namespace

void show_polygons_triangles() {
  show_polygons();
  show_isosceles_triangle();
}

}  // namespace lines_moves
