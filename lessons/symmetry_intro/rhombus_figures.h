// The rhombus lesson: the drawing steps that its five screens share (rhombus_figures.cpp) and
// the variables that its screens leave changed.
#pragma once

#include "lessons/symmetry_intro/symmetry_intro.h"

namespace symmetry_intro {

// Item ①: the cosine and sine of ∠PAB in the triangle of the two circles' centres and P.
extern float BCOS, BSIN;

// The steps, kept apart from the names of the other lessons.
namespace rhombus {

// A screen of the lesson starts: the whole window cleared, XI0 = 40, XI1 = xi1, YI1 = 30,
// pen width 5.
void rhombus_screen_start(float xi1);
// The figure frame at (ggx, ggy), cells of 60, no grid.
void rhombus_frame(float ggx, float ggy, float yoko, float tate);

// A point's dot: a filled disc of radius 6.
void point_dot(int p, float colour);
// The distance between two points of the table.
float point_distance(int a, int b);

// The equal-angle dot at `vertex` in the angle swept counter-clockwise on the screen from the
// ray to `ray1` to the ray to `ray2`: a disc of radius 8 at `distance` along its bisector.
// Leaves ZX0 .. ZY2, NAGASA = distance, ITI = 1 and the ray results.
void equal_angle_dot(int vertex, int ray1, int ray2, float distance, float colour);
// Ticks on the segment from a to b: `count` strokes of half length `half`, the first across
// the midpoint, the others 8 and 16 beyond it towards b.
void ticks(int a, int b, float count, float half, float colour);
// The right-angle mark at `vertex` between the rays to ray1 and ray2: side 20, colour 5.
void right_angle(int vertex, int ray1, int ray2);

// The compass set on `centre`: a dot of radius 6 in the arc's colour there, R1 = the distance
// from the centre to `through`, and the rays from the centre to ray1 and ray2 measured by
// compute_angle_rays with ITI = iti (HH1, HH2 the turn fractions to aim the arc with).
void compass_at(int centre, int through, int ray1, int ray2, float iti, float colour);
// The compass's arc about `centre` of radius R1, clockwise on the screen from `start` to `end`.
void compass_arc(int centre, float colour, float start, float end);

}  // namespace rhombus

}  // namespace symmetry_intro
