// Lesson 2 (P161 問2): the angle bisector. The goal screen defines the bisector on an angle
// AOB; item ① finds the rhombus in the angle: a rhombus's diagonal halves its corner's angle,
// so a rhombus OQRP laid in the angle XOY tells which circles give P, Q and R.
#include <cmath>

#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

namespace {

// The rhombus of lesson 1: A, B, P, Q and the middle point 5 (never drawn), in grid units.
constexpr float kLesson1Rhombus[][2] = {{1, 3}, {8, 3}, {4.5f, 5}, {4.5f, 1}, {5, 3}};

// Points of the angle XOY of draw_angle_rhombus.
constexpr int O = 0, PX = 1, PY = 2, BISECTOR_END = 3, Q = 4, P = 5, R = 6;

}  // namespace

void show_angle_bisector_intro() {
  start_screen({.xi0 = std::nullopt, .xi1 = 44, .yi1 = 240});
  const struct {
    float y, colour;
    const char* text;
  } kLines[] = {
      {240, kDeepPurple, "<めあて>"},
      {305, kBlack, "角の二等分線の作図を考えよう。"},
      {355, kCrimson, "<角の二等分線>"},
      {405, kBlack, "1つの角を2等分する半直線"},
      {455, kCrimson, "∠AOBの二等分線は、半直線OC"},
  };
  for (const auto& line : kLines) text_cursor(line.colour, XI1, line.y, line.text);

  // the angle AOB with its bisector OC: O, A, B, the anchor of the label C, the bisector's end
  set_figure_frame(720, 200, 8, 7, 50);
  X_A(0) = 1;
  Y_A(0) = 3;
  to_screen(0, 0);
  point_towards(1, 0, 5 * SIZE, radians(30));
  point_towards(2, 0, 5 * SIZE, radians(-30));
  point_towards(3, 0, 5 * SIZE, radians(0));
  point_towards(4, 0, 6 * SIZE, radians(0));
  label_at(0, -40, -25, kDeepPurple, "O");
  line_between(0, 1, kBlack);
  label_at(1, -20, -50, kDeepPurple, "A");
  line_between(0, 2, kBlack);
  label_at(2, -20, 10, kDeepPurple, "B");
  line_between(0, 4, kCrimson);
  label_at(3, -20, -50, kCrimson, "C");
  equal_angle_dot(0, 3, 1, 50, kCrimson);  // at 15°
  equal_angle_dot(0, 2, 3, 50, kCrimson);  // at -15°
}

void draw_angle_rhombus() {
  set_figure_frame(680, 50, 8, 7, 60);
  X_A(O) = 1;
  Y_A(O) = 1;
  to_screen(O, O);
  point_towards(PX, O, 6 * SIZE, radians(60));
  point_towards(PY, O, 6 * SIZE, radians(0));
  point_towards(BISECTOR_END, O, 7 * SIZE, radians(30));
  X_A(Q) = X_A(O) + 3 * SIZE;
  Y_A(Q) = Y_A(O);
  point_towards(P, O, 3 * SIZE, radians(60));
  point_towards(R, Q, 3 * SIZE, radians(60));

  label_at(O, -30, 0, kBlack, "O");
  line_between(O, PX, kBlack);
  label_at(PX, -20, -50, kBlack, "X");
  line_between(O, PY, kBlack);
  label_at(PY, -20, 10, kBlack, "Y");
  line_between(O, BISECTOR_END, kCrimson);
  equal_angle_dot(O, BISECTOR_END, PX, 50, kCrimson);  // at 45°
  equal_angle_dot(O, PY, BISECTOR_END, 50, kCrimson);  // at 15°
}

void show_rhombus_in_angle() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "∠XOYの二等分線"});
  text_below(kBlack, "∠XOYのどこにひし形をかく？");
  {
    // the rhombus of lesson 1: its diagonal AB halves the angles at A
    constexpr int A = 1, B = 2, RP = 3, RQ = 4;
    set_figure_frame(40, 300, 9, 5, 60);
    set_points(1, kLesson1Rhombus);
    to_screen(1, 5);
    line_between(A, B, kCrimson);
    draw_polygon_through({A, RQ, B, RP}, {.letters = ""});
    for (int corner : {A, B})
      for (int side_end : {RP, RQ}) equal_ticks(corner, side_end, kGrey, 1, 15, -8);
    equal_angle_dot(A, B, RP, 50, kCrimson);
    equal_angle_dot(A, RQ, B, 50, kCrimson);
  }
  draw_angle_rhombus();
  wait_any_key();

  rt_connect({X_A(O), Y_A(O), X_A(Q), Y_A(Q), X_A(R), Y_A(R), X_A(P), Y_A(P), X_A(O), Y_A(O)},
             kDeepPurple);
  equal_ticks(O, Q, kGrey, 1, 15, -8);
  equal_ticks(R, Q, kGrey, 1, 15, -8);
  equal_ticks(R, P, kGrey, 1, 15, -8);
  equal_ticks(O, P, kGrey, 1, 15, -8);
  wait_any_key();

  for (int n : {P, Q, R}) dot_at(n, kGrey);
  label_at(P, -14, -50, kDeepPurple, "P");
  label_at(Q, -1, 10, kDeepPurple, "Q");  // right of the circle about O below Q
  label_at(R, 28, -21, kDeepPurple,
           "R");  // right of the circles that cross at R and of the bisector
  wait_any_key();

  const float radius = 3 * SIZE;
  text_below(kCrimson, "P,Qは");
  const float second_line_x = XI2;  // the second line starts under "Oを中心とする"
  text_after(kDeepPurple, "Oを中心とする、適当な半径の円と");
  text_cursor(kDeepPurple, second_line_x, YI1 + 50, "OX,OYの交点");
  // the ray to Q is level to the right: HH1 is 1
  compass_step({.centre = O,
                .radius = radius,
                .colour = kLightAmber,
                .rays = {Q, P},
                .span = {before_ray2(0.03f), past_ray1(0.03f, -1)}});
  wait_any_key();

  text_below(kCrimson, "Rは");
  text_after(kDeepPurple, "P,Qから等しい半径の円の交点");
  // the ray to R is level to the right: HH2 is 1
  compass_step({.centre = P,
                .radius = radius,
                .colour = kLightAmber,
                .rays = {Q, R},
                .span = {before_ray2(0.05f), past_ray2(0.05f, -1)}});
  wait_any_key();

  compass_step({.centre = Q,
                .radius = radius,
                .colour = kLightAmber,
                .rays = {R, P},
                .span = around_ray1(0.05f)});
}

}  // namespace ruler_compass
