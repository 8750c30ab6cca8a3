// Lesson 4, items ① and ②: where should the sheep drink? They leave the pasture, drink at the
// river and go home to the hut; of the many ways there, which is shortest? Item ① shows the
// scene, three trial routes and the model (A, B, the line l, P on l); item ② shows why the
// reflection A' of A in l answers it: AP + PB = A'P + PB, shortest where l meets A'B.
#include "lessons/ruler_compass/construction_uses.h"

namespace ruler_compass {

using namespace uses;

namespace {

// The landscape of item ①, in cells of 50: pasture and hut cells, where the sheep leave and
// enter, the three drinking places tried, the grass and the river.
// clang-format off
constexpr float kLandscape[][2] = {
    {1, 4},     // 1 top-left of the pasture cell
    {2.5f, 2.8f},  // 2 where the sheep leave the pasture
    {6, 3},     // 3 top-left of the hut cell
    {7, 1.8f},  // 4 the hut's door
    {2.5f, 1},  // 5 drinking place of route 1, below point 2
    {4.75f, 1},  // 6 of route 2, half way
    {7, 1},     // 7 of route 3, below the door
};
// clang-format on
constexpr float kLandscapeEdges[][2] = {
    {0, 5},  // 11 top-left of the grass
    {9, 1},  // 12 its y places the word 草原
    {0, 1},  // 13 top-left of the river
    {9, 0},  // 14 bottom-right of grass and river
};

// The model of item ①: A, B, P; the grass, the river and the left end of l.
constexpr float kModel[][2] = {{2.5f, 5}, {7, 4}, {4.75f, 3}};
constexpr float kModelGrass[][2] = {{0, 6}};          // 11 top-left of the grass
constexpr float kModelRiver[][2] = {{0, 3}, {9, 2}};  // 13 top-left of the river, 14 bottom-right

// The figure of item ②: A, B, a trial P on l, A' and the foot of the perpendicular from A;
// the grass, the river and the ends of l (13, 15).
constexpr float kReflection[][2] = {{2, 5}, {7, 4}, {4, 3}, {2, 1}, {2, 3}};
// clang-format off
constexpr float kReflectionGrass[][2] = {{0, 6}};                    // 11
// clang-format on
// clang-format off
constexpr float kReflectionRiver[][2] = {{0, 3}, {9, 2}, {9, 3}};    // 13, 14, 15
// clang-format on

// The grass from point 11 to 14, the river from point 13 to 14 over it.
void grass_and_river() {
  box_between(11, 14, kOrange);
  box_between(13, 14, kTeal);
}

// The line l along the river's upper edge, from point 13 to the frame's right, and its letter.
void line_l() {
  rt_line(X_A(13), Y_A(13), X_A(14), Y_A(13), false, kBlack);
  label_at(13, 0, -50, kBlack, "l");
}

// A text cell at point p, `cells` wide and one cell high, black on white.
void place_cell(int p, const char* text, float cells) {
  text_cell_raised(X_A(p), Y_A(p), cells * SIZE, SIZE, kBlack, kWhite, kBlack, text, 2);
}

// A dotted straight segment from point a to point b, one dot every `every` degrees of the
// dotted-arc routine's half turn.
void dotted_segment(int a, int b, float every) {
  dotted_arc_between(
      a, b,
      {.colour = kBlack, .side = 1, .every = every, .height = 0, .label_colour = kDeepPurple});
}

}  // namespace

void show_sheep_scene() {
  start_screen({.xi0 = 30, .xi1 = 30, .yi1 = 20});
  text_cursor(kGrey, XI0, YI1, "P164");
  text_after(kDeepPurple, "どこで水を飲ませる？");

  // the landscape
  set_figure_frame(720, 30, 9, 5, 50, kDeepPurple);  // its grid lies under the grass
  set_points(1, kLandscape);
  set_points(11, kLandscapeEdges);
  to_screen(1, 7);
  to_screen(11, 14);
  grass_and_river();
  place_cell(1, "放牧場", 3);
  place_cell(3, "小屋", 2);
  text_at(kBlack, X_A(13) + SIZE / 2, Y_A(12) - 50, "草原");
  text_at(kBlack, X_A(13) + SIZE / 2, Y_A(13), "川");
  dot_at(2, kDeepPurple);
  dot_at(4, kDeepPurple);
  wait_any_key();

  text_below(kBlack, "羊を放牧場から出して、川で水を飲ませて");
  text_below(kBlack, "から、小屋へ帰ります。放牧場から川に");
  text_below(kBlack, "よって小屋へ帰るには、さまざまなコースが");
  text_below(kBlack, "考えられますが、");
  wait_any_key();

  // three of the routes
  polyline({2, 5, 4}, kBlack);
  wait_any_key();
  polyline({2, 6, 4}, kDeepPurple);
  wait_any_key();
  polyline({2, 7, 4}, kGrey);
  wait_any_key();

  text_after(kBlack, "羊が歩く道のりを最短にす");
  text_below(kBlack, "るには、どこで水を飲ませればよいですか。");
  wait_any_key();

  // the model: 80 below the landscape
  text_below(kGrey, "Q", 60);
  text_after(kDeepPurple, "場面の状況を整理し、問題を設定しよう。");
  set_figure_frame(720, GY2 + 80, 9, 6, 50);
  set_points(1, kModel);
  set_points(11, kModelGrass);
  set_points(13, kModelRiver);
  to_screen(1, 3);
  to_screen(11, 11);
  to_screen(13, 14);
  grass_and_river();
  wait_any_key();

  text_below(kBlack, "放牧場を点A,");
  lettered_point(1, -14, -50, kDeepPurple, "A");
  wait_any_key();
  text_after(kBlack, "小屋を点B,");
  lettered_point(2, -14, -50, kDeepPurple, "B");
  wait_any_key();
  text_after(kBlack, "草原と川の境目");
  text_below(kBlack, "を直線l,");
  line_l();
  wait_any_key();
  text_after(kBlack, "羊が水を飲む地点を点Pとする。");
  point_on_colour(3, -14, 10, kDeepPurple, "P");
  wait_any_key();

  text_below(kBlack, "このとき、");
  text_after(kDeepPurple, "AP+PB");
  text_after(kBlack, "が最短となる");
  text_below(kBlack, "点Pの位置を求めなさい。");
  polyline({1, 3, 2}, kDeepPurple);
}

void show_reflection_reasoning() {
  start_screen({.xi0 = 30, .xi1 = 66, .yi1 = 20});
  text_cursor(kBlack, XI0, YI1, "直線lを対称の軸として、点Aを対称移動し");
  text_below_margin(kBlack, "た点をA'とするとき、①,②を説明しよう。");
  text_below_margin(kGrey, "①");
  text_after(kDeepPurple, "AP+PB=A'P+PB");
  V_A(1) = YI1;  // the explanations of ① and ② come under these lines
  text_below_margin(kGrey, "②", 200);
  text_after(kDeepPurple, "AP+PBが最短となる点Pの位置の求め方");
  V_A(2) = YI1;

  set_figure_frame(720, 30, 9, 6, 50);
  set_points(1, kReflection);
  set_points(11, kReflectionGrass);
  set_points(13, kReflectionRiver);
  to_screen(1, 5);
  to_screen(11, 11);
  to_screen(13, 15);
  crossing_point(6, 13, 15, 4, 2);  // the true P: l meets A'B
  grass_and_river();
  lettered_point(1, -14, -50, kDeepPurple, "A");
  lettered_point(2, -14, -50, kDeepPurple, "B");
  line_l();
  point_on_colour(3, -14, 10, kDeepPurple, "P");  // a trial P
  polyline({1, 3, 2}, kBlack);
  lettered_point(4, -45, -25, kDeepPurple, "A'");
  dotted_segment(1, 4, 4);
  dotted_segment(4, 3, 6);
  equal_ticks(1, 5, kDeepPurple, 1, 15, 0);
  equal_ticks(5, 4, kDeepPurple, 1, 15, 0);
  // the right angle at the foot, between the ray to A and l
  right_angle_mark(X_A(5), Y_A(5), X_A(1), Y_A(1), X_A(14), Y_A(14) - SIZE, 20);
  wait_any_key();

  // ①
  text_cursor(kBlack, XI1, V_A(1) + 50, "直線lは線分AA'の垂直二等分線だから");
  wait_any_key();
  text_below(kDeepPurple, "AP=A'P");
  text_after(kBlack, " よって");
  wait_any_key();
  text_after(kDeepPurple, "AP+PB=A'P+PB");
  wait_any_key();

  // ②
  text_cursor(kBlack, XI1, V_A(2) + 50, "直線lとA'Bとの交点をPとする。");
  line_between(4, 2, kDeepPurple);
  point_on_colour(6, -14, 10, kCrimson, "P");
  wait_any_key();
  text_below(kBlack, "AP+PB=A'P+PB=");
  line_between(1, 6, kCrimson);
  wait_any_key();
  text_after(kDeepPurple, "A'B");
  text_below(kBlack, "で最短となる。");
  wait_any_key();
  text_below_margin(kGrey, "教科書P165 問1をやろう。", 60);
}

}  // namespace ruler_compass
