// P174 pages ① to ③: the lines of problem 1 with the answers of problem 2, the moves in the
// strip of triangles, and the three constructions in triangle ABC with the answers of problem 5,
// driven through the program from its main menu.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "programs/programs.h"
#include "tests/support/screen_text.h"

namespace {

using namespace screen_text;

// The P174 menu, page `item`, then `keys` (the script ends where the test looks).
harness::Run page(int item, const std::string& keys) {
  return harness::run_program(programs::chapter_review,
                              "1{enter}" + std::to_string(item) + "{enter}" + keys);
}

std::vector<Op> part_arcs(const std::vector<Op>& ops) {
  std::vector<Op> out;
  for (const Op& op : ops)
    if (op.kind == OpKind::Arc && !op.full) out.push_back(op);
  return out;
}

}  // namespace

TEST(p174_pages1to3, EachPageWaitsForItsStepsAndGoesBackToTheMenu) {
  const struct { int item, waits; } cases[] = {{1, 6}, {2, 3}, {3, 14}};
  for (const auto& c : cases) {
    // The page keys are digits: a key left over turns the menu choice 6 into an out-of-range
    // number, and a missing one makes the page take the 6.
    const std::string keys = std::string(static_cast<size_t>(c.waits), '5') + "6{enter}3{enter}";
    const auto r = page(c.item, keys);
    EXPECT_EQ(r.status, 0) << c.item;
    EXPECT_FALSE(r.keys_ran_out) << c.item;
    EXPECT_EQ(r.keys_taken(), key_count(keys) + 4) << c.item;
    EXPECT_EQ(pauses_after(r, 4), c.waits) << c.item;
  }
}

TEST(p174_page1, LineSegmentRayAndTheAnswersOfProblem2) {
  page(1, "abcdef");
  const auto& ops = harness::screen();
  EXPECT_EQ(lines(ops, 3, 480, 174, 1020, 66), 1) << "the line AB runs past A and B";
  EXPECT_EQ(lines(ops, 3, 660, 390, 840, 330), 1) << "the segment ends at C and D";
  EXPECT_EQ(lines(ops, 3, 600, 150, 960, 420), 1) << "the ray from A runs on past D";
  // the ray's caption beside D names the point it runs through
  EXPECT_EQ(line_text(ops, 305, 860, 1200, 3), "半直線AD");
  EXPECT_EQ(line_text(ops, 184, 480, 700, 3), "直線AB");
  EXPECT_EQ(line_text(ops, 400, 660, 900, 3), "線分CD");
  EXPECT_EQ(boxes(ops, 40, 390, 80, 440), 1);
  EXPECT_EQ(line_text(ops, 390, 100, 1000), "(1)垂直,AB⊥CD");
  EXPECT_EQ(line_text(ops, 440, 100, 1000), "(2)平行,AB∥CD");
  EXPECT_NE(char_at(ops, "(", 100, 440), nullptr);
}

TEST(p174_page1, ChosenAgainTheAnswersAreGone) {
  page(1,
       "abcdef"
       "1{enter}");
  const auto& ops = harness::screen();
  EXPECT_TRUE(has_dot(ops, 600, 150, 6, 0));
  EXPECT_EQ(lines(ops, 3, 480, 174, 1020, 66), 0);
  EXPECT_EQ(line_text(ops, 390, 100, 1000), "");
}

TEST(p174_page2, ArrowsAtWidthEightThenTheMarksAtFive) {
  page(2, "abc");
  const auto& ops = harness::screen();
  EXPECT_EQ(boxes(ops, 40, 90, 80, 140), 1) << "the box 3 under the title";
  EXPECT_EQ(line_text(ops, 90, 121, 1000), "(1)ウ,オ");
  EXPECT_EQ(line_text(ops, 150, 121, 1000), "(2)イ,ウ");
  EXPECT_EQ(line_text(ops, 210, 121, 1000), "(3)イ");
  // the five arrow shafts at pen width 8, three along the base in 3, two along the top in 7
  int base = 0, top = 0;
  for (const Op& op : ops)
    if (op.kind == OpKind::Line && op.pen == 8) {
      base += op.colour == 3 && op.p[1] == 415 && op.p[3] == 415;
      top += op.colour == 7 && std::fabs(op.p[1] - 228.80f) < 0.05f;
    }
  EXPECT_GE(base, 3);
  EXPECT_GE(top, 2);
  // the arcs at C: 42 over the 60° of BCA in 5, 92 over the 120° of DCA in 3, both at width 5
  const auto arcs = part_arcs(ops);
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_NEAR(arcs[0].p[2], 42, 0.01f);
  EXPECT_EQ(arcs[0].colour, 5);
  EXPECT_NEAR(arcs[1].p[2], 92, 0.01f);
  EXPECT_EQ(arcs[1].colour, 3);
  for (const Op& a : arcs) {
    EXPECT_EQ(a.pen, 5);
    EXPECT_NEAR(a.p[0], 635, 0.01f);
    EXPECT_NEAR(a.p[1], 415, 0.01f);
  }
  // turn fractions clockwise on the screen: from the ray to A (0.5) up to the ray to B or D
  EXPECT_NEAR(arcs[0].p[3], 0.5f, 0.001f);
  EXPECT_NEAR(arcs[0].p[4], 2.0f / 3, 0.001f);
  EXPECT_NEAR(arcs[1].p[3], 0.5f, 0.001f);
  EXPECT_NEAR(arcs[1].p[4], 5.0f / 6, 0.001f);
  // AD in 5 through the midpoint of BC
  EXPECT_EQ(lines(ops, 5, 420, 415, 742.5f, 228.80f, 0.05f), 1);
}

TEST(p174_page3, TheEightCompassArcsAndTheAnswersOfProblem5) {
  page(3, "abcdefghijklmn");
  const auto& ops = harness::screen();
  const struct {
    float x, y, r;
    int colour;
    float start, end;
  } want[] = {
      {545, 310, 225.17f, 7, 0.7470f, 0.0030f}, {805, 50, 225.17f, 7, 0.2470f, 0.5030f},
      {1000, 310, 130, 3, 0.4700f, 0.6776f},    {870, 310, 155.04f, 3, 0.6050f, 0.6650f},
      {922, 206, 155.04f, 3, 0.4826f, 0.5426f}, {805, 50, 290.69f, 9, 0.1462f, 0.3538f},
      {675, 310, 234.36f, 9, 0.1264f, 0.1864f}, {935, 310, 234.36f, 9, 0.3136f, 0.3736f},
  };
  const auto arcs = part_arcs(ops);
  ASSERT_EQ(arcs.size(), std::size(want));
  for (size_t i = 0; i < arcs.size(); ++i) {
    EXPECT_NEAR(arcs[i].p[0], want[i].x, 0.05f) << i;
    EXPECT_NEAR(arcs[i].p[1], want[i].y, 0.05f) << i;
    EXPECT_NEAR(arcs[i].p[2], want[i].r, 0.05f) << i;
    EXPECT_EQ(arcs[i].colour, want[i].colour) << i;
    EXPECT_NEAR(arcs[i].p[3], want[i].start, 0.0005f) << i;
    EXPECT_NEAR(arcs[i].p[4], want[i].end, 0.0005f) << i;
  }
  // the finished lines: the bisector of AB, the bisector of C, the perpendicular from A
  EXPECT_EQ(lines(ops, 5, 537.11f, 42.11f, 812.89f, 317.89f, 0.05f), 1);
  EXPECT_EQ(lines(ops, 5, 1000, 310, 651.17f, 135.59f, 0.05f), 1);
  EXPECT_EQ(lines(ops, 5, 805, 50, 805, 570, 0.05f), 1);
  EXPECT_EQ(boxes(ops, 40, 315, 80, 365), 1);
  EXPECT_EQ(line_text(ops, 315, 100, 1000), "(1)弧,弦");
  EXPECT_EQ(line_text(ops, 365, 100, 1000), "(2)中心角");
}
