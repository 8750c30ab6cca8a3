// Lesson 1 (P146): where is なつみ waiting? A town map read by her directions: along the road
// between the tourist information and the museum, parallel to the river, towards the station;
// at the crossing on the line through the castle and the tower, at right angles towards the
// river; straight on, on the left: the café. Item ① shows the map with the dialogue and the
// question, item ② walks the route one key at a time.
#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

namespace {

// The map's frame: 16 x 17 cells of 36 at (640, 20), no grid; origin (640, 632).
// clang-format off
constexpr float kGridX[] = {0, 1.5f, 4.5f, 7.5f, 12, 16};     // X(1) .. X(6)
// clang-format on
// clang-format off
constexpr float kGridY[] = {17, 15, 12, 9, 7, 5, 3, 0};       // Y(1) .. Y(8)
// clang-format on

// A mark of a place on the map.
void mark(float x, float y) { dot(x, y, 6, kBlack); }

// A road or the river: a vertical line at pen width `pen`.
void vertical(float x, float y1, float y2, float pen, int colour) {
  DrawingState width({.pen = pen});
  rt_line(x, y1, x, y2, false, colour);
}

// An arrow of the route, head at the end point.
void route_arrow(float x0, float y0, float x1, float y1) {
  arrow_between(x0, y0, x1, y1, kCrimson, 16);
}

}  // namespace

void show_map_question() {
  clear_screen();
  draw_town_map();
  show_map_dialogue();
}

void draw_town_map() {
  ext_set_draw_width(0, 5);
  XI1 = 640;
  set_figure_frame(640, 20, 16, 17, 36);

  // the ground
  rt_line(GX1, GY1, GX2, GY2, false, kOrange, kFilledBox, kTeal);

  // the map lines
  for (int i = 1; i <= 6; ++i) X_A(i) = kGridX[i - 1];
  for (int i = 1; i <= 8; ++i) Y_A(i) = kGridY[i - 1];
  to_screen_x(1, 6);
  to_screen_y(1, 8);

  // roads and the river; the cross roads pass over the river
  vertical(X_A(2), Y_A(1), Y_A(8), 20, kOrange);
  vertical(X_A(4), Y_A(1), Y_A(7), 20, kOrange);
  vertical(X_A(3), Y_A(1), Y_A(8), 10, kOrange);
  vertical(X_A(5), Y_A(1), Y_A(8), 30, kDeepPurple);
  vertical(X_A(5) - 30, Y_A(1), Y_A(8), 10, kOrange);
  vertical(X_A(5) + 30, Y_A(1), Y_A(8), 10, kOrange);
  {
    DrawingState width({.pen = 10});
    for (int i = 2; i <= 7; ++i) rt_line(X_A(1), Y_A(i), X_A(6), Y_A(i), false, kOrange);
  }

  // the railway: a white band with sixteen black blocks
  {
    DrawingState width({.pen = 3});
    rt_line(X_A(1), Y_A(7) + 10, X_A(6), Y_A(7) + 25, false, kBlack, kFilledBox, kWhite);
    for (int k = 1; k <= 16; ++k)
      rt_line(X_A(1) + 36 * static_cast<float>(k - 1), Y_A(7) + 10, 18, 15, true, kBlack,
              kFilledBox, kBlack);
  }

  // the station, a cell over the road x = 7.5 that covers the railway there
  draw_station(X_A(4) - 54, Y_A(7), 108);

  // the places
  X_A(11) = X_A(2) + 82;  // the castle's mark
  Y_A(11) = Y_A(3) + 20;
  X_A(12) = X_A(4) + 2 * SIZE;  // the observation tower's mark
  Y_A(12) = Y_A(6) + 10;
  const float river = X_A(5);

  text_cursor(kBlack, X_A(4) + 10, Y_A(6) + 18, "展望台");
  mark(X_A(12), Y_A(12));

  text_cursor(kBlack, X_A(3) + 10, Y_A(2) + 4, "博物");
  text_cursor(kBlack, X_A(3) + 10, Y_A(2) + 50, "館");
  mark(XI2 + 22, YI1 + 16);

  mark(X_A(4) + 22, Y_A(2) + 16);
  text_cursor(kBlack, X_A(4) + 10, Y_A(2) + 4, "　観光");
  text_cursor(kBlack, X_A(4) + 10, Y_A(2) + 50, "案内所");

  text_cursor(kBlack, X_A(2) + 30, Y_A(3) + 4, "城");
  mark(X_A(11), Y_A(11));

  text_cursor(kBlack, X_A(2) + 10, Y_A(7) + 24, "病院");
  mark(X_A(2) + 36, Y_A(7) + 80);

  mark(river + 1.5f * SIZE, Y_A(1) + 16);
  text_cursor(kBlack, river + 1.5f * SIZE + 12, Y_A(1) + 4, "花屋");

  mark(river + 1.5f * SIZE, Y_A(2) + 16);
  text_cursor(kBlack, river + 1.1f * SIZE, Y_A(2) + 22, "図書館");

  mark(river + 1.5f * SIZE, Y_A(3) + 16);
  text_cursor(kBlack, river + 1.3f * SIZE, Y_A(3) + 22, "大学");

  text_cursor(kBlack, river + 1.1f * SIZE, Y_A(4) + 4, "喫茶店");
  mark(river + 1.5f * SIZE, Y_A(4) + 58);

  mark(river + 1.5f * SIZE, Y_A(5) + 16);
  text_cursor(kBlack, river + SIZE - 6, Y_A(5) + 22, "ｽｰﾊﾟｰ");

  // six trees
  const float trees[6][2] = {
      {X_A(4) + 60, Y_A(1) + 36}, {X_A(4) + 40, Y_A(3) + 36}, {X_A(4) + 80, Y_A(3) + 72},
      {X_A(2) + 40, Y_A(6) + 32}, {X_A(2) + 80, Y_A(4) + 32}, {X_A(2) + 60, Y_A(2) + 72},
  };
  for (const auto& t : trees) {
    T_A(1) = t[0];
    F_A(1) = t[1];
    draw_tree_icon();
  }
}

void show_map_dialogue() {
  XI1 = 30;
  YI1 = 20;
  text_cursor(kDeepPurple, XI1, YI1, "  なつみさんのいる場所はどこ?");
  text_below(kGrey, "なつみ");
  text_after(kBlack, "観光案内所と博物館の間にある");
  text_below(kBlack, "川と平行な道路を,駅の方向に進んでね。");
  text_below(kGrey, "友だち");
  text_after(kBlack, "うん,わかった。");
  text_below(kGrey, "なつみ");
  text_after(kBlack, "次に,城と展望台を結ぶ直線上に");
  text_below(kBlack, "ある交差点まで来たら,そこで,川の");
  text_below(kBlack, "方向に直角に曲がってね。");
  text_below(kBlack, "あとはまっすぐ進むと左側にあるよ。");
  text_below(kGrey, "友だち");
  text_after(kBlack, "なるほど。");
  text_below(kDeepPurple, "なつみさんのいる場所は?");
}

void animate_map_route() {
  clear_screen();
  draw_town_map();
  XI1 = 30;
  YI1 = 20;
  ext_set_draw_width(0, 5);
  wait_any_key();

  // along the road between the tourist information and the museum, towards the station
  text_below(kGrey, "なつみ");
  text_after(kBlack, "観光案内所と博物館の間にある");
  text_below(kBlack, "川と平行な道路を,駅の方向に進んでね。");
  wait_any_key();
  route_arrow(X_A(4), Y_A(2) + 1.5f * SIZE, X_A(4), Y_A(2) + 3.5f * SIZE);
  wait_any_key();

  // the crossing on the line through the castle and the tower
  text_below(kGrey, "なつみ");
  text_after(kBlack, "次に,城と展望台を結ぶ直線上に");
  text_below(kBlack, "ある交差点まで来たら,そこで,川の");
  text_below(kBlack, "方向に直角に曲がってね。");
  wait_any_key();
  line_between(11, 12, kGrey);
  wait_any_key();

  // at right angles towards the river
  rt_line(X_A(4), Y_A(4), X_A(4), Y_A(5), false, kCrimson);
  route_arrow(X_A(4), Y_A(5), X_A(4) + 2 * SIZE, Y_A(5));
  wait_any_key();

  // straight on: the café on the left
  text_below(kBlack, "あとはまっすぐ進むと左側にあるよ。");
  wait_any_key();
  route_arrow(X_A(4), Y_A(5), X_A(4) + 6 * SIZE, Y_A(5));
  dot(X_A(5) + 1.5f * SIZE, Y_A(4) + 60, 9, kCrimson);
}

}  // namespace lines_moves
