// Lesson 4: the goal screen, the figure sheet with its eight figures and the answers. The sheet is
// built once on every entry into the lesson and read by the slide, the turn and the fold.
#include <cmath>

#include "lessons/lines_moves/lesson4_figure_moves.h"

namespace lines_moves {

namespace {

// The square's points 0..9 in grid units.
constexpr float kPoints[10][2] = {
    {6, 6}, {0, 12}, {0, 6}, {0, 0}, {6, 0}, {12, 0}, {12, 6}, {12, 12}, {6, 12}, {3, 9},
};

// A figure of the sheet: seven vertices from `base` + 1 in T() and F(), closed by vertex 1,
// filled and outlined in colour 0.
void draw_sheet_figure(int base, int fill) {
  auto x = [base](int k) { return T_A(base + k); };
  auto y = [base](int k) { return F_A(base + k); };
  rt_connect({x(1), y(1), x(2), y(2), x(3), y(3), x(4), y(4), x(5), y(5), x(6), y(6), x(7), y(7),
              x(1), y(1)},
             kBlack, kFilled, fill);
}

// A label of the sheet in colour 3, its top-left corner at (x, y).
void label(float x, float y, const char* text) { text_at(kDeepPurple, x, y, text); }

}  // namespace

void show_figure_moves_goal() {
  show_goal_banner({"どんな移動か、考えよう。"});
  text_below(kDeepPurple, "移動", 65);
  text_after(kBlack, "…ある図形を形や大きさを変えずに他の位置へ移すこと");
}

void build_figure_sheet() {
  start_screen({.xi0 = std::nullopt, .xi1 = 40, .yi1 = 30});
  set_figure_frame(600, 30, 12, 12, 50);

  // the square's points and ア, from its tip next to point 8, in grid units
  for (int i = 0; i <= 9; ++i) {
    X_A(i) = kPoints[i][0];
    Y_A(i) = kPoints[i][1];
  }
  X_A(11) = X_A(8) - 1;
  Y_A(11) = Y_A(8) - 1;
  X_A(12) = X_A(11) - 1.5f;
  Y_A(12) = Y_A(11);
  X_A(13) = X_A(11) - 1;
  Y_A(13) = Y_A(11) - 0.5f;
  X_A(14) = X_A(13) - 1;
  Y_A(14) = Y_A(13) - 1;
  X_A(15) = X_A(14) + 0.5f;
  Y_A(15) = Y_A(14) - 0.5f;
  X_A(16) = X_A(15) + 1;
  Y_A(16) = Y_A(15) + 1;
  X_A(17) = X_A(11);
  Y_A(17) = Y_A(11) - 1.5f;
  to_screen(0, 9);
  to_screen(11, 17);

  for (int k = 1; k <= 7; ++k) {
    T_A(kFigA + k) = X_A(10 + k);
    F_A(kFigA + k) = Y_A(10 + k);
  }
  place_copy_on_a();

  // ア's vertices seen from the centre
  for (int k = 1; k <= 7; ++k) {
    ZX0 = X_A(0);
    ZY0 = Y_A(0);
    ZX1 = T_A(k);
    ZY1 = F_A(k);
    segment_direction();
    T_A(60 + k) = HHP;
    R_A(k) = std::sqrt((ZX1 - ZX0) * (ZX1 - ZX0) + (ZY1 - ZY0) * (ZY1 - ZY0));
  }

  // the turns about the centre: a quarter, a half and three quarters clockwise
  for (int k = 1; k <= 7; ++k) {
    const float a = T_A(60 + k), r = R_A(k);
    const struct {
      int figure;
      float turn;
    } turns[] = {{kFigKi, PI / 2}, {kFigO, PI}, {kFigU, 3 * PI / 2}};
    for (const auto& t : turns) {
      const Place p = towards(0, r, a - t.turn);
      T_A(t.figure + k) = p.x;
      F_A(t.figure + k) = p.y;
    }
  }

  // the two mirrors, the half turn about point 9 and the shift
  for (int k = 1; k <= 7; ++k) {
    const float x = T_A(k), y = F_A(k);
    T_A(kFigKu + k) = 2 * X_A(8) - x;
    F_A(kFigKu + k) = y;
    T_A(kFigI + k) = 2 * X_A(9) - x;
    F_A(kFigI + k) = 2 * Y_A(9) - y;
    T_A(kFigE + k) = x;
    F_A(kFigE + k) = 2 * Y_A(0) - y;
    T_A(kFigKa + k) = x + 6 * SIZE;
    F_A(kFigKa + k) = y + 6 * SIZE;
  }

  draw_figure_sheet();

  text_cursor(kGrey, XI1, YI1, "教科書P153");
  text_below(kBlack, "イ～クはアを");
  text_below(kBlack, "どのように動かしたもの？");
}

void draw_figure_sheet() {
  clear_figure_area(FigureArea::right_of_520);
  // the square at the pen width in force, its diagonals and midlines thinner
  rt_line(X_A(1), Y_A(1), X_A(5), Y_A(5), false, kBlack, kFilledBox, kTeal);
  {
    DrawingState thinner({.pen = 3});
    line_between(1, 5);
    line_between(3, 7);
    line_between(2, 6);
    line_between(4, 8);
  }

  draw_sheet_figure(kFigA, kOrange);
  label(X_A(13), Y_A(12) + 10, "ア");
  draw_sheet_figure(kFigKi, kWhite);
  label(T_A(kFigKi + 3) - 23, F_A(kFigKi + 3), "キ");
  draw_sheet_figure(kFigO, kWhite);
  label(T_A(kFigO + 3) - 30, F_A(kFigO + 3) - 30, "オ");
  draw_sheet_figure(kFigU, kWhite);
  label(T_A(kFigU + 3) - 10, F_A(kFigU + 3) - 48, "ウ");  // 8 up, off the arrow's notch
  draw_sheet_figure(kFigKu, kWhite);
  label(T_A(kFigKu + 3) - 35, F_A(kFigKu + 3) - 20, "ク");
  draw_sheet_figure(kFigI, kWhite);
  label(T_A(kFigI + 3) - 30, F_A(kFigI + 3) - 30, "イ");
  draw_sheet_figure(kFigE, kWhite);
  label(T_A(kFigE + 1) - 50, F_A(kFigE + 1) - 50, "エ");
  draw_sheet_figure(kFigKa, kWhite);
  label(T_A(kFigKa + 3), F_A(kFigKa + 3) - 20, "カ");
}

void show_move_answers() {
  static constexpr const char* kAnswers[3][3] = {
      {"①", " ずらしたもの", "カ"},
      {"②", " まわしたもの", "イ,ウ,エ,オ,キ,ク"},
      {"③", " 折り返したもの", "イ,エ,カ,ク"},
  };
  const int i = chosen_item() - 4;  // ④ .. ⑥
  if (i < 0 || i > 2) return;
  const float y = 200 + 100 * static_cast<float>(i);
  text_cursor(kDeepPurple, XI1, y, kAnswers[i][0]);
  text_after(kBlack, kAnswers[i][1]);
  text_cursor(kCrimson, XI1 + 68, y + 50, kAnswers[i][2]);
}

void place_copy_on_a() {
  for (int k = 1; k <= 7; ++k) {
    U_A(k) = T_A(kFigA + k);
    V_A(k) = F_A(kFigA + k);
  }
}

void draw_moving_copy() {
  rt_connect({U_A(1), V_A(1), U_A(2), V_A(2), U_A(3), V_A(3), U_A(4), V_A(4), U_A(5), V_A(5),
              U_A(6), V_A(6), U_A(7), V_A(7), U_A(1), V_A(1)},
             kCrimson);
}

}  // namespace lines_moves
