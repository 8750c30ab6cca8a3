// What the angle-bisector screens share in placing their points.
#pragma once

#include <cmath>

#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

// Point n of X_A, Y_A at distance r from point `from` in direction h (radians,
// counter-clockwise on the screen): (x + r cos h, y - r sin h).
inline void point_along(int n, int from, float r, float h) {
  X_A(n) = X_A(from) + r * std::cos(h);
  Y_A(n) = Y_A(from) - r * std::sin(h);
}

}  // namespace ruler_compass
