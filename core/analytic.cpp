// The foot of a perpendicular, the crossing of two lines and the point of a line at a given x
// or y. Lines are given by two points in screen units (y down) and written y = m x + b;
// vertical and level lines are told apart before any slope is formed.
#include "core/core.h"
#include "core/figure_vars.h"
#include "core/program.h"

namespace cw {

CW_NUM(A1);
CW_NUM(B1);
CW_NUM(A2);
CW_NUM(B2);

namespace {

// The slope the registers show for a vertical line; the line's own flag says it is vertical,
// so a slanting line whose slope happens to be this value is still a slanting line.
constexpr float kVerticalSlope = 1000;

struct Line {
  bool vertical = false;
  double m = 0, b = 0;
};

// Line through (x0, y0) and (x1, y1); a level line first, so two equal points count as level.
// Its slope and intercept go to the registers `m`, `b` (the intercept not for a vertical
// line, whose x goes to AX2).
Line line_through(float x0, float y0, float x1, float y1, float& m, float& b) {
  Line l;
  if (y1 == y0) {
    l.m = 0;
    l.b = y0;
  } else if (x1 == x0) {
    l.vertical = true;
    l.b = x0;
    m = kVerticalSlope;
    AX2 = x0;
    return l;
  } else {
    l.m = (static_cast<double>(y1) - y0) / (static_cast<double>(x1) - x0);
    l.b = y0 - l.m * x0;
  }
  m = static_cast<float>(l.m);
  b = static_cast<float>(l.b);
  return l;
}

}  // namespace

void perpendicular_foot() {
  if (BX == AX) {  // vertical (also when A = B)
    EX = AX;
    EY = CY;
  } else if (BY == AY) {  // level
    EX = CX;
    EY = AY;
  } else {
    AA1 = (BY - AY) / (BX - AX);
    BB1 = AY - AA1 * AX;
    AA2 = -1 / AA1;  // the perpendicular through C
    BB2 = CY - AA2 * CX;
    EX = (BB2 - BB1) / (AA1 - AA2);
    EY = (AA1 * BB2 - AA2 * BB1) / (AA1 - AA2);
  }
  const Program& p = program();
  rt_circle(EX, EY, p.foot_dot_radius, p.foot_dot_colour, 0, 0, kFilled);
}

void line_intersection() {
  // Worked in double: for two steep lines the slopes are large and nearly cancel, and single
  // precision would put the crossing visibly off. The results are stored as floats.
  Line ab = line_through(AX, AY, BX, BY, A1, B1);
  Line cd = line_through(CX, CY, DX, DY, A2, B2);
  if (ab.vertical && cd.vertical) return;  // parallel: no crossing (AX2 is CX)
  if (ab.vertical) {
    AY2 = static_cast<float>(cd.m * AX2 + cd.b);
    return;
  }
  if (cd.vertical) {
    AY2 = static_cast<float>(ab.m * AX2 + ab.b);
    return;
  }
  if (ab.m == cd.m) return;  // parallel
  double x = (ab.b - cd.b) / (cd.m - ab.m);
  AX2 = static_cast<float>(x);
  AY2 = static_cast<float>(ab.m * x + ab.b);
}

void point_on_line() {
  // the coordinate to be found is marked by a negative value
  if (BX == AX) {
    X1 = AX;
    Y1 = CY;
  } else if (AY == BY) {
    X1 = CX;
    Y1 = AY;
  } else {
    A = (BY - AY) / (BX - AX);
    B = AY - A * AX;
    if (CX < 0) {
      X1 = (CY - B) / A;
      Y1 = CY;
    }
    if (CY < 0) {
      Y1 = A * CX + B;
      X1 = CX;
    }
  }
}

}  // namespace cw
