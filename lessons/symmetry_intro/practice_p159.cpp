// The practice page P159, problem 1: a square cut by its diagonals and midlines into eight
// congruent right triangles, △APO painted. Four items answer which triangles △APO reaches by a
// translation (①), a reflection in PR (②), a rotation about O (③) and a quarter turn followed
// by a reflection (④). Each draws on the right half of the screen and writes its short answer
// in the column on the left, where the answers stay while the other items are shown.
#include "lessons/symmetry_intro/practice_p159.h"

#include <cmath>

namespace symmetry_intro {

CW_NUM(H1);
CW_NUM(HHP1);
CW_NUM(HHP2);

namespace {

// The points of the page in the table X(), Y().
enum Point { kO = 0, kA, kP, kB, kQ, kC, kR, kD, kS };

constexpr const char* kStepPrompt = "１で次のステップ。他のキーで動かす。";

// The right part of the screen, where the figure stands; the heading and the answer column
// left of x 600 stay.
void clear_right_part() { rt_line(600, 0, 1760, 1800, true, kWhite, kFilledBox, kWhite); }

// The frame box widened to the letters over and under it (S; B and Q), which every step of the
// translation draws again.
void clear_page_figure() { clear_figure_area_widened(0, 4, 0, 16); }

// A closed triangle through three points of the table, filled.
void filled_triangle(int a, int b, int c, int fill) {
  rt_connect({X_A(a), Y_A(a), X_A(b), Y_A(b), X_A(c), Y_A(c), X_A(a), Y_A(a)}, kBlack, kFilled,
             fill);
}

// A triangle through three points of the table, drawn as the moving copy is.
void copy_outline(std::initializer_list<int> points) {
  draw_polygon_through(points, kMovingCopyLook);
}

// The copy back on △APO.
void copy_on_apo() {
  const int corners[3] = {kA, kP, kO};
  for (int i = 1; i <= 3; ++i) {
    U_A(i) = X_A(corners[i - 1]);
    V_A(i) = Y_A(corners[i - 1]);
  }
}

// The reflection's marks: the right angle at `vertex`, one tick on each half of the segment
// a-b that the axis halves at `vertex`, and a dot on the image `image` of the point a.
void reflection_marks(int vertex, int ray1, int ray2, int a, int b, int image) {
  right_angle(vertex, ray1, ray2, 30);
  equal_ticks(a, vertex, kCrimson, 1, 20, 0);
  equal_ticks(vertex, b, kCrimson, 1, 20, 0);
  dot_at(image, kCrimson, 8);
}

// The label and the answer of one item in the column at the left, on its line erased first:
// an item shown again writes its answer again at the same place, not over itself.
void write_answer(float y, const char* label, const char* answer) {
  erase_box(0, y, 599, y + 48);
  XI1 = 40;
  text_cursor(kBlack, XI1, y, label);
  text_after(kCrimson, answer);
}

// Corner i of the turning copy at distance R(i) and direction H(i) from O.
void place_turned_corner(int i) {
  const Place p = towards(kO, R_A(i), H_A(i));
  U_A(i) = p.x;
  V_A(i) = p.y;
}

}  // namespace

void show_practice_p159_figure() {
  start_screen({.xi0 = std::nullopt, .xi1 = 40, .yi1 = 30});
  // 12 lower than at 50: the circle of radius OA about O, which item ③'s copy runs along and
  // item ④'s arc from A to D draws, stays under the top of the screen
  set_figure_frame(680, 62, 14, 14, 40);
  // half a side of 6 cells: the centre at A + 1, the far side at 2A + 1
  A = 6;
  const float grid[9][2] = {
      {A + 1, A + 1},          // O
      {1, 2 * A + 1},          // A
      {1, A + 1},              // P
      {1, 1},                  // B
      {A + 1, 1},              // Q
      {2 * A + 1, 1},          // C
      {2 * A + 1, A + 1},      // R
      {2 * A + 1, 2 * A + 1},  // D
      {A + 1, 2 * A + 1},      // S
  };
  set_points(kO, grid);
  to_screen(kO, kS);
  // the start of the turning copy of item ③: A, P, O
  const int start[3] = {kA, kP, kO};
  for (int i = 1; i <= 3; ++i) {
    X_A(10 + i) = X_A(start[i - 1]);
    Y_A(10 + i) = Y_A(start[i - 1]);
  }
  draw_square_eight_triangles();
  text_cursor(kGrey, 40, 30, "教科書P159 練習問題①解答");
}

void draw_square_eight_triangles() {
  rt_line(X_A(kA), Y_A(kA), X_A(kC), Y_A(kC), false, kBlack, kBoxOutline);
  line_between(kA, kC);
  line_between(kP, kR);
  line_between(kB, kD);
  line_between(kQ, kS);
  const struct {
    const char* letter;
    int point;
    float dx, dy;
  } labels[] = {
      {"O", kO, -30, 30}, {"A", kA, -30, -40}, {"B", kB, -30, 0},
      {"C", kC, 10, -10}, {"D", kD, 0, -40},   {"P", kP, -30, -25},
      {"Q", kQ, -14, 8},  {"R", kR, 8, -25},   {"S", kS, -14, -44},
  };
  for (const auto& l : labels) text_at(kBlack, X_A(l.point) + l.dx, Y_A(l.point) + l.dy, l.letter);
  filled_triangle(kA, kP, kO, kOrange);
}

void show_p159_translation() {
  clear_right_part();
  // a fifth of AO at each step
  DX = (X_A(kO) - X_A(kA)) / 5;
  DY = (Y_A(kO) - Y_A(kA)) / 5;
  copy_on_apo();
  const auto advance = [] {
    for (int i = 1; i <= 3; ++i) {
      U_A(i) = U_A(i) + DX;
      V_A(i) = V_A(i) + DY;
    }
    if (U_A(1) > X_A(kO)) copy_on_apo();  // A's copy beyond O: back onto △APO
  };
  step_loop({
      .prompt = kStepPrompt,
      .draw =
          [] {
            draw_square_eight_triangles();
            draw_moving_copy();
          },
      .erase = clear_page_figure,
      .advance = advance,
      .start = 5,
  });
  advance();  // the key "1" steps the state too; nothing of it is drawn
  write_answer(90, "(1) ", "△COQ");
}

void show_p159_reflection() {
  clear_right_part();
  draw_square_eight_triangles();
  wait_any_key();
  reflection_marks(kP, kA, kO, kA, kB, kB);
  wait_any_key();
  copy_outline({kP, kB, kO});
  wait_any_key();
  write_answer(150, "(2) ", "△OBP");
}

void show_p159_rotation() {
  clear_right_part();
  DH = radians(15);
  for (int i = 1; i <= 3; ++i) {
    U_A(i) = X_A(10 + i);
    V_A(i) = Y_A(10 + i);
  }
  H1 = direction(kO, kA);
  for (int i = 1; i <= 2; ++i) {
    H_A(i) = direction(3, i, Table::work);
    R_A(i) = distance(i, 3, Table::work);
    place_turned_corner(i);
  }
  // A whole turn is 24 presses of 15 degrees; the press after it sets the copy back on its
  // start. The presses are counted: the turned corners come back only nearly onto A and P.
  int presses = 0;
  const auto advance = [&presses] {
    if (presses == 24) {
      presses = 0;
      H_A(1) = H1;
      H_A(2) = PI;  // P's direction from O
      copy_on_apo();
      return;
    }
    ++presses;
    for (int i = 1; i <= 2; ++i) {
      H_A(i) = H_A(i) + DH;
      place_turned_corner(i);
    }
  };
  step_loop({
      .prompt = kStepPrompt,
      .draw =
          [] {
            draw_square_eight_triangles();
            draw_moving_copy();
          },
      .erase = clear_right_part,
      .advance = advance,
      .start = 5,
  });
  advance();  // the key "1" steps the state too; nothing of it is drawn
  write_answer(210, "(3) ", "△ODS,△OCR,△OBQ");
}

void show_p159_turn_then_reflect() {
  clear_right_part();
  draw_square_eight_triangles();
  wait_any_key();
  // the quarter turn clockwise about O: P goes to S, A to D
  R1 = 6 * SIZE;
  HHP2 = 0.5f;
  HHP1 = 0.75f;
  arc_about(kO, R1, kGrey, HHP2, HHP1);
  wait_any_key();
  R1 = 6 * SIZE * std::sqrt(2.0f);
  arc_about(kO, R1, kGrey, 0.625f, 0.875f);
  wait_any_key();
  filled_triangle(kS, kO, kD, kTeal);
  wait_any_key();
  // then the reflection in PR: S goes to Q, D to C
  reflection_marks(kO, kS, kR, kS, kQ, kQ);
  wait_any_key();
  reflection_marks(kR, kO, kD, kD, kC, kC);
  wait_any_key();
  copy_outline({kQ, kC, kO});
  wait_any_key();
  write_answer(270, "(4) ", "△OCQ");
}

}  // namespace symmetry_intro
