// Lesson 4, item ③: the answer of 問1, A' by the perpendicular from A to l and a fourth arc,
// then P where A'B meets l; one stroke per key.
#include <gtest/gtest.h>

#include "tests/lessons/ruler_compass/construction_uses_checks.h"

using namespace uses_checks;

namespace {

// Screen points of the figure (cells of 30 from the origin (680, 390)).
constexpr float kAx = 860, kAy = 90;           // A
constexpr float kBx = 1160, kBy = 150;         // B
constexpr float kImageX = 860, kImageY = 330;  // A'
constexpr float kLy = 210;                     // l
constexpr float kLeftX = 770, kRightX = 950;   // points 11 and 12 on l
constexpr float kPx = 680 + 30 * 38.0f / 3;    // P

}  // namespace

TEST(AnswerQ1Reflection, TwelvePausesTextsAndTheConstruction) {
  auto r = run("3{enter}" + presses(12));
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 12);
  EXPECT_EQ(item_line_asks(r), 2) << "no pause after the last stroke";
  const auto& s = harness::screen();
  expect_texts(s,
               {
                   {30, 20, 7, "問1解答"},
                   {30, 70, 7, "①"},
                   {64, 70, 3, "点A'の作図"},
                   {66, 120, 0, "点Aから直線lへの垂線をひく"},
                   {66, 170, 0, "直線lとの交点が中点と"},
                   {66, 220, 0, "なるようにA'をとる"},
                   {30, 280, 7, "②"},
                   {64, 280, 3, "点Pの作図"},
                   {66, 330, 0, "直線lとA'Bとの交点をPとする。"},
               },
               680);
  // grass above l, the river one cell below it, the whole frame wide
  EXPECT_EQ(filled_boxes(s, 680, 30, 1220, 210, 13), 1);
  EXPECT_EQ(filled_boxes(s, 680, 210, 1220, 240, 11), 1);
  EXPECT_EQ(lines(s, 0, 680, kLy, 1220, kLy), 1) << "l";
  EXPECT_EQ(lines(s, 0, kAx, kAy, 860, 360), 1) << "the perpendicular, one cell past A'";
  EXPECT_EQ(lines(s, 3, kImageX, kImageY, kBx, kBy), 1) << "A'B";
  EXPECT_TRUE(has_dot(s, kBx, kBy, 6, 3));
  // A' and P: colour-5 dots, A' lettered in colour 3 left of the arc through it, P in colour 5
  // below the river, on white
  EXPECT_TRUE(has_dot(s, kImageX, kImageY, 6, 5));
  EXPECT_TRUE(has_dot(s, kPx, kLy, 6, 5, 0.01f));
  EXPECT_LT(kPx, kBx) << "P left of B";
  const Op* image = char_at(s, "A", kImageX - 52, kImageY - 32);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->colour, 3);
  bool p_letter = false;
  for (const Op& op : s)
    p_letter |= op.kind == OpKind::Text && op.text == "P" && op.colour == 5 &&
                std::fabs(op.p[0] - (kPx - 14)) < 0.01f && op.p[1] == kLy + 28;
  EXPECT_TRUE(p_letter);
}

TEST(AnswerQ1Reflection, FourArcsEachAfterItsCentre) {
  auto r = run("3{enter}" + presses(12));
  // the arcs in the order drawn, each right after a colour-7 dot at its centre
  struct Expected {
    float x, y, radius, start, end;
  };
  const float r13 = std::hypot(90.0f, 90.0f);
  // clang-format off
  const Expected expected[] = {
      {kAx, kAy, 150, 0.1176f, 0.3824f},      // under A, across l
      {kLeftX, kLy, r13, 0.095f, 0.155f},     // from point 11 towards the crossing below l
      {kRightX, kLy, r13, 0.345f, 0.405f},    // from point 12
      {kLeftX, kLy, 150, 0.8224f, 0.1776f},   // through A and A', across the 1 -> 0 boundary
  };
  // clang-format on
  const auto ops = r.ops();
  std::vector<size_t> at;
  for (size_t i = 0; i < ops.size(); ++i)
    if (ops[i].kind == OpKind::Arc) at.push_back(i);
  ASSERT_EQ(at.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    const Op& a = ops[at[k]];
    const Expected& e = expected[k];
    EXPECT_EQ(a.colour, 7) << k;
    EXPECT_NEAR(a.p[0], e.x, 0.01f) << k;
    EXPECT_NEAR(a.p[1], e.y, 0.01f) << k;
    EXPECT_NEAR(a.p[2], e.radius, 0.01f) << k;
    EXPECT_NEAR(a.p[3], e.start, 0.0005f) << k;
    EXPECT_NEAR(a.p[4], e.end, 0.0005f) << k;
    ASSERT_GT(at[k], 0u);
    EXPECT_TRUE(is_dot(ops[at[k] - 1], e.x, e.y, 6, 7)) << k << ": the centre's dot first";
  }
  // the last arc passes the +x side of point 11, not the left
  const float a = 18 * 3.14159265f / 180;
  EXPECT_EQ(colour_at(kLeftX + 150 * std::cos(a), kLy - 150 * std::sin(a)), 7);
  EXPECT_EQ(colour_at(kLeftX - 150 * std::cos(a), kLy + 150 * std::sin(a)), 15);
}

TEST(AnswerQ1Reflection, OneArcPerKey) {
  // the first two keys show l and the first text; each later key adds one arc
  for (int keys = 2; keys <= 4; ++keys) {
    auto r = run("3{enter}" + presses(keys));
    EXPECT_EQ(harness::drawn(harness::screen(), OpKind::Arc).size(), static_cast<size_t>(keys - 1))
        << keys;
  }
  EXPECT_EQ(arcs(harness::screen(), kRightX, kLy, std::hypot(90.0f, 90.0f), 7, 0.01f).size(), 1u)
      << "the arc from point 12 comes after the one from point 11";
}
