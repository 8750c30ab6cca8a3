// Lesson 3, triangle constructions: the answer of question 9, three triangles built from three
// sides, from two sides and the angle between them, and from one side and the two angles on
// it (item ⑦), and of question 10, the equilateral triangle (item ⑧).
#pragma once

#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

void show_answer_q9_triangles();     // item ⑦: seventeen keys
void show_answer_q10_equilateral();  // item ⑧: four keys

// The triangle of three sides BC = 6, CA = 4, AB = 5 on the frame that is set, its two compass
// arcs from B and C, four keys. Leaves the pen width 5, points 1 (A), 2 (B), 3 (C) in screen
// units, AA, BB, CC the sides and BCOS, BSIN the cosine and sine of the angle at B.
void construct_triangle_sss();
extern float BCOS, BSIN;

}  // namespace lines_moves
