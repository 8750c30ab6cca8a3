// What the screens of lesson 4 (the uses of the constructions) draw alike: the grass and the
// river as boxes between table points, the points with their letters, the lines between them.
#pragma once

#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass::uses {

// A filled box from point a to point b of X_A, Y_A, border and inside in `colour`.
void box_between(int a, int b, float colour);

// A given or found point: a filled dot of radius 6 at point p of X_A, Y_A.
void point_dot(int p, float colour);

// The letter of point p in `colour`, above it (x - 14, y - 50), below it (x - 14, y + 10), or
// up and to the left (x - 45, y - 25) as a primed letter stands. The text cursor stays.
enum class Place { above, below, primed };
void point_letter(int p, float colour, const char* letter, Place place);

// A dot and its letter.
void point_mark(int p, float colour, const char* letter, Place place);

// A polyline through the points of X_A, Y_A given (2 to 4 of them), in `colour`.
void polyline(std::initializer_list<int> points, float colour);

}  // namespace ruler_compass::uses
