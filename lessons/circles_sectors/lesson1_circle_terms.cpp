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
  set_figure_frame(760, 50, 12, 11, 40, kWhite);
  X_A(0) = 6;
  Y_A(0) = 5;
  to_screen(0, 0);
  R1 = 5 * SIZE;
}

}  // namespace

void draw_arc_sign(float x, float y) {
  dotted_arc(
      x, y, x + 54, y,
      {.colour = kDeepPurple, .side = -1, .every = 1, .height = -10, .label_colour = kUnchanged});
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

  dot_at(0, kBlack);
  rt_circle(ox, oy, R1, kBlack);
  text_cursor(kDeepPurple, XI0, YI1, "1 ");
  text_after(kCrimson, "円O、直径、半径");
  wait_any_key();

  text_below(kBlack, "点Oを中心とする円を、");
  text_after(kDeepPurple, "円O");
  text_after(kBlack, "という。");
  label_at(0, -14, -50, kBlack, "O");
  label_at(0, -34, -100, kDeepPurple, "中心");
  wait_any_key();

  label_at(1, -40, -30, kBlack, "A");
  label_at(2, 10, -20, kBlack, "B");
  line_between(1, 2, kBlack);
  text_below(kBlack, "図で、ABが");
  wait_any_key();

  text_after(kDeepPurple, "直径");
  text_after(kBlack, "、AO,BOが");
  wait_any_key();

  text_after(kDeepPurple, "半径");
  wait_any_key();

  text_below(kBlack, "半径は長さが等しい。");
  equal_ticks(0, 1, kCrimson, 1, 15, 0);
  equal_ticks(0, 2, kCrimson, 1, 15, 0);
  wait_any_key();

  text_after(kDeepPurple, "AO=BO");
  wait_any_key();

  line_between(0, 3, kBlack);
  equal_ticks(0, 3, kCrimson, 1, 15, 0);
  wait_any_key();

  line_between(0, 4, kBlack);
  equal_ticks(0, 4, kCrimson, 1, 15, 0);
  wait_any_key();

  text_below(kBlack, "直径は半径の2倍。");
  wait_any_key();

  text_after(kDeepPurple, "AB=2AO");
  wait_any_key();

  // P167 問1 on a fresh figure
  text_below(kGrey, "P167 問1をやろう。");
  clear_figure_area();
  label_at(0, -40, -50, kBlack, "O");
  dot_at(0, kBlack);
  rt_circle(ox, oy, R1, kBlack);
  lettered_point(5, -14, -50, kBlack, "Q");
  line_between(0, 5, kDeepPurple);
  lettered_point(6, -6, -58, kBlack, "P");  // above right of P, off circle O
  line_between(0, 6, kDeepPurple);
  lettered_point(7, -14, 6, kBlack, "R");
  line_between(0, 7, kDeepPurple);
  wait_any_key();

  rt_circle(ox, oy, R2, kBlack);
  // both letters right of the segment OR that the points lie on
  lettered_point(9, -2, -56, kDeepPurple, "Q'");
  lettered_point(8, -2, -56, kDeepPurple, "P'");
  wait_any_key();

  text_below(kCrimson, "OP>OQ,OP<OR");
}

void show_arc_chord_angle() {
  start_circle_screen();
  point_towards(1, 0, R1, radians(0));    // the far end of the diameter through A
  point_towards(5, 0, R1, radians(180));  // A
  point_towards(6, 0, R1, radians(80));   // B
  const float ox = X_A(0), oy = Y_A(0);

  dot_at(0, kBlack);
  rt_circle(ox, oy, R1, kBlack);
  label_at(0, -14, 10, kBlack, "O");
  text_cursor(kGrey, XI0, YI1, "2 ");
  text_after(kDeepPurple, "弧と弦");
  wait_any_key();

  dot_at(5, kDeepPurple);
  dot_at(6, kDeepPurple);
  angle_label(5, 0, 6, 8, kDeepPurple, "A", -1);
  angle_label(6, 5, 0, 8, kDeepPurple, "B", -1);
  wait_any_key();

  line_between(5, 6, kDeepPurple);
  wait_any_key();

  // the minor arc AB, thick: from A clockwise over the top to B
  {
    DrawingState thick({.pen = 10});
    rt_circle(ox, oy, R1, kCrimson, 0.5f, turn_fraction(280));
  }
  wait_any_key();

  text_cursor(kCrimson, XI0, YI1 + 70, "弧AB");
  text_after(kBlack, "…AからBまでの円周の部分 ");
  angle_label(0, 6, 5, R1 + 40, kCrimson, "弧AB", 1);
  wait_any_key();

  draw_arc_sign(XI2, YI1);
  text_after(kDeepPurple, "AB");
  text_after(kBlack, "と表す");
  angle_label(0, 6, 5, R1 + 18, kBlack, "弧AB", -1);  // just outside the circle
  wait_any_key();

  text_below_margin(kCrimson, "弦AB");
  text_after(kBlack, "…線分AB");
  // the label below the chord, on the side of O: above it the arc leaves no room
  dotted_arc_between(5, 6,
                     {.colour = kDeepPurple,
                      .side = 1,
                      .every = 15,
                      .height = 0,
                      .label = "弦AB",
                      .label_colour = kCrimson,
                      .dx = 14,
                      .dy = 8});
  wait_any_key();

  text_below(kGrey, "P167 問2をやろう。");
  wait_any_key();

  line_between(5, 1, kDeepPurple);
  wait_any_key();

  text_below(kCrimson, "直径");
  wait_any_key();

  // the central angle
  text_below_margin(kGrey, "3 ", 70);
  text_after(kDeepPurple, "中心角");
  line_between(5, 1, kWhite);
  dot_at(0, kBlack);
  text_below(kDeepPurple, "AB", 70);
  draw_arc_sign(XI1, YI1);
  text_after(kBlack, "に対する");
  text_after(kCrimson, "中心角");
  wait_any_key();

  line_between(5, 0, kBlack);
  line_between(6, 0, kBlack);
  angle_mark(0, 6, 5, {.arcs = 0, .size = 40, .border = kBlack, .fill = kDeepPurple});
  wait_any_key();

  text_after(kBlack, "…");
  text_after(kDeepPurple, "∠AOB");
  wait_any_key();

  text_below(kGrey, "P167 問3をやろう。", 60);
  wait_any_key();

  line_between(5, 1, kBlack);
  wait_any_key();

  angle_mark(0, 1, 5, {.arcs = 0, .size = 40, .border = kBlack, .fill = kDeepPurple});
  wait_any_key();

  text_below(kCrimson, "180%");
}

}  // namespace circles_sectors
