// Lesson 3, the perpendicular through a point off a line: the rhombus with P as its top corner
// (item ④), the construction in four steps (item ⑤) and the answer of problem 4, the
// perpendicular from A to the line BC extended (item ⑥).
#include <gtest/gtest.h>

#include "tests/lessons/ruler_compass/perpendicular_checks.h"

using namespace perpendicular_checks;

TEST(PerpendicularOffLine, RhombusWithPAtTheTop) {
  auto r = run("4{enter}abcde");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 5);
  EXPECT_EQ(menu_asks(r), 2) << "the fifth key ends the item";
  const auto& s = harness::screen();

  // the left rhombus stays; the second lies on XY with P = (890, 150) as its top corner
  EXPECT_EQ(rhombi(s, 280, 460, 120, 160), 1);
  EXPECT_EQ(rhombi(s, 740, 350, 150, 200), 1);
  EXPECT_EQ(ticks(s), 8);
  EXPECT_EQ(right_angle_marks(s, 400, 460, 20, -20), 1);
  EXPECT_EQ(right_angle_marks(s, 890, 350, 20, -20), 1);
  EXPECT_EQ(lines(s, 0, 690, 350, 1140, 350), 1) << "XY";
  EXPECT_TRUE(has_dot(s, 890, 150, 6, 9)) << "the compass on P";
  EXPECT_NE(char_at(s, "P", 902, 125), nullptr);
  EXPECT_NE(char_at(s, "A", 726, 358), nullptr);
  EXPECT_NE(char_at(s, "B", 1030, 358), nullptr);
  EXPECT_NE(char_at(s, "Q", 909, 525), nullptr) << "to the right of Q";
  EXPECT_TRUE(has_dot(s, 890, 550, 6, 7));

  EXPECT_EQ(line_text(s, 130, 0, 1e9f, 5), "A,Bは");
  EXPECT_NE(char_at(s, "P", 155, 130), nullptr);
  EXPECT_NE(char_at(s, "X", 155, 180), nullptr) << "under the start of the sentence it goes on";
  EXPECT_EQ(line_text(s, 180, 0, 1e9f, 3), "XYの交点");
  EXPECT_EQ(line_text(s, 230, 0, 1e9f, 3), "A,Bから等しい半径の円の交点");

  // all three compass steps in colour 9, radius 250
  const Op* about_p = arc_at(s, 890, 150, 250, 9);
  const Op* about_a = arc_at(s, 740, 350, 250, 9);
  const Op* about_b = arc_at(s, 1040, 350, 250, 9);
  ASSERT_NE(about_p, nullptr);
  ASSERT_NE(about_a, nullptr);
  ASSERT_NE(about_b, nullptr);
  EXPECT_NEAR(about_p->p[3], 0.1176f, 1e-4f);
  EXPECT_NEAR(about_p->p[4], 0.3824f, 1e-4f);
  EXPECT_NEAR(about_a->p[3], 0.0976f, 1e-4f);
  EXPECT_NEAR(about_a->p[4], 0.1976f, 1e-4f);
  EXPECT_NEAR(about_b->p[3], 0.3024f, 1e-4f);
  EXPECT_NEAR(about_b->p[4], 0.4024f, 1e-4f);
  EXPECT_EQ(arc_count(s), 3);
}

TEST(PerpendicularOffLine, ConstructionSteps) {
  auto r = run("5{enter}abcde");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 5);
  EXPECT_EQ(menu_asks(r), 2) << "the fifth key ends the item";
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 5), "直線上にない1点を通る垂線の作図");
  const struct {
    float y;
    const char* number;
    const char* text;
  } rows[] = {
      {80, "①", "点Pを中心とする円をかき、"},
      {130, "", "XYとの交点をA,Bとする。"},
      {180, "②", "Aを中心とする円をかく。"},
      {230, "③", "Bを中心として、同じ半径の円をかく。"},
      {280, "④", "交点をQとして、直線PQをひく。"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(line_text(s, row.y, 0, 880, 3), row.number) << row.y;
    EXPECT_EQ(line_text(s, row.y, 0, 880, 0), row.text) << row.y;
    if (*row.number) {
      EXPECT_NE(char_at(s, row.number, 40, row.y), nullptr) << row.y;
    }
    bool at_74 = false;
    for (const Op& op : s) at_74 |= op.kind == OpKind::Text && op.p[0] == 74 && op.p[1] == row.y;
    EXPECT_TRUE(at_74) << row.y;
  }
  EXPECT_EQ(line_text(s, 600, 0, 1e9f, 3), "教科書P163問4をやろう。");
  EXPECT_NE(char_at(s, "教", 40, 600), nullptr) << "at the frame's bottom edge";

  EXPECT_EQ(lines(s, 0, 690, 350, 1140, 350), 1) << "XY, 1 cell left of A to 2 right of B";
  EXPECT_EQ(lines(s, 5, 890, 100, 890, 600), 1) << "the perpendicular through P and Q";
  EXPECT_NE(char_at(s, "A", 710, 358), nullptr);
  EXPECT_NE(char_at(s, "B", 1048, 358), nullptr);
  EXPECT_NE(char_at(s, "Q", 894, 485), nullptr);
  EXPECT_NE(char_at(s, "P", 902, 125), nullptr);

  // the circle about P in colour 9, the equal arcs in colour 7
  const Op* about_p = arc_at(s, 890, 150, 250, 9);
  const Op* about_a = arc_at(s, 740, 350, 250, 7);
  const Op* about_b = arc_at(s, 1040, 350, 250, 7);
  ASSERT_NE(about_p, nullptr);
  ASSERT_NE(about_a, nullptr);
  ASSERT_NE(about_b, nullptr);
  EXPECT_NEAR(about_p->p[3], 0.1176f, 1e-4f);
  EXPECT_NEAR(about_p->p[4], 0.3824f, 1e-4f);
  EXPECT_NEAR(about_a->p[3], 0.0976f, 1e-4f);
  EXPECT_NEAR(about_b->p[4], 0.4024f, 1e-4f);
  EXPECT_TRUE(has_dot(s, 740, 350, 6, 7) && has_dot(s, 1040, 350, 6, 7) &&
              has_dot(s, 890, 550, 6, 7));
}

TEST(PerpendicularOffLine, Problem4Answer) {
  auto r = run("6{enter}abcde");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 5);
  EXPECT_EQ(menu_asks(r), 2) << "the fifth key ends the item";
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "問4解答");

  // the triangle, its letters outside it, and BC extended 5 cells beyond C
  EXPECT_EQ(lines(s, 0, 405, 100, 145, 360), 1);
  EXPECT_EQ(lines(s, 0, 145, 360, 340, 360), 1);
  EXPECT_EQ(lines(s, 0, 340, 360, 405, 100), 1);
  EXPECT_EQ(lines(s, 0, 340, 360, 665, 360), 1);
  const Op* a = letter(s, "A");
  const Op* b = letter(s, "B");
  const Op* c = letter(s, "C");
  ASSERT_TRUE(a && b && c);
  EXPECT_LT(a->p[1], 100);
  EXPECT_LT(b->p[0], 145);
  // C below the circle about A, which passes 23 under C (at 383.4)
  EXPECT_GT(c->p[1], 384);
  // no letter for H, the crossing below BC or the points where the circle cuts BC
  int letters = 0;
  for (const Op& op : s)
    letters += op.kind == OpKind::Text && !op.measure && op.p[1] > 35 && op.p[1] < 640;
  EXPECT_EQ(letters, 3);

  // the short arc below A: the rays exchanged
  const Op* about_a = arc_at(s, 405, 100, std::sqrt(130.f * 130 + 260.f * 260), 3);
  ASSERT_NE(about_a, nullptr);
  EXPECT_NEAR(about_a->p[3], 0.1462f, 1e-4f);
  EXPECT_NEAR(about_a->p[4], 0.3538f, 1e-4f);
  EXPECT_FALSE(blank(494.8f, 376.5f)) << "the arc below A";
  EXPECT_TRUE(blank(128.5f, 189.8f)) << "not nearly the whole circle";
  EXPECT_TRUE(has_dot(s, 405, 100, 6, 3));

  // equal arcs of 10/3 cells about points 8 and 10 meet 8/3 cells below BC
  const float r2 = std::sqrt(130.f * 130 + 173.333f * 173.333f);
  const Op* about_8 = arc_at(s, 275, 360, r2, 3);
  const Op* about_10 = arc_at(s, 535, 360, r2, 3);
  ASSERT_NE(about_8, nullptr);
  ASSERT_NE(about_10, nullptr);
  EXPECT_NEAR(about_8->p[3], 0.0976f, 1e-4f);
  EXPECT_NEAR(about_8->p[4], 0.1976f, 1e-4f);
  EXPECT_NEAR(about_10->p[3], 0.3024f, 1e-4f);
  EXPECT_NEAR(about_10->p[4], 0.4024f, 1e-4f);
  EXPECT_TRUE(has_dot(s, 275, 360, 6, 3) && has_dot(s, 535, 360, 6, 3));
  EXPECT_FALSE(has_dot(s, 405, 533.33f, 6, 3, 1) || has_dot(s, 405, 533.33f, 6, 7, 1))
      << "no dot where the arcs cross";

  EXPECT_EQ(lines(s, 5, 405, 100, 405, 620), 1) << "from A through H to 4 cells below BC";
  EXPECT_EQ(right_angle_marks(s, 405, 360, -30, -30), 1) << "at H, above BC on the side of B";
}

TEST(PerpendicularOffLine, Problem4OneStepPerKey) {
  // after the first key: the arc about A cuts the line beyond C, where BC is not yet drawn
  run("6{enter}a");
  EXPECT_EQ(arc_count(harness::screen()), 1);
  EXPECT_EQ(lines(harness::screen(), 0, 340, 360, 665, 360), 0);
  run("6{enter}ab");
  EXPECT_EQ(lines(harness::screen(), 0, 340, 360, 665, 360), 1);
  EXPECT_EQ(arc_count(harness::screen()), 1);
}
