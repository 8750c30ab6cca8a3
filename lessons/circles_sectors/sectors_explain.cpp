// Lesson 3, item ③: in the sector AOB of 60°, the bisector of ∠AOB meets the arc at C; why
// arc AC = arc BC. The finished construction at once, then the same again one step per key,
// the equal angles at O, and the steps and the reason written on the left.
#include "lessons/circles_sectors/sectors_figures.h"

namespace circles_sectors {

using namespace sectors;

namespace {

float distance(int a, int b) {
  const float dx = X_A(b) - X_A(a), dy = Y_A(b) - Y_A(a);
  return std::sqrt(dx * dx + dy * dy);
}

void rays(int vertex, int ray1, int ray2) {
  angle_from_points(vertex, ray1, ray2);
  ITI = 1;
  compute_angle_rays();
}

void sector_and_letters() {
  rt_circle(X_A(0), Y_A(0), 6 * SIZE, 0, 0.8333333f, 0, true, 15);
  label_at(0, -30, 0, 0, "O");
  label_at(1, -14, 10, 0, "A");
  label_at(2, -14, -50, 0, "B");
}

// The circle about O through P and Q, from beyond Q clockwise across P.
void compass_from_o() {
  dot(X_A(0), Y_A(0), 6, 3);
  R1 = distance(0, 5);
  rays(0, 4, 5);
  rt_circle(X_A(0), Y_A(0), R1, 7, HH2 - 0.03f, 0.03f);
  dot(X_A(4), Y_A(4), 6, 3);
  label_at(4, 0, 8, 3, "P");
  dot(X_A(5), Y_A(5), 6, 3);
  label_at(5, -20, -50, 3, "Q");
}

// The circle about P around the direction of R.
void compass_from_p() {
  dot(X_A(4), Y_A(4), 6, 9);
  R1 = distance(4, 6);
  rays(4, 6, 5);
  rt_circle(X_A(4), Y_A(4), R1, 9, HH1 - 0.05f, HH1 + 0.05f);
}

// The circle about Q around the direction of R, which lies just above Q's level: the end past
// the +x direction is brought back by a turn.
void compass_from_q() {
  dot(X_A(5), Y_A(5), 6, 9);
  R1 = distance(5, 6);
  rays(5, 4, 6);
  rt_circle(X_A(5), Y_A(5), R1, 9, HH2 - 0.03f, (HH2 + 0.03f) - 1);
}

void point_r() {
  dot(X_A(6), Y_A(6), 6, 3);
  label_at(6, 10, -50, 3, "R");
}

void point_c() {
  dot(X_A(3), Y_A(3), 6, 5);
  label_at(3, 10, -20, 3, "C");
}

// A dot inside the angle at O between the rays to ray1 and ray2, 70 from O on its bisector.
void equal_angle_dot(int ray1, int ray2) {
  rays(0, ray1, ray2);
  dot(X_A(0) + 70 * std::cos(HH5), Y_A(0) - 70 * std::sin(HH5), 12, 5);
}

// "arc AC=arc BC" (or the given names) from the text cursor.
void arcs_equal() {
  draw_arc_sign(XI2, YI1);
  text_after(3, "AC=");
  draw_arc_sign(XI2, YI1);
  text_after(3, "BC");
}

}  // namespace

void explain_equal_arcs() {
  clear_screen();
  XI1 = 40;
  YI1 = 30;
  ext_set_draw_width(0, 5);

  // the task and the finished construction
  text_cursor(7, XI1, YI1, "作図の手順と");
  arcs_equal();
  text_after(7, " が成り立つ理由を説明しよう。");
  set_figure_frame(XI1 + 680, YI1 + 70, 8, 7, 60);
  X_A(0) = 1;
  Y_A(0) = 1;
  to_screen(0, 0);
  R1 = 6 * SIZE;
  point_at(1, 0, R1, 0);         // A
  point_at(2, 0, R1, 60);        // B
  point_at(3, 0, R1, 30);        // C
  point_at(4, 0, 2 * SIZE, 0);   // P
  point_at(5, 0, 2 * SIZE, 60);  // Q
  point_at(6, 0, 4 * SIZE, 30);  // R
  point_at(7, 0, 7 * SIZE, 30);  // the far end of the bisector
  sector_and_letters();
  compass_from_o();
  compass_from_p();
  compass_from_q();
  point_r();
  line_between(0, 7, 5);
  point_c();
  wait_any_key();

  // the same again, one step per key, on the figure erased from its frame's corner on
  erase_box(GX1, GY1, GX1 + 1760, GY1 + 1800);
  sector_and_letters();
  wait_any_key();
  compass_from_o();
  wait_any_key();
  compass_from_p();
  wait_any_key();
  compass_from_q();
  wait_any_key();
  point_r();
  wait_any_key();
  line_between(0, 7, 5);
  wait_any_key();
  equal_angle_dot(3, 2);  // inside ∠COB
  equal_angle_dot(1, 3);  // inside ∠AOC
  wait_any_key();
  point_c();
  wait_any_key();

  // the steps and the reason
  text_below(3, "<作図の手順>", 60);
  wait_any_key();
  text_below(0, "∠AOBの二等分線をかき、");
  text_below(3, "", 60);
  draw_arc_sign(XI2, YI1);
  text_after(3, "AB");
  text_after(0, " との交点をCとする。");
  wait_any_key();
  text_below(3, "<等しくなる理由>", 70);
  wait_any_key();
  text_below(0, "∠AOC=∠BOC だから");
  text_below(0, "おうぎ形OACとおうぎ形OBCは、");
  text_below(0, "中心角と半径が等しくなるので、");
  text_below(3, "", 60);
  arcs_equal();
}

}  // namespace circles_sectors
