// Lesson 1, items ② and ③: the parts of a circle named one key press at a time. ② the centre,
// a diameter and the radii, with the exercise on points on, inside and outside the circle;
// ③ the arc and the chord AB, the central angle ∠AOB and the straight angle at O.
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

namespace {

// The screen both items start from: the margins, pen width 5, the frame of SIZE 40 with O at
// (6, 5), and R1 = 5 SIZE.
void start_circle_screen() {
  start_screen({.xi0 = 40, .xi1 = 67, .yi1 = 30});
  set_figure_frame(760, 50, 12, 11, 40, 15);
  X_A(0) = 6;
  Y_A(0) = 5;
  to_screen(0, 0);
  R1 = 5 * SIZE;
}

}  // namespace

void draw_arc_sign(float x, float y) {
  dotted_arc(x, y, x + 54, y,
             {.colour = 3, .side = -1, .every = 1, .height = -10, .label_colour = kUnchanged});
}

void show_circle_terms() {
  start_circle_screen();
  R2 = 3 * SIZE;
  R3 = 6 * SIZE;
  point_towards(1, 0, R1, radians(160));  // A
  point_towards(2, 0, R1, radians(-20));  // B
  point_towards(3, 0, R1, radians(270));
  point_towards(4, 0, R1, radians(50));
  point_towards(5, 0, R2, radians(80));   // Q
  point_towards(6, 0, R1, radians(30));   // P
  point_towards(7, 0, R3, radians(-60));  // R
  point_towards(8, 0, R1, radians(-60));  // P'
  point_towards(9, 0, R2, radians(-60));  // Q'
  const float ox = X_A(0), oy = Y_A(0);

  dot_at(0, 0);
  rt_circle(ox, oy, R1, 0);
  text_cursor(3, XI0, YI1, "1 ");
  text_after(5, "円O、直径、半径");
  wait_any_key();

  text_below(0, "点Oを中心とする円を、");
  text_after(3, "円O");
  text_after(0, "という。");
  label_at(0, -14, -50, 0, "O");
  label_at(0, -34, -100, 3, "中心");
  wait_any_key();

  label_at(1, -40, -30, 0, "A");
  label_at(2, 10, -20, 0, "B");
  line_between(1, 2, 0);
  text_below(0, "図で、ABが");
  wait_any_key();

  text_after(3, "直径");
  text_after(0, "、AO,BOが");
  wait_any_key();

  text_after(3, "半径");
  wait_any_key();

  text_below(0, "半径は長さが等しい。");
  equal_ticks(0, 1, 5, 1, 15, 0);
  equal_ticks(0, 2, 5, 1, 15, 0);
  wait_any_key();

  text_after(3, "AO=BO");
  wait_any_key();

  line_between(0, 3, 0);
  equal_ticks(0, 3, 5, 1, 15, 0);
  wait_any_key();

  line_between(0, 4, 0);
  equal_ticks(0, 4, 5, 1, 15, 0);
  wait_any_key();

  text_below(0, "直径は半径の2倍。");
  wait_any_key();

  text_after(3, "AB=2AO");
  wait_any_key();

  // P167 問1 on a fresh figure
  text_below(7, "P167 問1をやろう。");
  clear_figure_area();
  label_at(0, -40, -50, 0, "O");
  dot_at(0, 0);
  rt_circle(ox, oy, R1, 0);
  lettered_point(5, -14, -50, 0, "Q");
  line_between(0, 5, 3);
  lettered_point(6, -14, -50, 0, "P");
  line_between(0, 6, 3);
  lettered_point(7, -14, 6, 0, "R");
  line_between(0, 7, 3);
  wait_any_key();

  rt_circle(ox, oy, R2, 0);
  lettered_point(9, -14, -50, 3, "Q'");
  lettered_point(8, -14, -50, 3, "P'");
  wait_any_key();

  text_below(5, "OP>OQ,OP<OR");
}

void show_arc_chord_angle() {
  start_circle_screen();
  point_towards(1, 0, R1, radians(0));    // the far end of the diameter through A
  point_towards(5, 0, R1, radians(180));  // A
  point_towards(6, 0, R1, radians(80));   // B
  const float ox = X_A(0), oy = Y_A(0);

  dot_at(0, 0);
  rt_circle(ox, oy, R1, 0);
  label_at(0, -14, 10, 0, "O");
  text_cursor(7, XI0, YI1, "2 ");
  text_after(3, "弧と弦");
  wait_any_key();

  dot_at(5, 3);
  dot_at(6, 3);
  angle_label(5, 0, 6, 8, 3, "A", -1);
  angle_label(6, 5, 0, 8, 3, "B", -1);
  wait_any_key();

  line_between(5, 6, 3);
  wait_any_key();

  // the minor arc AB, thick: from A clockwise over the top to B
  {
    DrawingState thick({.pen = 10});
    rt_circle(ox, oy, R1, 5, 0.5f, 0.7777778f);
  }
  wait_any_key();

  text_cursor(5, XI0, YI1 + 70, "弧AB");
  text_after(0, "…AからBまでの円周の部分 ");
  angle_label(0, 6, 5, R1 + 40, 5, "弧AB", 1);
  wait_any_key();

  draw_arc_sign(XI2, YI1);
  text_after(3, "AB");
  text_after(0, "と表す");
  angle_label(0, 6, 5, R1, 0, "弧AB", -1);
  wait_any_key();

  text_below_margin(5, "弦AB");
  text_after(0, "…線分AB");
  dotted_arc_between(5, 6,
                     {.colour = 3,
                      .side = 1,
                      .every = 15,
                      .height = 0,
                      .label = "弦AB",
                      .label_colour = 5,
                      .dx = -20,
                      .dy = -30});
  wait_any_key();

  text_below(7, "P167 問2をやろう。");
  wait_any_key();

  line_between(5, 1, 3);
  wait_any_key();

  text_below(5, "直径");
  wait_any_key();

  // the central angle
  text_below_margin(7, "3 ", 70);
  text_after(3, "中心角");
  line_between(5, 1, 15);
  dot_at(0, 0);
  text_below(3, "AB", 70);
  draw_arc_sign(XI1, YI1);
  text_after(0, "に対する");
  text_after(5, "中心角");
  wait_any_key();

  line_between(5, 0, 0);
  line_between(6, 0, 0);
  angle_mark(0, 6, 5, {.arcs = 0, .size = 40, .border = 0, .fill = 3});
  wait_any_key();

  text_after(0, "…");
  text_after(3, "∠AOB");
  wait_any_key();

  text_below(7, "P167 問3をやろう。", 60);
  wait_any_key();

  line_between(5, 1, 0);
  wait_any_key();

  angle_mark(0, 1, 5, {.arcs = 0, .size = 40, .border = 0, .fill = 3});
  wait_any_key();

  text_below(5, "180%");
}

}  // namespace circles_sectors
