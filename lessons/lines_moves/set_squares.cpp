// The set squares: the 30-60-90 and the 45-45-90 drawing triangle, each a filled triangle
// outlined in colour 0 with a triangular window inside, placed with one corner on
// (U(1), V(1)) and one side laid towards (U(31), V(31)), turned by MUKI to either side.
//
// Every member works the same way: corners 2 and 3 from corner 1, then three lines, each
// parallel to one side at the inset d inside the square (two points of each in U(21..26),
// V(21..26)), whose crossings are the window's corners U(11..13), V(11..13). The square is
// opaque and so is its window, which shows the background: what was drawn under it is
// hidden, and a second square covers the first.
//
// The crossings are taken by line_intersection, which works in double precision and stores
// floats: the sides of a square laid along a level line run a hair off the vertical (PI is
// 3.14159, so a quarter turn is not quite one), and such steep lines meet visibly off their
// true crossing in single precision. Everything else here is single precision.
#include <cmath>

#include "core/figure_vars.h"
#include "lessons/lines_moves/drawing_tools.h"

namespace lines_moves {

namespace {

const float kSqrt2 = std::sqrt(2.0f);
const float kSqrt3 = std::sqrt(3.0f);

// Point k = point j + s units in the direction theta, of U(), V().
void step(int k, int j, float s, float theta) { point_towards(k, j, s, theta, Table::work); }

// theta1 + MUKI turns of `degrees`, with the PI that the last direction call set.
float turned(float theta1, float degrees) { return theta1 + MUKI * degrees * PI / 180; }

// Window corner M: the crossing of line A-B with line C-D (indices of U(), V()).
void crossing(int m, int a, int b, int c, int d) {
  M = m;
  A = a;
  B = b;
  C = c;
  D = d;
  crossing_point(m, a, b, c, d, Table::work);
}

// The window's corners from the construction points, then the square and its window.
void window_and_draw(int fill) {
  crossing(11, 23, 24, 21, 22);
  crossing(12, 21, 22, 25, 26);
  crossing(13, 25, 26, 23, 24);
  rt_connect({U_A(1), V_A(1), U_A(2), V_A(2), U_A(3), V_A(3), U_A(1), V_A(1)}, kBlack, kFilled,
             fill);
  rt_connect({U_A(11), V_A(11), U_A(12), V_A(12), U_A(13), V_A(13), U_A(11), V_A(11)}, kBlack,
             kFilled, kWhite);
}

// For the squares whose corner 1 is not the right angle: the window is built from corner 3
// (the right angle), with HHP1 towards corner 2 and HHP2 towards corner 1.
void directions_from_right_angle() {
  HHP1 = direction(3, 2, Table::work);
  HHP2 = direction(3, 1, Table::work);
}

// Corner 1 the right angle: corner 2 `to2` along the side laid towards (U(31), V(31)), in
// the direction HHP1; corner 3 `to3` along HHP2, a quarter turn (by MUKI) from it.
void legs_from_corner1(float to2, float to3) {
  HHP1 = direction(1, 31, Table::work);
  step(2, 1, to2, HHP1);
  HHP2 = turned(HHP1, 90);
  step(3, 1, to3, HHP2);
}

// Corner 1 an acute angle of `degrees`: corner 2 `to2` along the side laid towards
// (U(31), V(31)), corner 3 (the right angle) `to3` along that side turned by `degrees`; then
// HHP1 and HHP2 from corner 3.
void hypotenuse_from_corner1(float to2, float degrees, float to3) {
  const float theta1 = direction(1, 31, Table::work);
  step(2, 1, to2, theta1);
  step(3, 1, to3, turned(theta1, degrees));
  directions_from_right_angle();
}

// The window's three construction lines at the inset d, the right angle at corner `right`:
// 21-22 the side from it to corner `a` moved d along p, 23-24 the side from it to corner `b`
// moved d along q, and 25-26 the hypotenuse moved in: corner b by `back_b` along p, corner a
// by `back_a` along q.
void window_lines(int right, int a, float p, int b, float q, float d, float back_b, float back_a) {
  step(21, right, d, p);
  step(22, a, d, p);
  step(23, right, d, q);
  step(24, b, d, q);
  step(25, b, back_b, p);
  step(26, a, back_a, q);
}

}  // namespace

void draw_set_square_30_long() {
  R2 = R1 * kSqrt3;
  legs_from_corner1(R2, R1);  // 30 and 60 degrees
  const float d = R1 / 5;
  window_lines(1, 2, HHP2, 3, HHP1, d, -2 * d / kSqrt3, -2 * d);
  window_and_draw(kOrange);
}

void draw_set_square_30_short() {
  R2 = R1 * kSqrt3;
  legs_from_corner1(R1, R2);  // 60 and 30 degrees
  const float d = R1 / 5;
  window_lines(1, 2, HHP2, 3, HHP1, d, -2 * d, -2 * d / kSqrt3);
  window_and_draw(kOrange);
}

void draw_set_square_30_hyp() {
  R2 = R1 * kSqrt3;
  hypotenuse_from_corner1(2 * R1, 30, R2);  // 60 degrees, then the right angle
  const float d = R1 / 5;
  window_lines(3, 1, HHP1, 2, HHP2, d, -2 * d / kSqrt3, -2 * d);
  window_and_draw(kOrange);
}

void draw_set_square_45_hyp() {
  R2 = R1 * kSqrt3;
  R1 = R2 / kSqrt2;                     // the leg
  hypotenuse_from_corner1(R2, 45, R1);  // 45 degrees, then the right angle
  const float d = R1 / 6;
  window_lines(3, 1, HHP1, 2, HHP2, d, -d * kSqrt2, -d * kSqrt2);
  window_and_draw(kTeal);
}

void draw_set_square_45_leg() {
  R2 = R1 * kSqrt3;
  R1 = R2 / kSqrt2;           // the leg
  legs_from_corner1(R1, R1);  // 45 degrees each
  const float d = R1 / 6;
  window_lines(1, 3, HHP1, 2, HHP2, d, -d * kSqrt2, -d * kSqrt2);
  window_and_draw(kTeal);
}

void lay_set_square(Routine draw, float x, float y, float toward_x, float toward_y, float muki) {
  U_A(1) = x;
  V_A(1) = y;
  U_A(31) = toward_x;
  V_A(31) = toward_y;
  R1 = 4 * SIZE;
  MUKI = muki;
  draw();
}

}  // namespace lines_moves
