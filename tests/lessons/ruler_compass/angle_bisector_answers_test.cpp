// Lesson 2, item ③: the answer of 問2 (2), the bisector of an angle of 120° built step by step
// with no texts but the title, and the halves marked equal with large dots.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/lessons/ruler_compass/angle_bisector_checks.h"
#include "tests/lessons/ruler_compass/angle_construction_checks.h"

using namespace bisector_checks;

namespace {

constexpr float kOx = 420, kOy = 520;
constexpr float kXx = 240, kXy = 208.23f;  // X at six cells from O at 120°
constexpr float kPx = 330, kPy = 364.12f;  // P on OX
constexpr float kQx = 600;                 // Q on OY
// R where the circles of radius OP (180) about P and Q cross: P moved by OQ, on the bisector
constexpr float kRx = kPx + 180, kRy = kPy;

}  // namespace

TEST(AngleBisectorAnswer, FiveKeysThenTheMenuAgain) {
  auto r = run_item(3, 5);
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 5);
  EXPECT_EQ(menu_asks(r), 2) << "back to the lesson menu at once after the equal halves";
  const auto& s = harness::screen();
  EXPECT_NE(char_at(s, "問", 40, 30), nullptr);
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "問2(2)の作図");
  // no explanation: the title is the only line of text above the figure
  EXPECT_EQ(line_text(s, 80, 0, 1e9f), "");
  EXPECT_EQ(line_text(s, 130, 0, 1e9f), "");
}

TEST(AngleBisectorAnswer, TheAngleOf120AndItsBisector) {
  run_item(3, 5);
  const auto& s = harness::screen();
  EXPECT_EQ(lines(s, 0, kOx, kOy, kXx, kXy, 0.01f), 1) << "X placed at 120°, not at grid (3, 5)";
  EXPECT_EQ(lines(s, 0, kOx, kOy, 780, 520), 1) << "OY";
  EXPECT_EQ(lines(s, 5, kOx, kOy, 630, 156.27f, 0.01f), 1) << "the bisector, seven cells long";
  EXPECT_NEAR(std::atan2(kOy - kRy, kRx - kOx), 60 * M_PI / 180, 1e-4) << "R on it";
  EXPECT_TRUE(char_near(s, "O", kOx - 32, kOy, 3));
  EXPECT_TRUE(char_near(s, "X", kXx - 14, kXy - 50, 3));
  EXPECT_TRUE(char_near(s, "Y", 788, 495, 3));
  EXPECT_TRUE(char_near(s, "P", kPx - 6, kPy - 50, 3));
  EXPECT_TRUE(char_near(s, "Q", kQx + 10, kOy, 3));
  EXPECT_TRUE(char_near(s, "R", kRx + 33, kRy - 60, 3));
  EXPECT_TRUE(has_dot(s, kRx, kRy, 6, 3, 0.01f));
  // R's letter, up and right of it, clear of the bisector and of the arcs that cross at R
  std::vector<Op> r;
  for (const Op& op : s)
    if (op.kind == OpKind::Text && !op.measure && op.text == "R" && op.p[1] < 600) r.push_back(op);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(angle_checks::ink_shared_with_rest(s, r), 0);
  // the halves: dots of radius 12 (not 8) at 70 from O, at 90° and 30°
  EXPECT_TRUE(has_dot(s, 420, 450, 12, 5, 0.01f));
  EXPECT_TRUE(has_dot(s, 480.62f, 485, 12, 5, 0.01f));
  EXPECT_EQ(dots(s, 12, 5), 2);
  EXPECT_EQ(dots(s, 8, 5), 0);
}

TEST(AngleBisectorAnswer, ArcsWithTheirOwnMargins) {
  run_item(3, 5);
  auto a = arcs(harness::screen());
  ASSERT_EQ(a.size(), 3u);
  // about O: clockwise from 0.63667 through the +x direction to 0.03, the long way round the
  // inside of the angle
  EXPECT_NEAR(a[0].p[2], 180, 0.01f);
  EXPECT_EQ(a[0].colour, 7);
  EXPECT_NEAR(a[0].p[3], 0.63667f, 0.0001f);
  EXPECT_FLOAT_EQ(a[0].p[4], 0.03f);
  EXPECT_NEAR(sweep(a[0]), 0.39333, 0.0001);
  EXPECT_TRUE(on_arc(a[0], kPx, kPy, 0.05f));
  EXPECT_TRUE(on_arc(a[0], kQx, kOy, 0.05f));
  EXPECT_FALSE(on_arc(a[0], kOx - 180, kOy, 0.05f)) << "not outside the angle";
  // about P ±0.05 around the level direction to R (the end past 1 as 0.05), about Q ±0.03
  // around the direction to R at 120°; both of radius OP, as the construction of item ② draws
  // them, and all three arcs through R
  EXPECT_NEAR(a[1].p[0], kPx, 0.01f);
  EXPECT_NEAR(a[1].p[3], 0.95f, 0.0001f);
  EXPECT_FLOAT_EQ(a[1].p[4], 0.05f);
  EXPECT_NEAR(a[2].p[0], kQx, 0.01f);
  EXPECT_NEAR(a[2].p[3], 0.66667f - 0.03f, 0.0001f);
  EXPECT_NEAR(a[2].p[4], 0.66667f + 0.03f, 0.0001f);
  for (int i : {0, 1, 2}) EXPECT_TRUE(on_arc(a[i], kRx, kRy, 0.05f)) << i;
  for (int i : {1, 2}) {
    EXPECT_EQ(a[i].colour, 9) << i;
    EXPECT_NEAR(a[i].p[2], 180, 0.01f) << i << ": radius OP";
  }
}

TEST(AngleBisectorAnswer, TheFigureFirstThenOneStepPerKey) {
  const struct {
    int keys;
    size_t arcs;
    bool bisector;
  } at[] = {{0, 0, false}, {1, 1, false}, {2, 2, false}, {3, 3, false}, {4, 3, true}};
  for (const auto& k : at) {
    run_item(3, k.keys);
    const auto& s = harness::screen();
    EXPECT_EQ(lines(s, 0, kOx, kOy, kXx, kXy, 0.01f), 1) << k.keys;
    EXPECT_EQ(arcs(s).size(), k.arcs) << k.keys;
    EXPECT_EQ(lines(s, 5, kOx, kOy, 630, 156.27f, 0.01f), k.bisector ? 1 : 0) << k.keys;
    EXPECT_EQ(dots(s, 12, 5), 0) << k.keys;
  }
}
