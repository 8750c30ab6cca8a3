// Lesson 2, lines and angles: the distance between two points (item ③), the notation of
// angles and the intersection point (item ④) and the angles of question 2 measured with the
// protractor (item ⑤).
#pragma once

#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

void show_distance_two_points();  // item ③: six keys
void show_angle_notation();       // item ④: five keys
void show_answer_q2_angles();     // item ⑤: six keys

}  // namespace lines_moves
