// The rhombus lesson, items ③ to ⑤: three constructions, each worked one step per key.
// ③ the rhombus AQBP from A and B on a line l and P with AP = BP; ④ the two points A and B of l
// at equal distances from P; ⑤ the points P and Q at equal distances from A and B.
#include "lessons/symmetry_intro/rhombus_figures.h"

namespace symmetry_intro {

using namespace rhombus;

namespace {

// The points of each construction; 6 and 7 are the ends of the line l.
enum Point { kA = 1, kB = 2, kP = 3, kQ = 4, kLeft = 6, kRight = 7 };

// The line l along grid row 3 with its letter.
void draw_line_l() {
  line_between(kLeft, kRight, 0);
  text_at(3, X_A(kLeft) + 10, Y_A(kLeft) - 50, "l");
}

// A point with its letter above it, or to its upper right.
void point_above(int p, float colour, const char* letter) {
  point_dot(p, colour);
  text_at(colour, X_A(p) - 14, Y_A(p) - 50, letter);
}
void point_beside(int p, float colour, const char* letter) {
  point_dot(p, colour);
  text_at(colour, X_A(p) + 10, Y_A(p) - 25, letter);
}

}  // namespace

void show_rhombus_construction() {
  rhombus_screen_start(40);
  text_cursor(3, XI1, YI1, "Q2 ");
  text_after(0, "直線l上に、AP=BPとなる2点A,Bをとるとき、");
  text_cursor(0, XI1 + 81, YI1 + 50, "ひし形AQBPをかきなさい。");
  rhombus_frame(400, 350, 9, 5);
  const float grid[4][2] = {{1, 3}, {8, 3}, {4.5f, 5}, {4.5f, 1}};  // A, B, P, Q
  const float ends[2][2] = {{-0.5f, 3}, {9.5f, 3}};
  set_points(kA, grid);
  set_points(kLeft, ends);
  to_screen(kA, kQ);
  to_screen(kLeft, kRight);
  draw_line_l();
  point_beside(kP, 3, "P");
  wait_any_key();

  point_above(kA, 3, "A");
  point_above(kB, 3, "B");
  line_between(kP, kA, 0);
  line_between(kP, kB, 0);
  ticks(kP, kA, 1, 15, 7);
  ticks(kP, kB, 1, 15, 7);
  wait_any_key();

  text_below(3, "①");
  text_after(0, "AP=AQ だから ");
  wait_any_key();
  text_after(3, "Aを中心として、半径APの円をかく。");
  wait_any_key();
  // a short arc about A around the direction of Q, its longer side towards l
  compass_at(kA, kP, kQ, kP, 1, 7);
  compass_arc(kA, 7, HH1 - 0.05f, HH1 + 0.03f);
  wait_any_key();

  text_below(3, "②");
  text_after(0, "BP=BQ だから ");
  wait_any_key();
  text_after(3, "Bを中心として、半径BPの円をかく。");
  wait_any_key();
  // its mirror image about B
  compass_at(kB, kQ, kP, kQ, 1, 9);
  compass_arc(kB, 9, HH2 - 0.03f, HH2 + 0.05f);
  wait_any_key();

  text_below(3, "③");
  wait_any_key();
  text_after(3, "交点をQとして、ひし形AQBPをかく。");
  point_beside(kQ, 3, "Q");
  wait_any_key();

  draw_polygon_through({kA, kQ, kB, kP}, {.pen = 5, .outline = 5, .letter_colour = 0,
                                          .letter_distance = 10, .letters = ""});
  ticks(kQ, kA, 1, 15, 7);
  ticks(kQ, kB, 1, 15, 7);
}

void show_equal_distance_points_on_line() {
  rhombus_screen_start(40);
  text_cursor(3, XI1, YI1, "Q3 ");
  text_after(0, "PA=PB となる直線l上の2点A,Bをかきなさい。");
  rhombus_frame(800, 150, 6, 7);
  const float grid[3][2] = {{1, 3}, {5, 3}, {3, 6}};  // A, B, P
  const float ends[2][2] = {{-0.5f, 3}, {6.5f, 3}};
  set_points(kA, grid);
  set_points(kLeft, ends);
  to_screen(kA, kP);
  to_screen(kLeft, kRight);
  draw_line_l();
  point_beside(kP, 3, "P");
  wait_any_key();

  text_below(3, "①");
  text_after(0, "PA=PB だから ");
  wait_any_key();
  text_after(3, "Pを中心として、");
  text_cursor(3, XI1 + 34, YI1 + 50, "適当な半径の円をかく。");
  wait_any_key();
  // the rays exchanged: HH1 is the direction of A, HH2 that of B, and the arc runs below P
  compass_at(kP, kA, kB, kA, -1, 7);
  compass_arc(kP, 7, HH2 - 0.03f, HH1 + 0.03f);
  wait_any_key();

  text_cursor(3, XI1, YI1 + 50, "②交点をA,Bとする。");
  point_above(kA, 5, "A");
  point_above(kB, 5, "B");
}

void show_points_equal_distance_from_two() {
  rhombus_screen_start(40);
  text_cursor(3, XI1, YI1, "Q4 ");
  text_after(0, "AP=BP=AQ=BQ となる点P,Qをかきなさい。");
  rhombus_frame(720, 100, 6, 7);
  const float grid[4][2] = {{1, 3}, {5, 3}, {3, 6}, {3, 0}};  // A, B, P, Q
  const float ends[2][2] = {{-0.5f, 3}, {6.5f, 3}};
  set_points(kA, grid);
  set_points(kLeft, ends);
  to_screen(kA, kQ);
  to_screen(kLeft, kRight);
  draw_line_l();
  point_above(kA, 3, "A");
  point_above(kB, 3, "B");
  wait_any_key();

  text_below(3, "①");
  text_after(7, "Aを中心として、");
  text_cursor(3, XI1 + 34, YI1 + 50, "適当な半径の円をかく。");
  wait_any_key();
  // through P, the direction of B and Q: the arc on the side of B
  compass_at(kA, kQ, kP, kQ, -1, 7);
  compass_arc(kA, 7, HH2 - 0.05f, HH1 + 0.05f);
  wait_any_key();

  text_cursor(3, XI1, YI1 + 50, "②");
  text_after(0, "長さが等しいから ");
  wait_any_key();
  text_after(7, "Bを中心として、");
  text_cursor(3, XI1 + 34, YI1 + 50, "①と等しい半径の円をかく。");
  wait_any_key();
  // through Q, the direction of A and P: the arc on the side of A
  compass_at(kB, kQ, kP, kQ, -1, 9);
  compass_arc(kB, 9, HH1 - 0.05f, HH2 + 0.05f);
  wait_any_key();

  text_cursor(3, XI1, YI1 + 50, "③交点をP,Qとする。");
  point_beside(kP, 5, "P");
  point_beside(kQ, 5, "Q");
  wait_any_key();

  rt_connect({X_A(kA), Y_A(kA), X_A(kQ), Y_A(kQ), X_A(kB), Y_A(kB), X_A(kP), Y_A(kP), X_A(kA),
              Y_A(kA)},
             0);
}

}  // namespace symmetry_intro
