// The compass step and the marks that every construction screen of the program draws.
#include <cmath>

#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

namespace {
int colour_of(float c, RtWhere where = RtWhere::current()) { return rt_palette_number(c, where); }
}  // namespace

// Returns nothing: the angles are left in shared variables, of which equal_angle_dot reads HH5
// straight after the call.
void arc_rays(int centre, int ray1, int ray2) {
  angle_from_points(centre, ray1, ray2);
  ITI = 1;
  compute_angle_rays();
}

void compass_step(float cx, float cy, float radius, float start, float end, float colour) {
  dot(cx, cy, 6, colour);
  rt_circle(cx, cy, radius, colour_of(colour), start, end);
}

void compass_step_at(int centre, float radius, float start, float end, float colour) {
  compass_step(X_A(centre), Y_A(centre), radius, start, end, colour);
}

float point_distance(int a, int b) {
  return std::sqrt((X_A(b) - X_A(a)) * (X_A(b) - X_A(a)) + (Y_A(b) - Y_A(a)) * (Y_A(b) - Y_A(a)));
}

void point_at_angle(int n, int from, float distance, float degrees) {
  const float a = degrees * PI / 180;
  X_A(n) = X_A(from) + distance * std::cos(a);
  // Screen y grows downwards, so the sine is subtracted to turn counter-clockwise: 90 degrees at
  // distance 100 puts n 100 above `from`, at practically the same x.
  Y_A(n) = Y_A(from) - distance * std::sin(a);
}

void equal_angle_dot(int vertex, int ray1, int ray2, float colour, float distance, float radius) {
  arc_rays(vertex, ray1, ray2);
  NAGASA = distance;
  // HH5 goes straight into cos and sin, so it is in radians, and arc_rays must have run for this
  // vertex first.
  dot(X_A(vertex) + NAGASA * std::cos(HH5), Y_A(vertex) - NAGASA * std::sin(HH5), radius, colour);
}

}  // namespace ruler_compass
