// Lesson 5, item ④: the sectors of two and three 30° parts, the table of "2倍" and "3倍", and
// the statements of proportion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "programs/programs.h"
#include "tests/support/harness.h"
#include "tests/support/screen_text.h"

namespace {

using screen_text::expect_lines;
using screen_text::line_text;
using screen_text::TextLine;

harness::Run run_proportion(int keys) {
  return harness::run_program(programs::circles_sectors,
                              "5{enter}4{enter}" + std::string(keys, 'k'));
}

// The dot of the part whose bisector is at `deg`: radius 8, 50 from O (1020, 280).
bool part_dot(int deg, int colour) {
  const float e = deg * 3.14159f / 180;
  return screen_text::has_dot(harness::screen(), 1020 + 50 * std::cos(e), 280 - 50 * std::sin(e), 8,
                              colour, 0.5f);
}

TEST(SectorProportion, TheWholeScreenAfterSevenKeys) {
  harness::Run r = run_proportion(7);
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(r.keys_taken(), 4 + 7);
  const auto& s = harness::screen();
  const TextLine lines[] = {
      {30, 3, "<おうぎ形の中心角と弧・面積>"},
      {90, 7, "中心角が2倍、3倍となると弧の長さと面積は？"},
      {143, 3, "中心角弧の長さ面積"},
      {193, 5, "2倍2倍2倍"},
      {243, 5, "3倍3倍3倍"},
      {310, 0, "1つの円では、"},
      {360, 3, "おうぎ形の弧の長さは、"},
      {360, 5, "中心角に比例する。"},
      {410, 5, "中心角に比例する。"},
      {480, 0, "比例式では、"},
      {530, 3, "(弧の長さ):(円の周の長さ)="},
      {530, 5, "(中心角の大きさ):360"},
      {580, 3, "(おうぎ形の面積):(円の面積)="},
  };
  expect_lines(s, 0, 1400, lines);
  // Picture 3: parts 1-2 grey with dots 3, 3-4 in 9 with dots 13, 5-6 outlines with dots 5.
  for (int deg : {105, 135}) EXPECT_TRUE(part_dot(deg, 3)) << deg;
  for (int deg : {165, 195}) EXPECT_TRUE(part_dot(deg, 13)) << deg;
  for (int deg : {225, 255}) EXPECT_TRUE(part_dot(deg, 5)) << deg;
}

TEST(SectorProportion, TheTableStartsEmptyAndFillsOneCellPerKey) {
  run_proportion(1);  // the title; then the question, picture 1 and the empty table
  EXPECT_EQ(line_text(harness::screen(), 193, 0, 800, 5), "2倍");
  EXPECT_EQ(line_text(harness::screen(), 243, 0, 800, 5), "3倍");
  for (int deg : {105, 135, 165, 195, 225, 255}) EXPECT_TRUE(part_dot(deg, 5)) << deg;

  run_proportion(2);  // picture 2 and the arc-length "2倍"
  EXPECT_EQ(line_text(harness::screen(), 193, 0, 800, 5), "2倍2倍");
  EXPECT_EQ(line_text(harness::screen(), 243, 0, 800, 5), "3倍");
  for (int deg : {105, 135}) EXPECT_TRUE(part_dot(deg, 3)) << deg;
  for (int deg : {165, 195}) EXPECT_TRUE(part_dot(deg, 5)) << deg;
  // Only parts 1 to 4: the lower left of the circle is a plain outline again.
  for (int deg : {225, 255}) EXPECT_FALSE(part_dot(deg, 5)) << deg;
}

TEST(SectorProportion, FilledCellsKeepTheTableLines) {
  run_proportion(7);
  // Columns 40-160-320-440; rows 140-190-240-290. The borders between and around the filled
  // cells of rows 2 and 3 are still drawn in black, and the cells' insides are white.
  for (float x : {160.f, 320.f, 440.f})
    for (float y : {215.f, 265.f}) EXPECT_EQ(harness::pixel_at(x, y), 0x000000) << x << "," << y;
  for (float y : {190.f, 240.f, 290.f}) EXPECT_EQ(harness::pixel_at(380, y), 0x000000) << y;
  EXPECT_EQ(harness::pixel_at(170, 200), 0xFFFFFF);
  EXPECT_EQ(harness::pixel_at(430, 280), 0xFFFFFF);
}

}  // namespace
