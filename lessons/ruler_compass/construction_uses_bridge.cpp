// Lesson 4, item ④: where should the bridge go? Houses C and D stand on either bank of a river
// of even width, and the bridge must cross it at right angles. Move D up by the bridge's length
// to A: the shortest way is then DA + AC, and where AC meets the upper bank is the bridge's end
// P. The parallelogram ADQP shows that DQ + QP + PC equals it. One step per key.
#include "lessons/ruler_compass/construction_uses.h"

namespace ruler_compass {

using namespace uses;

namespace {

// In cells of 30: C, D, the sample bridge's ends, A (D moved up by the river's width).
constexpr float kPoints[][2] = {{16, 10}, {3, 2}, {13, 4}, {13, 8}, {3, 6}};  // 1 .. 5
// The banks and the river: bottom, lower edge of the river, upper edge, top; left and right.
// clang-format off
constexpr float kBanks[][2] = {{0, 0}, {18, 0}, {0, 4}, {18, 4},
                               {0, 8}, {18, 8}, {0, 12}, {18, 12}};  // 21 .. 28
// clang-format on

void the_frame(float grid) { set_figure_frame(680, 30, 18, 12, 30, grid); }

}  // namespace

void show_bridge_problem() {
  start_screen({.xi0 = 30, .xi1 = 66, .yi1 = 20});
  text_cursor(0, XI0, YI1, "CとDの間を移動できるように、川に");
  text_below_margin(0, "垂直に橋をかけます。移動する");
  text_below_margin(0, "道のりを最短にするには、どこに橋を");
  text_below_margin(0, "かければよいか話しあおう。");

  the_frame(3);  // covered by the banks and the river
  set_points(1, kPoints);
  set_points(21, kBanks);
  to_screen(1, 5);
  to_screen(21, 28);
  // P: the river's upper edge meets AC; Q straight below it on the lower edge
  AX = X_A(25);
  AY = Y_A(25);
  BX = X_A(26);
  BY = Y_A(25);
  CX = X_A(5);
  CY = Y_A(5);
  DX = X_A(1);
  DY = Y_A(1);
  line_intersection();
  X_A(7) = AX2;
  Y_A(7) = AY2;
  X_A(6) = X_A(7);
  Y_A(6) = Y_A(7) + 4 * SIZE;

  box_between(27, 26, 13);  // the upper bank
  box_between(25, 24, 11);  // the river
  box_between(23, 22, 13);  // the lower bank
  lettered_point(1, -32, -50, 3, "家C");
  lettered_point(2, -32, 10, 3, "家D");
  text_at(0, X_A(25) + SIZE / 2, Y_A(25) + SIZE, "川");
  polyline({2, 3, 4, 1}, 0);  // one way across
  text_at(0, X_A(4) + SIZE / 2, Y_A(4) + 1.5f * SIZE, "橋");
  wait_any_key();

  the_frame(0);  // the grid over the picture
  wait_any_key();

  text_below_margin(7, "①", 60);
  text_cursor(0, XI1, YI1, "Dから橋の長さだけ上に点Aをとる");
  line_between(2, 5, 3);
  point_on_colour(5, -14, -50, 3, "A");
  wait_any_key();
  text_below(0, "DA+AC が最短の道のりになる");
  line_between(5, 1, 3);
  wait_any_key();

  text_below_margin(7, "②", 60);
  text_cursor(0, XI1, YI1, "川の上端とACとの交点をPとする");
  point_on_colour(7, -14, -50, 5, "P");
  wait_any_key();

  text_below_margin(7, "③", 60);
  text_cursor(3, XI1, YI1, "川に垂直にPQをひく");
  point_on_colour(6, -14, 10, 5, "Q");
  line_between(7, 6, 5);
  wait_any_key();
  line_between(2, 6, 5);
  wait_any_key();

  text_below_margin(0, "四角形ADQPは平行四辺形だから、");
  wait_any_key();
  text_after(3, "DA=QP");
  equal_ticks(5, 2, 3, 1, 15, 0);
  equal_ticks(7, 6, 3, 1, 15, 0);
  wait_any_key();
  text_after(3, ",AP=DQ");
  equal_ticks(5, 7, 3, 2, 15, 0);
  equal_ticks(2, 6, 3, 2, 15, 0);
  wait_any_key();
  text_after(0, "したがって", 30);
  text_below_margin(0, "DA+AC=DA+AP+PC=");
  wait_any_key();
  text_after(3, "QP+DQ+PC=DQ+QP+PC");
  text_below_margin(5, "PQに橋をかければよい");
}

}  // namespace ruler_compass
