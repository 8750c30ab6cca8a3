// The drawing tools that several lessons lay on their figures: the set squares and the
// protractor. Inputs and outputs are the shared variables named with each.
#pragma once

#include "lessons/common/patterns.h"
#include "lessons/lines_moves/lesson_vars.h"

namespace lines_moves {

using namespace lessons;

// The set squares (set_squares.cpp): corner 1 at (U(1), V(1)), the first side laid towards
// (U(31), V(31)), size R1 (the short leg of the 30-60-90 square), MUKI +1 turns the second side
// counter-clockwise on the screen, -1 clockwise. Drawn filled and outlined with their window,
// opaque.
void draw_set_square_30_long();   // 30-60-90, right angle on the point, long leg along
void draw_set_square_30_short();  // 30-60-90, right angle on the point, short leg along
void draw_set_square_30_hyp();    // 30-60-90, 30-degree corner on the point, hypotenuse along
void draw_set_square_45_hyp();    // 45-45-90, a 45-degree corner on the point, hypotenuse along
void draw_set_square_45_leg();    // 45-45-90, right angle on the point, one leg along

// The half protractor (protractor.cpp) of radius R(1) about (U(0), V(0)), its scale starting
// on the ray to (U(31), V(31)) and running 180 degrees clockwise on the screen
// (draw_protractor_as): its larger dots and "90" in colour 3, its lines in colour 7.
void draw_protractor();

// A tool laid on a figure at the size the lessons use. A set square by `draw` (one of the
// above; set_squares.cpp) with corner 1 at (x, y), laid towards (toward_x, toward_y): U(1),
// V(1), U(31), V(31) as given, R1 = 4 * SIZE, MUKI = muki.
void lay_set_square(Routine draw, float x, float y, float toward_x, float toward_y, float muki);
// The protractor (protractor.cpp) about (x, y), its scale starting on the ray towards (toward_x,
// toward_y): U(0), V(0), U(31), V(31) as given, R(1) = 3 * SIZE; its "90" moved by (label_dx,
// label_dy) from its place just inside the scale.
void lay_protractor(float x, float y, float toward_x, float toward_y, float label_dx = 0,
                    float label_dy = 0);

}  // namespace lines_moves
