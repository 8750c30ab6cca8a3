// Lesson 3, polygons and triangles: what a polygon is, a triangle and its notation △ABC with
// the answer of question 8, then two equal sides and two equal angles and how they are
// written (item ⑥, two screens).
#pragma once

#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

void show_polygons_triangles();  // item ⑥: thirteen keys, eight on the first screen

}  // namespace lines_moves
