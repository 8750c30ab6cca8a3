// The variables of the figure routines (angle marks, segment marks and arrows, dotted arcs,
// grid frames and polygons, feet and intersections) that are not among the shared variables
// of vars.h: inputs that only these routines read, and values that they leave changed for
// their callers; and palette(), the palette number that a colour register holds, as these
// routines and the text renderers pass it on. The routines themselves are declared in core.h.
#pragma once

#include <cmath>
#include <string>

#include "core/core.h"

namespace cw {

// ---- angle marks (angle_marks.cpp) ---------------------------------------------------------
extern float ZX3, ZY3, ZX4, ZY4, ZX5, ZY5;  // the three points of the last right-angle mark
extern float NAGASA1;         // radius of the last arc of an angle mark; label distance of polygons
extern float II;              // loop counter of the mark, frame and polygon routines
extern float N1;              // position of the fraction mark in the last label (0: none)
extern std::string KAKUDO_S;  // the measured angle as text, to one decimal

// ---- segment marks and arrows (segment_marks.cpp) --------------------------------------------
extern float D;                   // length of the last segment
extern float AIDA1;               // spacing of the last tick row
extern float AX1, AY1;            // first arm end or tick end of the last mark
extern float BX1, BY1;            // tip of the last chevron
extern float GX3, GY3, GX4, GY4;  // start and end of a shift
extern std::string HYOUJI_S;      // label switches of the shift arrows: "yy", "yn", ...
extern std::string X_S, Y_S;      // the horizontal and vertical shift in cells, as texts

// ---- dotted arcs and fold paths (dotted_arcs.cpp) --------------------------------------------
extern float RR;                      // half the length of the chord
extern float D1, D2;                  // range of the angle parameter, in degrees
extern float ZX11, ZY11, ZX12, ZY12;  // the two ends of the chord, kept while turning

// ---- polygons (grid_polygons.cpp) ------------------------------------------------------------
extern float KJ1, KJ2, KJ3, TII;  // corner indices and code of the last corner label

// ---- feet, intersections, points on a line (analytic.cpp) -----------------------------------
// (the foot's slopes and intercepts AA1, BB1, AA2, BB2 and the point X1, Y1 are shared: vars.h)
extern float A1, B1, A2, B2;  // slopes and intercepts of the two lines of an intersection

// A palette number held in a shared number, as the run-time layer takes it (a value that is
// not finite is a run-time error at the caller's line).
inline int palette(float c, RtWhere where = RtWhere::current()) {
  return rt_palette_number(c, where);
}

}  // namespace cw
