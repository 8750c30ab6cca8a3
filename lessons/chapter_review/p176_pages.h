// What the P176 pages 5 to 9 share: the distances, and the compass step and the perpendicular
// bisector of pages 8 and 9.
#pragma once

#include <cmath>

#include "lessons/chapter_review/chapter_review.h"
#include "lessons/chapter_review/worked_pages.h"

namespace chapter_review {

namespace p176 {

// The distance between points a and b of X_A and Y_A (the worked pages' own).
using worked::distance;

// Which ray directions bound a compass arc, each widened by 0.03 of a turn.
enum class Across {
  both,    // from the second ray's direction to the first's
  first,   // around the first ray
  second,  // around the second ray
};

// A compass step about point `centre`: a dot of radius 6 in `colour`, compute_angle_rays with
// the rays to `ray1` and `ray2` (ITI = 1), then the arc of radius `radius` in `colour` whose
// ends are brought into 0 .. 1 (an end past 1 has 1 taken off, an end below 0 has 1 added).
inline void compass_arc(int centre, int ray1, int ray2, float radius, int colour,
                        Across form = Across::both) {
  dot(X_A(centre), Y_A(centre), 6, static_cast<float>(colour));
  angle_from_points(centre, ray1, ray2);
  ITI = 1;
  compute_angle_rays();
  float start = HH2 - 0.03f;
  float end = HH1 + 0.03f;
  if (form == Across::first) start = HH1 - 0.03f;
  if (form == Across::second) end = HH2 + 0.03f;
  if (start < 0) start += 1;
  if (end > 1) end -= 1;
  rt_circle(X_A(centre), Y_A(centre), radius, colour, start, end);
}

// The perpendicular bisector of points 1 and 2, as pages 8 and 9 draw it: R1 = the distance
// from 1 to 4, the arcs about 1 and 2 through the crossings 4 and 5 in colour 7, then the line
// from 6 to 7 in colour 0, each step followed by a key.
inline void bisect_1_2() {
  R1 = distance(1, 4);
  compass_arc(1, 5, 4, R1, 7);
  wait_any_key();

  compass_arc(2, 4, 5, R1, 7);
  wait_any_key();

  line_between(6, 7, 0);
  wait_any_key();
}

}  // namespace p176
}  // namespace chapter_review
