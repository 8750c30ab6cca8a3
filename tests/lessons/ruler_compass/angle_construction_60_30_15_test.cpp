// Lesson 5, item ②, the answer of 問2: the equilateral triangle on AB (60°), its bisection
// (30°) and the bisection of that (15°), each told at the left and marked by a sector.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "tests/lessons/ruler_compass/angle_construction_checks.h"

using namespace angle_checks;

namespace {

constexpr float kAx = 620, kAy = 530;  // A

}  // namespace

TEST(AngleConstructionQ2, FifteenStepsAndTheTextBlocks) {
  auto r = run("2{enter}" + presses(15));
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 15);
  EXPECT_EQ(menu_asks(r), 2);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 560, 3), "問2解答");
  expect_lines(s, 0, 560,
               {{90, 3, "①"},
                {90, 7, "正三角形"},
                {140, 0, "点A,Bを中心とする"},
                {190, 0, "半径ABの円の交点を求める。"},
                {240, 3, "②"},
                {240, 7, "30°の角"},
                {290, 0, "∠BAC=60°だから"},
                {340, 0, "∠BACの二等分線をかく。"},
                {390, 3, "③"},
                {390, 7, "15°の角"},
                {440, 0, "∠BAD=30°だから"},
                {490, 0, "∠BADの二等分線をかく。"}});
  EXPECT_NE(char_at(s, "①", 40, 90), nullptr);
  // the points and their letters: A and B below, C, D and E above (A's and B's dots are under
  // the compass centres drawn later)
  struct Pt {
    float x, y;
    const char* letter;
    bool above;
    float dx = -14;  // the letter's left from the point
  };
  // A and B each left of the circle about the other, which passes down through it
  for (const Pt& p :
       {Pt{620, 530, "A", false, -24}, Pt{1100, 530, "B", false, -27}, Pt{860, 114.31f, "C", true},
        Pt{620 + 540 * std::cos(0.5235988f), 530 - 540 * std::sin(0.5235988f), "D", true},
        Pt{620 + 540 * std::cos(0.2617994f), 530 - 540 * std::sin(0.2617994f), "E", true}}) {
    if (p.above) {
      EXPECT_TRUE(has_dot(s, p.x, p.y, 6, 3, 0.05f)) << p.letter;
    }
    bool lettered = false;
    for (const Op& op : s)
      lettered |= op.kind == OpKind::Text && op.text == p.letter && op.colour == 3 &&
                  std::fabs(op.p[0] - (p.x + p.dx)) < 0.05f &&
                  std::fabs(op.p[1] - (p.y + (p.above ? -50 : 10))) < 0.05f;
    EXPECT_TRUE(lettered) << p.letter;
  }
}

TEST(AngleConstructionQ2, ArcsFromAAndBCrossAtC) {
  run("2{enter}" + presses(2));
  EXPECT_TRUE(has_dot(harness::screen(), 620, 530, 6, 3));
  EXPECT_TRUE(has_dot(harness::screen(), 1100, 530, 6, 3));
  EXPECT_EQ(lines(harness::screen(), 0, 620, 530, 1100, 530), 1);
  run("2{enter}" + presses(4));
  const auto& s = harness::screen();
  auto fromA = arcs(s, kAx, kAy, 480, 7);
  auto fromB = arcs(s, 1100, kAy, 480, 7);
  ASSERT_EQ(fromA.size(), 1u);
  ASSERT_EQ(fromB.size(), 1u);
  EXPECT_NEAR(sweep(fromA[0]), 1 - 0.80333334 + 0.03, 1e-5) << "through B and C";
  EXPECT_NEAR(sweep(fromB[0]), 0.69666666 - 0.47, 1e-5) << "through A and C";
  EXPECT_EQ(colour_at(kAx, kAy, 480, 30), 7);
  EXPECT_EQ(colour_at(1100, kAy, 480, 150), 7);
  EXPECT_FALSE(has_dot(s, 860, 114.31f, 6, 3, 0.05f)) << "C comes with the next key";
}

TEST(AngleConstructionQ2, BisectionArcsAcrossTheRightAreShort) {
  run("2{enter}" + presses(15));
  const auto& s = harness::screen();
  // the arcs about 4 (colour 9) and about 8 (colour 3) start just below 1 and end just above 0
  const float x4 = kAx + 180 * std::cos(1.0471976f), y4 = kAy - 180 * std::sin(1.0471976f);
  const float x8 = kAx + 180 * std::cos(0.5235988f), y8 = kAy - 180 * std::sin(0.5235988f);
  int found = 0;
  for (const Op& op : s)
    if (op.kind == OpKind::Arc &&
        ((std::fabs(op.p[0] - x4) < 0.05f && std::fabs(op.p[1] - y4) < 0.05f && op.colour == 9) ||
         (std::fabs(op.p[0] - x8) < 0.05f && std::fabs(op.p[1] - y8) < 0.05f && op.colour == 3))) {
      ++found;
      EXPECT_GT(op.p[3], 0.9f);
      EXPECT_LT(op.p[4], 0.1f);
      EXPECT_NEAR(sweep(op), 0.1, 1e-4) << "a short arc through +x, not a circle missing it";
    }
  EXPECT_EQ(found, 2);
  // the arc about A of 3 cells crosses AC, AD and AB
  auto small = arcs(s, kAx, kAy, 180, 9);
  ASSERT_EQ(small.size(), 1u);
  EXPECT_FLOAT_EQ(small[0].p[3], 0.80333334f);
  EXPECT_FLOAT_EQ(small[0].p[4], 0.03f);
}

TEST(AngleConstructionQ2, SectorsShowBandsOfFifteenThirtyAndSixty) {
  run("2{enter}" + presses(15));
  const auto& s = harness::screen();
  EXPECT_EQ(sectors(s, kAx, kAy, 90, 12), 1);
  EXPECT_EQ(sectors(s, kAx, kAy, 100, 7), 1);
  EXPECT_EQ(sectors(s, kAx, kAy, 110, 3), 1);
  EXPECT_EQ(colour_at(kAx, kAy, 105, 7.5f), 3) << "0° to 15° out to 110";
  EXPECT_EQ(colour_at(kAx, kAy, 95, 22.5f), 7) << "15° to 30° out to 100";
  EXPECT_EQ(colour_at(kAx, kAy, 60, 45), 12) << "30° to 60° out to 90";
  EXPECT_EQ(colour_at(kAx, kAy, 60, 75), 15) << "nothing beyond 60°";
  // the labels: 60° in colour 0, 30° in 7, 15° in 3
  for (auto [text, colour] : {std::pair{"6", 0}, std::pair{"3", 7}, std::pair{"1", 3}}) {
    bool seen = false;
    for (const Op& op : s)
      seen |= op.kind == OpKind::Text && op.text == text && op.colour == colour && op.p[0] > kAx &&
              op.p[1] < kAy && op.p[1] > kAy - 200;
    EXPECT_TRUE(seen) << text;
  }
}

TEST(AngleConstructionQ2, EachSizeLabelShowsOnWhatItStandsOn) {
  // each sector at A and the label drawn right after it, in drawing order
  struct Mark {
    Op sector;
    std::vector<Op> label;
  };
  std::vector<Mark> marks;
  bool after_sector = false;
  for (const Op& op : run("2{enter}" + presses(15)).ops()) {
    if (op.kind == OpKind::Sector && !op.full && op.p[0] == kAx && op.p[1] == kAy) {
      marks.push_back({op, {}});
      after_sector = true;
    } else if (op.kind == OpKind::Text && after_sector) {
      if (!op.measure) marks.back().label.push_back(op);
    } else {
      after_sector = false;
    }
  }
  ASSERT_EQ(marks.size(), 3u);
  // a point lies on a sector out to the outer edge of its border (pen 5)
  auto on = [](const Op& sector, float x, float y) {
    if (std::hypot(x - kAx, y - kAy) > sector.p[2] + 2.5f) return false;
    double f = 1 - std::atan2(kAy - y, x - kAx) / (2 * M_PI);  // the turn fraction
    f -= std::floor(f);
    const double from = sector.p[3] - std::floor(sector.p[3]), to = sector.p[4];
    return f >= from - 1e-6 && f <= to + 1e-6;
  };
  std::vector<std::set<std::pair<int, int>>> inks;
  for (size_t i = 0; i < marks.size(); ++i) {
    std::string text;
    for (const Op& op : marks[i].label) text += op.text;
    ASSERT_FALSE(marks[i].label.empty()) << i;
    const int colour = marks[i].label[0].colour;
    int hidden = 0, faint = 0;
    inks.emplace_back();
    for (const auto& p : harness::ink_of(marks[i].label)) {
      inks.back().insert({static_cast<int>(p.x), static_cast<int>(p.y)});
      int under = 15;  // what the label is drawn on: the last sector before it there, or white
      for (size_t j = 0; j < marks.size(); ++j) {
        if (!on(marks[j].sector, p.x, p.y)) continue;
        if (j > i) ++hidden;  // a later sector paints over it
        else under = marks[j].sector.fill;
      }
      faint += platform::contrast_ratio(platform::palette_value(colour),
                                        platform::palette_value(under)) < 3;
    }
    EXPECT_EQ(hidden, 0) << text << ": ink under a later sector";
    EXPECT_EQ(faint, 0) << text << ": ink in colour " << colour << " on a fill it does not show on";
  }
  // and no label runs into another
  for (size_t i = 0; i < inks.size(); ++i)
    for (size_t j = i + 1; j < inks.size(); ++j) {
      int touching = 0;
      for (auto [x, y] : inks[i])
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy) touching += inks[j].count({x + dx, y + dy});
      EXPECT_EQ(touching, 0) << "labels " << i << " and " << j;
    }
}

TEST(AngleConstructionQ2, FifteenDegreesStandsInItsAngleBeyondTheArcOfThreeCells) {
  // the 15° angle at A is too narrow for its label by its sector: the label stands out in the
  // angle, between AB and AE, past the colour-9 arc of three cells (radius 180, pen 5)
  run("2{enter}" + presses(15));
  std::vector<Op> label;
  for (const Op& op : harness::screen())
    if (op.kind == OpKind::Text && !op.measure && op.colour == 3 && op.p[1] > 400 &&
        op.p[1] < kAy && op.p[0] > kAx)
      label.push_back(op);
  ASSERT_EQ(label.size(), 3u) << "1, 5 and °";
  for (const auto& p : harness::ink_of(label)) {
    const float turn = std::atan2(kAy - p.y, p.x - kAx) * 180 / 3.14159265f;
    EXPECT_GT(turn, 0);
    EXPECT_LT(turn, 15);
    EXPECT_GT(std::hypot(p.x - kAx, p.y - kAy), 183) << p.x << "," << p.y;
  }
}
