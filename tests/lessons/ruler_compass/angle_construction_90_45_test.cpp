// Lesson 5, item ①: the right angle at O by the perpendicular, then 45° by its bisection, one
// step per key, and the point table that item ③ shares.
#include <gtest/gtest.h>

#include "lessons/ruler_compass/ruler_compass.h"
#include "tests/lessons/ruler_compass/angle_construction_checks.h"

using namespace angle_checks;

namespace {

// Drives the first item of the lesson with scripted keys and checks the finished picture as well
// as chosen stages on the way, by stopping the keys early and reading the screen. O stands at
// (320, 570) in this item, but at (320, 520) when the same point routine is called with the other
// item's frame, so the two sets of coordinates must not be mixed. The last tests cover choosing
// the item again and the menu's handling of numbers outside its range.
const std::string kItemLine =
    "①９０°，４５°　②問２　③７５°（４５＋３０）　④７５°（６０＋１５）　⑤７５°（１８０－６０－４５）"
    "　⑥終了";

}  // namespace

TEST(AngleConstruction90_45, EightStepsThenThePromptAndTheMenuAgain) {
  auto r = run("1{enter}" + presses(8));
  EXPECT_TRUE(r.keys_ran_out);
  // One pause per key, and none after the last step: the run stops at the menu's second question,
  // which leaves the figure on the screen to be checked.
  EXPECT_EQ(pauses(r), 8);
  EXPECT_EQ(menu_asks(r), 2) << "back to the lesson menu without a last pause";
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "Q90°と45°の角を作図しよう。");
  EXPECT_EQ(line_text(s, 90, 0, 1e9f, 7), "教科書P165問2をやろう。");
  EXPECT_NE(char_at(s, "教", 40, 90), nullptr);
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), kItemLine) << "the item line over the picture";
  EXPECT_NE(char_at(s, "O", 306, 580), nullptr);
  EXPECT_TRUE(has_dot(s, 320, 570, 6, 9)) << "O, under the compass's centre of the half circle";
  EXPECT_EQ(lines(s, 0, 80, 570, 620, 570), 1) << "the given line across the frame";
  EXPECT_EQ(lines(s, 0, 320, 570, 320, 210), 1) << "the perpendicular";
  EXPECT_EQ(lines(s, 3, 320, 570, 620, 270), 1) << "the 45° ray";
  EXPECT_EQ(line_text(s, 512.79f, 370, 460, 0), "45°") << "on the bisector, 70 from O";
}

TEST(AngleConstruction90_45, CompassArcsOneByOne) {
  // after the first key only the half circle about O
  run("1{enter}");
  // Before any key O's dot is in colour 0. Drawing the half circle puts a centre dot in colour 9
  // over it, which is the one found in the finished picture.
  EXPECT_TRUE(has_dot(harness::screen(), 320, 570, 6, 0)) << "O before the first key";
  EXPECT_TRUE(arcs(harness::screen(), 320, 570, 180, 9).empty());
  run("1{enter}" + presses(1));
  auto half = arcs(harness::screen(), 320, 570, 180, 9);
  ASSERT_EQ(half.size(), 1u);
  EXPECT_FLOAT_EQ(half[0].p[3], 0.48f);
  EXPECT_FLOAT_EQ(half[0].p[4], 0.02f);
  EXPECT_NEAR(sweep(half[0]), 0.54, 1e-5) << "the upper half and 0.02 below the line each side";
  EXPECT_EQ(colour_at(320, 570, 180, 135), 9) << "above the line";
  EXPECT_EQ(colour_at(320, 570, 180, 225), 15) << "nothing below";
  EXPECT_TRUE(arcs(harness::screen(), 140, 570, 180 * std::sqrt(2.0f), 9, 0.05f).empty());

  // the finished figure: arcs at 1 and 2 through 3, at 5 and 2 through 6
  run("1{enter}" + presses(8));
  const auto& s = harness::screen();
  // Point 3 is 300 above O and points 1 and 2 are 180 to its sides, giving r3 of about 349.9.
  // Point 6 is at (560, 330), 240 and 60 away from both 5 and 2, so one radius r6 serves both
  // arcs.
  const float r3 = std::hypot(180.0f, 300.0f), r6 = std::hypot(240.0f, 60.0f);
  EXPECT_EQ(arcs(s, 140, 570, r3, 9, 0.05f).size(), 1u);
  EXPECT_EQ(arcs(s, 500, 570, r3, 9, 0.05f).size(), 1u);
  EXPECT_EQ(arcs(s, 320, 390, r6, 7, 0.05f).size(), 1u);
  EXPECT_EQ(arcs(s, 500, 570, r6, 7, 0.05f).size(), 1u);
  EXPECT_TRUE(has_dot(s, 140, 570, 6, 9));
  EXPECT_TRUE(has_dot(s, 320, 390, 6, 7));
  EXPECT_TRUE(has_dot(s, 500, 570, 6, 7));
  // each arc crosses its partner at the expected point: 3 and 6 lie on both
  for (const Op& a : arcs(s, 140, 570, r3, 9, 0.05f)) EXPECT_NEAR(sweep(a), 0.06, 1e-4);
  // the 45° mark: one arc of radius 62 in colour 3 from 0.875 to 1, drawn, not empty
  auto mark = arcs(s, 320, 570, 62, 3);
  ASSERT_EQ(mark.size(), 1u);
  EXPECT_NEAR(sweep(mark[0]), 0.125, 1e-5);
  // The two probes lie in the middle of each half of the right angle: the mark covers 0° to 45°
  // only.
  EXPECT_EQ(colour_at(320, 570, 62, 22.5f), 3);
  EXPECT_EQ(colour_at(320, 570, 62, 67.5f), 15);
}

TEST(AngleConstruction90_45, RightAngleMarkAtOTowardsTheRight) {
  // Four keys are enough for the perpendicular and its corner mark but stop before the 45° mark,
  // which the last check confirms.
  run("1{enter}" + presses(4));
  int marks = 0;
  for (const Op& op : harness::screen())
    if (op.kind == OpKind::Polyline && op.colour == 5) {
      ++marks;
      // an open corner of side 30 above the line, right of the perpendicular
      float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
      // The polyline stores x and y in turn, so the loop steps by two. The box it gathers must be
      // 30 by 30 with O at its lower left corner.
      for (size_t i = 0; i + 1 < op.p.size(); i += 2) {
        minx = std::min(minx, op.p[i]);
        maxx = std::max(maxx, op.p[i]);
        miny = std::min(miny, op.p[i + 1]);
        maxy = std::max(maxy, op.p[i + 1]);
      }
      EXPECT_NEAR(minx, 320, 0.01);
      EXPECT_NEAR(maxx, 350, 0.01);
      EXPECT_NEAR(miny, 540, 0.01);
      EXPECT_NEAR(maxy, 570, 0.01);
    }
  EXPECT_EQ(marks, 1);
  EXPECT_TRUE(arcs(harness::screen(), 320, 570, 62, 3).empty()) << "not yet the 45° mark";
}

TEST(AngleConstruction90_45, PointTableSetAnewAndOnlyItsOwnPoints) {
  using namespace cw;
  harness::run_routine([] {
    // Points 8 to 10 get marker values of 108 to 110 first, so that a write to them by the routine
    // would show.
    for (int i = 8; i <= 10; ++i) X_A(i) = Y_A(i) = 100.0f + i;
    // The second pass catches values that build on the earlier ones instead of replacing them.
    for (int pass = 0; pass < 2; ++pass) {
      lessons::set_figure_frame(80, 100, 9, 8, 60);  // item ③'s frame
      ruler_compass::set_points_90_45();
    }
  });
  for (int i = 8; i <= 10; ++i) {
    // Compared exactly, since values that are not written keep every bit.
    EXPECT_EQ(X_A(i), 100.0f + i);
    EXPECT_EQ(Y_A(i), 100.0f + i);
  }
  struct P {
    int n;
    float x, y;
  };
  // Points 11 and 14 lie on the 45° ray, at 240 and 180 from O; 12, 13 and 15 on the 105° ray, at
  // 240, 300 and 180; 16 and 17 on the 75° ray, at 300 and 360.
  for (const P& p :
       {P{0, 320, 520}, P{3, 320, 220}, P{6, 560, 280}, P{7, 620, 220}, P{11, 489.706f, 350.294f},
        P{12, 257.884f, 288.178f}, P{13, 242.355f, 230.222f}, P{14, 447.279f, 392.721f},
        P{15, 273.413f, 346.133f}, P{16, 397.646f, 230.222f}, P{17, 413.175f, 172.267f}}) {
    EXPECT_NEAR(X_A(p.n), p.x, 0.001f) << p.n;
    EXPECT_NEAR(Y_A(p.n), p.y, 0.001f) << p.n;
  }
}

TEST(AngleConstruction90_45, ChosenTwiceDrawsTheSamePicture) {
  run("1{enter}" + presses(8));
  // Taken as a copy, so that the next run cannot change the picture kept for comparison.
  const auto once = harness::screen();
  // The item returns to the lesson menu, so the second choice needs no new entry from the main
  // menu.
  run("1{enter}" + presses(8) + "1{enter}" + presses(8));
  const auto& twice = harness::screen();
  ASSERT_EQ(once.size(), twice.size());
  // Only the coordinates are compared, op by op in drawing order; the size check above keeps the
  // index within both lists.
  for (size_t i = 0; i < once.size(); ++i) EXPECT_EQ(once[i].p, twice[i].p) << i;
}

TEST(AngleConstruction, MenuAsksAgainOutOfRangeAndLeavesWithSix) {
  auto r = run("0{enter}7{enter}-1{enter}6{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  // The first question plus one more after each of 0, 7 and -1; 6 leaves without asking again.
  EXPECT_EQ(menu_asks(r), 4);
  EXPECT_NE(line_text(harness::screen(), 30, 0, 1e9f, 15).find("メニュー＞"), std::string::npos)
      << "the main menu, drawn again";
}
