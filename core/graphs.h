// Variables of the coordinate plane, the graphs, the brace and the column layout that these
// routines read or leave changed for their callers. The plane's ranges AA1, AA2, BB1, BB2 and
// the points X1, X2, Y1, Y4 are shared with other core routines (core/shared_vars.def).
#pragma once

#include <string>

#include "core/vars.h"

namespace cw {

// Axis units per cell along x and y (0 counts as 1); the plane takes a negative scale as its
// absolute value, plot_point and draw_graph set both back to 1.
extern float BAIX, BAIY;
// -1: the plane draws its grid without numbers (set back to 0 by the plane).
extern float NASI;
// A plotted point in axis units and its screen point; the extra label offset (set back to 0).
extern float XG, YG, GX, GY, KASANARIX, KASANARIY;
// The graph: kind (1 y = AA / x, 2 y = AA x^2, 3 y = AA x + BB, 4 AA x + BB y = CC) and
// coefficients.
extern float IROIRO, AA, BB, CC;
// Scaled axis numbers: whole part and tenths digit, as numbers and as texts.
extern float P1, P2;
extern std::string P1_S, P2_S;
// Points of the brace (X1, X2, Y1, Y4 and X3, X4 are shared).
extern float Y2, Y3, Y5, Y6, Y7;
// Column layout: the operation sign and the measured widths of the operands.
extern std::string ENZAN_S;
extern float LT1, LT2, LT;

}  // namespace cw
