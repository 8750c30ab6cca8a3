// What the P174 pages 4 and 5 and the P176 pages 1 to 4 share: the places of the points they
// compute, their compass arcs and their number boxes.
#pragma once

#include <cmath>

#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

namespace worked {

// The distance between points a and b of X_A and Y_A.
inline float distance(int a, int b) {
  const float dx = X_A(a) - X_A(b);
  const float dy = Y_A(a) - Y_A(b);
  return std::sqrt(dx * dx + dy * dy);
}

// Point n = point p + r in direction e (radians, counter-clockwise on the screen).
inline void point_towards(int n, int p, float r, float e) {
  X_A(n) = X_A(p) + r * std::cos(e);
  Y_A(n) = Y_A(p) - r * std::sin(e);
}

// The direction from point a towards point b by segment_direction: left in HHP (radians),
// PI = 3.14159.
inline float direction(int a, int b) {
  ZX0 = X_A(a);
  ZY0 = Y_A(a);
  ZX1 = X_A(b);
  ZY1 = Y_A(b);
  segment_direction();
  return HHP;
}

// compute_angle_rays at point `vertex` with the rays to `ray1` and `ray2` in that order
// (ITI = 1): HH1, HH2 the turn fractions of the rays, HH3, HH4 their directions, HH5 the bisector.
inline void rays(int vertex, int ray1, int ray2) {
  angle_from_points(vertex, ray1, ray2);
  ITI = 1;
  compute_angle_rays();
}

// An arc about point `centre` from `start` to `end` (fractions of a turn). Wrapped: an end
// above 1 is lowered by 1 and a start below 0 raised by 1 first (an end of exactly 1 or 0 stays).
inline void arc(int centre, float radius, int colour, float start, float end, bool wrapped) {
  if (wrapped) {
    if (start < 0) start += 1;
    if (end > 1) end -= 1;
  }
  rt_circle(X_A(centre), Y_A(centre), radius, colour, start, end);
}

// A point's dot.
inline void dot_at(int p, float radius, float colour) { dot(X_A(p), Y_A(p), radius, colour); }

// A label at point p moved by (dx, dy).
inline void label_at(int p, float dx, float dy, float colour, const char* text) {
  text_at(colour, X_A(p) + dx, Y_A(p) + dy, text);
}

// A problem-number box (40 by 50, border 4, fill 3, text colour 13) at (x, y); afterwards
// XI2 = its right edge and YI1 = its top.
inline void number_box(float x, float y, const char* number) {
  X = x;
  Y = y;
  HABA = 40;
  TATE = 50;
  CCC2 = 4;
  CCC3 = 3;
  CCC1 = 13;
  A_S = number;
  draw_text_cell();
  XI2 = X;
  YI1 = Y;
}

// The start of every page: the clear, the margins, pen width 5.
inline void start_page() {
  clear_screen();
  XI0 = 40;
  XI1 = XI0 + 81;
  YI1 = 30;
  ext_set_draw_width(0, 5);
}

}  // namespace worked
}  // namespace chapter_review
