// Lesson 5, items ③ and ④. ③: how to draw a segment CD parallel to a segment AB and as long as
// it, one step per key: a 30-60-90 set square laid along AB, a 45-45-90 one across it, the first
// slid along the second to C, the line drawn, and the length AB carried from C with the compass
// to find D. ④: the answer of question 3 of P155, △ABC translated so that A goes to P.
#include "lessons/lines_moves/drawing_tools.h"
#include "lessons/lines_moves/lesson5_translation.h"

namespace lines_moves {

CW_NUM(HHP60);
CW_NUM(R3);

namespace {

// The points of item ③: A, B, C, D, the end of the line through C, and the point one cell
// from A across AB.
constexpr int kA = 1, kB = 2, kC = 3, kD = 4, kEnd = 5, kAcross = 11;

// A set square by `draw` with its corner on point `corner`, its first side towards point
// `towards`, size four cells, the second side turned clockwise.
void set_square_on(Routine draw, int corner, int towards) {
  lay_set_square(draw, X_A(corner), Y_A(corner), X_A(towards), Y_A(towards), -1);
}

// A point's letter in colour 3 above and right of it, `lift` higher.
void letter(int p, const char* text, float lift = 0) {
  label_at(p, 4, -50 - lift, kDeepPurple, text);
}

// The segment AB, raised by `raise`, with its letters; A's 4 higher, clear of AB, which rises
// to the right of A under it.
void segment_ab(float raise = 0) {
  line_between(kA, kB, kDeepPurple, raise);
  letter(kA, "A", 4);
  letter(kB, "B");
}

// A short arc of radius R1 about point `centre` through the ray towards `through` (the compass
// point's dot is a step of its own).
CompassStep short_arc(int centre, int other, int through) {
  return {.centre = centre,
          .radius = R1,
          .colour = kCrimson,
          .rays = {other, through},
          .span = around_ray2(0.03f),
          .dot = 0};
}

// A step of the construction: after a key, its number in the margin and its text.
void step(const char* number, const char* text) {
  wait_any_key();
  text_below_margin(kDeepPurple, number);
  text_after(kBlack, text);
}

// The 45-45-90 set square across AB: a 45-degree corner one cell from A, the hypotenuse
// through A.
void square_across_ab() { set_square_on(draw_set_square_45_hyp, kAcross, kA); }

}  // namespace

void construct_parallel_segment() {
  start_screen({.xi0 = 40, .xi1 = 67, .yi1 = 30, .width = 1320, .height = 1300});
  set_figure_frame(660, 50, 11, 9, 55);

  X_A(kA) = 3;
  Y_A(kA) = 7;
  X_A(kB) = 8;
  Y_A(kB) = 8;
  to_screen(kA, kB);
  HHP60 = direction(kA, kB);
  point_towards(kAcross, kA, SIZE, HHP60 + radians(90));
  R2 = 3 * SIZE;
  R3 = distance(kB, kA);
  point_towards(kC, kA, R2, HHP60 + radians(270));
  point_towards(kD, kC, R3, HHP60);
  point_towards(kEnd, kC, R3 + 2 * SIZE, HHP60);

  text_cursor(kDeepPurple, XI1, YI1, "線分ABに平行で");
  text_below(kDeepPurple, "長さが等しい線分CDをかこう！");
  segment_ab(5);  // beside the set square's edge that will lie below it

  step("①", "線分ABに三角定規をあてる。");
  set_square_on(draw_set_square_30_long, kA, kB);

  step("②", "別の定規を垂直にあてる。");
  square_across_ab();

  step("③", "最初の定規をずらす。");
  clear_figure_area(FigureArea::frame);
  segment_ab();
  square_across_ab();
  set_square_on(draw_set_square_30_long, kC, kEnd);

  step("④", "直線をひく。");
  line_between(kC, kEnd, kGrey, 5);

  step("⑤", "コンパスの針を点Aにおく。");
  clear_figure_area(FigureArea::frame);
  segment_ab();
  line_between(kC, kEnd, kGrey);
  dot_at(kA, kCrimson);
  letter(kC, "C");
  for (int p : {kA, kC})
    parallel_mark(p, p + 1, kLightAmber, 30, 1, 4);  // on AB and CD, a fifth along

  step("⑥", "コンパスの幅を線分ABの長さにする。");
  R1 = R3;
  compass_step(short_arc(kA, kD, kB));

  step("⑦", "コンパスの針を点Cにおく。");
  dot_at(kC, kCrimson);

  step("⑧", "点Dを求める。");
  compass_step(short_arc(kC, kB, kD));
  letter(kD, "D");

  step("⑨", "線分CDをひく。");
  line_between(kC, kD, kDeepPurple);
  for (int p : {kA, kC})
    equal_ticks(p, p + 1, kLightAmber, 1, 20, 0);  // on AB and CD, past the middle

  wait_any_key();
  text_below(kGrey, "教科書P155問3 をやろう。", 70);
}

void show_answer_q3_translation() {
  start_screen({.xi0 = 40, .xi1 = 78, .yi1 = 30});
  set_figure_frame(200, 50, 16, 12, 35);
  text_cursor(kDeepPurple, XI1, YI1, "問3 解答");

  // A, B, C and their images P, Q, R, each A + (9, 1) cells
  const float grid[6][2] = {{1, 6}, {4, 1}, {6, 5}, {10, 7}, {13, 2}, {15, 6}};
  set_points(1, grid);
  to_screen(1, 6);

  // △ABC with its letters beside its corners as the polygon places them, C's 16 higher: CR
  // runs on from C through where it would stand
  X_SA(1) = "A";
  X_SA(2) = "B";
  X_SA(3) = "";
  draw_polygon_through({1, 2, 3}, {.letters = "1"});
  corner_letter(3, 1, 2, 10, kBlack, "C", -16);
  lettered_point(4, -14, -50, kDeepPurple, "P");

  wait_any_key();  // the arrow from A to P
  arrow_between(X_A(1), Y_A(1), X_A(4), Y_A(4), kDeepPurple, 30);

  wait_any_key();
  line_between(3, 6, kDeepPurple);  // C to R
  wait_any_key();
  line_between(2, 5, kDeepPurple);  // B to Q

  wait_any_key();  // △PQR, P keeping its own label
  X_SA(1) = "";
  X_SA(2) = "Q";
  X_SA(3) = "R";
  draw_polygon_through({4, 5, 6}, {.outline = kCrimson, .letter_colour = kCrimson, .letters = "1"});
}

}  // namespace lines_moves
