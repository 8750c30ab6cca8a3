// Lesson 4, item ①: the slide. The copy of ア moves a tenth of the way from ア's vertex 1 to
// the target's per key, keeping ア's orientation: after ten keys its vertex 1 lies on the
// target's (for カ the whole copy covers カ), and the eleventh key puts it back onto ア.
#include "lessons/lines_moves/lesson4_figure_moves.h"

namespace lines_moves {

CW_NUM(NO);

namespace {

// The targets of the sub-menu's items ① to ⑦.
constexpr int kTargets[7] = {kFigI, kFigU, kFigE, kFigO, kFigKa, kFigKi, kFigKu};

}  // namespace

void animate_slide_to_figure() { run_lesson_menu(menu_figure_moves_slide); }

void slide_to_figure() {
  const int item = chosen_item();
  if (item < 1 || item > 7) return;
  const int target = kTargets[item - 1];
  DX = (T_A(target + 1) - T_A(1)) / 10;
  DY = (F_A(target + 1) - F_A(1)) / 10;

  NO = 0;
  place_copy_on_a();
  clear_figure_area(FigureArea::right_of_520);
  const Steps slide{
      .prompt = "１で次のステップ。他のキーで動かす。",
      .draw =
          [] {
            draw_figure_sheet();
            draw_moving_copy();
          },
      .erase = [] { clear_figure_area(FigureArea::right_of_520); },
      .advance =
          [] {
            for (int k = 1; k <= 7; ++k) {
              U_A(k) = U_A(k) + DX;
              V_A(k) = V_A(k) + DY;
            }
            NO = NO + 1;
            if (NO > 10) {
              place_copy_on_a();
              NO = 0;
            }
          },
  };
  step_loop(slide);
  slide.advance();  // the copy steps on the key "1" too, past the picture left on the screen
}

}  // namespace lines_moves
