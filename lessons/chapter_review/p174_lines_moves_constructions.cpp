// P174 pages 1 to 3: lines and positions (problems 1 and 2), moves in a strip of triangles
// (problem 3), constructions in a triangle (problems 4 and 5). Each page reveals its answer one
// step per key and then leaves the picture to its problem menu.
#include <cmath>
#include <string>
#include <utility>

#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

namespace {

// The first text of an answer line in colour 0 at (x, y), the answer going on in colour 5.
void answer_line(float x, float y, const char* number, const char* answer) {
  text_cursor(kBlack, x, y, number);
  text_after(kCrimson, answer);
}

// The problem's number in its box below the figure, a key, then its answers (1) and (2) on
// the line of the text cursor and the next, a key between them.
void numbered_answers(const char* number, const char* first, const char* second) {
  number_box(XI0, GY2 - 60, number);
  wait_any_key();
  U_A(1) = XI2 + 20;
  answer_line(U_A(1), YI1, "(1)", first);
  wait_any_key();
  answer_line(U_A(1), YI1 + 50, "(2)", second);
}

// A construction: its compass steps, each followed by a key, then the ruler line from point a
// to point b in colour 5 and a key.
void construct(std::initializer_list<CompassStep> arcs, int a, int b) {
  compass_steps(arcs);
  line_between(a, b, kCrimson);
  wait_any_key();
}

}  // namespace

// ---- page 1: the straight line, the segment and the ray; perpendicular and parallel --------

void show_check_q1_q2() {
  start_page(PageSet::p174, "1");
  set_figure_frame(480, 30, 9, 7, 60);
  const float grid[][2] = {{2, 5}, {7, 6}, {0, 4.6f}, {9, 6.4f}, {3, 1}, {6, 2}, {8, 0.5f}};
  set_points(1, grid);
  to_screen(1, 7);

  dot_at(1, kBlack);
  label_at(1, -14, -50, kBlack, "A");
  dot_at(2, kBlack);
  label_at(2, -14, -50, kBlack, "B");
  dot_at(5, kBlack);
  label_at(5, -14, -50, kBlack, "C");
  dot_at(6, kBlack);
  label_at(6, -7, -50, kBlack, "D");
  wait_any_key();

  line_between(3, 4, kDeepPurple);
  label_at(3, 0, 10, kDeepPurple, "直線AB");
  wait_any_key();

  line_between(5, 6, kDeepPurple);
  label_at(5, 0, 10, kDeepPurple, "線分CD");
  wait_any_key();

  // The ray starts at A and runs on through D, so its caption names D.
  line_between(1, 7, kDeepPurple);
  label_at(6, 20, -25, kDeepPurple, "半直線AD");
  wait_any_key();

  numbered_answers("2", "垂直,AB⊥CD", "平行,AB∥CD");
}

// ---- page 2: the strip of five equilateral triangles ア to オ -----------------------------

void show_check_q3_moves() {
  start_page(PageSet::p174, "");
  number_box(XI0, YI1 + 60, "3");
  set_figure_frame(420, 200, 15, 5, 43);
  const float h = 2.5f * std::sqrt(3.0f);
  const float grid[][2] = {{0, 0}, {2.5f, h}, {5, 0}, {7.5f, h}, {10, 0}, {12.5f, h}, {15, 0}};
  set_points(1, grid);
  to_screen(1, 7);
  auto at = [](int p) { return std::pair{X_A(p), Y_A(p)}; };
  const auto [ax, ay] = at(1);
  const auto [bx, by] = at(2);
  const auto [cx, cy] = at(3);
  const auto [dx, dy] = at(4);
  const auto [ex, ey] = at(5);
  const auto [fx, fy] = at(6);
  const auto [gx, gy] = at(7);

  rt_connect({bx, by, ax, ay, gx, gy, fx, fy, bx, by}, kBlack);
  rt_connect({bx, by, cx, cy, dx, dy, ex, ey, fx, fy}, kBlack);
  rt_connect({bx, by, ax, ay, cx, cy, bx, by}, kBlack, kFilled, kOrange);
  for (int p : {1, 3, 5, 7})
    label_at(p, -14, 10, kBlack, std::string(1, static_cast<char>('A' + p - 1)).c_str());
  for (int p : {2, 4, 6})
    label_at(p, -14, -50, kBlack, std::string(1, static_cast<char>('A' + p - 1)).c_str());
  label_at(2, -17, 2 * SIZE - 5, kBlack, "ア");  // above the segment AD of (3)
  label_at(4, -17, 2 * SIZE, kBlack, "ウ");
  label_at(6, -17, 2 * SIZE, kBlack, "オ");
  label_at(3, 1, -3 * SIZE - 9, kBlack, "イ");  // between AD and the arc of 120 degrees at C
  label_at(5, -17, -3 * SIZE, kBlack, "エ");
  wait_any_key();

  // (1) the translations: arrows along the base and along the top
  answer_line(XI1, YI1, "(1)", "ウ ,オ");
  {
    DrawingState pen({.pen = 8});
    for (int p : {1, 3, 5}) arrow_between(X_A(p), Y_A(p), X_A(p + 2), Y_A(p + 2), kDeepPurple, 25);
    for (int p : {2, 4}) arrow_between(X_A(p), Y_A(p), X_A(p + 2), Y_A(p + 2), kGrey, 25);
  }
  wait_any_key();

  // (2) the rotations about C: the angles of 60 and 120 degrees
  answer_line(XI1, YI1 + 60, "(2)", "イ ,ウ");
  angle_mark(3, 2, 1, {.arcs = 1, .size = 50, .fill = kCrimson});
  angle_mark(3, 4, 1, {.arcs = 1, .size = 100, .fill = kDeepPurple});
  wait_any_key();

  // (3) the reflection in BC: AD crosses BC at right angles and is halved by it
  answer_line(XI1, YI1 + 60, "(3)", "イ");
  X_A(8) = (X_A(1) + X_A(4)) / 2;
  Y_A(8) = (Y_A(1) + Y_A(4)) / 2;
  line_between(1, 4, kCrimson);
  right_angle(8, 2, 4, 20, kCrimson, 1);
  equal_ticks(8, 2, kCrimson, 1, 20, -10);
  equal_ticks(8, 3, kCrimson, 1, 20, -10);
}

// ---- page 3: three constructions in triangle ABC; arc, chord and central angle --------------

void show_check_q4_q5() {
  start_page(PageSet::p174, "4");
  set_figure_frame(480, 50, 9, 5, 65);
  const float given[][2] = {{5, 5}, {1, 1}, {8, 1}};
  set_points(1, given);
  to_screen(1, 3);
  const float feet[][2] = {{3, 1}, {7, 1}, {5, -2}, {5, -3}};
  set_points(15, feet);
  to_screen(15, 18);

  // the points of the perpendicular bisector of AB
  X_A(4) = (X_A(1) + X_A(2)) / 2;
  Y_A(4) = (Y_A(1) + Y_A(2)) / 2;
  rays(4, 1, 2);
  const float across = HH5;
  point_towards(5, 4, 2 * SIZE, across);
  point_towards(6, 4, 2 * SIZE, across + PI);
  point_towards(7, 4, 3 * SIZE, across);
  point_towards(8, 4, 3 * SIZE, across + PI);
  // the points of the bisector of angle C
  rays(3, 1, 2);
  const float on_ca = HH3, on_cb = HH4, bisector = HH5;
  point_towards(11, 3, 2 * SIZE, on_cb);
  point_towards(12, 3, 2 * SIZE, on_ca);
  point_towards(13, 3, 4 * SIZE, bisector);
  point_towards(14, 3, 6 * SIZE, bisector);

  polygon_corners({1, 2, 3});
  draw_polygon_as({.pen = 5,
                   .outline = kBlack,
                   .letter_colour = kBlack,
                   .letter_distance = 10,
                   .letters = "A"});
  wait_any_key();

  // the perpendicular bisector of AB: equal arcs about B and A through its points 5 and 6
  const float ab = distance(2, 5);
  construct({{.centre = 2, .radius = ab, .colour = kGrey, .rays = {6, 5}, .into_turn = true},
             {.centre = 1, .radius = ab, .colour = kGrey, .rays = {5, 6}, .into_turn = true}},
            7, 8);

  // the bisector of angle C: the arc about C cuts CB at 11 and CA at 12, equal arcs about
  // them cross at 13
  const float c_cross = distance(11, 13);
  // clang-format off
  construct({{.centre = 3, .radius = 2 * SIZE, .colour = kDeepPurple, .rays = {12, 11}, .into_turn = true},
             {.centre = 11, .radius = c_cross, .colour = kDeepPurple, .rays = {12, 13},
              .span = around_ray2(0.03f)},
             {.centre = 12, .radius = c_cross, .colour = kDeepPurple, .rays = {13, 11},
              .span = around_ray1(0.03f)}},
            3, 14);
  // clang-format on

  // the perpendicular from A to BC: the arc about A cuts BC at 15 and 16, equal arcs about
  // them cross at 17
  const float a_cross = distance(15, 17);
  // clang-format off
  construct({{.centre = 1, .radius = distance(1, 15), .colour = kLightAmber, .rays = {15, 16},
              .into_turn = true},
             {.centre = 15, .radius = a_cross, .colour = kLightAmber, .rays = {17, 16},
              .span = around_ray1(0.03f), .into_turn = true},
             {.centre = 16, .radius = a_cross, .colour = kLightAmber, .rays = {15, 17},
              .span = around_ray2(0.03f), .into_turn = true}},
            1, 18);
  // clang-format on

  numbered_answers("5", "弧,弦", "中心角");
}

}  // namespace chapter_review
