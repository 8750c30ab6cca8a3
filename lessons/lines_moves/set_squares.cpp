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

#include "core/figures.h"
#include "lessons/lines_moves/drawing_tools.h"

namespace lines_moves {

namespace {

const float kSqrt2 = std::sqrt(2.0f);
const float kSqrt3 = std::sqrt(3.0f);

// Point k = point j + s units in the direction theta (radians, counter-clockwise on the
// screen).
void step(int k, int j, float s, float theta) {
  U_A(k) = U_A(j) + s * std::cos(theta);
  V_A(k) = V_A(j) - s * std::sin(theta);
}

// The direction of point `to` seen from point `from` (segment_direction: sets PI, HHP, HH).
float direction(int from, int to) {
  ZX0 = U_A(from);
  ZY0 = V_A(from);
  ZX1 = U_A(to);
  ZY1 = V_A(to);
  segment_direction();
  return HHP;
}

// theta1 + MUKI turns of `degrees`, with the PI that the last direction call set.
float turned(float theta1, float degrees) { return theta1 + MUKI * degrees * PI / 180; }

// Window corner M: the crossing of line A-B with line C-D (indices of U(), V()).
void crossing(int m, int a, int b, int c, int d) {
  M = m;
  A = a;
  B = b;
  C = c;
  D = d;
  AX = U_A(A);
  AY = V_A(A);
  BX = U_A(B);
  BY = V_A(B);
  CX = U_A(C);
  CY = V_A(C);
  DX = U_A(D);
  DY = V_A(D);
  line_intersection();
  U_A(M) = AX2;
  V_A(M) = AY2;
}

// The window's corners from the construction points, then the square and its window.
void window_and_draw(int fill) {
  crossing(11, 23, 24, 21, 22);
  crossing(12, 21, 22, 25, 26);
  crossing(13, 25, 26, 23, 24);
  rt_connect({U_A(1), V_A(1), U_A(2), V_A(2), U_A(3), V_A(3), U_A(1), V_A(1)}, 0, true, fill);
  rt_connect({U_A(11), V_A(11), U_A(12), V_A(12), U_A(13), V_A(13), U_A(11), V_A(11)}, 0, true, 15);
}

// For the squares whose corner 1 is not the right angle: the window is built from corner 3
// (the right angle), with HHP1 towards corner 2 and HHP2 towards corner 1.
void directions_from_right_angle() {
  HHP1 = direction(3, 2);
  HHP2 = direction(3, 1);
}

}  // namespace

void draw_set_square_30_long() {
  R2 = R1 * kSqrt3;
  HHP1 = direction(1, 31);
  step(2, 1, R2, HHP1);  // 30 degrees
  HHP2 = turned(HHP1, 90);
  step(3, 1, R1, HHP2);  // 60 degrees
  const float d = R1 / 5;
  step(21, 1, d, HHP2);
  step(22, 2, d, HHP2);
  step(23, 1, d, HHP1);
  step(24, 3, d, HHP1);
  step(25, 3, -2 * d / kSqrt3, HHP2);
  step(26, 2, -2 * d, HHP1);
  window_and_draw(13);
}

void draw_set_square_30_short() {
  R2 = R1 * kSqrt3;
  HHP1 = direction(1, 31);
  step(2, 1, R1, HHP1);  // 60 degrees
  HHP2 = turned(HHP1, 90);
  step(3, 1, R2, HHP2);  // 30 degrees
  const float d = R1 / 5;
  step(21, 1, d, HHP2);
  step(22, 2, d, HHP2);
  step(23, 1, d, HHP1);
  step(24, 3, d, HHP1);
  step(25, 3, -2 * d, HHP2);
  step(26, 2, -2 * d / kSqrt3, HHP1);
  window_and_draw(13);
}

void draw_set_square_30_hyp() {
  R2 = R1 * kSqrt3;
  const float theta1 = direction(1, 31);
  step(2, 1, 2 * R1, theta1);  // 60 degrees
  step(3, 1, R2, turned(theta1, 30));  // the right angle
  directions_from_right_angle();
  const float d = R1 / 5;
  step(21, 3, d, HHP1);
  step(22, 1, d, HHP1);
  step(23, 3, d, HHP2);
  step(24, 2, d, HHP2);
  step(25, 2, -2 * d / kSqrt3, HHP1);
  step(26, 1, -2 * d, HHP2);
  window_and_draw(13);
}

void draw_set_square_45_hyp() {
  R2 = R1 * kSqrt3;
  R1 = R2 / kSqrt2;  // the leg
  const float theta1 = direction(1, 31);
  step(2, 1, R2, theta1);  // 45 degrees
  step(3, 1, R1, turned(theta1, 45));  // the right angle
  directions_from_right_angle();
  const float d = R1 / 6;
  step(21, 3, d, HHP1);
  step(22, 1, d, HHP1);
  step(23, 3, d, HHP2);
  step(24, 2, d, HHP2);
  step(25, 2, -d * kSqrt2, HHP1);
  step(26, 1, -d * kSqrt2, HHP2);
  window_and_draw(11);
}

void draw_set_square_45_leg() {
  R2 = R1 * kSqrt3;
  R1 = R2 / kSqrt2;  // the leg
  HHP1 = direction(1, 31);
  step(2, 1, R1, HHP1);  // 45 degrees
  HHP2 = turned(HHP1, 90);
  step(3, 1, R1, HHP2);  // 45 degrees
  const float d = R1 / 6;
  step(21, 1, d, HHP1);
  step(22, 3, d, HHP1);
  step(23, 1, d, HHP2);
  step(24, 2, d, HHP2);
  step(25, 2, -d * kSqrt2, HHP1);
  step(26, 3, -d * kSqrt2, HHP2);
  window_and_draw(11);
}

}  // namespace lines_moves
