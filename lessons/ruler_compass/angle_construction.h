// What the angle constructions of lesson 5 draw alike: the right angle at O that two of them
// begin with.
#pragma once

#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass::angles {

// The right angle at O of set_points_90_45's points (angle_construction_90_45.cpp), a key after
// each arc: the half circle about O of 3 cells through 1, 5 and 2 (from 0.02 of a turn below the
// left end over the top to 0.02 below the right), then the arcs from 1 and 2 crossing at 3; then
// the ruler line from O through 4.
void construct_right_angle_at_o();

}  // namespace ruler_compass::angles
