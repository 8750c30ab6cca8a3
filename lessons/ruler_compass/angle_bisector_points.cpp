// Lesson 2, item ④: points on the bisector of an angle AOB, one key per step.
// ① A point on the bisector is equally far from the two sides: P's perpendiculars to both sides
//   are built up piece by piece, then those of three more points of the bisector are added.
// ② The converse: the same points with their equal perpendiculars on the bare angle turn out to
//   lie on one ray, and the bisector is drawn through them.
#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

namespace {

// Entries of the point table: O, A, B, the bisector's end, and P = the first bisector point
// (its feet on OA and OB follow it).
constexpr int kO = 0, kA = 1, kB = 2, kEnd = 20, kP = 3;

void label_p() { lettered_point(kP, -10, -50, kDeepPurple, "P"); }

// One centred tick of P's colour on the segment from a to b (two: at the middle and 8 further).
void p_ticks(int a, int b, float count) { equal_ticks(a, b, kCrimson, count, 15, -8); }

// P's two perpendiculars, their right angles and one tick each, with P and its letter drawn
// after them (statement ①) or before them (statement ②).
void p_group(bool p_first) {
  if (p_first) label_p();
  line_between(kP, kP + 1, kBlack);
  line_between(kP, kP + 2, kBlack);
  right_angle(kP + 1, kA, kP);
  right_angle(kP + 2, kB, kP);
  p_ticks(kP, kP + 1, 1);
  p_ticks(kP, kP + 2, 1);
  if (!p_first) label_p();
}

// The perpendiculars of the bisector point m to both sides, with h ticks on each, their right
// angles and the point's dot (no letter).
void perpendicular_group(int m, float h) {
  line_between(m, m + 1, kBlack);
  line_between(m, m + 2, kBlack);
  equal_ticks(m, m + 1, kGrey, h, 15, -20);
  equal_ticks(m, m + 2, kGrey, h, 15, -20);
  right_angle(m + 1, kA, m);
  right_angle(m + 2, kB, m);
  dot_at(m, kDeepPurple);
}

// The three further points, at 4, 3 and 2 cells along the bisector: a key before each.
void further_points() {
  const struct {
    int m;
    float ticks;
  } points[] = {{6, 1}, {9, 2}, {12, 3}};
  for (const auto& p : points) {
    wait_any_key();
    perpendicular_group(p.m, p.ticks);
  }
}

void sides() {
  line_between(kO, kA, kBlack);
  line_between(kO, kB, kBlack);
}

void letters() {
  label_at(kO, -32, -25, kDeepPurple, "O");
  label_at(kA, 8, -25, kDeepPurple, "A");
  label_at(kB, 8, -25, kDeepPurple, "B");
}

void equal_halves() {
  equal_angle_dot(kO, kP + 2, kP, 70, kCrimson);  // between OB and OP
  equal_angle_dot(kO, kP, kP + 1, 70, kCrimson);  // between OP and OA
}

}  // namespace

void draw_bisector_figure() {
  sides();
  line_between(kO, kEnd, kDeepPurple);
  letters();
  equal_halves();
}

void show_bisector_points() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "角の二等分線上の点"});

  // the angle AOB on a frame of 7 x 6 cells of 70 at (320, 200), no grid
  set_figure_frame(320, 200, 7, 6, 70);
  const float grid[][2] = {{1, 1}, {4, 5}, {6, 1}};
  set_points(kO, grid);
  to_screen(kO, kB);
  rays(kO, kB, kA);  // OB level to the right: HH3 = 0; HH5 the bisector

  // the points of the bisector at 6, 5, 4, 3 and 2 cells, then every point's feet on OA and
  // OB; all before the figure, which covers the background dots that the feet leave
  R1 = 2 * SIZE;
  R2 = 3 * SIZE;
  R3 = 4 * SIZE;
  R4 = 5 * SIZE;
  R = 6 * SIZE;
  const float bisector = HH5;
  point_towards(kEnd, kO, R, bisector);
  point_towards(kP, kO, R4, bisector);
  point_towards(6, kO, R3, bisector);
  point_towards(9, kO, R2, bisector);
  point_towards(12, kO, R1, bisector);
  for (int m : {kP, 6, 9, 12}) {
    for (int side : {kA, kB}) {
      foot_point(m + side, kO, side, m);
    }
  }
  draw_bisector_figure();
  wait_any_key();

  // ① P, then its perpendicular to OA with the right angle
  label_p();
  wait_any_key();
  line_between(kP, kP + 1, kBlack);
  right_angle(kP + 1, kA, kP);
  wait_any_key();

  // the circle about O through the foot on OA passes through the foot on OB too
  compass_step({.centre = kO,
                .radius = distance(kO, kP + 1),
                .colour = kLightAmber,
                .rays = {kP + 2, kP + 1},
                .span = {before_ray2(0.03f), at_fraction(0.03f)},
                .dot = 0});
  wait_any_key();
  p_ticks(kO, kP + 1, 2);
  p_ticks(kO, kP + 2, 2);
  wait_any_key();

  // the perpendicular to OB: as long as the one to OA
  line_between(kP, kP + 2, kBlack);
  wait_any_key();
  p_ticks(kP, kP + 1, 1);
  p_ticks(kP, kP + 2, 1);
  wait_any_key();
  right_angle(kP + 2, kB, kP);
  wait_any_key();

  clear_figure_area();
  draw_bisector_figure();
  p_group(false);
  text_below(kBlack, "①");
  text_after(kDeepPurple, "角の二等分線上の点から角の2辺までの、", 10);
  text_after(kCrimson, "距離は等しい。");

  further_points();
  wait_any_key();
  dot_at(kO, kDeepPurple);
  wait_any_key();

  // ② the converse, on the bare angle
  clear_figure_area();
  text_below(kBlack, "②");
  text_after(kDeepPurple, "角の2辺までの距離が等しい点は、", 10);
  sides();
  letters();
  wait_any_key();
  p_group(true);
  further_points();
  wait_any_key();
  dot_at(kO, kDeepPurple);
  wait_any_key();
  line_between(kO, kEnd, kDeepPurple);
  wait_any_key();
  equal_halves();
  wait_any_key();
  text_after(kCrimson, "角の二等分線上にある。");
}

}  // namespace ruler_compass
