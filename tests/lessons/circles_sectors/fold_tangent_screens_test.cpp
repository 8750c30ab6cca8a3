// Lesson 2: the circle folded along its diameter m (item ①), the line swept across the circle
// onto the tangent (item ②) and the construction of the tangent at A (item ③).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::circles_sectors, keys, 7);
}

const std::string kFold = "2{enter}1{enter}", kSweep = "2{enter}2{enter}",
                  kConstruction = "2{enter}3{enter}";

// The dots of a dotted arc (discs of radius 0.5) in colour c.
std::vector<const Op*> arc_dots(const std::vector<Op>& ops, int c) {
  std::vector<const Op*> dots;
  for (const Op& op : ops)
    if (op.kind == OpKind::Sector && op.full && op.p[2] == 0.5f && op.colour == c)
      dots.push_back(&op);
  return dots;
}

// The vertical lines in colour 0 from y 108 to 492 at x.
int sweep_lines(const std::vector<Op>& ops, float x) {
  return lines(ops, 0, x, 108, x, 492, 0.05f);
}

// How often the menu of lesson 2 asked for an item (its line starts with a blank).
int lesson2_menu_asks(const harness::Run& r) {
  int n = 0;
  for (const Op& op : r.ops())
    n += op.kind == OpKind::Text && op.text == "①" && op.p[0] < 60 && op.p[1] == 666;
  return n;
}

// The ops drawn after the last key of a run, also those that a later op covers.
std::vector<Op> drawn_after_last_key(const harness::Run& r) {
  std::vector<Op> ops;
  for (const auto& e : r.log) {
    if (e.type == platform::Event::Key) ops.clear();
    if (e.type == platform::Event::Draw) ops.push_back(e.op);
  }
  return ops;
}

// O (840, 350); A and B 102.85 either side of m and 122.57 below O; M on m at their height.
constexpr float kOx = 840, kOy = 350, kHalfChord = 102.846f, kChordY = 350 + 122.567f;

}  // namespace

// ---- item ①: the fold ---------------------------------------------------------------------

TEST(CircleFold, ImageOfBAndOutlineFollowTheFoldAngle) {
  struct Case {
    int steps;
    float image_dx;      // the image of B, from m
    float outline_side;  // the outline's widest dot, from m
  };
  // clang-format off
  const Case cases[] = {
      {0, kHalfChord, 160},  // unfolded: on B, the outline on the right half
      {1, kHalfChord * std::cos(355 * 3.14159f / 180), 160 * std::cos(355 * 3.14159f / 180)},
      {9, 72.72f, 113.14f},   // 315°
      {18, 0, 0},             // 270°: on M, the outline a dotted segment on m
      {27, -72.72f, -113.14f},
      {36, -kHalfChord, -160},  // 180°: on A, the outline on the left half
      {37, kHalfChord, 160},    // the cycle starts again
  };
  // clang-format on
  for (const Case& c : cases) {
    auto r = run(kFold + "x" + presses(c.steps));
    ASSERT_TRUE(r.keys_ran_out);
    const auto& s = harness::screen();
    EXPECT_TRUE(has_dot(s, kOx + c.image_dx, kChordY, 6, 5, 0.1f)) << c.steps;
    auto dots = arc_dots(s, 7);
    ASSERT_EQ(dots.size(), 181u) << c.steps;  // one dot per degree, one picture only
    float widest = 0;
    for (const Op* d : dots)
      if (std::fabs(d->p[0] - kOx) > std::fabs(widest)) widest = d->p[0] - kOx;
    EXPECT_NEAR(widest, c.outline_side, 0.6f) << c.steps;
    EXPECT_EQ(line_text(s, 666, 0, 1400), "１で次へ、他のキーで動く");  // drawn full-width
  }
}

TEST(CircleFold, KeyOneStopsAnywhereThenTheClosingFigure) {
  // any key moves the fold, even other digits, Enter and arrows
  auto moved = run(kFold + "x" + "2{enter}{right} ");
  ASSERT_TRUE(moved.keys_ran_out);
  EXPECT_TRUE(has_dot(harness::screen(), kOx + kHalfChord * std::cos(340 * 3.14159f / 180), kChordY,
                      6, 5, 0.1f));

  // "1" after 18 steps: the 270° picture stays under the key box
  auto stopped = run(kFold + "x" + presses(18) + "1");
  ASSERT_TRUE(stopped.keys_ran_out);
  EXPECT_TRUE(has_dot(harness::screen(), kOx, kChordY, 6, 5, 0.1f));
  EXPECT_EQ(pauses_after(stopped, key_count(kFold) + 20), 1);

  auto closing = run(kFold + "x" + presses(18) + "1" + "x");
  ASSERT_TRUE(closing.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_TRUE(arc_dots(s, 7).empty());
  EXPECT_FALSE(has_dot(s, kOx, kChordY, 6, 5, 0.1f));
  // the ticks of 30 in colour 5 across AM and BM, 8 past their middles towards M
  const float tick_x = kHalfChord / 2 - 8;
  EXPECT_EQ(lines(s, 5, kOx - tick_x, kChordY - 15, kOx - tick_x, kChordY + 15, 0.05f) +
                lines(s, 5, kOx - tick_x, kChordY + 15, kOx - tick_x, kChordY - 15, 0.05f),
            1);
  EXPECT_EQ(lines(s, 5, kOx + tick_x, kChordY - 15, kOx + tick_x, kChordY + 15, 0.05f) +
                lines(s, 5, kOx + tick_x, kChordY + 15, kOx + tick_x, kChordY - 15, 0.05f),
            1);

  auto done = run(kFold + "x" + "1" + "xx");
  ASSERT_TRUE(done.keys_ran_out);  // back in the lesson menu
  EXPECT_EQ(line_text(harness::screen(), 110, 0, 640, 5), "直径mは弦ABの垂直二等分線");
  EXPECT_EQ(lesson2_menu_asks(done), 2);
}

// ---- item ②: the sweeping line -------------------------------------------------------------

TEST(TangentSweep, PositionsRunOutAndBackShowingEachEndTwice) {
  const float offsets[] = {0, 38.823f, 75, 106.066f, 129.904f, 144.889f, 150, 175, 200, 225};
  struct Case {
    int keys;
    int k;
  };
  const Case cases[] = {{0, 0},  {1, 1},  {6, 6},  {7, 7},  {9, 9},
                        {10, 9}, {11, 8}, {19, 0}, {20, 0}, {21, 1}};
  for (const Case& c : cases) {
    auto r = run(kSweep + "x" + presses(c.keys));
    ASSERT_TRUE(r.keys_ran_out);
    const auto& s = harness::screen();
    const float x = 870 + offsets[c.k];
    EXPECT_EQ(sweep_lines(s, x), 1) << c.keys;
    int crossings = 0;
    for (const Op& op : drawn_after_last_key(r))
      crossings += op.kind == OpKind::Sector && op.full && op.p[2] == 6 && op.colour == 3 &&
                   !(op.p[0] == 870 && op.p[1] == 300);
    if (c.k < 7) {
      const float dy = std::sqrt(std::max(0.f, 150 * 150 - offsets[c.k] * offsets[c.k]));
      EXPECT_TRUE(has_dot(s, x, 300 - dy, 6, 3, 0.1f)) << c.keys;
      EXPECT_TRUE(has_dot(s, x, 300 + dy, 6, 3, 0.1f)) << c.keys;
      EXPECT_EQ(crossings, 2) << c.keys;
    } else {
      EXPECT_EQ(crossings, 0) << c.keys;
    }
  }
}

TEST(TangentSweep, KeyOneAtAnyPositionGivesTheTangentAndTheTexts) {
  for (int keys : {0, 9, 10, 19}) {
    auto r = run(kSweep + "x" + presses(keys) + "1");
    ASSERT_TRUE(r.keys_ran_out);
    const auto& s = harness::screen();
    EXPECT_EQ(sweep_lines(s, 1020), 1) << keys;
    EXPECT_TRUE(has_dot(s, 1020, 300, 6, 3)) << keys;
  }
  auto r = run(kSweep + "x" + "x1" + "xxxxx");
  ASSERT_TRUE(r.keys_ran_out);
  EXPECT_EQ(lesson2_menu_asks(r), 2);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 80, 0, 700), "①直線が円に接する");
  EXPECT_EQ(line_text(s, 80, 0, 700, 5), "接する");
  EXPECT_EQ(line_text(s, 130, 0, 700, 0), "円と直線が1点だけを共有するとき");
  EXPECT_EQ(line_text(s, 180, 0, 700), "②接線…この直線");
  EXPECT_EQ(line_text(s, 230, 0, 700), "③接点…接する点");
  EXPECT_EQ(line_text(s, 380, 0, 700, 3), "④円の接線の性質");
  EXPECT_EQ(line_text(s, 430, 0, 800, 5), "円の接線は、接点を通る半径に垂直である。");
  EXPECT_EQ(line_text(s, 500, 0, 700, 7), "教科書P168問5をやろう。");
  EXPECT_EQ(line_text(s, 108, 1025, 1400, 5), "接線");
  EXPECT_EQ(line_text(s, 310, 1025, 1400, 5), "接点");
}

// ---- item ③: the construction ------------------------------------------------------------

TEST(TangentConstruction, ArcsPassThroughTheirPointsAndTheTangentEndsIt) {
  auto r = run(kConstruction + presses(5));
  ASSERT_TRUE(r.keys_ran_out);
  EXPECT_EQ(lesson2_menu_asks(r), 2);
  EXPECT_EQ(pauses_after(r, key_count(kConstruction)), 5);
  const auto& s = harness::screen();
  const float pi = 3.14159f, a = 120 * pi / 180;
  auto at = [&](float cx, float cy, float d, float ang) {
    return std::vector<float>{cx + d * std::cos(ang), cy - d * std::sin(ang)};
  };
  const auto A = at(950, 450, 150, a), P3 = at(950, 450, 250, a), P4 = at(950, 450, 50, a),
             P6 = at(A[0], A[1], 150, a - pi / 2);
  // Whether the arc about (cx, cy) of colour c covers the direction to (x, y) at radius r.
  auto covers = [&](float cx, float cy, int c, float x, float y) {
    for (const Op& op : s) {
      if (op.kind != OpKind::Arc || op.full || op.colour != c || std::fabs(op.p[0] - cx) > 0.05f ||
          std::fabs(op.p[1] - cy) > 0.05f)
        continue;
      if (std::fabs(std::hypot(x - cx, y - cy) - op.p[2]) > 0.1f) continue;
      float f = 1 - std::atan2(-(y - cy), x - cx) / (2 * pi);
      f -= std::floor(f);
      float st = op.p[3] - std::floor(op.p[3]), en = op.p[4] - std::floor(op.p[4]);
      if (st <= en ? (f >= st && f <= en) : (f >= st || f <= en)) return true;
    }
    return false;
  };
  EXPECT_TRUE(covers(A[0], A[1], 7, P3[0], P3[1]));
  EXPECT_TRUE(covers(A[0], A[1], 7, P4[0], P4[1]));
  EXPECT_FALSE(covers(A[0], A[1], 7, at(A[0], A[1], 100, a + pi / 2)[0],
                      at(A[0], A[1], 100, a + pi / 2)[1]));  // not the side away from point 6
  EXPECT_TRUE(covers(P3[0], P3[1], 9, P6[0], P6[1]));
  EXPECT_TRUE(covers(P4[0], P4[1], 9, P6[0], P6[1]));
  // the tangent in colour 5 from 300 left of A to 250 right of it, through point 6
  const auto P7 = at(A[0], A[1], 300, a + pi / 2), P8 = at(A[0], A[1], 250, a - pi / 2);
  EXPECT_EQ(lines(s, 5, P7[0], P7[1], P8[0], P8[1], 0.05f), 1);
  EXPECT_LT(off_line(P6[0], P6[1], P7[0], P7[1], P8[0], P8[1]), 0.05f);
  EXPECT_EQ(line_text(s, P8[1] - 25, P8[0] + 5, P8[0] + 15, 3), "l");
  EXPECT_EQ(line_text(s, 90, 0, 700, 3), "①Oから半直線OAをひく。");
  EXPECT_EQ(line_text(s, 240, 0, 700, 3), "等しい半径の円をかく。");
  EXPECT_EQ(line_text(s, 290, 0, 700, 3), "④交点とAを通る直線をひく。");
}
