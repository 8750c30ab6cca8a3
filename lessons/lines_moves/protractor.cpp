// The half protractor laid on a figure: a scale of 37 dots, one every 5 degrees over half a
// turn, starting on the base ray and running clockwise on the screen, with the base diameter,
// the radius to the 90-degree mark and the label "90".
//
// Inputs: the centre (U(0), V(0)), a point of the base ray (U(31), V(31)), the radius R(1).
// Leaves U(2), V(2) and U(4), V(4) at the two ends of the base diameter (the first on the base
// ray), U(3), V(3) at the 90-degree mark, the pen width 5 and CCC1 = 3; X, Y, HHP, ZX0 .. ZY2
// and the label's registers are used on the way.
#include <cmath>

#include "lessons/lines_moves/drawing_tools.h"

namespace lines_moves {

namespace {

// The point of the scale at the direction a (radians, counter-clockwise from +x) into X, Y.
void scale_point(float a) {
  X = U_A(0) + R_A(1) * std::cos(a);
  Y = V_A(0) - R_A(1) * std::sin(a);
}

void keep_point(int i, float a) {
  scale_point(a);
  U_A(i) = X;
  V_A(i) = Y;
}

}  // namespace

void draw_protractor() {
  // the direction of the base ray, HHP
  ZX0 = U_A(0);
  ZY0 = V_A(0);
  ZX1 = U_A(31);
  ZY1 = V_A(31);
  segment_direction();

  keep_point(2, HHP);           // the base end on the base ray
  keep_point(3, HHP - PI / 2);  // the 90-degree mark
  keep_point(4, HHP - PI);      // the other base end

  // the scale: every 30 degrees a larger dot in colour 3
  for (int i = 1; i <= 37; ++i) {
    scale_point(HHP - 5 * static_cast<float>(i - 1) * PI / 180);
    if (i % 6 == 1)
      dot(X, Y, 4, 3);
    else
      dot(X, Y, 3, 0);
  }

  // the base diameter and the radius to the 90-degree mark
  ext_set_draw_width(0, 3);
  rt_line(U_A(2), V_A(2), U_A(4), V_A(4), false, 7);
  rt_line(U_A(0), V_A(0), U_A(3), V_A(3), false, 7);
  ext_set_draw_width(0, 5);

  // "90" just inside the scale at its mark: the rays from the mark to the two base ends make
  // a right angle whose bisector points at the centre
  label_protractor_90(3);
}

void lay_protractor(float x, float y, float toward_x, float toward_y) {
  U_A(0) = x;
  V_A(0) = y;
  U_A(31) = toward_x;
  V_A(31) = toward_y;
  R_A(1) = 3 * SIZE;
  draw_protractor();
}

}  // namespace lines_moves
