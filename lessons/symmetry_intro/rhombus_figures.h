// The rhombus lesson: the drawing steps that its five screens share (rhombus_figures.cpp) and
// the variables that its screens leave changed.
#pragma once

#include "lessons/symmetry_intro/symmetry_intro.h"

namespace symmetry_intro {

// Item ① (rhombus_review.cpp): the cosine and sine of ∠PAB in the triangle of the two circles'
// centres and P.
extern float BCOS, BSIN;

// The steps, kept apart from the names of the other lessons.
namespace rhombus {

// A screen of the lesson starts: the whole window cleared, XI0 = 40, XI1 = xi1, YI1 = 30,
// pen width 5.
void rhombus_screen_start(float xi1);
// The figure frame at (ggx, ggy), cells of 60, no grid.
void rhombus_frame(float ggx, float ggy, float yoko, float tate);

// Ticks on the segment from a to b: `count` strokes of half length `half`, the first across
// the midpoint, the others 8 and 16 beyond it towards b.
void ticks(int a, int b, float count, float half, float colour);

// The compass on `centre` opened to `through`, its arc in `colour` aimed by `rays` and drawn
// over `span`.
CompassStep compass_from(int centre, int through, ArcRays rays, float colour, ArcSpan span);

}  // namespace rhombus

}  // namespace symmetry_intro
