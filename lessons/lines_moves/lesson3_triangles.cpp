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

#include "core/figures.h"
#include "core/graphs.h"
#include "lessons/lines_moves/drawing_tools.h"

namespace lines_moves {

CW_NUM(BCOS);
CW_NUM(BSIN);

namespace {

void line(int a, int b) { rt_line(X_A(a), Y_A(a), X_A(b), Y_A(b), false, 0); }

// B and C in grid units, on the frame's first row.
void set_base(float b, float c) {
  X_A(2) = b, Y_A(2) = 1;
  X_A(3) = c, Y_A(3) = 1;
}

// The base BC with its letters.
void draw_base() {
  line(2, 3);
  text_at(3, X_A(2) - 30, Y_A(2) - 24, "B");
  text_at(3, X_A(3) + 8, Y_A(3) - 24, "C");
}

void label_a() { text_at(3, X_A(1) - 14, Y_A(1) - 50, "A"); }

// The length of a side: a dotted arch over it from point p to point q on the side `houkou`
// (1 the right of the way from p to q, -1 the left), one dot every `haba` degrees, with its
// length beside it, all in one colour.
void length_arc(int p, int q, float houkou, float haba, float colour, const char* length) {
  ZX0 = X_A(p);
  ZY0 = Y_A(p);
  ZX1 = X_A(q);
  ZY1 = Y_A(q);
  HOUKOU = houkou;
  HABA = haba;
  CCC1 = colour;
  CCC2 = colour;
  TAKASA = 20;
  NAKA = 0;
  AAA_S = length;
  draw_dotted_arc();
}

// The compass's arc about point q through point `through`: the compass point as a dot of
// `dot_radius` in `dot_colour`, the arc of radius r in `arc_colour` from `spread` of a turn
// before the direction of `through` to `spread` after it. `other` is the other end of the
// base. Leaves HH2 that direction as a turn fraction.
void compass_arc(int q, int through, int other, float r, float spread, float dot_radius,
                 float dot_colour, float arc_colour) {
  dot(X_A(q), Y_A(q), dot_radius, dot_colour);
  ZX0 = X_A(q);
  ZY0 = Y_A(q);
  ZX1 = X_A(through);
  ZY1 = Y_A(through);
  ZX2 = X_A(other);
  ZY2 = Y_A(other);
  ITI = -1;
  compute_angle_rays();
  rt_circle(X_A(q), Y_A(q), r, palette(arc_colour), HH2 - spread, HH2 + spread);
}

float distance(int p, int q) {
  const float dx = X_A(p) - X_A(q), dy = Y_A(p) - Y_A(q);
  return std::sqrt(dx * dx + dy * dy);
}

// The compass step of the constructions from three sides: about point q through A, its
// radius QA.
void compass_step(int q, int other) { compass_arc(q, 1, other, distance(1, q), 0.04f, 7, 7, 3); }

// Point n, d grid units from point q in the direction of `degrees`, in screen units.
void point_towards(int n, int q, float d, float degrees) {
  const float a = degrees * PI / 180;
  X_A(n) = X_A(q) + d * SIZE * std::cos(a);
  Y_A(n) = Y_A(q) - d * SIZE * std::sin(a);
}

// A where the ray from B through point 4 meets the ray from C through point 5.
void intersect_rays() {
  AX = X_A(2);
  AY = Y_A(2);
  BX = X_A(4);
  BY = Y_A(4);
  CX = X_A(3);
  CY = Y_A(3);
  DX = X_A(5);
  DY = Y_A(5);
  line_intersection();
  X_A(1) = AX2;
  Y_A(1) = AY2;
}

// The protractor about point c with its base ray towards (bx, by), radius 3 cells.
void protractor_at(int c, float bx, float by) {
  U_A(0) = X_A(c);
  V_A(0) = Y_A(c);
  U_A(31) = bx;
  V_A(31) = by;
  R_A(1) = 3 * SIZE;
  draw_protractor();
}

// The angle at vertex v swept from the ray to point `from` to the ray to point `to`, one arc
// in colour 7 with its size beside it.
void angle_arc(int v, int from, int to, const char* size) {
  ZX0 = X_A(v);
  ZY0 = Y_A(v);
  ZX1 = X_A(from);
  ZY1 = Y_A(from);
  ZX2 = X_A(to);
  ZY2 = Y_A(to);
  CCC1 = 7;
  CCC2 = 0;
  CCC3 = 7;
  NAGASA = 50;
  HONSU = 1;
  ITI = 1;
  AAA_S = size;
  AAAX = 0;
  AAAY = 0;
  draw_angle_mark();
}

// (2): BC = 6, BA = 6 and the angle B = 30°, on the frame at the top right.
void construct_two_sides_angle() {
  XI1 = GX2;
  YI1 = 30;
  set_figure_frame(XI1, 0, 11, 5, 60);
  text_cursor(0, XI1, YI1, "(2)");
  ext_set_draw_width(0, 5);
  set_base(4, 10);
  to_screen(2, 3);
  point_towards(4, 2, 7, 30);
  point_towards(5, 2, 6, 30);
  intersect_rays();  // point 5 itself: it lies on B-4
  draw_base();
  length_arc(2, 3, 1, 8, 7, "6cm");
  wait_any_key();

  protractor_at(2, X_A(2) - 2 * SIZE, Y_A(3));
  wait_any_key();

  line(2, 4);
  angle_arc(2, 3, 1, "30°");
  wait_any_key();

  // BA = 6 taken on the ray with the compass
  R1 = distance(2, 5);
  compass_arc(2, 5, 3, R1, 0.02f, 9, 9, 9);
  length_arc(1, 2, 1, 5, 7, "6cm");
  wait_any_key();

  label_a();
  line(5, 3);
  wait_any_key();
}

// (3): BC = 6 with the angles B = 60° and C = 45°, on the frame at the bottom right.
void construct_side_two_angles() {
  XI1 = GX1;
  YI1 = GY2;
  set_figure_frame(XI1, GY2 + 50, 11, 5, 60);
  text_cursor(0, XI1, YI1, "(3)");
  ext_set_draw_width(0, 5);
  set_base(4, 10);
  to_screen(2, 3);
  point_towards(4, 2, 5, 60);
  point_towards(5, 3, 6, 135);
  intersect_rays();  // both rays run on past A
  draw_base();
  length_arc(2, 3, 1, 8, 7, "6cm");
  wait_any_key();

  protractor_at(2, X_A(2) - 2 * SIZE, Y_A(3));
  wait_any_key();

  line(2, 4);
  angle_arc(2, 3, 1, "60°");
  wait_any_key();

  protractor_at(3, X_A(2), Y_A(3));
  wait_any_key();

  line(3, 5);
  angle_arc(3, 5, 2, "45°");
  wait_any_key();

  label_a();
  line(5, 3);  // again, over the angle mark at C
  wait_any_key();
}

// The texts of the answers: title at (38, 30); the frame of (1) and of question 10.
void start_answer(const char* title) {
  clear_screen();
  XI1 = 38;
  YI1 = 30;
  text_cursor(7, XI1, YI1, title);
  set_figure_frame(60, 100, 8, 6, 60);
}

}  // namespace

void construct_triangle_sss() {
  set_base(1, 7);
  AA = 6;  // BC
  BB = 4;  // CA
  CC = 5;  // AB
  BCOS = (AA * AA + CC * CC - BB * BB) / (2 * AA * CC);  // the cosine of the angle B
  BSIN = std::sqrt(1 - BCOS * BCOS);
  X_A(1) = X_A(2) + CC * BCOS;
  Y_A(1) = Y_A(2) + CC * BSIN;
  to_screen(1, 3);

  ext_set_draw_width(0, 5);
  draw_base();
  length_arc(2, 3, 1, 8, 3, "6cm");
  wait_any_key();

  compass_step(2, 3);
  length_arc(1, 2, 1, 8, 3, "5cm");
  wait_any_key();

  compass_step(3, 2);
  length_arc(1, 3, -1, 8, 3, "4cm");
  wait_any_key();

  line(1, 2);
  label_a();
  wait_any_key();

  line(1, 3);
}

void show_answer_q9_triangles() {
  start_answer("教科書P152 問9解答");
  text_cursor(0, XI1, YI1 + 60, "(1)");
  wait_any_key();

  construct_triangle_sss();
  wait_any_key();

  construct_two_sides_angle();
  construct_side_two_angles();

  text_cursor(7, 30, YI1 + 240, "教科書P152 問10をやろう。");
}

void show_answer_q10_equilateral() {
  start_answer("教科書P152 問10解答");
  ext_set_draw_width(0, 5);
  set_base(1, 6);
  X_A(1) = 3.5f;
  Y_A(1) = 1 + 5 * std::sqrt(3.0f) / 2;
  to_screen(1, 3);
  draw_base();
  length_arc(2, 3, 1, 8, 3, "5cm");
  wait_any_key();

  compass_step(2, 3);
  length_arc(1, 2, 1, 8, 3, "5cm");
  wait_any_key();

  compass_step(3, 2);
  length_arc(1, 3, -1, 8, 3, "5cm");
  wait_any_key();

  line(1, 2);
  label_a();
  wait_any_key();

  line(1, 3);
}

}  // namespace lines_moves
