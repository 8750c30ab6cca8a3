// Lesson 4, items ② and ③: the turn and the fold. The turn rotates the copy of ア about a point
// of the sheet one step per key; the fold carries every vertex of the copy along its own
// half-ellipse over the fold line to its mirror image, with the dotted trails of vertices 1
// and 2. Both redraw the whole sheet before every step.
#include <cmath>

#include "lessons/lines_moves/lesson4_figure_moves.h"
#include "lessons/lines_moves/lesson_vars.h"

namespace lines_moves {

namespace {

constexpr const char* kStepPrompt = "１で次のステップ。他のキーで動かす。";

// The turns of the sub-menu's items ① to ④: the centre (a point of the square), the step in
// degrees, the sense (1 counterclockwise, -1 clockwise) and the last position before the copy
// starts again on ア. Position n is the copy turned by n steps.
struct Turn {
  int centre;
  float step;
  float sense;
  int last;
};
// clang-format off
constexpr Turn kTurns[4] = {
    {0, 10, 1, 34},   // ウ at 9, オ at 18, キ at 27 (the centre of the square)
    {9, 30, 1, 10},   // イ at 6, a half turn
    {2, 15, -1, 6},   // エ at 6, a quarter turn clockwise (the middle of the left side)
    {8, 10, 1, 9},    // ク at 9, a quarter turn (the middle of the top side)
};
// clang-format on

// The folds of the sub-menu's items ① to ④: the target, the far end of the fold line (the
// other end is the centre) and whether vertex k goes to the target's vertex 9 - k: ア is
// symmetric about the line of slope 1 through its vertex 1, so over a diagonal its vertices
// 2..7 land on the mirror partners.
struct Fold {
  int target;
  int line_end;
  bool partners;
};
constexpr Fold kFolds[4] = {
    {kFigI, 1, true},    // half of the diagonal from the top-left corner
    {kFigE, 2, false},   // half of the horizontal midline
    {kFigKa, 7, true},   // half of the diagonal from the top-right corner
    {kFigKu, 8, false},  // half of the vertical midline
};

// The square's frame box widened by 10 to the left, 30 up and 50 down: (590, 0)-(1200, 680).
void clear_around_square() { clear_figure_area_widened(10, 30, 0, 50); }

// The dotted trail of the copy's vertex k from ア to where it stands now.
void fold_trail(int k, float step) {
  dotted_arc(T_A(k), F_A(k), T_A(70 + k), F_A(70 + k),
             {.colour = kGrey,
              .side = 1,
              .every = step,
              .height = 30,
              .label_colour = kUnchanged,
              .part = KAKUDO - 180 + 1});
}

// Every vertex of the copy at KAKUDO on its path from ア to the target.
void fold_copy() {
  for (int k = 1; k <= 7; ++k)
    fold_point(T_A(k), F_A(k), T_A(70 + k), F_A(70 + k), 30, U_A(k), V_A(k));
}

}  // namespace

void animate_turn_to_figure() { run_lesson_menu(menu_figure_moves_turn); }

void turn_about_centre() {
  const int item = chosen_item();
  if (item < 1 || item > 4) return;
  const Turn& turn = kTurns[item - 1];
  const float cx = X_A(turn.centre), cy = Y_A(turn.centre);
  // The sheet's centre has ア's directions and distances already; any other centre has them
  // worked out here.
  const bool sheet_centre = turn.centre == 0;
  if (!sheet_centre) {
    for (int k = 1; k <= 7; ++k) {
      ZX0 = cx;
      ZY0 = cy;
      ZX1 = T_A(k);
      ZY1 = F_A(k);
      segment_direction();
      T_A(70 + k) = HHP;
      F_A(70 + k) = std::sqrt((ZX1 - ZX0) * (ZX1 - ZX0) + (ZY1 - ZY0) * (ZY1 - ZY0));
    }
  }
  auto start = [sheet_centre](int k) { return sheet_centre ? T_A(60 + k) : T_A(70 + k); };
  auto radius = [sheet_centre](int k) { return sheet_centre ? R_A(k) : F_A(70 + k); };

  place_copy_on_a();
  DH = turn.step * PI / 180;
  for (int k = 1; k <= 7; ++k) H_A(k) = start(k);
  // The restart is decided by the keys pressed: the turned vertices come back onto ア only up
  // to rounding.
  int position = 0;
  clear_around_square();
  const Steps steps{
      .prompt = kStepPrompt,
      .draw =
          [&] {
            draw_figure_sheet();
            draw_moving_copy();
            dot(cx, cy, 8, kCrimson);
          },
      .erase = [] { clear_figure_area(FigureArea::frame); },
      .advance =
          [&] {
            if (position == turn.last) {
              position = 0;
              for (int k = 1; k <= 7; ++k) H_A(k) = start(k);
            } else {
              position = position + 1;
              for (int k = 1; k <= 7; ++k) H_A(k) = turn.sense > 0 ? H_A(k) + DH : H_A(k) - DH;
            }
            for (int k = 1; k <= 7; ++k) {
              U_A(k) = cx + radius(k) * std::cos(H_A(k));
              V_A(k) = cy - radius(k) * std::sin(H_A(k));
            }
          },
  };
  step_loop(steps);
  steps.advance();  // the copy steps on the key "1" too, past the picture left on the screen
}

void animate_fold_to_figure() { run_lesson_menu(menu_figure_moves_fold); }

void fold_onto_figure() {
  const int item = chosen_item();
  if (item < 1 || item > 4) return;
  const Fold& fold = kFolds[item - 1];
  for (int k = 1; k <= 7; ++k) {
    const int j = fold.partners && k >= 2 ? 9 - k : k;
    T_A(70 + k) = T_A(fold.target + j);
    F_A(70 + k) = F_A(fold.target + j);
  }
  U_A(8) = X_A(fold.line_end);
  V_A(8) = Y_A(fold.line_end);
  U_A(9) = X_A(0);
  V_A(9) = Y_A(0);

  KAKUDO = 180;
  place_copy_on_a();
  clear_around_square();
  step_loop({
      .prompt = kStepPrompt,
      .draw =
          [] {
            draw_figure_sheet();
            rt_line(U_A(8), V_A(8), U_A(9), V_A(9), false, kDeepPurple);
            draw_moving_copy();
            if (KAKUDO > 180) {  // the copy has left ア
              fold_trail(1, 3);
              fold_trail(2, 4);
            }
          },
      .erase = [] { clear_figure_area(FigureArea::frame); },
      .advance =
          [] {
            KAKUDO = KAKUDO + 10;
            if (KAKUDO > 360) KAKUDO = 180;
            fold_copy();
          },
      .start = 10,
  });
  AINP = 10;
}

}  // namespace lines_moves
