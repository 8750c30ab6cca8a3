// Lesson 3 (P152): triangles constructed from what is given. Item ⑦ answers question 9 with
// three triangles side by side: (1) three sides, A found by two compass arcs from B and C;
// (2) two sides and the angle between them, the 30° ray laid with the protractor and BA taken
// on it with the compass; (3) one side and the two angles on it, both rays laid with the
// protractor, A where they cross. Item ⑧ answers question 10: the equilateral triangle of
// side 5 cm, by the compass steps of (1).
//
// One grid unit is 1 cm. Points: 1 = A, 2 = B, 3 = C; 4 and 5 are the ends of the rays in (2)
// and (3).
#include "lessons/lines_moves/lesson3_triangles.h"

#include <cmath>

#include "core/figure_vars.h"
#include "core/graphs.h"
#include "lessons/lines_moves/drawing_tools.h"

namespace lines_moves {

CW_NUM(BCOS);
CW_NUM(BSIN);

namespace {

// B and C in grid units, on the frame's first row.
void set_base(float b, float c) {
  X_A(2) = b, Y_A(2) = 1;
  X_A(3) = c, Y_A(3) = 1;
}

// How far the letters B and C stand higher over a protractor's base diameter.
constexpr float kOverDiameter = 20;

// The base BC with its letters, each moved up by `lift` from its place beside its end (under a
// protractor laid at B or C the letters stand above its base diameter, which runs on along BC).
void draw_base(float b_lift = 0, float c_lift = 0) {
  line_between(2, 3);
  label_at(2, -30, -24 - b_lift, kDeepPurple, "B");
  label_at(3, 8, -24 - c_lift, kDeepPurple, "C");
}

// The letter A above A, moved by (dx, dy) from there.
void label_a(float dx = 0, float dy = 0) { label_at(1, -14 + dx, -50 + dy, kDeepPurple, "A"); }

// The length of a side: a dotted arch over it from point p to point q on the side `houkou`
// (1 the right of the way from p to q, -1 the left), one dot every `haba` degrees, with its
// length beside it moved by (dx, dy), all in one colour.
void length_arc(int p, int q, float houkou, float haba, float colour, const char* length,
                float dx = 0, float dy = 0) {
  dotted_arc_between(p, q,
                     {.colour = colour,
                      .side = houkou,
                      .every = haba,
                      .height = 20,
                      .label = length,
                      .dx = dx,
                      .dy = dy});
}

// The compass's arc about point q through point `through`: the compass point as a dot of
// `dot_radius` in `dot_colour`, the arc of radius r in `arc_colour` from `spread` of a turn
// before the direction of `through` to `spread` after it (the rays exchanged: HH2 is that
// direction). `other` is the other end of the base.
CompassStep arc_through(int q, int through, int other, float r, float spread, float dot_radius,
                        float dot_colour, float arc_colour) {
  return {.centre = q,
          .radius = r,
          .colour = arc_colour,
          .rays = {through, other, -1},
          .span = {before_ray2(spread), past_ray2(spread)},
          .dot = dot_radius,
          .dot_colour = dot_colour};
}

// The compass step of the constructions from three sides: about point q through A, its
// radius QA.
void three_sides_arc(int q, int other) {
  compass_step(arc_through(q, 1, other, distance(1, q), 0.04f, 7, kGrey, kDeepPurple));
}

// A where the ray from B through point 4 meets the ray from C through point 5.
void intersect_rays() { crossing_point(1, 2, 4, 3, 5); }

// The protractor about point c with its base ray towards (bx, by), radius 3 cells.
void protractor_at(int c, float bx, float by) { lay_protractor(X_A(c), Y_A(c), bx, by); }

// The angle at vertex v swept from the ray to point `from` to the ray to point `to`, one arc
// in colour 7 with its size beside it, moved by (dx, dy).
void angle_arc(int v, int from, int to, const char* size, float dx = 0, float dy = 0) {
  angle_mark(v, from, to,
             {.arcs = 1,
              .size = 50,
              .border = kBlack,
              .fill = kGrey,
              .label = size,
              .label_colour = kGrey,
              .dx = dx,
              .dy = dy});
}

// The frame of (2) or (3), 11 by 5 cells of 60, its left edge at x: its label at (x, y)
// (XI1 = x, YI1 = y), pen width 5, and BC from B = 4 to C = 10 on the first row.
void construction_frame(float x, float y, float frame_y, const char* label) {
  XI1 = x;
  YI1 = y;
  set_figure_frame(XI1, frame_y, 11, 5, 60);
  text_cursor(kBlack, XI1, YI1, label);
  ext_set_draw_width(0, 5);
  set_base(4, 10);
  to_screen(2, 3);
}

// The first steps of (2) and (3), with a key after each: BC = 6 with its length, the
// protractor at B, the ray from B through point 4 with the angle B, its size `lift` higher.
// The letter B stands above the protractor's base diameter, and so does C where `c_lift`.
void base_and_angle_at_b(const char* angle, float lift, bool c_lift) {
  draw_base(kOverDiameter, c_lift ? kOverDiameter : 0);
  length_arc(2, 3, 1, 8, kGrey, "6cm");
  wait_any_key();

  protractor_at(2, X_A(2) - 2 * SIZE, Y_A(3));
  wait_any_key();

  line_between(2, 4);
  angle_arc(2, 3, 1, angle, 0, -lift);
  wait_any_key();
}

// (2): BC = 6, BA = 6 and the angle B = 30°, on the frame at the top right.
void construct_two_sides_angle() {
  construction_frame(GX2, 30, 0, "(2)");
  point_towards(4, 2, 7 * SIZE, radians(30));
  point_towards(5, 2, 6 * SIZE, radians(30));
  intersect_rays();  // point 5 itself: it lies on B-4
  base_and_angle_at_b("30°", 3, false);

  // BA = 6 taken on the ray with the compass
  R1 = distance(2, 5);
  compass_step(arc_through(2, 5, 3, R1, 0.02f, 9, kLightAmber, kLightAmber));
  length_arc(1, 2, 1, 5, kGrey, "6cm", 45, -36);  // beyond the scale, off its own dots
  wait_any_key();

  label_a();
  line_between(5, 3);
  wait_any_key();
}

// (3): BC = 6 with the angles B = 60° and C = 45°, on the frame at the bottom right.
void construct_side_two_angles() {
  construction_frame(GX1, GY2, GY2 + 50, "(3)");
  point_towards(4, 2, 5 * SIZE, radians(60));
  point_towards(5, 3, 6 * SIZE, radians(135));
  intersect_rays();  // both rays run on past A
  base_and_angle_at_b("60°", 0, true);

  protractor_at(3, X_A(2), Y_A(3));
  wait_any_key();

  line_between(3, 5);
  angle_arc(3, 5, 2, "45°", -5, 2);  // 5 left and 2 lower, off the ray CA
  wait_any_key();

  label_a(0, -12);     // 12 higher, in the opening of the rays that run on past A
  line_between(5, 3);  // again, over the angle mark at C
  wait_any_key();
}

// The texts of the answers: title at (38, 30); the frame of (1) and of question 10.
void start_answer(const char* title) {
  clear_screen();
  XI1 = 38;
  YI1 = 30;
  text_cursor(kGrey, XI1, YI1, title);
  set_figure_frame(60, 100, 8, 6, 60);
}

// The construction from three sides, A already found, with a key after each step: BC with its
// length, the compass arcs from B and from C with AB and CA, AB with the letter A, then CA.
void three_sides_steps(const char* bc, const char* ab, const char* ca) {
  draw_base();
  length_arc(2, 3, 1, 8, kDeepPurple, bc);
  wait_any_key();

  // the lengths of AB and CA further out, off their dots
  three_sides_arc(2, 3);
  length_arc(1, 2, 1, 8, kDeepPurple, ab, -6, -7);
  wait_any_key();

  three_sides_arc(3, 2);
  length_arc(1, 3, -1, 8, kDeepPurple, ca, 6);
  wait_any_key();

  line_between(1, 2);
  label_a(3, -10);  // up and right, in the opening of the two compass arcs
  wait_any_key();

  line_between(1, 3);
}

}  // namespace

void construct_triangle_sss() {
  set_base(1, 7);
  AA = 6;                                         // BC
  BB = 4;                                         // CA
  CC = 5;                                         // AB
  const Apex apex = apex_from_sides(AA, CC, BB);  // A over BC, AB from B
  BCOS = apex.cos;
  BSIN = apex.sin;
  X_A(1) = X_A(2) + apex.dx;
  Y_A(1) = Y_A(2) + apex.dy;  // in grid units, up the screen
  to_screen(1, 3);

  ext_set_draw_width(0, 5);
  three_sides_steps("6cm", "5cm", "4cm");
}

void show_answer_q9_triangles() {
  start_answer("教科書P152 問9解答");
  text_cursor(kBlack, XI1, YI1 + 60, "(1)");
  wait_any_key();

  construct_triangle_sss();
  wait_any_key();

  construct_two_sides_angle();
  construct_side_two_angles();

  text_cursor(kGrey, 30, YI1 + 240, "教科書P152 問10をやろう。");
}

void show_answer_q10_equilateral() {
  start_answer("教科書P152 問10解答");
  ext_set_draw_width(0, 5);
  set_base(1, 6);
  X_A(1) = 3.5f;
  Y_A(1) = 1 + 5 * std::sqrt(3.0f) / 2;
  to_screen(1, 3);
  three_sides_steps("5cm", "5cm", "5cm");
}

}  // namespace lines_moves
