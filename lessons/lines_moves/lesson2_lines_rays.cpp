// Lesson 2 (P147 to P149): the words and signs of straight lines and angles. Item ① names the
// straight line, the segment and the ray and shows that many lines pass through one point but
// only one through two; item ② answers question 1 on a town map: the houses on the straight
// line through A and B, and through B and C. Items ③ to ⑤ are in lesson2_distance_angles.cpp.
#include "lessons/lines_moves/lesson2_lines_rays.h"

#include <cmath>

namespace lines_moves {

namespace {

// ---- the panel of item ① (and of item ③) ----------------------------------------------------

struct LineWord {
  const char* mark;     // the row's mark in the margin
  const char* word;     // the word, colour 3
  const char* meaning;  // what it means, colour 0
  const char* name;     // the row's name right of the row, colour 3
};
constexpr LineWord kWords[3] = {
    {"①", "直線", "…まっすぐに限りなくのびている線", "直線AB"},
    {"②", "線分", "…直線の一部分で、両端のあるもの", "線分AB"},
    {"③", "半直線", "…線分の一方だけをのばしたもの", "半直線AB"},
};

// ---- the map of item ② -----------------------------------------------------------------------

// The map's frame: 18 x 16 cells of 35 at (520, 30), grid (x, y) at (520 + 35x, 590 - 35y).
struct MapPoint {
  int n;
  float x, y;  // grid units
};
// clang-format off
constexpr MapPoint kMapPoints[] = {
    {1, 4, 12},    {2, 12, 6},     {3, 17, 10},                                  // A, B, C
    {4, 2, 9},     {5, 7, 9.5f},   {6, 7, 2},    {7, 16, 4},   {8, 14, 10},     // ア .. オ
    {11, 2, 3},    {12, 5, 7.5f},  {13, 7, 7.3f}, {14, 14, 2.5f},                // trees
    {25, 18, 10.8f}, {26, 4.5f, 0},                                             // answer line
    {31, 0, 12},   {32, 18, 12},   {33, 0, 6},   {34, 12, 6},  {35, 17, 10},    // roads
    {36, 4, 16},   {37, 4, 0},     {38, 12, 12}, {39, 12, 0},  {40, 17, 16},  {41, 17, 0},
};
// clang-format on
// The roads, by the points of their ends.
constexpr int kRoads[][2] = {{31, 32}, {33, 34}, {34, 35}, {36, 37}, {38, 39}, {40, 41}};
// clang-format off
constexpr const char* kPointNames[] = {"A", "B", "C"};           // points 1 .. 3
// clang-format on
constexpr const char* kHouseNames[] = {"ア", "イ", "ウ", "エ", "オ"};  // points 4 .. 8

// A road of the map: colour 13 at pen width 20.
void road(float x1, float y1, float x2, float y2) {
  DrawingState pen({.pen = 20});
  rt_line(x1, y1, x2, y2, false, kOrange);
}

void draw_q1_map() {
  // the ground covers the frame's grid before anything is shown
  rt_line(GX1, GY1, GX2, GY2, false, kOrange, kFilledBox, kTeal);

  for (const auto& r : kRoads) road(X_A(r[0]), Y_A(r[0]), X_A(r[1]), Y_A(r[1]));
  road(GX1, GY1 + 30, GX2, GY1 + 30);
  road(GX1, GY2 - 30, GX2, GY2 - 30);

  for (int n = 4; n <= 8; ++n) {
    T_A(1) = X_A(n);
    F_A(1) = Y_A(n);
    draw_house_icon();
  }
  for (int n = 11; n <= 14; ++n) {
    T_A(1) = X_A(n);
    F_A(1) = Y_A(n);
    draw_tree_icon();
  }
  for (int n = 1; n <= 3; ++n) {
    dot_at(n, kGrey, 8);
    text_cursor(kBlack, X_A(n) - 14, Y_A(n) - 50, kPointNames[n - 1]);
  }
  // the houses' names in white: grey would not show on the ground, the roofs and the roads
  for (int n = 4; n <= 8; ++n) text_cursor(kWhite, X_A(n) - 17, Y_A(n) - 80, kHouseNames[n - 4]);

  // the railway, two cells below the top edge: a white band with eighteen black blocks
  const float rail = GY1 + 2 * SIZE;
  {
    DrawingState pen({.pen = 3});
    rt_line(GX1, rail, GX2, rail + 15, false, kBlack, kFilledBox, kWhite);
    for (int i = 1; i <= 18; ++i)
      rt_line(GX1 + SIZE * static_cast<float>(i - 1), rail, SIZE / 2, 15, true, kBlack, kFilledBox,
              kBlack);
  }

  // the station, a cell on the railway left of the road through B
  draw_station(X_A(34) - 1.5f * SIZE, rail, 105);
}

}  // namespace

void draw_line_segment_ray_panel() {
  ext_set_draw_width(0, 5);
  X_A(2) = XI1 + 60;      // left end of the straight line
  X_A(3) = X_A(2) + 80;   // A
  X_A(4) = X_A(3) + 240;  // B
  X_A(5) = X_A(4) + 80;   // right end of the straight line and the ray
  Y_A(1) = YI1 + 200;     // the point labels of the rows, 75 apart
  Y_A(3) = Y_A(1) + 75;
  Y_A(5) = Y_A(3) + 75;
  for (int row = 1; row <= 3; ++row) Y_A(2 * row) = Y_A(2 * row - 1) + 50;  // the figures
  const float margin = XI1;
  for (int row = 1; row <= 3; ++row) {
    const float labels = Y_A(2 * row - 1), y = Y_A(2 * row);
    text_cursor(kBlack, margin, labels + 25, kWords[row - 1].mark);
    const float from = row == 1 ? X_A(2) : X_A(3);  // the line runs on past A, the others not
    const float to = row == 2 ? X_A(4) : X_A(5);    // the segment stops at B
    rt_line(from, y, to, y, false, kBlack);
    dot(X_A(3), y, 6, kDeepPurple);
    dot(X_A(4), y, 6, kDeepPurple);
    text_cursor(kBlack, X_A(3) - 14, labels, "A");
    text_cursor(kBlack, X_A(4) - 14, labels, "B");
  }
}

void show_line_word(int row) {
  const LineWord& w = kWords[row - 1];
  text_cursor(kDeepPurple, 40, 30 + 50 * static_cast<float>(row), w.word);
  text_after(kBlack, w.meaning);
  text_cursor(kDeepPurple, X_A(5), Y_A(2 * row - 1) + 25, w.name);
}

void show_line_segment_ray() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "<直線、線分、半直線>"});
  draw_line_segment_ray_panel();
  wait_any_key();
  for (int row = 1; row <= 3; ++row) {
    show_line_word(row);
    wait_any_key();
  }

  // many lines through one point O, one every 30 degrees
  XI1 = 720;
  YI1 = 30;
  PI = 3.14159f;
  const float ox = 1000, oy = 175;
  for (int k = 1; k <= 6; ++k) {
    dot(ox, oy, 8, kDeepPurple);
    wait_any_key();
    const float a = static_cast<float>(k) * PI / 6;
    rt_line(ox + 160 * std::cos(a), oy - 160 * std::sin(a), ox + 160 * std::cos(a + PI),
            oy - 160 * std::sin(a + PI), false, kBlack);
  }
  dot(ox, oy, 8, kDeepPurple);
  // 5 lower than the lines' own line would put it: the vertical line ends on its top
  text_cursor(kBlack, 720, 335, "１点を通る直線は何本もある。");
  wait_any_key();

  // only one through O and a second point Q
  const float q = PI / 12;
  dot(ox + 160 * std::cos(q), oy - 160 * std::sin(q), 8, kDeepPurple);
  rt_line(ox + 240 * std::cos(q), oy - 240 * std::sin(q), ox + 200 * std::cos(PI + q),
          oy - 200 * std::sin(PI + q), false, kCrimson);
  text_cursor(kDeepPurple, 720, 380, "2点を通る直線は1本しかない。");
  wait_any_key();

  text_cursor(kGrey, 40, YI1 + 200, "教科書P148 問1をやろう。");
}

void show_answer_q1_map() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "問1 解答", .title_colour = kDeepPurple});
  set_figure_frame(520, 30, 18, 16, 35, /*grid=*/kBlack);
  for (const MapPoint& p : kMapPoints) {
    X_A(p.n) = p.x;
    Y_A(p.n) = p.y;
    to_screen(p.n, p.n);
  }
  draw_q1_map();
  wait_any_key();

  // なつみ: on the straight line through A and B
  text_cursor(kBlack, XI1, 80, "なつみさんの家");
  wait_any_key();
  line_between(1, 2, kCrimson);
  wait_any_key();
  text_after(kCrimson, "イ", 30);
  wait_any_key();

  // そうた: on the straight line through B and C, across the whole map
  text_below(kBlack, "そうたさんの家");
  wait_any_key();
  line_between(25, 26, kCrimson);
  wait_any_key();
  text_after(kCrimson, "ウ", 30);
}

}  // namespace lines_moves
