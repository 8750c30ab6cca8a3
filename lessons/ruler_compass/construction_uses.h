// What the screens of lesson 4 (the uses of the constructions) draw alike: the grass and the
// river as boxes between table points, and the routes as lines through them
// (construction_uses_marks.cpp).
#pragma once

#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass::uses {

// A filled box from point a to point b of X_A, Y_A, border and inside in `colour`.
void box_between(int a, int b, float colour);

// A polyline through the points of X_A, Y_A given (2 to 4 of them), in `colour`.
void polyline(std::initializer_list<int> points, float colour);

// A point whose letter stands on the river or a bank: its dot in `colour`, its letter at
// (dx, dy) from it in white, which reads on the teal and the orange where the point's own
// colour does not.
void point_on_colour(int p, float dx, float dy, float colour, const char* letter);

}  // namespace ruler_compass::uses
