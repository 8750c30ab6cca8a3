// Lesson 1, items ② and ③: the parts of a circle named one key press at a time. ② the centre,
// a diameter and the radii, with the exercise on points on, inside and outside the circle;
// ③ the arc and the chord AB, the central angle ∠AOB and the straight angle at O.
#include <cmath>

#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

namespace {

// Point i = O + r at `degrees` (counter-clockwise on the screen), O being point 0.
void point_from_centre(int i, float r, float degrees) {
  X_A(i) = X_A(0) + r * std::cos(degrees * PI / 180);
  Y_A(i) = Y_A(0) - r * std::sin(degrees * PI / 180);
}

// A label beside the vertex on the bisector of the rays to points ray1 and ray2.
void label_at_vertex(int vertex, int ray1, int ray2, float distance, float side, float colour,
                     const char* text) {
  angle_from_points(vertex, ray1, ray2);
  NAGASA = distance;
  ITI = side;
  AAAX = 0;
  AAAY = 0;
  AAA_S = text;
  CCC1 = colour;
  place_angle_label();
}

// A label at point i moved by (dx, dy).
void label_near(int i, float dx, float dy, float colour, const char* text) {
  text_at(colour, X_A(i) + dx, Y_A(i) + dy, text);
}

void dot_at(int i, float radius, float colour) { dot(X_A(i), Y_A(i), radius, colour); }

// The screen both items start from: the margins, pen width 5, the frame of SIZE 40 with O at
// (6, 5), and R1 = 5 SIZE.
void start_circle_screen() {
  clear_screen();
  XI0 = 40;
  XI1 = XI0 + 27;
  YI1 = 30;
  ext_set_draw_width(0, 5);
  set_figure_frame(760, 50, 12, 11, 40, 15);
  X_A(0) = 6;
  Y_A(0) = 5;
  to_screen(0, 0);
  R1 = 5 * SIZE;
}

}  // namespace

void draw_arc_sign(float x, float y) {
  ZX0 = x;
  ZY0 = y;
  ZX1 = x + 54;
  ZY1 = y;
  HOUKOU = -1;
  HABA = 1;
  TAKASA = -10;
  CCC2 = 3;
  NAKA = 0;
  AAA_S = "";
  draw_dotted_arc();
}

void show_circle_terms() {
  start_circle_screen();
  R2 = 3 * SIZE;
  R3 = 6 * SIZE;
  point_from_centre(1, R1, 160);  // A
  point_from_centre(2, R1, -20);  // B
  point_from_centre(3, R1, 270);
  point_from_centre(4, R1, 50);
  point_from_centre(5, R2, 80);   // Q
  point_from_centre(6, R1, 30);   // P
  point_from_centre(7, R3, -60);  // R
  point_from_centre(8, R1, -60);  // P'
  point_from_centre(9, R2, -60);  // Q'
  const float ox = X_A(0), oy = Y_A(0);

  dot_at(0, 6, 0);
  rt_circle(ox, oy, R1, 0);
  text_cursor(3, XI0, YI1, "1 ");
  text_after(5, "円O、直径、半径");
  wait_any_key();

  text_below(0, "点Oを中心とする円を、");
  text_after(3, "円O");
  text_after(0, "という。");
  label_near(0, -14, -50, 0, "O");
  label_near(0, -34, -100, 3, "中心");
  wait_any_key();

  label_near(1, -40, -30, 0, "A");
  label_near(2, 10, -20, 0, "B");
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
  label_near(0, -40, -50, 0, "O");
  dot_at(0, 6, 0);
  rt_circle(ox, oy, R1, 0);
  dot_at(5, 6, 0);
  label_near(5, -14, -50, 0, "Q");
  line_between(0, 5, 3);
  dot_at(6, 6, 0);
  label_near(6, -14, -50, 0, "P");
  line_between(0, 6, 3);
  dot_at(7, 6, 0);
  label_near(7, -14, 6, 0, "R");
  line_between(0, 7, 3);
  wait_any_key();

  rt_circle(ox, oy, R2, 0);
  dot_at(9, 6, 3);
  label_near(9, -14, -50, 3, "Q'");
  dot_at(8, 6, 3);
  label_near(8, -14, -50, 3, "P'");
  wait_any_key();

  text_below(5, "OP>OQ,OP<OR");
}

void show_arc_chord_angle() {
  start_circle_screen();
  point_from_centre(1, R1, 0);    // the far end of the diameter through A
  point_from_centre(5, R1, 180);  // A
  point_from_centre(6, R1, 80);   // B
  const float ox = X_A(0), oy = Y_A(0);

  dot_at(0, 6, 0);
  rt_circle(ox, oy, R1, 0);
  label_near(0, -14, 10, 0, "O");
  text_cursor(7, XI0, YI1, "2 ");
  text_after(3, "弧と弦");
  wait_any_key();

  dot_at(5, 6, 3);
  dot_at(6, 6, 3);
  label_at_vertex(5, 0, 6, 8, -1, 3, "A");
  label_at_vertex(6, 5, 0, 8, -1, 3, "B");
  wait_any_key();

  line_between(5, 6, 3);
  wait_any_key();

  // the minor arc AB, thick: from A clockwise over the top to B
  ext_set_draw_width(0, 10);
  rt_circle(ox, oy, R1, 5, 0.5f, 0.7777778f);
  ext_set_draw_width(0, 5);
  wait_any_key();

  text_cursor(5, XI0, YI1 + 70, "弧AB");
  text_after(0, "…AからBまでの円周の部分 ");
  label_at_vertex(0, 6, 5, R1 + 40, 1, 5, "弧AB");
  wait_any_key();

  draw_arc_sign(XI2, YI1);
  text_after(3, "AB");
  text_after(0, "と表す");
  label_at_vertex(0, 6, 5, R1, -1, 0, "弧AB");
  wait_any_key();

  text_below_margin(5, "弦AB");
  text_after(0, "…線分AB");
  ZX0 = X_A(5);
  ZY0 = Y_A(5);
  ZX1 = X_A(6);
  ZY1 = Y_A(6);
  TAKASA = 0;
  HABA = 15;
  HOUKOU = 1;
  CCC2 = 3;
  CCC1 = 5;
  NAKA = 0;
  AAAX = -20;
  AAAY = -30;
  AAA_S = "弦AB";
  draw_dotted_arc();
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
  dot_at(0, 6, 0);
  text_below(3, "AB", 70);
  draw_arc_sign(XI1, YI1);
  text_after(0, "に対する");
  text_after(5, "中心角");
  wait_any_key();

  line_between(5, 0, 0);
  line_between(6, 0, 0);
  angle_from_points(0, 6, 5);
  HONSU = 0;
  NAGASA = 40;
  CCC2 = 0;
  CCC3 = 3;
  ITI = 1;
  AAA_S = "";
  draw_angle_mark();
  wait_any_key();

  text_after(0, "…");
  text_after(3, "∠AOB");
  wait_any_key();

  text_below(7, "P167 問3をやろう。", 60);
  wait_any_key();

  line_between(5, 1, 0);
  wait_any_key();

  angle_from_points(0, 1, 5);
  HONSU = 0;
  NAGASA = 40;
  CCC2 = 0;
  CCC3 = 3;
  ITI = 1;
  AAA_S = "";
  draw_angle_mark();
  wait_any_key();

  text_below(5, "180%");
}

}  // namespace circles_sectors
