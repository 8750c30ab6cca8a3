// The rhombus lesson, items ① and ②. ① reviews two circles of equal radius about A and B that
// cut each other in P and Q: four questions on the quadrilateral AQBP, asked together and
// answered one key at a time. ② shows the properties of a rhombus ACBD: four equal sides,
// diagonals that cut each other at right angles and in halves, equal angles at each corner,
// and the two compass arcs about A and B through C and D.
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
  text_cursor(kDeepPurple, XI0, YI1, "Q1 ");
  text_after(kBlack, "半径の長さが等しい円A,Bの交点をP,Q、");
  text_below(kBlack, "線分PQとABの交点をMとするとき、四角形AQBPについて ");
  rhombus_frame(560, 150, 11, 8);
  const float grid[2][2] = {{4, 4}, {8, 4}};
  set_points(kA, grid);
  to_screen(kA, kB);
  // the triangle A B P: AB 4 cells, both radii 3 cells; the law of cosines gives ∠PAB
  AA = 4 * SIZE;
  BB = 3 * SIZE;
  CC = 3 * SIZE;
  const Apex apex = apex_from_sides(AA, CC, BB);
  BCOS = apex.cos;
  BSIN = apex.sin;
  X_A(kP) = X_A(kA) + apex.dx;
  Y_A(kP) = Y_A(kA) - apex.dy;  // P above AB, Q below it
  X_A(kQ) = X_A(kP);
  Y_A(kQ) = Y_A(kA) + apex.dy;
  X_A(kM) = X_A(kP);
  Y_A(kM) = Y_A(kA);
  R1 = 3 * SIZE;
  R2 = 3 * SIZE;

  arc_about(kA, R1, kBlack);
  dot_at(kA, kBlack);
  arc_about(kB, R2, kBlack);
  dot_at(kB, kBlack);
  label_at(kA, -35, -25, kDeepPurple, "A");
  label_at(kB, 8, -25, kDeepPurple, "B");
  wait_any_key();

  label_at(kP, -14, -53, kDeepPurple, "P");  // 3 higher: clear of the circles, which cross at P
  label_at(kQ, -14, 10, kDeepPurple, "Q");
  wait_any_key();

  line_between(kA, kB, kDeepPurple);
  line_between(kP, kQ, kDeepPurple);
  label_at(kM, -30, -50, kDeepPurple, "M");
  wait_any_key();

  draw_polygon_through(
      {kA, kQ, kB, kP},
      {.pen = 5, .outline = kGrey, .letter_colour = kBlack, .letter_distance = 10, .letters = ""});
  // the four questions; V(n) keeps the line of question n
  text_below_margin(kDeepPurple, "①", 80);
  text_after(kBlack, "等しい線分をすべていいなさい。");
  V_A(1) = Y;
  text_below_margin(kDeepPurple, "②", 100);
  text_after(kBlack, "∠PABと等しい角は？");
  V_A(2) = Y;
  equal_angle_dot(kA, kM, kP, 40, kDeepPurple);
  text_below_margin(kDeepPurple, "③", 100);
  text_after(kBlack, "PQとABの関係は？");
  V_A(3) = Y;
  text_below_margin(kDeepPurple, "④", 100);
  text_after(kBlack, "四角形AQBPは？");
  V_A(4) = Y;
  U_A(4) = X;
  wait_any_key();

  // ① equal segments
  text_cursor(kCrimson, XI1, V_A(1) + 50, "AP=AQ=BP=BQ,");
  ticks(kA, kP, 1, 8, kDeepPurple);
  ticks(kA, kQ, 1, 8, kDeepPurple);
  ticks(kB, kP, 1, 8, kDeepPurple);
  ticks(kB, kQ, 1, 8, kDeepPurple);
  wait_any_key();
  text_after(kCrimson, "PM=QM,");
  ticks(kP, kM, 2, 8, kGrey);
  ticks(kM, kQ, 2, 8, kGrey);
  wait_any_key();
  text_after(kCrimson, "AM=BM");
  ticks(kA, kM, 3, 8, kGrey);
  ticks(kB, kM, 3, 8, kGrey);
  wait_any_key();

  // ② the angles equal to ∠PAB
  text_cursor(kCrimson, XI1, V_A(2) + 50, "∠QAB,");
  equal_angle_dot(kA, kQ, kM, 40, kDeepPurple);
  wait_any_key();
  text_after(kCrimson, "∠PBA,");
  equal_angle_dot(kB, kP, kM, 40, kDeepPurple);
  wait_any_key();
  text_after(kCrimson, "∠QBA");
  equal_angle_dot(kB, kM, kQ, 40, kDeepPurple);
  wait_any_key();

  // ③ PQ and AB
  right_angle(kM, kP, kB);
  text_cursor(kCrimson, XI1, V_A(3) + 50, "PQ⊥AB");
  text_after(kBlack, "だから ");
  text_after(kCrimson, "垂直二等分線");
  wait_any_key();

  // ④ on the line of the question, after its text
  text_cursor(kCrimson, U_A(4) + 20, V_A(4), "ひし形");
  wait_any_key();

  text_below(kDeepPurple, "ひし形の1つの対角線は、");
  text_below(kDeepPurple, "もう1つの対角線の垂直二等分線になる。");
}

void show_rhombus_properties() {
  rhombus_screen_start(40);
  text_cursor(kDeepPurple, XI1, YI1 + 70, "<ひし形の性質>");
  rhombus_frame(600, 120, 9, 5);
  const float grid[5][2] = {{1, 3}, {9, 3}, {5, 5}, {5, 1}, {5, 3}};  // A, B, C, D, M
  set_points(kPA, grid);
  to_screen(kPA, kPM);
  X_SA(1) = "A";
  X_SA(2) = "D";
  X_SA(3) = "B";
  X_SA(4) = "C";
  // corners counter-clockwise on the screen: the letters stand outside. C and D stand in the
  // middle, above C and below D, where the arcs about A and B that cross in them leave room.
  draw_polygon_through(
      {kPA, kPD, kPB, kPC},
      {.pen = 5, .outline = kBlack, .letter_colour = kBlack, .letter_distance = 10, .letters = ""});
  letter_corner(1, X_SA(1), kBlack, 10);
  letter_corner(2, X_SA(2), kBlack, 10, 15, 14);
  letter_corner(3, X_SA(3), kBlack, 10);
  letter_corner(4, X_SA(4), kBlack, 10, -10, -15);
  wait_any_key();

  text_below(kDeepPurple, "①");
  text_after(kBlack, "AC=AD=BC=BD");
  ticks(kPA, kPC, 3, 15, kGrey);
  ticks(kPA, kPD, 3, 15, kGrey);
  ticks(kPB, kPC, 3, 15, kGrey);
  ticks(kPB, kPD, 3, 15, kGrey);
  wait_any_key();

  text_below(kDeepPurple, "②");
  text_after(kBlack, "AB⊥CD,CM=DM,AM=BM");
  line_between(kPA, kPB, kDeepPurple);
  line_between(kPC, kPD, kDeepPurple);
  ticks(kPC, kPM, 1, 15, kGrey);
  ticks(kPM, kPD, 1, 15, kGrey);
  ticks(kPA, kPM, 2, 15, kGrey);
  ticks(kPM, kPB, 2, 15, kGrey);
  right_angle(kPM, kPC, kPB);
  label_at(kPM, -56, -50, kDeepPurple, "M");  // left of the arc about B that passes beside M
  wait_any_key();

  text_below(kDeepPurple, "③");
  text_after(kBlack, "∠BAC=∠BAD,∠ABC=∠ABD");
  equal_angle_dot(kPA, kPB, kPC, 60, kGrey);
  equal_angle_dot(kPA, kPD, kPB, 60, kGrey);
  equal_angle_dot(kPB, kPC, kPA, 60, kGrey);
  equal_angle_dot(kPB, kPA, kPD, 60, kGrey);
  wait_any_key();

  text_cursor(kBlack, XI1 + 34, YI1 + 50, "∠ACD=∠BCD,∠ADC=∠BDC");
  equal_angle_dot(kPC, kPA, kPD, 30, kDeepPurple);
  equal_angle_dot(kPC, kPD, kPB, 30, kDeepPurple);
  equal_angle_dot(kPD, kPC, kPA, 30, kDeepPurple);
  equal_angle_dot(kPD, kPB, kPC, 30, kDeepPurple);
  wait_any_key();

  // the arc about A through C and D, on the side of B; about B through D and C, on the side of
  // A. Past C each runs 0.099 of a turn, as far as it stays on the screen at pen width 5.
  compass_steps(
      {compass_from(kPA, kPC, {kPD, kPC}, kCrimson, {before_ray2(0.099f), past_ray1(0.09f)})});
  compass_step(
      compass_from(kPB, kPD, {kPC, kPD}, kLightAmber, {before_ray2(0.15f), past_ray1(0.099f)}));
}

}  // namespace symmetry_intro
