// Lesson 5, item ⑤: 75° as 180° - 60° - 45°: the equilateral triangle on the right of O, the
// perpendicular at O and the bisection of the right angle on the left; one arc or line per key.
#include <gtest/gtest.h>

#include "tests/lessons/ruler_compass/angle_construction_checks.h"

using namespace angle_checks;

namespace {

constexpr float kOx = 320, kOy = 520;  // O
constexpr float kCell = 60;

// A point at `cells` from O at `degrees` counter-clockwise, as the screen places it.
float from_o_x(float cells, float degrees) {
  return kOx + cells * kCell * std::cos(degrees * 3.14159f / 180);
}
float from_o_y(float cells, float degrees) {
  return kOy - cells * kCell * std::sin(degrees * 3.14159f / 180);
}

}  // namespace

TEST(Angle75By180, TwelvePausesTitleAndLines) {
  auto r = run("5{enter}" + presses(12));
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 12);
  EXPECT_EQ(menu_asks(r), 2) << "back to the lesson menu without a last pause";
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 0), "(3)75°");
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "(180°60°45°)") << "its - are lines";
  EXPECT_NE(char_at(s, "(", 40, 30), nullptr);
  EXPECT_NE(char_at(s, "(", 214 + 40, 30), nullptr) << "40 after the title's end";
  EXPECT_EQ(lines(s, 0, 80, kOy, 620, kOy), 1) << "the straight line across the frame";
  EXPECT_TRUE(has_dot(r.ops(), kOx, kOy, 6, 0)) << "O";
  EXPECT_TRUE(has_dot(s, kOx, kOy, 6, 9)) << "the perpendicular's centre dot over it";
  EXPECT_NE(char_at(s, "O", kOx - 23, kOy + 10), nullptr) << "left of the circle about 1";
  EXPECT_EQ(lines(s, 5, kOx, kOy, from_o_x(4, 60), from_o_y(4, 60), 0.01f), 1) << "the 60° ray";
  EXPECT_EQ(lines(s, 0, kOx, kOy, kOx, kOy - 6 * kCell, 0.01f), 1) << "the perpendicular";
  EXPECT_EQ(lines(s, 5, kOx, kOy, from_o_x(6, 135), from_o_y(6, 135), 0.01f), 1)
      << "the 135° ray, past the frame's left edge";
  EXPECT_LT(from_o_x(6, 135), 80);
}

TEST(Angle75By180, CompassArcsInOrderEachAfterItsCentre) {
  auto r = run("5{enter}" + presses(12));
  const float r5 = std::hypot(2 * kCell, 5 * kCell);
  const float r8 = std::hypot(from_o_x(5, 135) - kOx, from_o_y(5, 135) - (kOy - 2 * kCell));
  struct Expected {
    float x, y, radius, start, end;
    int colour;
  } expected[] = {
      {kOx, kOy, 240, 0.8133f, 0.02f, 7},         // about O through point 2 and point 1
      {kOx + 240, kOy, 240, 0.48f, 0.6867f, 7},   // about point 1 through O and point 2
      {kOx, kOy, 120, 0.48f, 0.02f, 9},           // the half circle about O
      {kOx + 120, kOy, r5, 0.6594f, 0.7194f, 9},  // about point 3 around point 5
      {kOx - 120, kOy, r5, 0.7806f, 0.8406f, 9},  // about point 4 around point 5
      {kOx, kOy - 120, r8, 0.5352f, 0.5952f, 9},  // about point 7 around point 8
      {kOx - 120, kOy, r8, 0.6548f, 0.7148f, 9},  // about point 4 around point 8
  };
  const auto ops = r.ops();
  std::vector<size_t> at;
  for (size_t i = 0; i < ops.size(); ++i)
    if (ops[i].kind == OpKind::Arc && (ops[i].colour == 7 || ops[i].colour == 9)) at.push_back(i);
  ASSERT_EQ(at.size(), 7u);
  for (size_t k = 0; k < 7; ++k) {
    const Op& a = ops[at[k]];
    const Expected& e = expected[k];
    EXPECT_EQ(a.colour, e.colour) << k;
    EXPECT_NEAR(a.p[0], e.x, 0.01f) << k;
    EXPECT_NEAR(a.p[1], e.y, 0.01f) << k;
    EXPECT_NEAR(a.p[2], e.radius, 0.01f) << k;
    EXPECT_NEAR(a.p[3], e.start, 0.0005f) << k;
    EXPECT_NEAR(a.p[4], e.end, 0.0005f) << k;
    EXPECT_TRUE(is_dot(ops[at[k] - 1], e.x, e.y, 6, e.colour)) << k << ": the centre's dot first";
  }
  // the first arc crosses the 1 -> 0 boundary: it runs through point 1's side, not the left
  EXPECT_NEAR(sweep(ops[at[0]]), 0.2067, 1e-3);
  EXPECT_EQ(colour_at(kOx, kOy, 240, 30), 7);
  EXPECT_EQ(colour_at(kOx, kOy, 240, 150), 15);
}

TEST(Angle75By180, ThreeAngleMarksAndTheirLabels) {
  run("5{enter}" + presses(12));
  const auto& s = harness::screen();
  const auto sixty_and_45 = arcs(s, kOx, kOy, 42, 3);
  ASSERT_EQ(sixty_and_45.size(), 2u);
  EXPECT_NEAR(sixty_and_45[0].p[3], 5.0f / 6, 1e-4) << "60°: from the 60° ray";
  EXPECT_NEAR(sixty_and_45[0].p[4], 1, 1e-4) << "to the line on the right";
  EXPECT_NEAR(sixty_and_45[1].p[3], 0.5f, 1e-4) << "45°: from the line on the left";
  EXPECT_NEAR(sixty_and_45[1].p[4], 0.625f, 1e-4) << "to the 135° ray";
  const auto seventy_five = arcs(s, kOx, kOy, 52, 5);
  ASSERT_EQ(seventy_five.size(), 1u) << "outside the other two";
  EXPECT_NEAR(seventy_five[0].p[3], 0.625f, 1e-4);
  EXPECT_NEAR(seventy_five[0].p[4], 5.0f / 6, 1e-4);
  EXPECT_NEAR(sweep(seventy_five[0]), 75.0 / 360, 1e-4);
  // the labels, in the colours of their marks
  int labels3 = 0, labels5 = 0;
  for (const Op& op : s) {
    if (op.kind != OpKind::Text || op.text != "°" || op.p[1] > 500 || op.p[1] < 380) continue;
    labels3 += op.colour == 3;
    labels5 += op.colour == 5;
  }
  EXPECT_EQ(labels3, 2) << "60° and 45°";
  EXPECT_EQ(labels5, 1) << "75°";
}

TEST(Angle75By180, OneStepPerKey) {
  // the first two keys show O and the title's second part; then each key adds one arc, or one
  // ruler line (after the second, fifth and seventh arcs)
  const int arcs_after[] = {0, 0, 1, 2, 2, 3, 4, 5, 5, 6, 7, 7};  // by keys taken
  for (int keys = 1; keys <= 11; ++keys) {
    run("5{enter}" + presses(keys));
    int n = 0;
    for (const Op& op : harness::screen())
      n += op.kind == OpKind::Arc && (op.colour == 7 || op.colour == 9);
    EXPECT_EQ(n, arcs_after[keys]) << keys;
  }
}
