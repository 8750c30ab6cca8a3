// What the items of the perpendicular lesson share: the rhombus whose diagonals cross at right
// angles, drawn on points 1 to 5 of X_A, Y_A in screen units.
#pragma once

#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

// The rhombus with corners 1 (left), 2 (right), 3 (top), 4 (bottom) and centre 5, at pen width
// 5: the outline 1-4-2-3-1 in colour 0, the diagonal 1-2 in colour 0 and 3-4 in colour 5, one
// tick in colour 7 across the middle of each side and the right-angle mark at 5 between the
// rays to 3 and 2.
void draw_marked_rhombus();

// Points 1 to 5 of the rhombus in grid units, from its left corner (x, y): the right corner 6
// cells on, the top and bottom corners 3 cells on and 4 up or down, the centre between them.
void set_rhombus_points(float x, float y);

// The start of both "点Pを通る垂線" rhombus screens: the screen and its question "どこにひし形を
// かく？", then the marked rhombus alone at the left (frame at (280, 300), 6 by 8 cells of 40,
// its left corner at (0, 4)).
void start_rhombus_screen();

// The line XY from point 11 to point 12 in colour 0, "X" above its left end and "Y" above its
// right end.
void draw_perpendicular_line_xy();

// The compass step about point `centre` over an expected crossing: rays() with the rays to
// points ray1 and ray2, then the arc of `radius` in `colour` from 0.05 of a turn before the
// direction of ray 1 (HH1) to 0.05 after it, or about ray 2 (HH2).
void arc_about_ray1(int centre, int ray1, int ray2, float radius, float colour);
void arc_about_ray2(int centre, int ray1, int ray2, float radius, float colour);

}  // namespace ruler_compass
