// Lesson 3, parallel lines: two lines that never meet and their notation with the answer of
// question 5 (item ③), the distance between two parallel lines (item ④) and the answer of
// question 6, the two parallels 2 cm from AB drawn with a set square and a second ruler
// (item ⑤).
#pragma once

#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

void show_parallel();             // item ③: six keys
void show_parallel_distance();    // item ④: sixteen keys
void show_answer_q6_parallels();  // item ⑤: eight keys

}  // namespace lines_moves
