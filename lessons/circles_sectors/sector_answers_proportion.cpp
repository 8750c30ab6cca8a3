// Lesson 5 (P171), item ④: in one circle the arc length and the area of a sector are
// proportional to its central angle. The left half of a circle is cut into six 30° parts; a
// sector of two parts, then one of three, fill the "2倍" and "3倍" cells of a table, and the
// screen closes with the two statements and the two ratio equations.
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

namespace {

// One cell of the table at (x, y), `width` by 50, border 0, fill 15, its text in `colour`.
void cell(float x, float y, float width, float colour, const char* text) {
  text_cell(x, y, width, 50, kBlack, kWhite, colour, text);
}

constexpr float kColumns[3] = {120, 160, 120};

// A row of the table at (XI1, YI1 + 50): `first` and then the two other cells (empty unless
// given). The corners of the two others go to U(corner), V(corner) and U(corner + 1),
// V(corner + 1) when corner > 0. Keeps XI2 = X and YI1 = Y after each cell.
void table_row(float colour, const char* first, const char* second, const char* third, int corner) {
  const char* texts[3] = {first, second, third};
  X = XI1;
  Y = YI1 + 50;
  for (int j = 0; j < 3; ++j) {
    if (corner > 0 && j > 0) {
      U_A(corner + j - 1) = X;
      V_A(corner + j - 1) = Y;
    }
    cell(X, Y, kColumns[j], colour, texts[j]);
    XI2 = X;
    YI1 = Y;
  }
}

// Sector i (1..6) between the rays to points i and i + 1, filled in `fill`, with a dot of
// radius 8 in `dot_colour` 50 from O on its bisector.
void part_sector(int i, float fill, float dot_colour) {
  angle_mark(0, i, i + 1, {.arcs = 0, .size = R1, .border = kBlack, .fill = fill});
  equal_angle_dot(0, i, i + 1, 50, dot_colour);
}

// A picture: the frame box erased, the circle, and sectors 1 .. count in the colours of their
// pairs (sectors 1-2, 3-4, 5-6).
struct PairLook {
  float fill, dot;
};
void picture(int count, const PairLook (&pairs)[3]) {
  clear_figure_area();
  arc_about(0, R1, kBlack);
  for (int i = 1; i <= count; ++i) part_sector(i, pairs[(i - 1) / 2].fill, pairs[(i - 1) / 2].dot);
}

constexpr PairLook kPlain{kWhite, kCrimson}, kFirst{kGrey, kDeepPurple},
    kSecond{kLightAmber, kOrange};

}  // namespace

void show_proportion() {
  start_screen({.xi0 = std::nullopt, .xi1 = 40, .yi1 = 30});
  set_example_circle();
  KAKUDO1 = 90;
  for (int i = 1; i <= 7; ++i) point_towards(i, 0, R1, radians(KAKUDO1 + 30 * (i - 1)));

  text_cursor(kDeepPurple, XI1, 30, "<おうぎ形の中心角と弧・面積>");
  wait_any_key();
  text_below(kGrey, "中心角が2倍、3倍となると弧の長さと面積は？", 60);
  picture(6, {kPlain, kPlain, kPlain});
  table_row(kDeepPurple, "中心角", "弧の長さ", "面積", 0);
  table_row(kCrimson, "2倍", "", "", 1);
  table_row(kCrimson, "3倍", "", "", 3);
  wait_any_key();
  picture(4, {kFirst, kPlain, kPlain});
  cell(U_A(1), V_A(1), 160, kCrimson, "2倍");
  wait_any_key();
  cell(U_A(2), V_A(2), 120, kCrimson, "2倍");
  wait_any_key();
  picture(6, {kFirst, kSecond, kPlain});
  cell(U_A(3), V_A(3), 160, kCrimson, "3倍");
  wait_any_key();
  cell(U_A(4), V_A(4), 120, kCrimson, "3倍");
  wait_any_key();
  text_below(kBlack, "1つの円では、", 70);
  text_below(kDeepPurple, "おうぎ形の弧の長さは、");
  text_after(kCrimson, "中心角に比例する。");
  text_below(kDeepPurple, "おうぎ形の面積は、");
  text_after(kCrimson, "中心角に比例する。");
  wait_any_key();
  text_below(kBlack, "比例式では、", 70);
  text_below(kDeepPurple, "(弧の長さ):(円の周の長さ)=");
  text_after(kCrimson, "(中心角の大きさ):360");
  text_below(kDeepPurple, "(おうぎ形の面積):(円の面積)=");
  text_after(kCrimson, "(中心角の大きさ):360");
}

}  // namespace circles_sectors
