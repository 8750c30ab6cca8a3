// Lesson 1, item ③ (中点): the midpoint and the perpendicular bisector, the fold of A onto B
// along its arch, the equal distances and the two facts.
#include <gtest/gtest.h>

#include <cmath>

#include "programs/programs.h"
#include "tests/lessons/symmetry_intro/letter_ink.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

// The frame: 50 a cell, origin (720, 400). A (1, 3), B (8, 3), C and l at x = 4.5, P (4.5, 6).
constexpr float kAx = 770, kBx = 1120, kLx = 945, kAbY = 250, kPy = 100;

const std::string kItem = "1{enter}3{enter}";
const std::string kBefore = "abcdefghi";  // the nine pauses before the fold
const std::string kAfter(37, 'k');        // the pauses after it

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::symmetry_intro, keys);
}

// The trail's dots on the screen: radius 0.5 in colour 7.
std::vector<Op> trail(const std::vector<Op>& ops) {
  std::vector<Op> out;
  for (const Op& op : ops)
    if (op.kind == OpKind::Sector && op.full && op.p[2] == 0.5f && op.colour == 7)
      out.push_back(op);
  return out;
}

// The moving point: the start of the two colour-5 segments to C and to P.
bool moving_point_at(const std::vector<Op>& ops, float x, float y) {
  return lines(ops, 5, x, y, kLx, kAbY, 0.05f) == 1 && lines(ops, 5, x, y, kLx, kPy, 0.05f) == 1;
}

}  // namespace

TEST(Midpoint, KeysOfTheItem) {
  auto r = run(kItem + kBefore + "1" + kAfter);
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 9 + 37);
  EXPECT_EQ(menu_asks(r), 2);
  EXPECT_EQ(menu_asks(run(kItem + kBefore + "1" + kAfter.substr(1))), 1);
}

TEST(Midpoint, TheFoldStepByStep) {
  const struct {
    std::string presses;
    size_t dots;
    float x, y;  // the moving point
  } steps[] = {
      {"", 0, kAx, kAbY},                         // at A, no trail
      {"a", 4, 0, 0},                             // 190°: 180, 183, 186, 189
      {"{enter}{right}", 8, 0, 0},                // every key steps, Enter and arrows too
      {std::string(9, 'a'), 31, kLx, kAbY + 30},  // 270°: 30 below C
      {std::string(18, 'a'), 61, kBx, kAbY},      // 360°: on B
      {std::string(19, 'a'), 0, kAx, kAbY},       // back to A
  };
  for (const auto& st : steps) {
    auto r = run(kItem + kBefore + st.presses);
    EXPECT_TRUE(r.keys_ran_out);
    const auto& s = harness::screen();
    const auto dots = trail(s);
    EXPECT_EQ(dots.size(), st.dots) << st.presses;
    if (st.x != 0) {
      EXPECT_TRUE(moving_point_at(s, st.x, st.y)) << st.presses;
    }
    if (st.dots == 61) {
      EXPECT_NEAR(dots.front().p[0], kAx, 0.05f);
      EXPECT_NEAR(dots.back().p[0], kBx, 0.05f);
      EXPECT_NEAR(dots.back().p[1], kAbY, 0.05f);
    }
    // the static figure under the fold: AB, l, AP, BP, and the ticks on AC and BC
    EXPECT_EQ(lines(s, 0, kAx, kAbY, kBx, kAbY), 1) << st.presses;
    EXPECT_EQ(lines(s, 3, kLx, 50, kLx, 400), 1) << st.presses;
    EXPECT_EQ(lines(s, 0, kAx, kAbY, kLx, kPy) + lines(s, 0, kBx, kAbY, kLx, kPy), 2);
  }
}

// "…Cのように" stays beside the figure while A is folded: C, its dot and its letter, is drawn
// at every pause of the fold, the whole way round and after the key "1".
TEST(Midpoint, CStaysThroughTheFold) {
  // 0 to 19 presses: every position once and back on A; then seven presses and "1"
  for (int presses = 0; presses <= 20; ++presses) {
    const std::string fold =
        presses < 20 ? std::string(static_cast<size_t>(presses), 'a') : "aaaaaaa1";
    auto r = run(kItem + kBefore + fold);
    EXPECT_TRUE(r.keys_ran_out);
    const auto& s = harness::screen();
    const Op* c = char_at(s, "C", kLx - 40, kAbY - 50);
    ASSERT_NE(c, nullptr) << presses << " presses";
    EXPECT_EQ(c->colour, 3);
    EXPECT_TRUE(has_dot(s, kLx, kAbY, 6, 3)) << presses << " presses";
  }
}

// A's and B's letters stand clear of the segments that come down to them from P, also when the
// fold has brought the moving point's segment onto PB.
TEST(Midpoint, TheLettersOfAAndBStandClearOfTheSegmentsFromP) {
  for (const std::string& fold : {std::string(), std::string(18, 'a')}) {
    run(kItem + kBefore + fold);
    const letter_ink::Ink ink = letter_ink::figure_ink(harness::screen());
    for (const char* letter : {"A", "B"}) {
      const float x = letter[0] == 'A' ? kAx : kBx;
      const Op* op = nullptr;
      for (const Op& t : harness::screen())
        if (t.kind == OpKind::Text && t.text == letter && t.p[1] == kAbY - 50 &&
            std::fabs(t.p[0] - x) < 30)
          op = &t;
      ASSERT_NE(op, nullptr) << letter;
      EXPECT_EQ(letter_ink::struck(*op, ink), 0) << letter << " after " << fold.size();
    }
  }
}

TEST(Midpoint, OneAtOnceLeavesThePointOnA) {
  auto r = run(kItem + kBefore + "1");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses_after(r, key_count(kItem + kBefore + "1")), 1);  // the pause after the fold
  EXPECT_TRUE(moving_point_at(harness::screen(), kAx, kAbY));
  EXPECT_TRUE(trail(harness::screen()).empty());
}

TEST(Midpoint, TextsOfTheDefinitionsAndFacts) {
  run(kItem + kBefore + "1" + kAfter);
  const auto& s = harness::screen();
  EXPECT_NE(char_at(s, "中", 40, 80), nullptr);
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "<中点・垂直二等分線>");
  EXPECT_EQ(line_text(s, 80, 0, 700, 5), "中点");
  EXPECT_EQ(line_text(s, 80, 0, 700, 0), "…Cのように2等分する点");
  EXPECT_EQ(line_text(s, 130, 0, 700, 5), "垂直二等分線");
  EXPECT_EQ(line_text(s, 130, 0, 700, 0), "…lのように、中点を通り");
  // under the text after "…": the end of "垂直二等分線" (40 + 6 x 34) + 34
  EXPECT_NE(char_at(s, "垂", 278, 180), nullptr);
  EXPECT_EQ(line_text(s, 180, 0, 700, 0), "垂直に交わる直線");
  EXPECT_EQ(line_text(s, 230, 0, 700, 7), "PA=PBだろうか？");
  EXPECT_EQ(line_text(s, 230, 0, 700, 5), "PA=PB");
  EXPECT_EQ(line_text(s, 280, 0, 700, 3), "①");
  EXPECT_EQ(line_text(s, 280, 0, 700, 0), "垂直二等分線上の点は、");
  EXPECT_NE(char_at(s, "A", 78, 330), nullptr);
  EXPECT_EQ(line_text(s, 330, 0, 700, 5), "A,Bまでの距離が等しい。");
  EXPECT_EQ(line_text(s, 380, 0, 700, 3), "②");
  EXPECT_EQ(line_text(s, 380, 0, 700, 0), "2点A,Bから等しい距離にある点は、");
  EXPECT_EQ(line_text(s, 430, 0, 700, 5), "垂直二等分線上にある。");
}

TEST(Midpoint, TwentyDotsBuildTheBisector) {
  auto r = run(kItem + kBefore + "1" + kAfter);
  const auto& s = harness::screen();
  for (int k = 1; k <= 10; ++k) {
    EXPECT_TRUE(has_dot(s, kLx, 150 + 24.0f * k, 6, 3)) << k;
    EXPECT_TRUE(has_dot(s, kLx, 138 + 24.0f * k, 6, 3)) << k;
  }
  EXPECT_FALSE(has_dot(s, kLx, 150 + 24.0f * 11, 6, 3));
  // the converse screen: the figure area cleared, then points 3, 4, 5 joined to A and B in colour 0
  for (float y : {150.0f, 350.0f, kAbY}) EXPECT_GE(lines(s, 0, kAx, kAbY, kLx, y), 1) << y;
  EXPECT_EQ(lines(s, 0, kAx, kAbY, kLx, 300), 0);  // point 6 belongs to the screen before
}
