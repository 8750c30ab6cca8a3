// Lesson 3, perpendicular lines: two lines at right angles, the perpendicular and the answer
// of question 3 (item ①), and the distance from a point to a line with a point stepped along
// the line and the answer of question 4 drawn with set squares (item ②).
#pragma once

#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

// The position of P on line AB in steps from A (0 to 8; 4 is the foot of the perpendicular
// from C).
extern float PP;

void show_perpendicular();        // item ①: six keys
void show_point_line_distance();  // item ②: the stepped point until "1", then ten keys
// The point P stepped along AB one position per key, with the length CP and, on the foot, the
// right-angle mark; "1" ends it with the last picture left and PP one step past it.
void step_point_on_line();
// Question 4's fixed lines m and l and the point A, with their labels (points 1, 3, 4, 6, 7).
void draw_q4_lines();

}  // namespace lines_moves
