// Lesson 5 (P171), item ①: how many times the circumference and the area of the circle are a
// sector's arc length and area, for the central angles 360°, 120°, 72°, 45°, 1° and a°. The
// table comes first with empty answer cells; each key fills one answer, and the sector beside
// the table turns to each new angle before its row is filled.
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

namespace {

// One cell of the table: top-left (x, y), w by h, border 0, fill 15, text in `colour`.
void table_cell(float x, float y, float w, float h, float colour, const std::string& text) {
  text_cell(x, y, w, h, kBlack, kWhite, colour, text);
}

// The circle and the filled sector from point 1 counter-clockwise to point 2, labelled on its
// bisector `out` from O.
void sector_figure(const char* label, float out = 50) {
  arc_about(0, R1, kBlack);
  angle_mark(0, 1, 2, {.arcs = 0, .size = R1, .border = kBlack, .fill = kOrange});
  angle_label(0, 1, 2, out, kDeepPurple, label);
}

// Point 2 = O + R1∠degrees.
void second_ray(float degrees) { point_towards(2, 0, R1, radians(degrees)); }

struct Row {
  float down, height;
  const char* angle;
  const char* answer;
};
// clang-format off
constexpr Row kRows[6] = {
    {50, 50, "360%", "1倍"},          {50, 80, "120%", "ﾀ1/3ﾀ倍"},
    {80, 80, "72%", "ﾀ1/5ﾀ倍"},       {80, 80, "45%", "ﾀ1/8ﾀ倍"},
    {80, 80, "1%", "ﾀ1/360ﾀ倍"},      {80, 80, "a%", "ﾀa/360ﾀ倍"},
};
// clang-format on

// Answer k (1 .. 12) drawn into its cell, kept at U(k), V(k).
void fill_answer(int k) {
  const Row& row = kRows[(k - 1) / 2];
  table_cell(U_A(k), V_A(k), 160, row.height, kCrimson, row.answer);
}

// Fills answers k and k + 1, a key after each.
void fill_pair(int k) {
  fill_answer(k);
  wait_any_key();
  fill_answer(k + 1);
  wait_any_key();
}

}  // namespace

void show_ratio_table() {
  start_screen({.xi0 = std::nullopt, .xi1 = 40, .yi1 = 30});
  set_example_circle();
  second_ray(90);  // point 1, the top of the circle
  X_A(1) = X_A(2);
  Y_A(1) = Y_A(2);

  text_cursor(kDeepPurple, XI1, YI1, "弧の長さと面積は円の周と面積の何倍ですか。");
  sector_figure("360%");

  // the head row, then each angle with its two empty answer cells
  YI1 = YI1 + 50;
  table_cell(40, YI1, 120, 50, kDeepPurple, "中心角");
  table_cell(160, YI1, 160, 50, kDeepPurple, "弧の長さ");
  table_cell(320, YI1, 160, 50, kDeepPurple, "面積");
  for (int i = 0; i < 6; ++i) {
    const Row& row = kRows[i];
    YI1 = YI1 + row.down;
    table_cell(40, YI1, 120, row.height, kCrimson, row.angle);
    for (int j = 0; j < 2; ++j) {
      const int k = 2 * i + 1 + j;
      U_A(k) = 160 + 160 * j;
      V_A(k) = YI1;
      table_cell(U_A(k), V_A(k), 160, row.height, kBlack, "");
    }
  }
  wait_any_key();

  fill_pair(1);
  // the 45° sector is too narrow 50 from O for its label: it stands further out
  static constexpr struct {
    float degrees;
    const char* label;
    float out;
  } kSectors[3] = {{210, "120%", 50}, {162, "72%", 50}, {135, "45%", 90}};
  for (int s = 0; s < 3; ++s) {
    clear_figure_area();
    second_ray(kSectors[s].degrees);
    sector_figure(kSectors[s].label, kSectors[s].out);
    wait_any_key();
    fill_pair(3 + 2 * s);
  }
  fill_pair(9);
  fill_answer(11);
  wait_any_key();
  fill_answer(12);
}

}  // namespace circles_sectors
