// The random drills of lessons 4 and 5: what they keep between examples.
#pragma once

#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

// The last radius (drills_circumference_area.cpp) that a circle drill (問② of π導入, 例1) took as
// drawn; 0 at start-up. A draw equal to it shows 10 instead and leaves it as it is, so no radius
// from 1 to 9 comes twice in a row, across both drills and however often they are entered.
extern float FMAESU;

}  // namespace circles_sectors
