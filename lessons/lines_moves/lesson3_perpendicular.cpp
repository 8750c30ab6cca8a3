// Lesson 3 (P150-P152): perpendicular and parallel lines and triangles with their signs. Item
// ① shows two lines at right angles, the sign AB⊥CD, the perpendicular and the answer of
// question 3 (the diagonals of a rhombus).
// Item ② steps a point P along a line to show that CP is shortest on the perpendicular, then
// answers question 4: the perpendiculars from A to the lines m and l, found by sliding a
// 45-45-90 set square along a 30-60-90 one, with their lengths.
#include "lessons/lines_moves/lesson3_perpendicular.h"

#include <cmath>

#include "lessons/lines_moves/drawing_tools.h"

namespace lines_moves {

CW_NUM(PP);

namespace {

void grid_point(int i, float x, float y) {
  X_A(i) = x;
  Y_A(i) = y;
}

// A set square with its corner on point `corner`, laid towards point `towards`.
void set_square(Routine draw, int corner, int towards, float muki) {
  lay_set_square(draw, X_A(corner), Y_A(corner), X_A(towards), Y_A(towards), muki);
}

// A dotted arc from point `from` to point `to` with its length label, moved by (dx, dy).
void length_arc(int from, int to, const char* text, float dx = 0, float dy = 0) {
  dotted_arc_between(from, to,
                     {.colour = kDeepPurple,
                      .side = 1,
                      .every = 10,
                      .height = 20,
                      .label = text,
                      .dx = dx,
                      .dy = dy});
}

// ---- item ② -----------------------------------------------------------------------------------

// Figure 3: line AB, the point C above it, the foot of the perpendicular from C (point 4, not
// drawn) and P (point 5) on AB. The erase reaches left to the length text "CP=...", which
// begins 30 left of the frame, so that each pass draws it afresh, and 10 above the frame, over
// the whole box of the text's italic c (its face overhangs its cell), so that the screen keeps
// no earlier pass of it.
void erase_moving_point() { erase_box(770, 40, 1200, 300); }

void draw_moving_point() {
  line_between(1, 2, kBlack);
  label_at(1, -40, -20, kBlack, "A");
  label_at(2, 10, -20, kBlack, "B");
  dot_at(3, kBlack);
  label_at(3, -14, -50, kDeepPurple, "C");
  line_between(3, 5, kDeepPurple);
  lettered_point(5, -14, 4, kDeepPurple, "P");
  // CP in cells, to a tenth
  R_A(1) = std::sqrt((PP - 4) * (PP - 4) + 3 * 3);
  A_S = rt_str(std::round(R_A(1) * 10) / 10);
  strip_blanks();
  text_at(kGrey, GX1 - 30, GY1 + 40, "CP=" + A_S + "cm");
  if (PP == 4) right_angle(5, 3, 2, 30);
}

void step_moving_point() {
  PP = PP + 1;
  if (PP > 8) PP = 0;
  X_A(5) = X_A(1) + SIZE * PP;
}

// Figure 4's frame box down to `bottom`, and 6 to the left of it, over the whole box of the
// script l (its face overhangs its cell), so that the screen keeps no earlier pass of it.
void erase_figure_4(float bottom) { erase_box(GX1 - 6, GY1, GX2, bottom); }

// Question 4's answer, figure 4: the perpendiculars from A to m and to l.
void draw_q4_perpendicular_to_m() {
  line_between(1, 2, kDeepPurple);
  right_angle(2, 1, 3, 30);
}

void draw_q4_perpendicular_to_l() {
  line_between(1, 5, kDeepPurple);
  right_angle(5, 1, 7, 30);
}

}  // namespace

void show_perpendicular() {
  start_screen({.title = "<垂直・垂線>"});

  // figure 1: AB and CD crossing at right angles in point 0
  set_figure_frame(800, 50, 8, 5, 50);
  grid_point(1, 0, 2);
  grid_point(2, 8, 2);
  grid_point(3, 4, 5);
  grid_point(4, 4, 0);
  to_screen(1, 4);
  crossing_point(0, 3, 4, 1, 2);
  text_at(kGrey, GX0 + 80, GY1 + 10, "図1");
  line_between(1, 2, kBlack);
  line_between(3, 4, kBlack);
  label_at(1, 8, 0, kDeepPurple, "A");
  label_at(2, -30, 0, kDeepPurple, "B");
  label_at(3, 8, 0, kDeepPurple, "C");
  label_at(4, 8, -40, kDeepPurple, "D");
  right_angle(0, 2, 3, 30);

  text_below_margin(kBlack, "①2直線AB,CDが交わってできる角が");
  text_below(kBlack, "直角であるとき、ABとCDは");
  wait_any_key();
  text_after(kDeepPurple, "垂直");
  text_after(kBlack, "で");
  text_below(kBlack, "あるといい、");
  wait_any_key();
  text_after(kCrimson, "AB⊥CD");
  text_after(kBlack, "と表す。");
  wait_any_key();
  text_below_margin(kBlack, "②CDをABの");
  wait_any_key();
  text_after(kDeepPurple, "垂線");
  text_after(kBlack, "という。（ABはCDの垂線）");
  wait_any_key();

  // question 3: the quadrilateral ABCD whose diagonals cross at right angles in point 0
  text_below_margin(kDeepPurple, "教科書P150 問3をやろう。", 80);
  set_figure_frame(600, 280, 8, 6, 60);
  grid_point(0, 4, 3);
  grid_point(1, 4, 5);
  grid_point(2, 1, 3);
  grid_point(3, 4, 1);
  grid_point(4, 7, 3);
  to_screen(0, 4);
  draw_polygon_through({1, 2, 3, 4});
  line_between(1, 3, kBlack);
  line_between(2, 4, kBlack);
  right_angle(0, 4, 1, 30);
  wait_any_key();
  text_below(kCrimson, "AC⊥BD (BD⊥AC)");
}

void show_point_line_distance() {
  start_screen({.title = "<点と直線の距離>"});
  step_point_on_line();

  // P on the foot
  X_A(5) = X_A(4);
  PP = 4;
  erase_moving_point();
  draw_moving_point();
  wait_any_key();
  text_below_margin(kBlack, "CPが直線ABの垂線のとき、線分CPの長さ");
  text_below_margin(kBlack, "を、");
  text_after(kDeepPurple, "点Cと直線ABとの距離");
  text_after(kBlack, "という。");
  wait_any_key();

  // question 4: the distances from A to the lines m and l, on a visible grid
  text_below_margin(kGrey, "教科書P151 問4をやろう。", 80);
  set_figure_frame(120, YI1 + 60, 14, 9, 40, kDeepPurple);
  grid_point(1, 3, 6);
  grid_point(3, 11, 2);
  grid_point(4, 6, 9);
  grid_point(5, 3, 3);
  grid_point(6, 1, 3);
  grid_point(7, 8, 3);
  grid_point(8, 9, 4.8f);
  to_screen(1, 1);
  to_screen(3, 8);
  // H, the foot of the perpendicular from A to m
  foot_point(2, 4, 3, 1);
  draw_q4_lines();
  wait_any_key();

  // the perpendicular to m: a 45-45-90 square slid along a 30-60-90 one laid on m
  set_square(draw_set_square_30_hyp, 4, 3, 1);
  set_square(draw_set_square_45_leg, 8, 3, -1);
  wait_any_key();
  set_square(draw_set_square_45_leg, 2, 3, -1);
  wait_any_key();
  draw_q4_perpendicular_to_m();
  wait_any_key();
  erase_figure_4(GY2);
  draw_q4_lines();
  draw_q4_perpendicular_to_m();
  wait_any_key();

  // the perpendicular to l, the same way below l
  set_square(draw_set_square_30_hyp, 6, 7, -1);
  set_square(draw_set_square_45_leg, 5, 7, 1);
  wait_any_key();
  draw_q4_perpendicular_to_l();
  wait_any_key();
  erase_figure_4(GY2 + 40);  // and where the square under l reaches
  draw_q4_lines();
  draw_q4_perpendicular_to_m();
  draw_q4_perpendicular_to_l();
  wait_any_key();

  length_arc(1, 2, "2cm", 4, 6);  // off the arc: its first digit would touch the dots
  length_arc(1, 5, "1.5cm");
}

void step_point_on_line() {
  set_figure_frame(800, 50, 10, 6, 40);
  grid_point(1, 1, 1);
  grid_point(2, 9, 1);
  grid_point(3, 5, 4);
  grid_point(4, 5, 1);
  to_screen(1, 4);
  X_A(5) = X_A(1);
  Y_A(5) = Y_A(1);
  PP = 0;
  step_loop({
      .prompt = "1で次へ:他のキーで動く",
      .draw = draw_moving_point,
      .erase = erase_moving_point,
      .advance = step_moving_point,
  });
  step_moving_point();  // the key "1" steps too
}

void draw_q4_lines() {
  line_between(4, 3, kBlack);
  label_at(4, -40, 0, kBlack, "m");
  lettered_point(1, -50, -20, kBlack,
                 "A");  // 10 left of its place: the tip of a set square reaches it
  line_between(6, 7, kBlack);
  label_at(6, -30, -20, kBlack, "l");
}

}  // namespace lines_moves
