// Lesson 2, item ④: points on the bisector are equally far from the sides (①), and points
// equally far from the sides lie on the bisector (②), one step per key.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/ruler_compass/ruler_compass.h"
#include "platform/palette.h"
#include "tests/lessons/ruler_compass/angle_bisector_checks.h"

using namespace bisector_checks;

namespace {

constexpr float kOx = 390, kOy = 550;
constexpr int kAllKeys = 21;

// The right-angle marks (open square corners in colour 5) of the ops.
int right_angle_marks(const std::vector<Op>& ops) {
  int n = 0;
  for (const Op& op : ops) n += op.kind == OpKind::Polyline && op.colour == 5 && op.p.size() == 6;
  return n;
}

// The lines of one colour that are shorter than `longest` (tick strokes).
int short_lines(const std::vector<Op>& ops, int colour, float longest = 40) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Line && op.colour == colour &&
         std::hypot(op.p[2] - op.p[0], op.p[3] - op.p[1]) < longest;
  return n;
}

}  // namespace

TEST(BisectorPoints, TwentyOneKeysThenTheMenuAgain) {
  auto r = run_item(4, kAllKeys);
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), kAllKeys);
  EXPECT_EQ(menu_asks(r), 2) << "back to the lesson menu at once after the conclusion";
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 5), "角の二等分線上の点");
  EXPECT_NE(char_at(s, "①", 40, 80), nullptr);
  EXPECT_NE(char_at(s, "②", 40, 130), nullptr);
  EXPECT_EQ(line_text(s, 80, 0, 1e9f, 0), "①");
  EXPECT_EQ(line_text(s, 80, 0, 1e9f, 3), "角の二等分線上の点から角の2辺までの、");
  EXPECT_EQ(line_text(s, 80, 0, 1e9f, 5), "距離は等しい。");
  EXPECT_EQ(line_text(s, 130, 0, 1e9f, 3), "角の2辺までの距離が等しい点は、");
  EXPECT_EQ(line_text(s, 130, 0, 1e9f, 5), "角の二等分線上にある。");
  // the statements' texts start 10 after their numbers
  const auto first = [&](float y, int colour) {
    for (const Op& op : s)
      if (op.kind == OpKind::Text && op.p[1] == y && op.colour == colour) return op.p[0];
    return -1.f;
  };
  EXPECT_FLOAT_EQ(first(80, 3), first(130, 3));
  EXPECT_GT(first(80, 3), 40 + 34);
}

TEST(BisectorPoints, FeetOnTheSides) {
  run_item(4, 0);
  using ruler_compass::X_A;
  using ruler_compass::Y_A;
  // every bisector point m with its feet on OA (m + 1) and on OB (m + 2)
  const struct {
    int m;
    float x, y, ax, ay, length;
  } points[] = {
      {3, 703.05f, 393.48f, 577.83f, 299.56f, 156.5f},
      {6, 640.44f, 424.78f, 540.26f, 349.65f, 125.2f},
      {9, 577.83f, 456.09f, 502.70f, 399.74f, 93.9f},
      {12, 515.22f, 487.39f, 465.13f, 449.82f, 62.6f},
  };
  for (const auto& p : points) {
    EXPECT_NEAR(X_A(p.m), p.x, 0.02f) << p.m;
    EXPECT_NEAR(Y_A(p.m), p.y, 0.02f) << p.m;
    EXPECT_NEAR(X_A(p.m + 1), p.ax, 0.02f) << p.m;
    EXPECT_NEAR(Y_A(p.m + 1), p.ay, 0.02f) << p.m;
    // OB is level: its feet have the point's x and O's y exactly
    EXPECT_EQ(X_A(p.m + 2), X_A(p.m)) << p.m;
    EXPECT_EQ(Y_A(p.m + 2), kOy) << p.m;
    const float to_a = std::hypot(X_A(p.m + 1) - X_A(p.m), Y_A(p.m + 1) - Y_A(p.m));
    const float to_b = Y_A(p.m + 2) - Y_A(p.m);
    EXPECT_NEAR(to_a, p.length, 0.1f) << p.m;
    EXPECT_NEAR(to_a, to_b, 0.01f) << p.m << ": equally far from both sides";
  }
  EXPECT_NEAR(X_A(20), 765.66f, 0.02f);
  EXPECT_NEAR(Y_A(20), 362.17f, 0.02f);
}

TEST(BisectorPoints, FirstPictureTheAngleWithItsBisector) {
  run_item(4, 0);
  const auto& s = harness::screen();
  EXPECT_EQ(lines(s, 0, kOx, kOy, 600, 270), 1) << "OA";
  EXPECT_EQ(lines(s, 0, kOx, kOy, 740, 550), 1) << "OB";
  EXPECT_EQ(lines(s, 3, kOx, kOy, 765.66f, 362.17f, 0.02f), 1) << "the bisector";
  EXPECT_TRUE(char_near(s, "O", 358, 525, 3));
  EXPECT_TRUE(char_near(s, "A", 608, 245, 3));
  EXPECT_TRUE(char_near(s, "B", 748, 525, 3));
  EXPECT_TRUE(has_dot(s, 458.13f, 533.92f, 8, 5, 0.02f));
  EXPECT_TRUE(has_dot(s, 443.74f, 505.15f, 8, 5, 0.02f));
  // the background dots that the feet leave lie under the sides drawn after them
  using platform::palette_value;
  EXPECT_EQ(harness::pixel_at(703.05f, 550), palette_value(0)) << "P's foot on OB";
  EXPECT_EQ(harness::pixel_at(577.83f, 299.56f), palette_value(0)) << "P's foot on OA";
}

TEST(BisectorPoints, TheArcAboutOThroughBothFeet) {
  run_item(4, 3);
  const auto& s = harness::screen();
  auto a = arcs(s);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].colour, 9);
  EXPECT_NEAR(a[0].p[2], 313.05f, 0.02f);
  EXPECT_NEAR(a[0].p[3], 0.82242f, 0.0001f);
  EXPECT_FLOAT_EQ(a[0].p[4], 0.03f);
  EXPECT_TRUE(on_arc(a[0], 577.83f, 299.56f, 0.05f));
  EXPECT_TRUE(on_arc(a[0], 703.05f, 550, 0.05f));
  EXPECT_EQ(dots(s, 6, 9), 0) << "no centre dot";
}

TEST(BisectorPoints, StatementOneBuiltPieceByPiece) {
  // keys taken -> P's perpendiculars, right angles, ticks in colour 5 (the two on the distances
  // from O, then one on each perpendicular)
  const struct {
    int keys, perpendiculars, right_angles, ticks;
  } at[] = {
      {1, 0, 0, 0}, {2, 1, 1, 0}, {3, 1, 1, 0}, {4, 1, 1, 4},
      {5, 2, 1, 4}, {6, 2, 1, 6}, {7, 2, 2, 6},
  };
  for (const auto& k : at) {
    run_item(4, k.keys);
    const auto& s = harness::screen();
    const int perpendiculars = lines(s, 0, 703.05f, 393.48f, 577.83f, 299.56f, 0.02f) +
                               lines(s, 0, 703.05f, 393.48f, 703.05f, 550, 0.02f);
    EXPECT_EQ(perpendiculars, k.perpendiculars) << k.keys;
    EXPECT_EQ(right_angle_marks(s), k.right_angles) << k.keys;
    EXPECT_EQ(short_lines(s, 5), k.ticks) << k.keys;
  }
}

TEST(BisectorPoints, TheFigureAreaClearedTwiceTheTextsAboveStay) {
  auto r = run_item(4, kAllKeys);
  EXPECT_EQ(boxes(r.ops(), 320, 200, 810, 620), 2);
  const auto& s = harness::screen();
  // the last picture: the figure of ② with all four points and their perpendiculars
  EXPECT_EQ(right_angle_marks(s), 8);
  EXPECT_EQ(short_lines(s, 7), 12) << "1, 2 and 3 ticks on both perpendiculars of three points";
  EXPECT_EQ(short_lines(s, 5), 2) << "P's one tick on each perpendicular";
  EXPECT_EQ(dots(s, 6, 3), 5) << "P, three more points and O";
  EXPECT_EQ(dots(s, 8, 5), 2);
  EXPECT_EQ(lines(s, 3, kOx, kOy, 765.66f, 362.17f, 0.02f), 1);
  // the arc of ① is gone: a point of it below OB
  const float a = -8 * 3.14159f / 180;
  EXPECT_EQ(harness::pixel_at(kOx + 313.05f * std::cos(a), kOy - 313.05f * std::sin(a)),
            platform::palette_value(15));
}

TEST(BisectorPoints, TheConverseStartsOnTheBareAngle) {
  // after the 13th key: the figure area cleared, only the sides and their letters
  run_item(4, 13);
  const auto& s = harness::screen();
  EXPECT_EQ(lines(s, 0, kOx, kOy, 600, 270), 1);
  EXPECT_EQ(lines(s, 3, kOx, kOy, 765.66f, 362.17f, 0.02f), 0) << "no bisector yet";
  EXPECT_EQ(dots(s, 8, 5), 0) << "no equal halves yet";
  EXPECT_EQ(right_angle_marks(s), 0);
  EXPECT_TRUE(char_near(s, "A", 608, 245, 3));
  EXPECT_EQ(line_text(s, 130, 0, 1e9f, 3), "角の2辺までの距離が等しい点は、");
  // one key more: P's group at once
  run_item(4, 14);
  EXPECT_EQ(right_angle_marks(harness::screen()), 2);
  EXPECT_EQ(short_lines(harness::screen(), 5), 2);
  EXPECT_TRUE(char_near(harness::screen(), "P", 693.05f, 343.48f, 3));
}
