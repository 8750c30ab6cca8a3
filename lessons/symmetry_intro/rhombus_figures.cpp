// The drawing steps that the screens of the rhombus lesson share.
#include "lessons/symmetry_intro/rhombus_figures.h"

#include <cmath>

namespace symmetry_intro::rhombus {

namespace {
int colour_of(float c, RtWhere where = RtWhere::current()) { return rt_palette_number(c, where); }
}  // namespace

void rhombus_screen_start(float xi1) { start_screen({.xi0 = 40, .xi1 = xi1, .yi1 = 30}); }

void rhombus_frame(float ggx, float ggy, float yoko, float tate) {
  set_figure_frame(ggx, ggy, yoko, tate, 60);
}

void point_dot(int p, float colour) { dot(X_A(p), Y_A(p), 6, colour); }

float point_distance(int a, int b) {
  return std::sqrt(rt_pow(X_A(a) - X_A(b), 2) + rt_pow(Y_A(a) - Y_A(b), 2));
}

void equal_angle_dot(int vertex, int ray1, int ray2, float distance, float colour) {
  angle_from_points(vertex, ray1, ray2);
  NAGASA = distance;
  ITI = 1;
  compute_angle_rays();
  dot(ZX0 + NAGASA * std::cos(HH5), ZY0 - NAGASA * std::sin(HH5), 8, colour);
}

void ticks(int a, int b, float count, float half, float colour) {
  equal_ticks(a, b, colour, count, half, -8);
}

void right_angle(int vertex, int ray1, int ray2) {
  angle_from_points(vertex, ray1, ray2);
  CCC2 = 5;
  NAGASA = 20;
  ITI = -1;
  draw_right_angle_mark();
}

void compass_at(int centre, int through, int ray1, int ray2, float iti, float colour) {
  point_dot(centre, colour);
  R1 = point_distance(centre, through);
  angle_from_points(centre, ray1, ray2);
  ITI = iti;
  compute_angle_rays();
}

void compass_arc(int centre, float colour, float start, float end) {
  rt_circle(X_A(centre), Y_A(centre), R1, colour_of(colour), start, end);
}

}  // namespace symmetry_intro::rhombus
