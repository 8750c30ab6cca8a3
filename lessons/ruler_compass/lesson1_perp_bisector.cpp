// Lesson 1 (P161 問1): the perpendicular bisector. Item ① shows the rhombus whose diagonal
// is the perpendicular bisector of AB and then builds it one compass arc, crossing or ruler
// line per key; item ② works 問1: the bisector of BC in a triangle, then that of AB with its
// midpoint M.
#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

namespace {

// A, B, P, Q and the middle point 5 (never drawn), in grid units.
constexpr float kSegmentPoints[][2] = {{1, 3}, {8, 3}, {4.5f, 5}, {4.5f, 1}, {5, 3}};
// The triangle of 問1: A, B, C, 4 (never drawn), 5 and 6 (where the arcs about B and C
// cross), 7 and 8 (the ends of the bisector of BC), M the midpoint of AB.
// clang-format off
constexpr float kTrianglePoints[][2] = {{6, 5},    {1, 1},    {8, 1},    {4.5f, 1}, {4.5f, 4},
                                        {4.5f, -2}, {4.5f, 5}, {4.5f, -3}, {3.5f, 3}};
// clang-format on

constexpr int A = 1, B = 2, C = 3, P = 3, Q = 4, M = 9;

// A point of the figure: its dot and letter in colour 3.
void point_mark(int n, const char* letter, float dx, float dy) {
  lettered_point(n, dx, dy, kDeepPurple, letter);
}

// The arc about `centre` from 0.03 of a turn before the second ray to 0.03 past the first.
CompassStep arc_past_both(int centre, int ray1, int ray2, float radius, float colour) {
  return {.centre = centre, .radius = radius, .colour = colour, .rays = {ray1, ray2}};
}

void rhombus_picture() {
  set_figure_frame(80, 450, 9, 5, 40);
  set_points(1, kSegmentPoints);
  to_screen(1, 5);
  line_between(A, B, kBlack);
  draw_polygon_through({A, Q, B, P}, {.letters = ""});
  point_mark(A, "A", -14, -50);
  point_mark(B, "B", -14, -50);
  // P and Q to the right, P above its side to B and Q below its side
  point_mark(P, "P", 14, -33);
  point_mark(Q, "Q", 14, -15);
  rt_line(X_A(P), Y_A(P) - 20, X_A(Q), Y_A(Q) + 20, false, kCrimson);
  for (int corner : {A, B})
    for (int side_end : {P, Q}) equal_ticks(corner, side_end, kGrey, 1, 15, -8);
}

// The points of the segment AB, in the frame at (600, 300).
void segment_ab_points() {
  set_figure_frame(600, 300, 9, 5, 60);
  set_points(1, kSegmentPoints);
  to_screen(1, 5);
}

}  // namespace

void draw_segment_ab() {
  segment_ab_points();
  line_between(A, B, kBlack);
  point_mark(A, "A", -14, -50);
  point_mark(B, "B", -14, -50);
}

void show_perp_bisector_steps() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "線分ABの垂直二等分線の作図"});
  draw_segment_ab();
  wait_any_key();

  text_below(kBlack, "下図のようなひし形をかけばよいから");
  rhombus_picture();
  segment_ab_points();  // the large figure's points back in the table, AB not drawn again
  wait_any_key();

  text_below(kGrey, "①");
  text_after(kDeepPurple, "Aを中心として、適当な半径の円をかく。");
  compass_steps({arc_past_both(A, Q, P, distance(A, P), kGrey)});

  text_below(kGrey, "②");
  text_after(kDeepPurple, "Bを中心として、");
  text_after(kGrey, "①");
  text_after(kDeepPurple, "と等しい半径の円をかく。");
  compass_steps({arc_past_both(B, P, Q, distance(B, Q), kLightAmber)});

  text_below(kGrey, "③");
  text_after(kDeepPurple, "2つの円の交点をP,Qとする。");
  point_mark(P, "P", 10, -25);
  point_mark(Q, "Q", 10, -25);
  wait_any_key();

  text_below(kGrey, "④");
  text_after(kDeepPurple, "直線PQをひく。");
  rt_line(X_A(P), Y_A(P) - 50, X_A(Q), Y_A(Q) + 50, false, kCrimson);
  wait_any_key();

  text_cursor(kBlack, XI1 + 360, GY2, "教科書P161 問1 をやろう。");
}

void show_answer_q1_bisectors() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30});
  text_cursor(kGrey, XI1, YI1, "問1解答 ");
  text_after(kDeepPurple, "(1)");
  set_figure_frame(560, 100, 9, 6, 60);
  set_points(1, kTrianglePoints);
  to_screen(1, 9);
  // points 10 .. 13 on the perpendicular to AB through M: 10 and 11 where the arcs about A and
  // B cross, 12 and 13 the ends of the bisector
  const float ma = direction(M, A);
  const float up = radians(90) + ma;
  const float down = radians(-90) + ma;
  const struct {
    int n;
    float cells, theta;
  } kOnBisector[] = {{10, 3, up}, {11, 3, down}, {12, 4, up}, {13, 4, down}};
  for (const auto& p : kOnBisector) point_towards(p.n, M, p.cells * SIZE, p.theta);
  rt_connect({X_A(A), Y_A(A), X_A(B), Y_A(B), X_A(C), Y_A(C), X_A(A), Y_A(A)}, kBlack);
  label_at(A, -14, -50, kBlack, "A");
  label_at(B, -34, -25, kBlack, "B");
  label_at(C, 8, -25, kBlack, "C");
  wait_any_key();

  const float r_bc = distance(B, 5);
  compass_steps({arc_past_both(B, 6, 5, r_bc, kGrey), arc_past_both(C, 5, 6, r_bc, kGrey)});
  line_between(7, 8, kCrimson);
  wait_any_key();

  text_below(kDeepPurple, "(2)");
  text_after(kBlack, "ABの垂直二等分線をかき、");
  text_cursor(kBlack, XI1 + 81, YI1 + 50, "ABとの交点をMとする。");
  wait_any_key();

  const float r_ab = distance(A, 10);
  compass_steps(
      {arc_past_both(A, 10, 11, r_ab, kDeepPurple), arc_past_both(B, 11, 10, r_ab, kDeepPurple)});

  line_between(12, 13, kDeepPurple);
  dot_at(M, kCrimson, 8);
  label_at(M, -8, -50, kCrimson, "M");  // right of the bisector
}

}  // namespace ruler_compass
