// Lesson 3 (P151): parallel lines. Item ③ shows two lines AB and CD that do not meet, the
// word 平行, AB∥CD and the names m, n, then the trapezoid of question 5 with its parallel
// sides marked. Item ④ sets a point P at six places on l and drops its perpendicular to m
// each time, all of one length: the distance between the parallels. Item ⑤ answers question
// 6: a set square laid on AB, a second ruler set square to it, the set square slid 2 cm up and
// 4 cm down, a line drawn along it each time.
#include "lessons/lines_moves/lesson3_parallel.h"

#include "core/figure_vars.h"
#include "lessons/lines_moves/drawing_tools.h"

namespace lines_moves {

namespace {

// ---- item ③ ----------------------------------------------------------------------------------

// Figure 2, the trapezoid of question 5, under figure 1: AD and BC marked at their midpoints.
void draw_q5_trapezoid() {
  set_figure_frame(640, GY2 + 40, 9, 6, 40);
  const float grid[4][2] = {{3, 5}, {1, 1}, {8, 1}, {7, 5}};
  set_points(1, grid);
  to_screen(1, 4);
  draw_polygon_through({1, 2, 3, 4});
  parallel_mark(1, 4, kDeepPurple, 25, 1, 1);
  parallel_mark(2, 3, kDeepPurple, 25, 1, 1);
}

// ---- item ⑤ ----------------------------------------------------------------------------------

// Line AB (points 21-22) in colour 3, raised by 5 while a set square lies along it.
void line_ab(float raise) { line_between(21, 22, kDeepPurple, raise); }

void labels_ab() {
  label_at(21, 4, -50, kDeepPurple, "A");
  label_at(22, -35, -50, kDeepPurple, "B");
}

// The 30-60-90 set square with its right angle at (x, y), the long leg to the right along
// the level line through (x, y) as far as the point `reach` further, the short leg downwards.
void set_square_at(float x, float y, float reach) {
  lay_set_square(draw_set_square_30_long, x, y, x + reach, y, -1);
}

// The second ruler: the 45-45-90 square with its hypotenuse down the vertical x = 4 from grid
// y 8, lying to the left of it, against the short leg of the set square.
void second_ruler() {
  lay_set_square(draw_set_square_45_hyp, X_A(11), Y_A(11) - SIZE, X_A(1), Y_A(1), -1);
}

// "2cm" over the vertical from point a to point b, bulging to the right.
void dotted_arc_2cm(int a, int b) {
  dotted_arc_between(
      a, b, {.colour = kDeepPurple, .side = -1, .every = 10, .height = 20, .label = "2cm"});
}

void dotted_arcs_2cm() {
  dotted_arc_2cm(11, 1);
  dotted_arc_2cm(1, 13);
}

// A step's text: its number in colour 3 at the margin, its sentence in colour 0 after it.
void step_text(const char* number, const char* sentence) {
  text_below_margin(kDeepPurple, number);
  text_after(kBlack, sentence);
}

}  // namespace

void show_parallel() {
  start_screen({.xi0 = 40, .xi1 = 78, .yi1 = 30, .title = "<平行>"});

  // figure 1: AB and CD
  set_figure_frame(800, 30, 8, 6, 50);
  X_A(1) = 1, Y_A(1) = 4;  // A
  X_A(2) = 8, Y_A(2) = 4;  // B
  X_A(3) = 1, Y_A(3) = 1;  // C
  X_A(4) = 8, Y_A(4) = 1;  // D
  to_screen(1, 4);
  line_between(1, 2, kBlack);
  line_between(3, 4, kBlack);
  label_at(1, 0, -50, kDeepPurple, "A");
  label_at(2, -30, -50, kDeepPurple, "B");
  label_at(3, 0, 8, kDeepPurple, "C");
  label_at(4, -30, 8, kDeepPurple, "D");
  parallel_mark(1, 2, kDeepPurple, 25, 1, 3);
  parallel_mark(3, 4, kDeepPurple, 25, 1, 3);
  wait_any_key();

  text_below_margin(kBlack, "①2直線AB,CDが交わらないとき、");
  text_below(kBlack, "ABとCDは");
  wait_any_key();

  text_after(kDeepPurple, "平行");
  text_after(kBlack, "であるといい、");
  wait_any_key();

  text_below(kCrimson, "AB∥CD");
  text_after(kBlack, "と表す。");
  wait_any_key();

  text_below_margin(kBlack, "②直線AB,CDを");
  text_after(kDeepPurple, "直線m、直線n");
  text_below(kBlack, "と表すこともある。");
  text_after(kDeepPurple, " m∥n");
  label_at(1, -40, -25, kGrey, "m");
  label_at(3, -40, -25, kGrey, "n");
  wait_any_key();

  text_below_margin(kGrey, "教科書P151 問5をやろう。", 80);
  draw_q5_trapezoid();
  wait_any_key();

  text_below(kCrimson, "AD∥BC", 80);
}

void show_parallel_distance() {
  start_screen({.xi0 = 40, .xi1 = 78, .yi1 = 30, .title = "<平行線間の距離>"});

  set_figure_frame(800, 30, 8, 6, 50);
  X_A(1) = 1, Y_A(1) = 4;  // l
  X_A(2) = 8, Y_A(2) = 4;
  X_A(3) = 1, Y_A(3) = 1;  // m
  X_A(4) = 8, Y_A(4) = 1;
  for (int k = 5; k <= 10; ++k) {  // the six places of P on l
    X_A(k) = static_cast<float>(k - 3);
    Y_A(k) = 4;
  }
  to_screen(1, 10);
  line_between(1, 2, kBlack);
  line_between(3, 4, kBlack);
  label_at(1, -32, -25, kDeepPurple, "l");
  label_at(3, -32, -25, kDeepPurple, "m");
  parallel_mark(1, 2, kGrey, 25, 1, 3);
  parallel_mark(3, 4, kGrey, 25, 1, 3);
  wait_any_key();

  text_below_margin(kBlack, "l∥mのとき、点Pと直線mの距離は");
  text_after(kDeepPurple, "一定");
  wait_any_key();

  // One tick across the perpendicular at place k.
  auto tick = [](int k) {
    equal_ticks_between(X_A(k), Y_A(1), X_A(k), Y_A(3), kCrimson, 1, 15, 0);
  };
  for (int k = 5; k <= 10; ++k) {
    dot(X_A(k), Y_A(1), 6, kDeepPurple);
    text_at(kDeepPurple, X_A(k) - 14, Y_A(1) - 50, "P");
    wait_any_key();

    rt_line(X_A(k), Y_A(1), X_A(k), Y_A(3), false, kDeepPurple);
    right_angle_mark(X_A(k), Y_A(3), X_A(k), Y_A(1), X_A(4), Y_A(4), 30);
    // the first perpendicular is ticked with the second: one length needs two segments
    if (k == 6) tick(5);
    if (k >= 6) tick(k);
    wait_any_key();
  }
  wait_any_key();

  text_below_margin(kBlack, "この一定の距離を", 60);
  text_below(kDeepPurple, "平行な2直線l,m間の距離", 60);
  text_after(kBlack, "という。");
  wait_any_key();

  text_below_margin(kGrey, "教科書P151 問6をやろう。", 80);
}

void show_answer_q6_parallels() {
  start_screen({.xi0 = 40, .xi1 = 67, .yi1 = 30, .width = 1320, .height = 1300});
  set_figure_frame(600, 50, 11, 9, 55);
  text_cursor(kDeepPurple, XI1, YI1, "問6 解答");
  X_A(21) = 0, Y_A(21) = 5;   // A end of AB
  X_A(22) = 11, Y_A(22) = 5;  // B end of AB
  X_A(1) = 4, Y_A(1) = 5;     // the set square's corner on AB
  X_A(2) = 8, Y_A(2) = 5;     // and the way its long leg runs
  X_A(11) = 4, Y_A(11) = 7;   // the parallel 2 cm above AB
  X_A(12) = 11, Y_A(12) = 7;
  X_A(13) = 4, Y_A(13) = 3;  // the parallel 2 cm below AB
  X_A(14) = 11, Y_A(14) = 3;
  to_screen(1, 2);
  to_screen(11, 14);
  to_screen(21, 22);

  line_ab(5);
  labels_ab();
  wait_any_key();

  step_text("①", "直線ABに三角定規をあてる。");
  set_square_at(X_A(1), Y_A(1), X_A(2) - X_A(1));
  wait_any_key();

  step_text("②", "別の定規を垂直にあてる。");
  second_ruler();
  line_ab(5);
  wait_any_key();

  step_text("③", "最初の定規を上に2cmずらす。");
  clear_figure_area();
  line_ab(5);
  labels_ab();
  set_square_at(X_A(11), Y_A(11), 3 * SIZE);
  second_ruler();
  line_ab(5);
  wait_any_key();

  step_text("④", "直線をひく。");
  line_between(11, 12, kGrey, 5);
  wait_any_key();

  step_text("⑤", "最初の定規を下に4cmずらす。");
  clear_figure_area();
  line_ab(0);
  labels_ab();
  second_ruler();
  set_square_at(X_A(13), Y_A(13), 3 * SIZE);
  line_ab(0);
  line_between(11, 12, kGrey);
  dotted_arcs_2cm();
  wait_any_key();

  step_text("⑥", "直線をひく。");
  line_between(13, 14, kGrey, 5);
  wait_any_key();

  // the lowered set square reaches a cell below the frame
  clear_figure_area_widened(0, 0, 0, 100);
  line_ab(0);
  labels_ab();
  line_between(11, 12, kGrey);
  line_between(13, 14, kGrey);
  dotted_arcs_2cm();
  parallel_mark(1, 2, kCrimson, 30, 1, 1);
  parallel_mark(11, 12, kCrimson, 30, 1, 1);
  parallel_mark(13, 14, kCrimson, 30, 1, 1);
  wait_any_key();

  text_below(kCrimson, "2本ひける", 70);
}

}  // namespace lines_moves
