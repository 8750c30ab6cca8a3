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
  text_cursor(kBlack, XI0, YI1, "CとDの間を移動できるように、川に");
  text_below_margin(kBlack, "垂直に橋をかけます。移動する");
  text_below_margin(kBlack, "道のりを最短にするには、どこに橋を");
  text_below_margin(kBlack, "かければよいか話しあおう。");

  the_frame(kDeepPurple);  // covered by the banks and the river
  set_points(1, kPoints);
  set_points(21, kBanks);
  to_screen(1, 5);
  to_screen(21, 28);
  // P: the river's upper edge meets AC; Q straight below it on the lower edge
  crossing_point(7, 25, 26, 5, 1);
  X_A(6) = X_A(7);
  Y_A(6) = Y_A(7) + 4 * SIZE;

  box_between(27, 26, kOrange);  // the upper bank
  box_between(25, 24, kTeal);    // the river
  box_between(23, 22, kOrange);  // the lower bank
  lettered_point(1, -32, -50, kDeepPurple, "家C");
  lettered_point(2, -32, 10, kDeepPurple, "家D");
  text_at(kBlack, X_A(25) + SIZE / 2, Y_A(25) + SIZE, "川");
  polyline({2, 3, 4, 1}, kBlack);  // one way across
  text_at(kBlack, X_A(4) + SIZE / 2, Y_A(4) + 1.5f * SIZE, "橋");
  wait_any_key();

  the_frame(kBlack);  // the grid over the picture
  wait_any_key();

  text_below_margin(kGrey, "①", 60);
  text_cursor(kBlack, XI1, YI1, "Dから橋の長さだけ上に点Aをとる");
  line_between(2, 5, kDeepPurple);
  point_on_colour(5, -14, -50, kDeepPurple, "A");
  wait_any_key();
  text_below(kBlack, "DA+AC が最短の道のりになる");
  line_between(5, 1, kDeepPurple);
  wait_any_key();

  text_below_margin(kGrey, "②", 60);
  text_cursor(kBlack, XI1, YI1, "川の上端とACとの交点をPとする");
  point_on_colour(7, -14, -50, kCrimson, "P");
  wait_any_key();

  text_below_margin(kGrey, "③", 60);
  text_cursor(kDeepPurple, XI1, YI1, "川に垂直にPQをひく");
  point_on_colour(6, -14, 10, kCrimson, "Q");
  line_between(7, 6, kCrimson);
  wait_any_key();
  line_between(2, 6, kCrimson);
  wait_any_key();

  text_below_margin(kBlack, "四角形ADQPは平行四辺形だから、");
  wait_any_key();
  text_after(kDeepPurple, "DA=QP");
  equal_ticks(5, 2, kDeepPurple, 1, 15, 0);
  equal_ticks(7, 6, kDeepPurple, 1, 15, 0);
  wait_any_key();
  text_after(kDeepPurple, ",AP=DQ");
  equal_ticks(5, 7, kDeepPurple, 2, 15, 0);
  equal_ticks(2, 6, kDeepPurple, 2, 15, 0);
  wait_any_key();
  text_after(kBlack, "したがって", 30);
  text_below_margin(kBlack, "DA+AC=DA+AP+PC=");
  wait_any_key();
  text_after(kDeepPurple, "QP+DQ+PC=DQ+QP+PC");
  text_below_margin(kCrimson, "PQに橋をかければよい");
}

}  // namespace ruler_compass
