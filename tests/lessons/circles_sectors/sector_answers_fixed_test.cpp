// Lesson 5, items ③ (問3) and ⑧ (問4, 問5): the fixed worked answers, one step per key.
#include <gtest/gtest.h>

#include <string>

#include "programs/programs.h"
#include "tests/support/harness.h"
#include "tests/support/screen_text.h"

namespace {

using screen_text::line_text;

// Runs lesson 5's item `item` with `keys` key presses; the script ends there, so the screen is
// what the item has drawn when it asks for the next key (or the menu for its next item).
harness::Run run_item(const char* item, int keys) {
  return harness::run_program(programs::circles_sectors,
                              std::string("5{enter}") + item + "{enter}" + std::string(keys, 'k'));
}

TEST(SectorAnswersQ3, BothColumnsLineByLineAfterFiveKeys) {
  harness::Run r = run_item("3", 5);
  ASSERT_TRUE(r.keys_ran_out);  // the lesson menu asks for its next item
  EXPECT_EQ(r.keys_taken(), 4 + 5);
  const auto& s = harness::screen();
  struct Line {
    float y;
    int colour;
    const char* left;
    const char* right;
  };
  // Fractions put their numerator 10 above and denominator 28 below the line; the units' "c"
  // is an italic letter drawn 22 higher, so it is not on the line.
  // clang-format off
  const Line lines[] = {
      {30, 3, "問3(1)解答", "問3(2)解答"},
      {80, 7, "弧の長さは、", "弧の長さは、"},
      {150, 0, "2π×6×", "2π×4×"},
      {220, 0, "=2π×6×", "=2π×4×"},
      {280, 5, "=2π（m)", "=5π（m)"},
      {340, 7, "面積は、", "面積は、"},
      {410, 0, "π×62×", "π×42×"},
      {480, 0, "=π×6×6×", "=π×4×4×"},
      {540, 5, "=6π（m2)", "=10π（m2)"},
  };
  // clang-format on
  for (const Line& l : lines) {
    EXPECT_EQ(line_text(s, l.y, 0, 600, l.colour), l.left) << "left, Y " << l.y;
    EXPECT_EQ(line_text(s, l.y, 600, 1400, l.colour), l.right) << "right, Y " << l.y;
  }
  EXPECT_EQ(line_text(s, 140, 0, 600), "60");
  EXPECT_EQ(line_text(s, 178, 600, 1400), "360");
  EXPECT_EQ(line_text(s, 248, 600, 1400), "8");
}

TEST(SectorAnswersQ3, TheFormulaStartsOneBlankRightOfTheMargin) {
  run_item("3", 1);
  const auto& s = harness::screen();
  // " 2π*6*..." begins with a half-width blank; "=2π*6*..." at the margin.
  const harness::Op* first = nullptr;
  const harness::Op* eq = nullptr;
  for (const harness::Op& op : s) {
    if (op.kind != harness::OpKind::Text || op.measure) continue;
    if (!first && op.text == "2" && op.p[1] == 150) first = &op;
    if (!eq && op.text == "=" && op.p[1] == 220) eq = &op;
  }
  ASSERT_NE(first, nullptr);
  ASSERT_NE(eq, nullptr);
  EXPECT_GT(first->p[0], eq->p[0] + 10);
  EXPECT_LT(first->p[0], eq->p[0] + 30);
}

TEST(SectorAnswersQ3, EachBeatWaitsForItsKey) {
  // After four keys the fifth beat (問3(2)'s arc length) is drawn, the sixth not yet.
  harness::Run r = run_item("3", 4);
  EXPECT_EQ(line_text(harness::screen(), 280, 600, 1400, 5), "=5π（m)");
  EXPECT_EQ(line_text(harness::screen(), 340, 600, 1400), "");
  EXPECT_EQ(r.keys_taken(), 4 + 4);
}

TEST(SectorAnswersQ4Q5, AreaLinesStartUnderTheFormulaAndQ5HeadingComesWithQ4Answer) {
  harness::Run r = run_item("8", 2);  // 問4 heading, the ratio; then the area and 問5's heading
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 350, 0, 600, 5), "=24π(m2)");
  EXPECT_EQ(line_text(s, 30, 600, 1400, 3), "問5解答");
  EXPECT_EQ(line_text(s, 110, 600, 1400), "");  // 問5's ratio waits for the next key
  // Both "=" lines begin where "面積は " ends, right of the margin.
  float x270 = -1, x350 = -1;
  for (const harness::Op& op : s) {
    if (op.kind != harness::OpKind::Text || op.measure || op.text != "=") continue;
    if (op.p[1] == 270 && x270 < 0) x270 = op.p[0];
    if (op.p[1] == 350 && x350 < 0) x350 = op.p[0];
  }
  EXPECT_GT(x270, 100);
  EXPECT_EQ(x270, x350);
}

TEST(SectorAnswersQ4Q5, Q5LinesAfterFiveKeys) {
  harness::Run r = run_item("8", 5);
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(r.keys_taken(), 4 + 5);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 190, 600, 1400, 3), "中心角は");
  EXPECT_EQ(line_text(s, 190, 600, 1400, 5), "=100(度)");
  EXPECT_EQ(line_text(s, 270, 600, 1400, 3), "面積は");
  EXPECT_EQ(line_text(s, 350, 600, 1400, 0), "=π×9×9×");
  EXPECT_EQ(line_text(s, 430, 600, 1400, 5), "=π(m2)");
  EXPECT_EQ(line_text(s, 420, 600, 1400, 5), "45");
}

}  // namespace
