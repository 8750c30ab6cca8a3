// Lesson 5: translation, and drawing a segment parallel to a given one and as long as it.
#pragma once

#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

// ---- item ①: the definition and the slide (lesson5_translation.cpp) --------------------------
// The points of item ① in X(), Y() (screen units): 1-3 A, B, C; 4 the destination P while it is
// placed, then A', the first vertex of the moved triangle; 5, 6 B', C'; 7 the fixed P.
extern float DY1;  // with DX: the step of the slide, (P - A) / 12, set when Enter fixes P

void show_translation_definition();  // the definition, then the placing, the slide, question 1
void place_destination_point();      // P moved a cell per arrow key, held in the frame; Enter
                                     // fixes it (X(7), Y(7), DX, DY1) and puts A' on A
void slide_triangle_to_point();      // A' a twelfth of AP per → or ←, from A to P; Enter ends
void show_translation_q1();          // question 1 and the two properties
void draw_translation_marks();       // △ABC, △PQR, AP, BQ, CR with ticks, a pause, chevrons

// ---- item ②: example 1 and question 2 --------------------------------------------------------
void show_translation_example1();  // nine pauses

// ---- items ③ and ④ (lesson5_parallel_line.cpp) -----------------------------------------------
extern float HHP60;  // the direction of AB (radians) in the construction of CD
extern float R3;     // the length of AB there

void construct_parallel_segment();  // CD parallel to AB and as long: nine steps, ten pauses
void show_answer_q3_translation();  // △ABC translated along the arrow AP: four pauses

}  // namespace lines_moves
