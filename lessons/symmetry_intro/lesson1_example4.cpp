// Lesson 1, item ④ (例４): which moves carry △ABC onto △PQR? On a grid: a translation of
// △ABC to the right until A lies on P, then a reflection of the slid triangle in its side AC,
// which now lies on PQ. Both moves step one key at a time; the answer is written in two
// sentences above the figure.
#include "lessons/symmetry_intro/corner_letters.h"

namespace symmetry_intro {

namespace {

constexpr const char* kStepPrompt = "１で次のステップ。他のキーで動かす。";

// △PQR from T() and F(), in `outline`, lettered P, Q, R in colour 5 when `letters`.
void draw_pqr(float outline, bool letters) {
  polygon_corners_from(T_A, F_A, 1, 3);
  draw_polygon_as({.pen = 5,
                   .outline = outline,
                   .letter_colour = kCrimson,
                   .letter_distance = 20,
                   .letters = letters ? "1" : ""});
}

// The translated triangle (points 10, 11, 12) at width 7 in colour 3, lettered A, B, C at
// distance 10 when `letters`. Its C, on Q, stands 9 right and 30 lower, in the cell below the
// right of Q: out on the bisector it would stand on QR and on a line of the grid.
void draw_translated(bool letters) {
  draw_polygon_through(
      {10, 11, 12},
      {.pen = 7, .outline = kDeepPurple, .letter_colour = kDeepPurple, .letters = ""});
  if (!letters) return;
  letter_corner(1, "A", kDeepPurple, 10);
  letter_corner(2, "B", kDeepPurple, 10);
  letter_corner(3, "C", kDeepPurple, 10, 9, 30);
}

// The fold's trail over the translated B to R, up to KAKUDO (the whole half with `whole`).
void fold_trail(bool whole) {
  dotted_arc_between(11, 5,
                     {.colour = kGrey,
                      .side = 1,
                      .every = 3,
                      .height = 20,
                      .label_colour = kUnchanged,
                      .part = whole ? 0 : KAKUDO - 180});
}

// The frame box and, below it, the letter B of △ABC, which stands under the grid: every
// picture of the item is drawn afresh over this erase.
void clear_example4_figure() { clear_figure_area_widened(0, 0, 0, 70); }

}  // namespace

// △ABC lettered at distance 20, A 14 lower and C 15 higher than there: out on the bisector
// they stand on lines of the grid, a cell's height from them they stand inside a cell.
void draw_example4_figure() {
  set_figure_frame(200, 100, 17, 10, 45, kBlack);
  polygon_corners_from(21, 3);
  draw_polygon_as({.pen = 5, .outline = kDeepPurple, .letter_colour = kDeepPurple, .letters = ""});
  letter_corner(1, "A", kDeepPurple, 20, 0, 14);
  letter_corner(2, "B", kDeepPurple, 20);
  letter_corner(3, "C", kDeepPurple, 20, 0, -15);
  draw_pqr(kCrimson, true);
}

void animate_translation_example4() {
  DX = SIZE;  // one cell to the right
  for (int i = 1; i <= 3; ++i) {
    U_A(i) = X_A(20 + i);
    V_A(i) = Y_A(20 + i);
  }
  const Steps steps{
      .prompt = kStepPrompt,
      .draw =
          [] {
            draw_example4_figure();
            draw_moving_copy();
          },
      .erase = [] { clear_example4_figure(); },
      .advance =
          [] {
            for (int i = 1; i <= 3; ++i) U_A(i) = U_A(i) + DX;
            // more than three cells right of P: back onto △ABC
            if (U_A(1) > X_A(4) + 3 * SIZE) {
              for (int i = 1; i <= 3; ++i) U_A(i) = X_A(20 + i);
            }
          },
  };
  clear_example4_figure();  // its first step draws the figure afresh, not over itself
  step_loop(steps);
  steps.advance();  // the copy steps on the key "1" too, past the picture left on the screen
  clear_example4_figure();
  draw_example4_figure();
  draw_translated(false);
}

void animate_reflection_example4() {
  KAKUDO = 180;
  for (int i = 1; i <= 3; ++i) {
    U_A(i) = X_A(9 + i);
    V_A(i) = Y_A(9 + i);
  }
  clear_example4_figure();  // its first step draws the figure afresh, not over itself
  step_loop({
      .prompt = kStepPrompt,
      .draw =
          [] {
            draw_example4_figure();
            draw_translated(false);
            rt_line(U_A(1), V_A(1), U_A(2), V_A(2), false, kGrey);
            rt_line(U_A(2), V_A(2), U_A(3), V_A(3), false, kGrey);
            rt_line(U_A(3), V_A(3), U_A(1), V_A(1), false, kGrey);
            if (KAKUDO > 180) fold_trail(false);
          },
      .erase = [] { clear_example4_figure(); },
      .advance =
          [] {
            KAKUDO = KAKUDO + 10;
            if (KAKUDO > 360) KAKUDO = 180;
            // only the second corner travels: the first and third lie on the axis
            fold_point(X_A(11), Y_A(11), X_A(5), Y_A(5), 20, U_A(2), V_A(2));
          },
  });
  clear_example4_figure();
  draw_example4_figure();
  draw_translated(false);
  draw_pqr(kGrey, false);
  fold_trail(true);
}

void show_example4_moves() {
  start_screen(
      {.xi0 = std::nullopt, .xi1 = 40, .yi1 = 30, .title = "例4", .title_colour = kDeepPurple});
  text_after(kBlack, " △ABCを△PQRに重ね合わせる移動は？");

  // the grid: 17 x 10 cells of 45 at (200, 100)
  set_figure_frame(200, 100, 17, 10, 45, kBlack);
  X_A(1) = 4;  // A
  Y_A(1) = 5;
  X_A(4) = 10;  // P
  Y_A(4) = 5;
  X_A(7) = 10;
  Y_A(7) = 5;
  to_screen(1, 1);
  to_screen(4, 4);
  to_screen(7, 7);
  R1 = 3 * SIZE;
  R2 = 4 * SIZE;
  point_towards(6, 4, R2, radians(315));  // Q
  point_towards(5, 6, R1, radians(45));   // R
  X_A(10) = X_A(7);                       // the translated A, on P
  Y_A(10) = Y_A(7);
  X_A(12) = X_A(6);  // the translated C, on Q
  Y_A(12) = Y_A(6);
  point_towards(11, 12, R1, radians(225));  // the translated B
  X_A(21) = X_A(1);                         // A
  Y_A(21) = Y_A(1);
  point_towards(23, 21, R2, radians(315));  // C
  point_towards(22, 23, R1, radians(225));  // B
  const int pqr[3] = {4, 6, 5};
  for (int i = 1; i <= 3; ++i) {
    T_A(i) = X_A(pqr[i - 1]);
    F_A(i) = Y_A(pqr[i - 1]);
  }
  X_SA(1) = "P";
  X_SA(2) = "Q";
  X_SA(3) = "R";

  draw_example4_figure();
  wait_any_key();
  animate_translation_example4();
  wait_any_key();
  animate_reflection_example4();
  wait_any_key();
  clear_example4_figure();
  draw_example4_figure();
  wait_any_key();

  // the summary: the translated triangle lettered, the answer above the figure
  draw_translated(true);
  erase_box(GX1, GY1, GX1 + 2000, GY1 + 3 * SIZE);
  text_below(kBlack, "まず、△ABCを点Aから点Pの方向に線分APの長さだけ");
  text_after(kCrimson, "平行移動");
  text_after(kBlack, "する。");
  wait_any_key();
  text_below(kBlack, "次に、直線ACを対称の軸として");
  text_after(kCrimson, "対称移動");
  text_after(kBlack, "する。");
  draw_pqr(kCrimson, false);  // its letters stand as the figure drew them: not over themselves
}

}  // namespace symmetry_intro
