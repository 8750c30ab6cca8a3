#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "lessons/circles_sectors/circles_sectors.h"
#include "programs/programs.h"
#include "tests/lessons/circles_sectors/drills_support.h"

namespace {

using harness::Op;
using harness::OpKind;
using screen_text::line_text;

// The turn fraction (end - start) that a sector op sweeps, in degrees; 360 for a whole one.
float sweep_degrees(const Op& op) {
  if (op.full) return 360;
  float f = op.p[4] - op.p[3];
  if (f <= 0) f += 1;
  return 360 * f;
}

std::vector<Op> filled_sectors(const std::vector<Op>& ops) {
  std::vector<Op> v;
  for (const Op& op : ops)
    if (op.kind == OpKind::Sector && op.fill == 13) v.push_back(op);
  return v;
}

// Keys of one 例2 example: four beats, then the entry at its prompt.
std::string example_keys(const std::string& entry) { return "kkkk" + entry + "{enter}"; }

}  // namespace

TEST(CirclesSectorsRatioTable, AnswersRowByRowAndEachSectorBeforeItsRow) {
  auto r =
      harness::run_program(programs::circles_sectors, "5{enter}1{enter}" + std::string(15, 'k'), 7);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.keys_taken(), 19);  // four for the menus, fifteen on the screen; then the menu asks

  // In drawing order: a sector (S), an answer cell drawn over its empty cell (A<k>), an erase
  // of the frame's square (E).
  const float tops[6] = {130, 180, 260, 340, 420, 500};
  std::string order;
  std::vector<float> sweeps;
  int cells_seen[12] = {};
  for (const auto& e : r.log) {
    if (e.type != platform::Event::Draw) continue;
    const Op& op = e.op;
    if (op.kind == OpKind::Sector && op.fill == 13) {
      order += "S";
      sweeps.push_back(sweep_degrees(op));
    }
    if (op.kind == OpKind::FilledBox && op.p == std::vector<float>{840, 100, 1200, 460})
      order += "E";
    if (op.kind == OpKind::FilledBox && op.fill == 15 && op.colour == 0)
      for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 2; ++col) {
          const float x = 160 + 160 * col, h = row == 0 ? 50 : 80;
          if (op.p == std::vector<float>{x, tops[row], x + 160, tops[row] + h} &&
              ++cells_seen[2 * row + col] == 2)
            order += "A" + std::to_string(2 * row + col + 1);
        }
  }
  EXPECT_EQ(order, "SA1A2ESA3A4ESA5A6ESA7A8A9A10A11A12");
  ASSERT_EQ(sweeps.size(), 4u);
  const float want[4] = {360, 120, 72, 45};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(sweeps[i], want[i], 0.05f) << i;

  // the angle column and the first answers; the table and the title stay to the end
  const auto& s = harness::screen();
  const char* angles[6] = {"360°", "120°", "72°", "45°", "1°", "°"};  // the italic a stands higher
  for (int row = 0; row < 6; ++row)
    EXPECT_NE(line_text(s, tops[row], 40, 160, 5, 40).find(angles[row]), std::string::npos) << row;
  EXPECT_EQ(line_text(s, 130, 160, 480, 5, 20), "1倍1倍");
  EXPECT_EQ(line_text(s, 30, 0, 800, 3), "弧の長さと面積は円の周と面積の何倍ですか。");
  EXPECT_EQ(line_text(s, 80, 40, 480, 3, 20), "中心角弧の長さ面積");
}

TEST(CirclesSectorsExample2, EveryExampleIsAWholeMultipleOfPi) {
  std::string keys;
  for (int i = 0; i < 14; ++i) keys += example_keys("2");
  keys += example_keys("1") + "kkk";
  for (int i = 0; i < 14; ++i) keys += example_keys("");
  keys += example_keys("1") + "kkk";
  auto r = harness::run_routine([] { circles_sectors::show_example2(); }, keys, 7);
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(r.keys_taken(), static_cast<int>(platform::parse_key_script(keys).size()));

  const auto exs = drills::examples(r, {0, 0, 3520, 2400});
  ASSERT_EQ(exs.size(), 30u);
  bool saw_k2 = false;
  for (size_t i = 0; i < exs.size(); ++i) {
    const auto& ex = exs[i];
    const std::string head = line_text(ex, 30);
    const int radius = drills::number_after(head, "半径"), a = drills::number_after(head, "中心角");
    ASSERT_TRUE(a % 30 == 0 && a >= 30 && a <= 300) << head;
    const int g = std::gcd(a, 360), n = a / g, d = 360 / g;
    ASSERT_EQ(radius % d, 0) << head;
    const int k = radius / d;
    ASSERT_TRUE(k == 1 || k == 2) << head;
    saw_k2 = saw_k2 || k == 2;
    const bool arc = i < 15;
    EXPECT_EQ(head.substr(0, std::string(arc ? "例2①" : "例2②").size()), arc ? "例2①" : "例2②");
    const int answer = arc ? 2 * k * n : k * k * d * n;
    EXPECT_EQ(line_text(ex, 360, 0, 800, 5).substr(0, 3 + std::to_string(answer).size()),
              "=" + std::to_string(answer) + "π")
        << head;
    // the sector from 60° to 60° + a, the same size whatever the radius
    const auto sectors = filled_sectors(ex);
    ASSERT_EQ(sectors.size(), 1u);
    EXPECT_NEAR(sectors[0].p[0], 1020, 0.01f);
    EXPECT_NEAR(sectors[0].p[1], 280, 0.01f);
    EXPECT_EQ(sectors[0].p[2], 180);
    EXPECT_NEAR(sweep_degrees(sectors[0]), a, 0.05f) << head;
    EXPECT_NEAR(sectors[0].p[4], 1 - 60.0f / 360, 1e-4f);
  }
  EXPECT_TRUE(saw_k2);
}

TEST(CirclesSectorsExample2, OneAtTheFirstPromptStillShowsFormulaAndTheAreaDrill) {
  const std::string keys =
      "5{enter}2{enter}" + example_keys("1") + "kkk" + example_keys("1") + "kkk";
  auto r = harness::run_program(programs::circles_sectors, keys, 7);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.keys_taken(), static_cast<int>(platform::parse_key_script(keys).size()));
  EXPECT_EQ(drills::examples(r, {0, 0, 3520, 2400}).size(), 2u);
  const auto& s = harness::screen();
  // 例2② erased the formula of 例2①; its own formula and the prompt stand below its example
  EXPECT_EQ(line_text(s, 30).substr(0, 7), "例2②");
  EXPECT_EQ(line_text(s, 430, 0, 1000, -1, 25), "半径r,中心角a°のおうぎ形で、面積Sは");
  EXPECT_EQ(line_text(s, 500, 0, 1000, 5, 25).substr(0, 4), "S=π");
  EXPECT_EQ(line_text(s, 570, 0, 1000, 7), "教科書P172問3をやろう。");
}
