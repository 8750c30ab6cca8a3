// Lesson 1, the perpendicular bisector: the construction explained one step per key (item ①)
// and the answer of 問1 (item ②), their texts, points, arcs and key counts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "programs/programs.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/screen_text.h"

using namespace screen_text;
using namespace screen_shapes;

namespace {

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::ruler_compass, keys);
}

struct ArcCase {
  float x, y, r, start, end;
  int colour;
};

// `ops`: every op of the run, since a later dot may cover a compass's dot on the screen.
void expect_arcs(const std::vector<harness::Op>& ops, const std::vector<ArcCase>& want) {
  const auto got = arcs(ops, {.whole_circles = false});
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const auto& a = got[i];
    const auto& w = want[i];
    EXPECT_NEAR(a.p[0], w.x, 0.05) << "arc " << i;
    EXPECT_NEAR(a.p[1], w.y, 0.05) << "arc " << i;
    EXPECT_NEAR(a.p[2], w.r, 0.05) << "arc " << i;
    EXPECT_NEAR(a.p[3], w.start, 0.0002) << "arc " << i;
    EXPECT_NEAR(a.p[4], w.end, 0.0002) << "arc " << i;
    EXPECT_EQ(a.colour, w.colour) << "arc " << i;
    // the compass's dot at the centre, in the arc's colour
    EXPECT_TRUE(has_dot(ops, w.x, w.y, 6, w.colour, 0.05f)) << "arc " << i;
  }
}

}  // namespace

TEST(PerpBisectorSteps, SixKeysThenThePromptAndTheMenu) {
  // five keys: the fifth pause is still waiting
  auto five = run("1{enter}1{enter}abcde");
  EXPECT_TRUE(five.keys_ran_out);
  EXPECT_EQ(five.find_text("教"), nullptr);
  EXPECT_EQ(pauses_after(five, key_count("1{enter}1{enter}")), 6);

  const std::string keys = "1{enter}1{enter}abcdef";
  auto r = run(keys);
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(r.keys_taken(), key_count(keys));
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 600, 0, 1760, 0), "教科書P161問1をやろう。");
  EXPECT_NE(char_at(s, "教", 400, 600), nullptr);
  EXPECT_EQ(line_text(s, 666, 0, 1760, 0, 4), "①作図説明　②問１　③終了");  // the menu again

  EXPECT_EQ(line_text(s, 30, 0, 1760, 5), "線分ABの垂直二等分線の作図");
  EXPECT_EQ(line_text(s, 80, 0, 1760, 0), "下図のようなひし形をかけばよいから");
  const struct {
    float y;
    const char *first, *orange, *text;
  } steps[] = {{130, "①", "①", "Aを中心として、適当な半径の円をかく。"},
               {180, "②", "②①", "Bを中心として、と等しい半径の円をかく。"},
               {230, "③", "③", "2つの円の交点をP,Qとする。"},
               {280, "④", "④", "直線PQをひく。"}};
  for (const auto& st : steps) {
    EXPECT_EQ(line_text(s, st.y, 0, 860, 3), st.text) << st.y;
    EXPECT_EQ(line_text(s, st.y, 0, 860, 7), st.orange) << st.y;
    EXPECT_NE(char_at(s, st.first, 40, st.y), nullptr) << st.y;
  }

  // the arcs about the large figure's A (660, 420) and B (1080, 420), through P and Q
  const float r_ap = std::hypot(210.f, 120.f);
  expect_arcs(r.ops(true),
              {{660, 420, r_ap, 0.8874f, 0.1126f, 7}, {1080, 420, r_ap, 0.3874f, 0.6126f, 9}});
  // P and Q found, and the bisector 50 beyond them
  EXPECT_TRUE(has_dot(s, 870, 300, 6, 3));
  EXPECT_TRUE(has_dot(s, 870, 540, 6, 3));
  EXPECT_EQ(lines(s, 5, 870, 250, 870, 590), 1);
  // the small rhombus: its P-Q line 20 beyond the corners
  EXPECT_EQ(lines(s, 5, 260, 430, 260, 630), 1);
  EXPECT_TRUE(has_dot(s, 120, 530, 6, 3));
  EXPECT_TRUE(has_dot(s, 260, 610, 6, 3));
}

TEST(PerpBisectorSteps, AnswerOfQ1InSevenKeys) {
  auto six = run("1{enter}2{enter}abcdef");
  EXPECT_TRUE(six.keys_ran_out);
  EXPECT_EQ(char_at(harness::screen(), "M", 762, 230), nullptr);  // M comes with the last step

  const std::string keys = "1{enter}2{enter}abcdefg";
  auto r = run(keys);
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(r.keys_taken(), key_count(keys));
  EXPECT_EQ(pauses_after(r, key_count("1{enter}2{enter}")), 7);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1760, 7), "問1解答");
  EXPECT_EQ(line_text(s, 30, 0, 1760, 3), "(1)");
  EXPECT_EQ(line_text(s, 80, 0, 1760, 3), "(2)");
  EXPECT_EQ(line_text(s, 80, 0, 1760, 0), "ABの垂直二等分線をかき、");
  EXPECT_NE(char_at(s, "A", 121, 130), nullptr);
  EXPECT_EQ(line_text(s, 130, 0, 1760, 0), "ABとの交点をMとする。");

  const float r_bc = std::hypot(210.f, 180.f);  // B to point 5
  // A to point 10, which lies 3 cells from M on the perpendicular to AB
  const float up = std::atan2(120.f, 150.f) + 3.14159f / 2;
  const float r_ab = std::hypot(770 + 180 * std::cos(up) - 920, 280 - 180 * std::sin(up) - 160);
  expect_arcs(r.ops(true), {{620, 400, r_bc, 0.8572f, 0.1428f, 7},
                            {1040, 400, r_bc, 0.3572f, 0.6428f, 7},
                            {920, 160, r_ab, 0.2428f, 0.5424f, 3},
                            {620, 400, r_ab, 0.7428f, 0.0424f, 3}});
  EXPECT_EQ(lines(s, 5, 830, 160, 830, 640), 1);  // the bisector of BC, points 7 to 8
  EXPECT_TRUE(has_dot(s, 770, 280, 8, 5));
  EXPECT_NE(char_at(s, "M", 762, 230), nullptr);  // right of the bisector of AB
  EXPECT_EQ(line_text(s, 666, 0, 1760, 0, 4), "①作図説明　②問１　③終了");
}

TEST(PerpBisectorSteps, TheRhombusLeavesTheLargeSegmentAsItWas) {
  // the rhombus comes with the second key; the large figure's AB and its letters stay as the
  // first step drew them, once each
  run("1{enter}1{enter}a");
  const auto& s = harness::screen();
  EXPECT_EQ(lines(s, 0, 660, 420, 1080, 420), 1);
  int letters = 0;
  for (const auto& op : s)
    letters += op.kind == OpKind::Text && !op.measure && op.p[1] == 370 &&
               (op.text == "A" || op.text == "B");
  EXPECT_EQ(letters, 2);
  EXPECT_TRUE(has_dot(s, 660, 420, 6, 3));
}
