// Lesson 3, item ③: in the sector AOB of 60°, the bisector of ∠AOB meets the arc at C; why
// arc AC = arc BC. The finished construction at once, then the same again one step per key,
// the equal angles at O, and the steps and the reason written on the left.
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

namespace {

void sector_and_letters() {
  rt_circle(X_A(0), Y_A(0), 6 * SIZE, kBlack, turn_fraction(300), 0, kFilled, kWhite);
  label_at(0, -30, 0, kBlack, "O");
  label_at(1, -14, 10, kBlack, "A");
  label_at(2, -14, -50, kBlack, "B");
}

// The circle about O through P and Q, from beyond Q clockwise across P, with the compass
// point in colour 3.
void compass_from_o() {
  R1 = distance(0, 5);
  compass_step({.centre = 0,
                .radius = R1,
                .colour = kGrey,
                .rays = {4, 5},
                .span = {before_ray2(0.03f), at_fraction(0.03f)},
                .dot_colour = kDeepPurple});
  lettered_point(4, 0, 8, kDeepPurple, "P");
  lettered_point(5, -20, -50, kDeepPurple, "Q");
}

// The circle about P around the direction of R.
void compass_from_p() {
  R1 = distance(4, 6);
  compass_step({.centre = 4,
                .radius = R1,
                .colour = kLightAmber,
                .rays = {6, 5},
                .span = around_ray1(0.05f)});
}

// The circle about Q around the direction of R, which lies just above Q's level: the end past
// the +x direction is brought back by a turn.
void compass_from_q() {
  R1 = distance(5, 6);
  compass_step({.centre = 5,
                .radius = R1,
                .colour = kLightAmber,
                .rays = {4, 6},
                .span = {before_ray2(0.03f), past_ray2(0.03f, -1)}});
}

// R's letter above the bisector, which is drawn through R after it
void point_r() { lettered_point(6, 4, -60, kDeepPurple, "R"); }

void point_c() {
  dot_at(3, kCrimson);
  label_at(3, 16, -12, kDeepPurple, "C");  // below the bisector, right of the arc
}

// "arc AC=arc BC" (or the given names) from the text cursor.
void arcs_equal() {
  draw_arc_sign(XI2, YI1);
  text_after(kDeepPurple, "AC=");
  draw_arc_sign(XI2, YI1);
  text_after(kDeepPurple, "BC");
}

}  // namespace

void explain_equal_arcs() {
  start_screen({.xi0 = std::nullopt, .xi1 = 40, .yi1 = 30});

  // the task and the finished construction
  text_cursor(kGrey, XI1, YI1, "作図の手順と");
  arcs_equal();
  text_after(kGrey, " が成り立つ理由を説明しよう。");
  set_figure_frame(XI1 + 680, YI1 + 70, 8, 7, 60);
  X_A(0) = 1;
  Y_A(0) = 1;
  to_screen(0, 0);
  R1 = 6 * SIZE;
  point_towards(1, 0, R1, radians(0));         // A
  point_towards(2, 0, R1, radians(60));        // B
  point_towards(3, 0, R1, radians(30));        // C
  point_towards(4, 0, 2 * SIZE, radians(0));   // P
  point_towards(5, 0, 2 * SIZE, radians(60));  // Q
  point_towards(6, 0, 4 * SIZE, radians(30));  // R
  point_towards(7, 0, 7 * SIZE, radians(30));  // the far end of the bisector
  sector_and_letters();
  compass_from_o();
  compass_from_p();
  compass_from_q();
  point_r();
  line_between(0, 7, kCrimson);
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
  line_between(0, 7, kCrimson);
  wait_any_key();
  equal_angle_dot(0, 3, 2, 70, kCrimson, 12);  // inside ∠COB
  equal_angle_dot(0, 1, 3, 70, kCrimson, 12);  // inside ∠AOC
  wait_any_key();
  point_c();
  wait_any_key();

  // the steps and the reason
  text_below(kDeepPurple, "<作図の手順>", 60);
  wait_any_key();
  text_below(kBlack, "∠AOBの二等分線をかき、");
  text_below(kDeepPurple, "", 60);
  draw_arc_sign(XI2, YI1);
  text_after(kDeepPurple, "AB");
  text_after(kBlack, " との交点をCとする。");
  wait_any_key();
  text_below(kDeepPurple, "<等しくなる理由>", 70);
  wait_any_key();
  text_below(kBlack, "∠AOC=∠BOC だから");
  text_below(kBlack, "おうぎ形OACとおうぎ形OBCは、");
  text_below(kBlack, "中心角と半径が等しくなるので、");
  text_below(kDeepPurple, "", 60);
  arcs_equal();
}

}  // namespace circles_sectors
