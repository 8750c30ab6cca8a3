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
  line_between(kLeft, kRight, kBlack);
  label_at(kLeft, 10, -50, kDeepPurple, "l");
}

// A point with its letter above it, or to its upper right; moved by (dx, dy) from there where
// a line or an arc through the point would cross it.
void point_above(int p, float colour, const char* letter, float dx = 0) {
  lettered_point(p, -14 + dx, -50, colour, letter);
}
void point_beside(int p, float colour, const char* letter, float dx = 0, float dy = 0) {
  lettered_point(p, 10 + dx, -25 + dy, colour, letter);
}

// A step of the rhombus construction: its number and the reason in the text, a key, what the
// compass does, a key, then the compass step and a key.
struct Step {
  const char* number;
  const char* reason;
  const char* doing;
  CompassStep arc;
};
void work_step(const Step& step) {
  text_below(kDeepPurple, step.number);
  text_after(kBlack, step.reason);
  wait_any_key();
  text_after(kDeepPurple, step.doing);
  wait_any_key();
  compass_steps({step.arc});
}

}  // namespace

void show_rhombus_construction() {
  rhombus_screen_start(40);
  text_cursor(kDeepPurple, XI1, YI1, "Q2 ");
  text_after(kBlack, "直線l上に、AP=BPとなる2点A,Bをとるとき、");
  text_cursor(kBlack, XI1 + 81, YI1 + 50, "ひし形AQBPをかきなさい。");
  rhombus_frame(400, 350, 9, 5);
  const float grid[4][2] = {{1, 3}, {8, 3}, {4.5f, 5}, {4.5f, 1}};  // A, B, P, Q
  const float ends[2][2] = {{-0.5f, 3}, {9.5f, 3}};
  set_points(kA, grid);
  set_points(kLeft, ends);
  to_screen(kA, kQ);
  to_screen(kLeft, kRight);
  draw_line_l();
  point_beside(kP, kDeepPurple, "P", 0, -12);  // above PB, which comes down from P to the right
  wait_any_key();

  point_above(kA, kDeepPurple, "A");
  point_above(kB, kDeepPurple, "B");
  line_between(kP, kA, kBlack);
  line_between(kP, kB, kBlack);
  ticks(kP, kA, 1, 15, kGrey);
  ticks(kP, kB, 1, 15, kGrey);
  wait_any_key();

  const Step steps[] = {
      // a short arc about A around the direction of Q, its longer side towards l
      {"①", "AP=AQ だから ", "Aを中心として、半径APの円をかく。",
       compass_from(kA, kP, {kQ, kP}, kGrey, {before_ray1(0.05f), past_ray1(0.03f)})},
      // its mirror image about B
      {"②", "BP=BQ だから ", "Bを中心として、半径BPの円をかく。",
       compass_from(kB, kQ, {kP, kQ}, kLightAmber, {before_ray2(0.03f), past_ray2(0.05f)})},
  };
  for (const Step& step : steps) work_step(step);

  text_below(kDeepPurple, "③");
  wait_any_key();
  text_after(kDeepPurple, "交点をQとして、ひし形AQBPをかく。");
  point_beside(kQ, kDeepPurple, "Q", 11, 11);  // between QB and the arc about B crossing at Q
  wait_any_key();

  draw_polygon_through({kA, kQ, kB, kP}, {.pen = 5,
                                          .outline = kCrimson,
                                          .letter_colour = kBlack,
                                          .letter_distance = 10,
                                          .letters = ""});
  ticks(kQ, kA, 1, 15, kGrey);
  ticks(kQ, kB, 1, 15, kGrey);
}

void show_equal_distance_points_on_line() {
  rhombus_screen_start(40);
  text_cursor(kDeepPurple, XI1, YI1, "Q3 ");
  text_after(kBlack, "PA=PB となる直線l上の2点A,Bをかきなさい。");
  rhombus_frame(800, 150, 6, 7);
  const float grid[3][2] = {{1, 3}, {5, 3}, {3, 6}};  // A, B, P
  const float ends[2][2] = {{-0.5f, 3}, {6.5f, 3}};
  set_points(kA, grid);
  set_points(kLeft, ends);
  to_screen(kA, kP);
  to_screen(kLeft, kRight);
  draw_line_l();
  point_beside(kP, kDeepPurple, "P");
  wait_any_key();

  text_below(kDeepPurple, "①");
  text_after(kBlack, "PA=PB だから ");
  wait_any_key();
  text_after(kDeepPurple, "Pを中心として、");
  text_cursor(kDeepPurple, XI1 + 34, YI1 + 50, "適当な半径の円をかく。");
  wait_any_key();
  // the rays exchanged: HH1 is the direction of A, HH2 that of B, and the arc runs below P
  compass_steps({compass_from(kP, kA, {kB, kA, -1}, kGrey, past_both(0.03f))});

  text_cursor(kDeepPurple, XI1, YI1 + 50, "②交点をA,Bとする。");
  point_above(kA, kCrimson, "A", 5);  // as far right of the arc past A as B's is left of it
  point_above(kB, kCrimson, "B");
}

void show_points_equal_distance_from_two() {
  rhombus_screen_start(40);
  text_cursor(kDeepPurple, XI1, YI1, "Q4 ");
  text_after(kBlack, "AP=BP=AQ=BQ となる点P,Qをかきなさい。");
  rhombus_frame(720, 100, 6, 7);
  const float grid[4][2] = {{1, 3}, {5, 3}, {3, 6}, {3, 0}};  // A, B, P, Q
  const float ends[2][2] = {{-0.5f, 3}, {6.5f, 3}};
  set_points(kA, grid);
  set_points(kLeft, ends);
  to_screen(kA, kQ);
  to_screen(kLeft, kRight);
  draw_line_l();
  // A and B a little apart: clear of AP and BP, which the rhombus at the end draws up from them
  point_above(kA, kDeepPurple, "A", -6);
  point_above(kB, kDeepPurple, "B", 11);
  wait_any_key();

  text_below(kDeepPurple, "①");
  text_after(kGrey, "Aを中心として、");
  text_cursor(kDeepPurple, XI1 + 34, YI1 + 50, "適当な半径の円をかく。");
  wait_any_key();
  // through P, the direction of B and Q: the arc on the side of B
  compass_steps({compass_from(kA, kQ, {kP, kQ, -1}, kGrey, past_both(0.05f))});

  text_cursor(kDeepPurple, XI1, YI1 + 50, "②");
  text_after(kBlack, "長さが等しいから ");
  wait_any_key();
  text_after(kGrey, "Bを中心として、");
  text_cursor(kDeepPurple, XI1 + 34, YI1 + 50, "①と等しい半径の円をかく。");
  wait_any_key();
  // through Q, the direction of A and P: the arc on the side of A
  compass_steps(
      {compass_from(kB, kQ, {kP, kQ, -1}, kLightAmber, {before_ray1(0.05f), past_ray2(0.05f)})});

  text_cursor(kDeepPurple, XI1, YI1 + 50, "③交点をP,Qとする。");
  // right of the crossings, between the two arcs that cross there
  point_beside(kP, kCrimson, "P", 24, 2);
  point_beside(kQ, kCrimson, "Q", 24, 2);
  wait_any_key();

  rt_connect(
      {X_A(kA), Y_A(kA), X_A(kQ), Y_A(kQ), X_A(kB), Y_A(kB), X_A(kP), Y_A(kP), X_A(kA), Y_A(kA)},
      kBlack);
}

}  // namespace symmetry_intro
