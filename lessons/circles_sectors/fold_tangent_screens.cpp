// Lesson 2, a circle and a line: ① 問4, the circle folded along its diameter m onto itself,
// carrying B along the chord onto A; ② the vertical line swept across the circle until it
// touches it, the tangent; ③ 問5, the construction of the tangent at a point A of the circle.
#include <cmath>

#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

CW_NUM(NO);    // the sweep position, 0 .. 9
CW_NUM(HHP1);  // the direction of OA in the construction, in radians

namespace {

// A point moved along the segment (x0, y0)-(x1, y1) by the fold at KAKUDO: it stays on the
// segment, (length / 2)(1 + cos KAKUDO) from its first end.
void fold_along(float x0, float y0, float x1, float y1, float& x, float& y) {
  fold_point(x0, y0, x1, y1, 0, x, y);
}

void screen_start() { start_screen({.xi0 = std::nullopt, .xi1 = 40, .yi1 = 30}); }

// ---- ① the fold ---------------------------------------------------------------------------

// The images of point 2 (in U(1), V(1)) and of B (in U(6), V(6)) at the fold angle KAKUDO.
void fold_images() {
  fold_along(X_A(1), Y_A(1), X_A(2), Y_A(2), U_A(1), V_A(1));
  fold_along(X_A(6), Y_A(6), X_A(7), Y_A(7), U_A(6), V_A(6));
}

void draw_fold_picture() {
  draw_chord_figure();
  dotted_arc_between(4, 5,
                     {.colour = kGrey,
                      .side = KAKUDO < 270 ? 1.0f : -1.0f,
                      .every = 1,
                      .height = -distance(1, 3, Table::work),
                      .label_colour = kUnchanged});
  dot(U_A(6), V_A(6), 6, kCrimson);
}

void equal_tick_towards_m(int end, float mx, float my) {
  equal_ticks_between(X_A(end), Y_A(end), mx, my, kCrimson, 1, 15, 0);
}

// ---- ② the sweep ---------------------------------------------------------------------------

void draw_sweep_picture() {
  const int k = static_cast<int>(NO);
  const float x = X_A(11 + k);
  draw_tangent_base();
  rt_line(x, Y_A(1), x, Y_A(2), false, kBlack);
  right_angle_mark(x, Y_A(0), x, Y_A(1), X_A(0), Y_A(0), 20, kCrimson, 1);
  if (k < 7) {
    dot_at(11 + k, kDeepPurple);
    dot_at(21 + k, kDeepPurple);
  }
}

// The next position: out to 9, back to 0, each end shown twice in a row.
void sweep_advance() {
  NO = NO + DX;
  if (NO > 9) {
    NO = 9;
    DX = -1;
  } else if (NO < 0) {
    NO = 0;
    DX = 1;
  }
}

}  // namespace

void draw_chord_figure() {
  arc_about(3, R1, kBlack);
  lettered_point(3, 8, -25, kBlack, "O");
  line_between(4, 5, kBlack);
  label_at(4, -14, -50, kBlack, "m");
  lettered_point(6, -40, -25, kBlack, "A");
  lettered_point(7, 16, -21, kBlack, "B");  // off the circle, as A is
  line_between(6, 7, kBlack);
}

void show_circle_fold() {
  screen_start();
  text_cursor(kDeepPurple, 40, 30, "教科書P168 問4をやろう。");
  set_figure_frame(640, YI1 + 80, 10, 11, 40, kWhite);
  const float grid[][2] = {{1, 5}, {9, 5}, {(1 + 9) / 2.0f, 5}, {5, 9}, {5, 1}};
  set_points(1, grid);
  to_screen(1, 5);
  R1 = 4 * SIZE;
  point_towards(6, 3, R1, radians(230));  // A
  point_towards(7, 3, R1, radians(310));  // B
  draw_chord_figure();
  wait_any_key();

  for (int i = 1; i <= 10; ++i) {
    U_A(i) = X_A(i);
    V_A(i) = Y_A(i);
  }
  U_A(1) = X_A(2);
  U_A(6) = X_A(7);
  KAKUDO = 360;
  clear_figure_area();  // the first picture redraws the figure: not over itself
  step_loop({
      "1で次へ、他のキーで動く",
      draw_fold_picture,
      [] { clear_figure_area(); },
      [] {
        KAKUDO = KAKUDO - 5;
        if (KAKUDO < 180) KAKUDO = 360;
        fold_images();
      },
  });
  fold_images();  // the key "1" leaves the angle as it was
  wait_any_key();

  clear_figure_area();
  draw_chord_figure();
  const float mx = X_A(3), my = Y_A(6);  // M, the midpoint of AB, on m
  equal_tick_towards_m(6, mx, my);
  equal_tick_towards_m(7, mx, my);
  right_angle_mark(mx, my, X_A(4), Y_A(4), X_A(7), Y_A(7), 30);
  wait_any_key();

  text_below(kCrimson, "直径mは弦ABの垂直二等分線", 80);
}

void draw_tangent_base() {
  lettered_point(0, -30, 10, kDeepPurple, "O");
  arc_about(0, R1, kBlack);
  line_between(3, 4, kBlack);
}

void animate_tangent_line() {
  screen_start();
  set_figure_frame(720, 100, 9, 8, 50, kWhite);
  const float grid[][2] = {{3, 4}, {3, 8}, {3, 0}, {2, 4}, {8, 4}};
  set_points(0, grid);
  to_screen(0, 4);
  Y_A(1) = Y_A(1) + 8;
  Y_A(2) = Y_A(2) - 8;
  R1 = SIZE * 3;
  for (int k = 0; k <= 6; ++k) {
    R_A(k) = radians(static_cast<float>(90 - 15 * k));
    point_towards(11 + k, 0, R1, R_A(k));
    X_A(21 + k) = X_A(11 + k);
    Y_A(21 + k) = Y_A(0) + R1 * std::sin(R_A(k));
  }
  for (int i = 18; i <= 20; ++i) {
    X_A(i) = X_A(17) + (i - 17) * SIZE / 2;
    Y_A(i) = Y_A(0);
  }
  text_cursor(kCrimson, 40, 30, "<円の接線>");
  draw_tangent_base();
  wait_any_key();

  NO = 0;
  DX = 1;
  clear_figure_area();  // the first picture redraws the base: not over itself
  step_loop({
      "１で次のステップ。他のキーで動かす。",
      draw_sweep_picture,
      [] { clear_figure_area(); },
      sweep_advance,
  });
  sweep_advance();  // the key "1" steps the position too

  const float tx = X_A(17), ty = Y_A(17);  // T, the point of contact
  clear_figure_area();
  draw_tangent_base();
  rt_line(tx, Y_A(1), tx, Y_A(2), false, kBlack);
  dot_at(17, kDeepPurple);
  right_angle_mark(tx, ty, tx, Y_A(1), X_A(0), Y_A(0), 20, kCrimson, 1);
  wait_any_key();

  text_below(kDeepPurple, "① 直線が円に");
  text_after(kCrimson, "接する");
  text_cursor(kBlack, XI1 + 60, YI1 + 50, "円と直線が1点だけを共有するとき");
  wait_any_key();

  text_below(kDeepPurple, "② ");
  text_after(kCrimson, "接線");
  text_after(kBlack, "…この直線");
  text_at(kCrimson, tx + 10, Y_A(1), "接線");
  wait_any_key();

  text_below(kDeepPurple, "③ ");
  text_after(kCrimson, "接点");
  text_after(kBlack, "…接する点");
  text_at(kCrimson, tx + 10, ty + 10, "接点");
  wait_any_key();

  text_below(kDeepPurple, "④ 円の接線の性質", 150);
  text_cursor(kCrimson, XI1 + 50, YI1 + 50, "円の接線は、接点を通る半径に垂直である。");
  wait_any_key();

  text_below(kGrey, "教科書P168 問5 をやろう。", 70);
}

void show_tangent_construction() {
  screen_start();
  set_figure_frame(800, 250, 7, 8, 50, kWhite);
  X_A(0) = 3;
  Y_A(0) = 4;
  to_screen(0, 0);
  R1 = 3 * SIZE;
  HHP1 = radians(120);
  point_towards(1, 0, R1, HHP1);        // A
  point_towards(2, 0, 7 * SIZE, HHP1);  // the far end of the ray OA
  point_towards(3, 0, 5 * SIZE, HHP1);  // the crossing beyond A
  point_towards(4, 0, SIZE, HHP1);      // the crossing between O and A
  point_towards(5, 1, 3 * SIZE, HHP1 + PI / 2);
  point_towards(6, 1, 3 * SIZE, HHP1 - PI / 2);  // where the equal circles cross
  point_towards(7, 1, 6 * SIZE, HHP1 + PI / 2);
  point_towards(8, 1, 5 * SIZE, HHP1 - PI / 2);

  dot_at(0, kBlack);
  label_at(0, -30, 10, kDeepPurple, "O");
  arc_about(0, R1, kBlack);
  text_cursor(kGrey, 40, 30, "教科書P168 問5 解答");
  wait_any_key();

  text_below(kDeepPurple, "① Oから半直線OAをひく。", 60);
  line_between(0, 2, kBlack);
  dot_at(1, kBlack);
  label_at(1, -4, -60, kDeepPurple, "A");  // between the ray OA and the tangent drawn later
  wait_any_key();

  text_below(kDeepPurple, "② Aを中心として、適当な半径の円をかく。");
  R1 = distance(1, 3);
  compass_step({.centre = 1,
                .radius = R1,
                .colour = kGrey,
                .rays = {4, 3},
                .span = {before_ray2(0.05f), past_ray1(0.03f)},
                .dot = 0});
  wait_any_key();

  text_below(kDeepPurple, "③ OAとの2つの交点から、");
  text_cursor(kDeepPurple, XI1 + 60, YI1 + 50, "等しい半径の円をかく。");
  R1 = distance(3, 6);
  // clang-format off
  compass_steps({
      {.centre = 3, .radius = R1, .colour = kLightAmber, .rays = {5, 6},
       .span = {before_ray2(0.05f, 1), past_ray2(0.05f)}},
      {.centre = 4, .radius = R1, .colour = kLightAmber, .rays = {6, 5}, .span = around_ray1(0.03f)},
  });
  // clang-format on

  text_below(kDeepPurple, "④ 交点とAを通る直線をひく。");
  line_between(7, 8, kCrimson);
  right_angle(1, 6, 0);
  label_at(8, 10, -25, kDeepPurple, "l");
}

}  // namespace circles_sectors
