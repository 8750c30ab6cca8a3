// What the angle constructions of lesson 5 draw alike: the given point with its letter, the
// ruler lines between table points, points at a distance and angle from a vertex, the compass
// arcs aimed by the directions from their centre, and the marks of the angles built.
#pragma once

#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass::angles {

// Point n of X_A, Y_A at `cells` frame cells from point `from` and `degrees` counter-clockwise
// on screen from the +x direction: X(from) + (cells * SIZE) * cos, Y(from) - (cells * SIZE) * sin,
// with the angle in degrees times PI / 180 (PI as the frame routine left it).
void point_from(int n, int from, float cells, float degrees);

// A given or found point: a filled dot of radius 6 in `colour` and its letter in that colour,
// at (x - 14, y + 10) below the point or (x - 14, y - 50) above it. The text cursor stays.
void point_mark(int p, float colour, const char* letter, bool above = false);

// A ruler line from point m to point n of X_A, Y_A.
void ruler_line(int m, int n, float colour);

// A compass step about point `centre` of `radius` in `colour` that must pass the points b and
// c: arc_rays(centre, b, c), then the arc from HH2 - margin to HH1 + margin. With b = c it is
// the arc about one expected crossing, from its direction - margin to + margin.
void compass_through(int centre, int b, int c, float radius, float colour, float margin = 0.03f);

// An angle at point `vertex` from the ray to point ray1 counter-clockwise to the ray to point
// ray2, marked by draw_angle_mark with ITI = 1: `count` arcs (HONSU) in colour `fill` (CCC3) of
// radius size - 8, or for count 0 a filled sector of radius `size` with border `border` (CCC2)
// and fill `fill`; its label in the current CCC1, moved by (dx, dy).
struct AngleMark {
  float border = 15;
  float fill = 3;
  float size = 50;
  float count = 1;
  const char* label = "";
  float dx = 0, dy = 0;
};
void angle_mark(int vertex, int ray1, int ray2, const AngleMark& mark);

// The right angle at O of set_points_90_45's points: the half circle about O of 3 cells through
// 1, 5 and 2 (HH2 = 0.5, HH1 = 0), then the arcs from 1 and 2 crossing at 3, each followed by a
// key, and the ruler line from O through 4.
void construct_right_angle_at_o();

}  // namespace ruler_compass::angles
