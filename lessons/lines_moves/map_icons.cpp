// The icons of the town maps: a house and a tree, anchored at (T(1), F(1)), and the station.
// Each shape of an icon is a filled polygon whose corners are built in U() and V() and closed
// by repeating the first.
#include "core/text_layout.h"
#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

namespace {

// Corners 1..n of U(), V() with corner 1 again at n + 1, filled and bordered in one colour.
void fill_corners(int n, int colour) {
  U_A(n + 1) = U_A(1);
  V_A(n + 1) = V_A(1);
  if (n == 3) {
    rt_connect({U_A(1), V_A(1), U_A(2), V_A(2), U_A(3), V_A(3), U_A(4), V_A(4)}, colour, kFilled,
               colour);
  } else {
    rt_connect({U_A(1), V_A(1), U_A(2), V_A(2), U_A(3), V_A(3), U_A(4), V_A(4), U_A(5), V_A(5)},
               colour, kFilled, colour);
  }
}

void corner(int i, float x, float y) {
  U_A(i) = x;
  V_A(i) = y;
}

}  // namespace

void draw_tree_icon() {
  const float t = T_A(1), f = F_A(1);
  // the trunk
  corner(1, t - 4, f + 10);
  corner(2, t - 4, f + 30);
  corner(3, t + 4, f + 30);
  corner(4, t + 4, f + 10);
  fill_corners(4, kGreen);
  // the crown
  corner(1, t, f - 30);
  corner(2, t - 20, f + 10);
  corner(3, t + 20, f + 10);
  fill_corners(3, kDarkGrey);
}

void draw_house_icon() {
  const float t = T_A(1), f = F_A(1);
  // the walls
  corner(1, t - 25, f - 25);
  corner(2, t - 25, f + 25);
  corner(3, t + 25, f + 25);
  corner(4, t + 25, f - 25);
  fill_corners(4, kDeepPurple);
  // the roof, a band over the top edge of the walls
  corner(1, t - 25, f - 35);
  corner(2, t - 35, f - 25);
  corner(3, t + 35, f - 25);
  corner(4, t + 25, f - 35);
  fill_corners(4, kBlue);
  // the window and the door
  rt_line(t - 15, f - 15, 10, 10, true, kWhite, kFilledBox, kWhite);
  rt_line(t + 5, f - 5, 10, 20, true, kWhite, kFilledBox, kWhite);
}

void draw_station(float x, float y, float width) {
  constexpr const char* kStation = "駅";
  text_cell(x, y, width, 48, kDeepPurple, kWhite, kBlack, "");
  // The glyph's ink runs from 4 to 46 of its 48-high line: a text cell would set the line 2
  // below the top, its foot in the bottom border; a unit above the top centres the ink
  text_layout::measure_keeping_kakko(kStation, measure_rich_text);
  HABA = width;
  text_at(kBlack, x + text_layout::centring_inset(), y - 1, kStation);
}

}  // namespace lines_moves
