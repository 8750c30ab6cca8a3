// Small drawing steps that the sector screens of lesson 3 share.
#pragma once

#include <cmath>
#include <string>

#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors::sectors {

// Point n = point `from` + r in the direction `degrees` (counter-clockwise on the screen).
inline void point_at(int n, int from, float r, float degrees) {
  const float e = degrees * PI / 180;
  X_A(n) = X_A(from) + r * std::cos(e);
  Y_A(n) = Y_A(from) - r * std::sin(e);
}

// The angle mark at point `vertex` from the ray to `ray1` counter-clockwise to the ray to
// `ray2`, ITI 1: a filled sector (arcs = 0) of radius `length`, or that many arcs. The label is
// drawn in `label_colour`; below 0 CCC1 is left as it is.
inline void angle_mark(int vertex, int ray1, int ray2, float arcs, float length, float border,
                       float fill, const char* label = "", float label_colour = -1,
                       float label_dx = 0) {
  angle_from_points(vertex, ray1, ray2);
  ITI = 1;
  HONSU = arcs;
  NAGASA = length;
  CCC2 = border;
  CCC3 = fill;
  if (label_colour >= 0) CCC1 = label_colour;
  AAA_S = label;
  AAAX = label_dx;
  AAAY = 0;
  draw_angle_mark();
}

// A label beside point n, moved by (dx, dy).
inline void label_at(int n, float dx, float dy, float colour, const std::string& text) {
  text_at(colour, X_A(n) + dx, Y_A(n) + dy, text);
}

}  // namespace circles_sectors::sectors
