// The rhombus lesson, items ① and ②. ① reviews two circles of equal radius about A and B that
// cut each other in P and Q: four questions on the quadrilateral AQBP, asked together and
// answered one key at a time. ② shows the properties of a rhombus ACBD: four equal sides,
// diagonals that cut each other at right angles and in halves, equal angles at each corner,
// and the two compass arcs about A and B through C and D.
#include <cmath>

#include "core/graphs.h"  // AA, BB, CC
#include "lessons/symmetry_intro/corner_letters.h"
#include "lessons/symmetry_intro/rhombus_figures.h"

namespace symmetry_intro {

CW_NUM(BCOS);
CW_NUM(BSIN);

using namespace rhombus;

namespace {
// The points of the review: the centres, the crossings of the circles and the middle of AB.
enum Review { kA = 1, kB = 2, kP = 5, kQ = 6, kM = 7 };
// The points of the properties.
enum Properties { kPA = 1, kPB, kPC, kPD, kPM };
}  // namespace

void show_rhombus_review() {
  rhombus_screen_start(74);  // XI1 = XI0 + 34
  text_cursor(3, XI0, YI1, "Q1 ");
  text_after(0, "半径の長さが等しい円A,Bの交点をP,Q、");
  text_below(0, "線分PQとABの交点をMとするとき、四角形AQBPについて ");
  rhombus_frame(560, 150, 11, 8);
  const float grid[2][2] = {{4, 4}, {8, 4}};
  set_points(kA, grid);
  to_screen(kA, kB);
  // the triangle A B P: AB 4 cells, both radii 3 cells; the law of cosines gives ∠PAB
  AA = 4 * SIZE;
  BB = 3 * SIZE;
  CC = 3 * SIZE;
  BCOS = (rt_pow(AA, 2) + rt_pow(CC, 2) - rt_pow(BB, 2)) / (2 * AA * CC);
  BSIN = std::sqrt(1 - rt_pow(BCOS, 2));
  X_A(kP) = X_A(kA) + CC * BCOS;
  Y_A(kP) = Y_A(kA) - CC * BSIN;
  X_A(kQ) = X_A(kP);
  Y_A(kQ) = Y_A(kA) + CC * BSIN;
  X_A(kM) = X_A(kP);
  Y_A(kM) = Y_A(kA);
  R1 = 3 * SIZE;
  R2 = 3 * SIZE;

  rt_circle(X_A(kA), Y_A(kA), R1, 0);
  dot_at(kA, 0);
  rt_circle(X_A(kB), Y_A(kB), R2, 0);
  dot_at(kB, 0);
  label_at(kA, -35, -25, 3, "A");
  label_at(kB, 8, -25, 3, "B");
  wait_any_key();

  label_at(kP, -14, -53, 3, "P");  // 3 higher: clear of the two circles, which cross at P
  label_at(kQ, -14, 10, 3, "Q");
  wait_any_key();

  line_between(kA, kB, 3);
  line_between(kP, kQ, 3);
  label_at(kM, -30, -50, 3, "M");
  wait_any_key();

  draw_polygon_through(
      {kA, kQ, kB, kP},
      {.pen = 5, .outline = 7, .letter_colour = 0, .letter_distance = 10, .letters = ""});
  // the four questions; V(n) keeps the line of question n
  text_below_margin(3, "①", 80);
  text_after(0, "等しい線分をすべていいなさい。");
  V_A(1) = Y;
  text_below_margin(3, "②", 100);
  text_after(0, "∠PABと等しい角は？");
  V_A(2) = Y;
  equal_angle_dot(kA, kM, kP, 40, 3);
  text_below_margin(3, "③", 100);
  text_after(0, "PQとABの関係は？");
  V_A(3) = Y;
  text_below_margin(3, "④", 100);
  text_after(0, "四角形AQBPは？");
  V_A(4) = Y;
  U_A(4) = X;
  wait_any_key();

  // ① equal segments
  text_cursor(5, XI1, V_A(1) + 50, "AP=AQ=BP=BQ,");
  ticks(kA, kP, 1, 8, 3);
  ticks(kA, kQ, 1, 8, 3);
  ticks(kB, kP, 1, 8, 3);
  ticks(kB, kQ, 1, 8, 3);
  wait_any_key();
  text_after(5, "PM=QM,");
  ticks(kP, kM, 2, 8, 7);
  ticks(kM, kQ, 2, 8, 7);
  wait_any_key();
  text_after(5, "AM=BM");
  ticks(kA, kM, 3, 8, 7);
  ticks(kB, kM, 3, 8, 7);
  wait_any_key();

  // ② the angles equal to ∠PAB
  text_cursor(5, XI1, V_A(2) + 50, "∠QAB,");
  equal_angle_dot(kA, kQ, kM, 40, 3);
  wait_any_key();
  text_after(5, "∠PBA,");
  equal_angle_dot(kB, kP, kM, 40, 3);
  wait_any_key();
  text_after(5, "∠QBA");
  equal_angle_dot(kB, kM, kQ, 40, 3);
  wait_any_key();

  // ③ PQ and AB
  right_angle(kM, kP, kB);
  text_cursor(5, XI1, V_A(3) + 50, "PQ⊥AB");
  text_after(0, "だから ");
  text_after(5, "垂直二等分線");
  wait_any_key();

  // ④ on the line of the question, after its text
  text_cursor(5, U_A(4) + 20, V_A(4), "ひし形");
  wait_any_key();

  text_below(3, "ひし形の1つの対角線は、");
  text_below(3, "もう1つの対角線の垂直二等分線になる。");
}

void show_rhombus_properties() {
  rhombus_screen_start(40);
  text_cursor(3, XI1, YI1 + 70, "<ひし形の性質>");
  rhombus_frame(600, 120, 9, 5);
  const float grid[5][2] = {{1, 3}, {9, 3}, {5, 5}, {5, 1}, {5, 3}};  // A, B, C, D, M
  set_points(kPA, grid);
  to_screen(kPA, kPM);
  // corners counter-clockwise on the screen: the letters stand outside. C and D stand in the
  // middle, above C and below D, where the arcs about A and B that cross in them leave room.
  draw_polygon_through(
      {kPA, kPD, kPB, kPC},
      {.pen = 5, .outline = 0, .letter_colour = 0, .letter_distance = 10, .letters = ""});
  letter_corner(1, "A", 0, 10);
  letter_corner(2, "D", 0, 10, 15, 14);
  letter_corner(3, "B", 0, 10);
  letter_corner(4, "C", 0, 10, -10, -15);
  wait_any_key();

  text_below(3, "①");
  text_after(0, "AC=AD=BC=BD");
  ticks(kPA, kPC, 3, 15, 7);
  ticks(kPA, kPD, 3, 15, 7);
  ticks(kPB, kPC, 3, 15, 7);
  ticks(kPB, kPD, 3, 15, 7);
  wait_any_key();

  text_below(3, "②");
  text_after(0, "AB⊥CD,CM=DM,AM=BM");
  line_between(kPA, kPB, 3);
  line_between(kPC, kPD, 3);
  ticks(kPC, kPM, 1, 15, 7);
  ticks(kPM, kPD, 1, 15, 7);
  ticks(kPA, kPM, 2, 15, 7);
  ticks(kPM, kPB, 2, 15, 7);
  right_angle(kPM, kPC, kPB);
  label_at(kPM, -56, -50, 3, "M");  // left of the arc about B that passes beside M
  wait_any_key();

  text_below(3, "③");
  text_after(0, "∠BAC=∠BAD,∠ABC=∠ABD");
  equal_angle_dot(kPA, kPB, kPC, 60, 7);
  equal_angle_dot(kPA, kPD, kPB, 60, 7);
  equal_angle_dot(kPB, kPC, kPA, 60, 7);
  equal_angle_dot(kPB, kPA, kPD, 60, 7);
  wait_any_key();

  text_cursor(0, XI1 + 34, YI1 + 50, "∠ACD=∠BCD,∠ADC=∠BDC");
  equal_angle_dot(kPC, kPA, kPD, 30, 3);
  equal_angle_dot(kPC, kPD, kPB, 30, 3);
  equal_angle_dot(kPD, kPC, kPA, 30, 3);
  equal_angle_dot(kPD, kPB, kPC, 30, 3);
  wait_any_key();

  // the arc about A through C and D, on the side of B; about B through D and C, on the side of
  // A. Past C each runs 0.099 of a turn, as far as it stays on the screen at pen width 5.
  compass_steps({compass_from(kPA, kPC, {kPD, kPC}, 5, {before_ray2(0.099f), past_ray1(0.09f)})});
  compass_step(compass_from(kPB, kPD, {kPC, kPD}, 9, {before_ray2(0.15f), past_ray1(0.099f)}));
}

}  // namespace symmetry_intro
