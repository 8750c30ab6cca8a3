// Lesson 5: translation (平行移動). Item ①: the definition, then the user places a destination
// point P with the arrow keys and slides △ABC towards it a twelfth of the way per key, may start
// again from where the triangle stands, and is asked question 1 and shown the two properties
// (the segments that join corresponding points are parallel and equal). Item ②: example 1,
// △ABC translated along the arrow KL, then question 2 of P155, along the arrow MN.
#include "lessons/lines_moves/lesson5_translation.h"

#include <algorithm>

namespace lines_moves {

CW_NUM(DY1);

namespace {

// The points of item ①: A, B, C; P while it is placed and then A'; B', C'; the fixed P.
constexpr int kA = 1, kB = 2, kC = 3, kMoved = 4, kP = 7;
constexpr int kSlideSteps = 12;  // positions 0 (on A) to 12 (on P)

// A triangle of three points of the point table by draw_polygon: outline at pen `pen` in
// `outline`, the corners labelled from `labels` ("A": A, B, C; "P": P, Q, R; "": none) in
// colour `label_colour`, `label_distance` from the corners.
void triangle(std::initializer_list<int> points, float pen, float outline, float label_colour,
              float label_distance, const char* labels) {
  draw_polygon_through(points, {pen, outline, label_colour, label_distance, labels});
}

// The letters of item ①'s triangles stand 5 from their corners, clear of the outlines of pen 7
// (at 0 they touch them).
constexpr float kLetterDistance = 5;

// △ABC of item ①: colour 3 at width 7, labelled A, B, C.
void given_triangle() { triangle({kA, kB, kC}, 7, kDeepPurple, kDeepPurple, kLetterDistance, "A"); }

// B', C' from A': A' + (-3, -5) and A' + (1, -5) in cells.
void moved_corners() {
  X_A(5) = X_A(kMoved) - 3 * SIZE;
  Y_A(5) = Y_A(kMoved) + 5 * SIZE;
  X_A(6) = X_A(kMoved) + SIZE;
  Y_A(6) = Y_A(kMoved) + 5 * SIZE;
}

bool at(int p, int q) { return X_A(p) == X_A(q) && Y_A(p) == Y_A(q); }

// How far the letters P, Q, R of the moved triangle stand from its corners: as A, B, C do, or,
// while it lies on △ABC (P on A), 40 further out, beyond A, B and C, which stand there too.
float image_letter_distance() { return kLetterDistance + (at(kMoved, kA) ? 40.0f : 0.0f); }

// AA', BB', CC' in colour 0 at pen width 5.
void joining_segments() {
  ext_set_draw_width(0, 5);
  for (int v = 1; v <= 3; ++v) line_between(v, v + 3);
}

// The destination held so that the moved triangle (P, P + (-3, -5), P + (1, -5)) stays in the
// frame, then P and △ABC drawn.
void show_destination() {
  clear_figure_area(FigureArea::right_of_frame);
  if (X_A(kMoved) > GX2 - SIZE) X_A(kMoved) = GX2 - SIZE;
  if (X_A(kMoved) < GX1 + 4 * SIZE) X_A(kMoved) = GX1 + 4 * SIZE;
  if (Y_A(kMoved) > GY2 - 5 * SIZE) Y_A(kMoved) = GY2 - 5 * SIZE;
  if (Y_A(kMoved) < GY1) Y_A(kMoved) = GY1;
  dot_at(kMoved, kCrimson, 3);
  // above its dot; on A (placed again from a triangle left on △ABC), 40 higher, above A's letter
  label_at(kMoved, -14, at(kMoved, kA) ? -86 : -46, kCrimson, "P");
  given_triangle();
}

// A' at position k of the slide: A + k·(DX, DY1), and P itself at the last.
void slide_position(int k) {
  if (k == kSlideSteps) {
    X_A(kMoved) = X_A(kP);
    Y_A(kMoved) = Y_A(kP);
  } else {
    X_A(kMoved) = X_A(kA) + static_cast<float>(k) * DX;
    Y_A(kMoved) = Y_A(kA) + static_cast<float>(k) * DY1;
  }
}

// The slide's picture: P, △ABC, the moved triangle (colour 3 while it covers △ABC, labelled
// P, Q, R once it stands on P) and the segments from A, B, C to its corners.
void show_slide() {
  clear_figure_area(FigureArea::right_of_frame);
  moved_corners();
  dot_at(kP, kCrimson, 5);
  given_triangle();
  triangle({kMoved, 5, 6}, 7, at(kMoved, kA) ? kDeepPurple : kCrimson, kCrimson,
           image_letter_distance(), at(kMoved, kP) ? "P" : "");
  joining_segments();
}

// An arrow from point p to point q with its head at q.
void arrow(int p, int q, float heads, float colour, float head_length) {
  arrow_between(X_A(p), Y_A(p), X_A(q), Y_A(q), colour, head_length, heads);
}

// The letter of point p in colour 0 above it.
void letter_above(int p, const char* letter) { label_at(p, -14, -50, kBlack, letter); }

// Example 1: the image P, Q, R of △ABC whose points start at `p`, each after a key, then the
// triangle through them.
void reveal_image(int p) {
  wait_any_key();
  lettered_point(p, -14, -50, kDeepPurple, "P");
  wait_any_key();
  lettered_point(p + 1, -14, 10, kDeepPurple, "Q");
  wait_any_key();
  lettered_point(p + 2, 6, -25, kDeepPurple, "R");
  wait_any_key();
  ext_set_draw_width(0, 5);
  rt_connect({X_A(p), Y_A(p), X_A(p + 1), Y_A(p + 1), X_A(p + 2), Y_A(p + 2), X_A(p), Y_A(p)},
             kBlack);
}

// Example 1's points in cells: A, B, C; the image along KL; the image along MN; K, L, M, N.
constexpr float kExampleGrid[13][2] = {
    {16, 10}, {13, 4}, {17, 5},  {23, 8},  {20, 2}, {24, 3}, {10, 9},
    {7, 3},   {11, 4}, {16, 12}, {23, 10}, {8, 10}, {2, 9},
};

}  // namespace

void show_translation_definition() {
  start_screen({.xi0 = std::nullopt,
                .xi1 = 76,
                .yi1 = 30,
                .title = " <平行移動>",
                .title_colour = kDeepPurple});
  text_cursor(kBlack, XI1 - 38, YI1 + 50, "①図形を、一定の方向に、");
  text_below(kBlack, "一定の長さだけ");
  text_below(kBlack, "ずらして移すこと");

  set_figure_frame(532, 60, 23, 19, 30);
  const float grid[4][2] = {{11, 12}, {8, 7}, {12, 7}, {15, 9}};  // A, B, C, P
  for (int i = 1; i <= 4; ++i) {
    X_A(i) = grid[i - 1][0];
    Y_A(i) = grid[i - 1][1];
  }
  to_screen(1, 4);

  ext_set_draw_width(0, 5);
  // "1" at the question starts the placing again from where the moved triangle stands
  do {
    place_destination_point();
    slide_triangle_to_point();
  } while (ask_move_again());
  show_translation_q1();
}

void place_destination_point() {
  show_destination();
  arrow_key_loop({
      .prompt = "移動先　点P を←→↑↓で動かす。Enterキーで決定",
      .right = [] { X_A(kMoved) = X_A(kMoved) + SIZE; },
      .left = [] { X_A(kMoved) = X_A(kMoved) - SIZE; },
      .up = [] { Y_A(kMoved) = Y_A(kMoved) - SIZE; },
      .down = [] { Y_A(kMoved) = Y_A(kMoved) + SIZE; },
      .show = show_destination,
  });
  // Enter: P is fixed, the step is a twelfth of AP, and the moved triangle starts on △ABC
  DX = (X_A(kMoved) - X_A(kA)) / 12;
  DY1 = (Y_A(kMoved) - Y_A(kA)) / 12;
  X_A(kP) = X_A(kMoved);
  Y_A(kP) = Y_A(kMoved);
  X_A(kMoved) = X_A(kA);
  Y_A(kMoved) = Y_A(kA);
}

void slide_triangle_to_point() {
  int position = 0;
  slide_position(position);
  show_slide();
  arrow_key_loop({
      .prompt = "△ABC を ←→で動かす。Enterキーで終了",
      .right = [&] { slide_position(position = std::min(position + 1, kSlideSteps)); },
      .left = [&] { slide_position(position = std::max(position - 1, 0)); },
      .show = show_slide,
  });
}

void show_translation_q1() {
  text_cursor(kDeepPurple, XI1 - 38, YI1 + 70, "問1 ");
  text_after(kGrey, "AP,BQ,CRの関係は？");
  wait_any_key();
  draw_translation_marks();
  wait_any_key();
  text_cursor(kBlack, XI1 - 38, YI1 + 60, "②対応する点を結ぶ線分は、");
  text_below(kBlack, "平行で，その長さは等しい。 ");
  text_below(kDeepPurple, "AP∥BQ,BQ∥CR,CR∥AP");
  text_below(kDeepPurple, "AP=BQ,BQ=CR,CR=AP");
}

// The triangle moved all the way to P, whatever position the slide reached. With P on A the
// segments AP, BQ, CR have no length, and their ticks and chevrons draw nothing.
void draw_translation_marks() {
  clear_figure_area(FigureArea::right_of_frame);
  X_A(kMoved) = X_A(kP);
  Y_A(kMoved) = Y_A(kP);
  moved_corners();
  dot_at(kP, kCrimson, 3);
  given_triangle();
  triangle({kMoved, 5, 6}, 7, kCrimson, kCrimson, image_letter_distance(), "P");
  joining_segments();
  // two ticks on each, beyond the midpoint towards the image
  for (int v = 1; v <= 3; ++v) equal_ticks(v, v + 3, kGrey, 2, 15, 10);
  wait_any_key();
  // one chevron by the midpoint, pointing to the image
  for (int v = 1; v <= 3; ++v) parallel_mark(v, v + 3, kGrey, 20, 1, 1);
}

void show_translation_example1() {
  start_screen(
      {.xi0 = std::nullopt, .xi1 = 36, .yi1 = 30, .title = "例1 ", .title_colour = kDeepPurple});
  text_after(kBlack, "△ABCを矢印KLの方向に、その長さだけ平行移動した△PQRをかくと");

  set_figure_frame(40, 150, 26, 14, 35, /*grid=*/kBlack);
  for (int i = 1; i <= 13; ++i) {
    X_A(i) = kExampleGrid[i - 1][0];
    Y_A(i) = kExampleGrid[i - 1][1];
  }
  to_screen(1, 13);

  ext_set_draw_width(0, 5);
  arrow(10, 11, 1, kGrey, 16);  // K to L
  letter_above(10, "K");
  letter_above(11, "L");
  triangle({1, 2, 3}, 5, kBlack, kBlack, 0, "A");
  reveal_image(4);

  // question 2: the same triangle along the arrow MN
  wait_any_key();
  text_below(kGrey, "教科書P155 問2をやろう。");
  arrow(12, 13, 0, kGrey, 16);  // M to N
  letter_above(12, "M");
  letter_above(13, "N");
  reveal_image(7);
}

}  // namespace lines_moves
