// Lesson 2 (P147 to P149), lines and angles: the straight line, the segment and the ray (item ①)
// and the map answer of question 1 (item ②).
#pragma once

#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

void show_line_segment_ray();  // item ①: the panel, the three words, lines through one and two
                               // points; twelve keys
void show_answer_q1_map();     // item ②: the map answer of P148 問1; six keys

// The panel of the straight line, the segment and the ray in rows ① to ③, laid out from the
// margin XI1 and the title line YI1 (40 and 30): X(2) .. X(5) = 100, 180 (A), 420 (B), 500;
// Y(1), Y(3), Y(5) = 230, 305, 380 (the point labels), Y(2), Y(4), Y(6) = 280, 355, 430 (the
// figures). Pen width 5.
void draw_line_segment_ray_panel();
// The word of row 1, 2 or 3 ("直線", "線分", "半直線") with its meaning on the line 50·row
// below the title, and the row's name ("直線AB", ...) right of the row. Reads the panel's X(5)
// and Y().
void show_line_word(int row);

}  // namespace lines_moves
