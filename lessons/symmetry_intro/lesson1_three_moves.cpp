// Lesson 1, item ⑤ (説明しよう): which moves carry △ABC to the place of △PQR? A chain of the
// three moves on one figure: a translation of △ABC from A to D onto △DB'C', a rotation about D
// by 90° counter-clockwise onto △DEF, and a reflection of △DEF in the line l onto △PQR. Each
// move steps one key at a time and adds one sentence of the explanation above the figure.
#include "lessons/symmetry_intro/symmetry_intro.h"

namespace symmetry_intro {

CW_NUM(H8);  // the direction of E seen from D
CW_NUM(H9);  // the direction of F seen from D

namespace {

constexpr const char* kStepPrompt = "１で次のステップ。他のキーで動かす。";

// The turn's steps until the copy lies on △DEF (6 x 15°).
constexpr int kTurnSteps = 6;

// The arc fraction of a direction h in radians.
float fraction_of(float h) { return ((2 * PI - h) / 2) / PI; }

// HH1 .. HH4 = the fractions of the four directions, brought into 0..1 as the arcs need them.
void swept_fractions(float b_from, float b_to, float c_from, float c_to) {
  HH1 = fraction_of(b_from);
  HH2 = fraction_of(b_to);
  HH3 = fraction_of(c_from);
  HH4 = fraction_of(c_to);
  if (HH2 < 0) HH2 = HH2 + 1;
  if (HH1 > 1) HH1 = HH1 - 1;
  if (HH4 < 0) HH4 = HH4 + 1;
  if (HH3 > 1) HH3 = HH3 - 1;
}

// The arcs centred on D through B' and C' from HH2 to HH1 and from HH4 to HH3, each only when
// it spans something.
void swept_arcs() {
  if (HH1 != HH2) arc_about(4, U_A(12), kDeepPurple, HH2, HH1);
  if (HH3 != HH4) arc_about(4, U_A(13), kDeepPurple, HH4, HH3);
}

// The copy's corners 2 and 3 at their distances U(12), U(13) from D along H(2), H(3).
void place_turned_corners() {
  for (int i = 2; i <= 3; ++i) {
    const Place p = towards(4, U_A(10 + i), H_A(i));
    U_A(i) = p.x;
    V_A(i) = p.y;
  }
}

// The reflection's three trails and paths: D to P, E to Q, F to R, each with its dot step and
// height.
struct Path {
  int from, to;
  float every, height;
};
constexpr Path kPaths[3] = {{7, 10, 2, 30}, {8, 11, 8, 30}, {9, 12, 6, 20}};

// The frame box and, below it, the letter B', which stands under the frame: every picture of
// the item is drawn afresh over this erase.
void clear_three_moves_figure() { clear_figure_area_widened(0, 0, 0, 10); }

}  // namespace

void draw_three_moves_figure() {
  for (int first : {1, 4, 7, 10}) {
    polygon_corners_from(first, 3);
    draw_polygon_as({.pen = 5,
                     .outline = kBlack,
                     .letter_colour = kBlack,
                     .letter_distance = 0,
                     .letters = ""});
  }
  line_between(13, 14, kBlack);
  // C stands under its corner between CB and the vector CC'; B' under the arc that the turn
  // sweeps from it; E under the trail that the reflection draws from it, Q right of the trail
  // that comes to it.
  const struct {
    const char* text;
    int point;
    float dx, dy;
  } labels[] = {
      {"A", 1, -14, -46}, {"B", 2, -30, -25},  {"C", 3, -12, 2}, {"D", 4, -14, -50},
      {"B'", 5, -24, 5},  {"C'", 6, -14, -55}, {"E", 8, 2, 24},  {"F", 9, -14, -50},
      {"l", 13, 0, 0},    {"P", 10, 0, -25},   {"Q", 11, 4, 0},  {"R", 12, -14, -50},
  };
  for (const auto& l : labels) text_at(kBlack, X_A(l.point) + l.dx, Y_A(l.point) + l.dy, l.text);
}

void draw_translation_vectors() {
  for (int i = 1; i <= 3; ++i) line_between(i, 3 + i, kDeepPurple);
}

void draw_rotation_arcs() {
  H9 = direction(4, 9);
  swept_fractions(R_A(2), H8, R_A(3), H9);
  swept_arcs();
}

void animate_translation_ad() {
  DX = (X_A(4) - X_A(1)) / 5;
  DY = (Y_A(4) - Y_A(1)) / 5;
  for (int i = 1; i <= 3; ++i) {
    U_A(i) = X_A(i);
    V_A(i) = Y_A(i);
  }
  clear_three_moves_figure();  // the first step draws the figure afresh, not over itself
  const Steps steps{
      .prompt = kStepPrompt,
      .draw =
          [] {
            draw_three_moves_figure();
            draw_moving_copy();
            for (int i = 1; i <= 3; ++i)
              rt_line(X_A(i), Y_A(i), U_A(i), V_A(i), false, kDeepPurple);
          },
      .erase = [] { clear_three_moves_figure(); },
      .advance =
          [] {
            for (int i = 1; i <= 3; ++i) {
              U_A(i) = U_A(i) + DX;
              V_A(i) = V_A(i) + DY;
            }
            if (U_A(1) > X_A(4)) {  // A's copy beyond D: back onto △ABC
              for (int i = 1; i <= 3; ++i) {
                U_A(i) = X_A(i);
                V_A(i) = Y_A(i);
              }
            }
          },
  };
  step_loop(steps);
  steps.advance();  // the copy steps on the key "1" too, past the picture left on the screen
  clear_three_moves_figure();
  draw_three_moves_figure();
  draw_translation_vectors();
}

void animate_rotation_about_d() {
  DH = radians(15);
  for (int i = 1; i <= 3; ++i) {
    U_A(i) = X_A(3 + i);
    V_A(i) = Y_A(3 + i);
  }
  H8 = direction(4, 8);
  R_A(2) = direction(4, 5);
  R_A(3) = direction(4, 6);
  for (int i = 2; i <= 3; ++i) {
    H_A(i) = direction(1, i, Table::work);
    U_A(10 + i) = distance(1, i, Table::work);
  }
  place_turned_corners();
  // The copy's way back to its start is decided by the presses counted: the turned corners
  // reach △DEF only up to rounding.
  int turned = 0;
  clear_three_moves_figure();  // the first step draws the figure afresh, not over itself
  const Steps steps{
      .prompt = kStepPrompt,
      .draw =
          [] {
            draw_three_moves_figure();
            draw_translation_vectors();
            draw_moving_copy();
            swept_fractions(R_A(2), H_A(2), R_A(3), H_A(3));
            swept_arcs();
          },
      .erase = [] { clear_three_moves_figure(); },
      .advance =
          [&turned] {
            if (turned == kTurnSteps) {
              turned = 0;
              H_A(2) = R_A(2);
              H_A(3) = R_A(3);
            } else {
              turned = turned + 1;
              H_A(2) = H_A(2) + DH;
              H_A(3) = H_A(3) + DH;
            }
            place_turned_corners();
          },
  };
  step_loop(steps);
  steps.advance();  // the copy turns on the key "1" too, past the picture left on the screen
  clear_three_moves_figure();
  draw_three_moves_figure();
  draw_translation_vectors();
  draw_rotation_arcs();
}

void animate_reflection_in_l() {
  KAKUDO = 180;
  for (int i = 1; i <= 3; ++i) {
    U_A(i) = X_A(6 + i);
    V_A(i) = Y_A(6 + i);
  }
  clear_three_moves_figure();  // the first step draws the figure afresh, not over itself
  step_loop({
      .prompt = kStepPrompt,
      .draw =
          [] {
            draw_three_moves_figure();
            draw_translation_vectors();
            draw_rotation_arcs();
            rt_line(U_A(1), V_A(1), U_A(2), V_A(2), false, kGrey);
            rt_line(U_A(2), V_A(2), U_A(3), V_A(3), false, kGrey);
            rt_line(U_A(3), V_A(3), U_A(1), V_A(1), false, kGrey);
            if (KAKUDO > 180) {
              for (const Path& p : kPaths) {
                dotted_arc_between(p.from, p.to,
                                   {.colour = kDeepPurple,
                                    .side = 1,
                                    .every = p.every,
                                    .height = p.height,
                                    .label_colour = kUnchanged,
                                    .part = KAKUDO - 180});
              }
            }
          },
      .erase = [] { clear_three_moves_figure(); },
      .advance =
          [] {
            KAKUDO = KAKUDO + 10;
            if (KAKUDO > 360) KAKUDO = 180;
            for (int i = 1; i <= 3; ++i) {
              const Path& p = kPaths[i - 1];
              fold_point(X_A(p.from), Y_A(p.from), X_A(p.to), Y_A(p.to), p.height, U_A(i), V_A(i));
            }
          },
  });
  clear_three_moves_figure();
  draw_three_moves_figure();
  draw_translation_vectors();
  draw_rotation_arcs();
  for (const Path& p : kPaths) line_between(p.from, p.to, kDeepPurple);
}

void show_explain_three_moves() {
  start_screen({.xi0 = std::nullopt,
                .xi1 = 40,
                .yi1 = 30,
                .title = "説明しよう",
                .title_colour = kDeepPurple});
  text_after(kBlack, " △ABCを△PQRの位置に移す移動は？");

  // the frame: 19 x 9 cells of 45 at (200, 250), no grid
  set_figure_frame(200, 250, 19, 9, 45);
  const float abc_and_moved[][2] = {{2, 7}, {1, 3}, {4, 4}, {6, 5}, {5, 1}, {8, 2}};
  set_points(1, abc_and_moved);
  X_A(13) = X_A(1) + 10;  // the upper end of l
  Y_A(13) = Y_A(1) + 1;
  X_A(14) = X_A(13);  // its lower end
  Y_A(14) = 0;
  to_screen(1, 6);
  to_screen(13, 14);
  X_A(7) = X_A(4);  // D
  Y_A(7) = Y_A(4);
  // E and F: B' and C' turned about D by 90° counter-clockwise
  for (int i = 5; i <= 6; ++i) {
    const float h = direction(4, i);
    point_towards(3 + i, 4, distance(i, 4), radians(90) + h);
  }
  // P, Q, R: D, E, F mirrored in l
  for (int i = 7; i <= 9; ++i) {
    X_A(3 + i) = 2 * X_A(13) - X_A(i);
    Y_A(3 + i) = Y_A(i);
  }

  draw_three_moves_figure();
  wait_any_key();

  animate_translation_ad();
  text_below(kBlack, "まず、△ABCを点Aから点Dの方向に線分ADの長さだけ");
  text_after(kCrimson, "平行移動");
  text_after(kBlack, "する。");
  wait_any_key();

  animate_rotation_about_d();
  text_below(kBlack, "次に、点Dを中心として反時計回りに");
  text_after(kCrimson, "回転移動");
  text_after(kBlack, "する。");
  wait_any_key();

  animate_reflection_in_l();
  text_below(kBlack, "さらに、直線lを対称の軸として");
  text_after(kCrimson, "対称移動");
  text_after(kBlack, "する。");
}

}  // namespace symmetry_intro
