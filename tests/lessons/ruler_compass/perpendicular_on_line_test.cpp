// Lesson 3, the perpendicular through a point on a line: the goal screen and the lesson menu,
// the rhombus laid on the line (item ①), the construction in four steps (item ②) and the
// answer of problem 3 on a parallelogram (item ③).
#include <gtest/gtest.h>

#include "tests/lessons/ruler_compass/perpendicular_checks.h"

using namespace perpendicular_checks;

namespace {

// Compared whole in colour 0 at y 666, so a change to one item's wording or to a full-width blank
// between two items fails the goal screen test.
const std::string kItemLine =
    "①Ｐ１６２ひろげ　②上垂線作図　③問３　④Ｐ１６３ひろげ　⑤外垂線作図　⑥問４　⑦終了";

}  // namespace

// The run helper enters lesson 3 first, so these keys reach the lesson menu. Both numbers lie just
// outside items 1 to 7: one ask on entry and one after each bad number make three, and the keys
// run out at the third.
TEST(PerpendicularLesson, GoalScreenAndMenu) {
  auto r = run("0{enter}8{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_NE(char_at(s, "<", 44, 240), nullptr);
  EXPECT_EQ(line_text(s, 240, 0, 1e9f, 3), "<めあて>");
  EXPECT_EQ(line_text(s, 305, 0, 1e9f, 0), "垂線の作図を考えよう。");
  EXPECT_NE(char_at(s, "垂", 71, 305), nullptr) << "the leading blank moves the sentence in";
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), kItemLine);
  EXPECT_EQ(menu_asks(r), 3) << "0 and 8 ask again";
  EXPECT_EQ(pauses(r), 0) << "the goal screen waits for nothing";
}

// The panel is counted over all the ops of the run, not on the final screen: one pass before the
// lesson is chosen and one after leaving it.
TEST(PerpendicularLesson, SevenGoesBackToTheMainMenu) {
  auto r = run("7{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(boxes(r.ops(), 22, 10, 1342, 610), 2) << "the main menu drawn again";
}

TEST(PerpendicularLesson, RhombusOnTheLine) {
  auto r = run("1{enter}abcde");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 5);
  EXPECT_EQ(menu_asks(r), 2) << "the fifth key ends the item";
  const auto& s = harness::screen();

  // the rhombus alone, and again over XY with its centre on P = (890, 350)
  EXPECT_EQ(rhombi(s, 280, 460, 120, 160), 1);
  // Left corner (740, 350) with half-diagonals 150 and 200 puts the other corners at (890, 550),
  // (1040, 350) and (890, 150). Each side is then hypot(150, 200) = 250, the radius expected below
  // for the arcs about A and B.
  EXPECT_EQ(rhombi(s, 740, 350, 150, 200), 1);
  EXPECT_EQ(ticks(s), 8) << "one tick on every side of both";
  // y grows downwards, so (20, -20) puts the mark to the upper right of the centre, here (280 +
  // 120, 460).
  EXPECT_EQ(right_angle_marks(s, 400, 460, 20, -20), 1);
  EXPECT_EQ(right_angle_marks(s, 890, 350, 20, -20), 1);
  EXPECT_EQ(lines(s, 5, 890, 150, 890, 550), 1) << "the diagonal on the perpendicular";
  EXPECT_EQ(lines(s, 0, 690, 350, 1140, 350), 1) << "XY";
  EXPECT_NE(char_at(s, "X", 650, 325), nullptr);
  EXPECT_NE(char_at(s, "Y", 1148, 325), nullptr);
  EXPECT_NE(char_at(s, "P", 860, 358), nullptr);
  EXPECT_NE(char_at(s, "A", 721, 358), nullptr);
  EXPECT_NE(char_at(s, "B", 1039, 358), nullptr);
  EXPECT_NE(char_at(s, "Q", 876, 100), nullptr);

  // the texts, "XYの交点" under the start of the sentence it goes on
  EXPECT_EQ(line_text(s, 30, 0, 600, 5), "点Pを通る垂線");
  EXPECT_EQ(line_text(s, 80, 0, 600, 0), "どこにひし形をかく？");
  EXPECT_EQ(line_text(s, 130, 0, 1e9f, 5), "A,Bは");
  EXPECT_EQ(line_text(s, 130, 0, 1e9f, 3), "Pを中心とする、適当な半径の円と");
  // The x is taken from the screen because it depends on the width of "A,Bは" before it. If no P
  // stands in that row it stays -1, and the lookup of X below finds nothing.
  float sentence = -1;
  for (const Op& op : s)
    if (op.kind == OpKind::Text && op.text == "P" && op.p[1] == 130) sentence = op.p[0];
  EXPECT_NE(char_at(s, "X", sentence, 180), nullptr);
  EXPECT_EQ(line_text(s, 180, 0, 1e9f, 3), "XYの交点");
  EXPECT_EQ(line_text(s, 230, 0, 1e9f, 5), "Qは");
  EXPECT_EQ(line_text(s, 230, 0, 1e9f, 3), "A,Bから等しい半径の円の交点");

  // the half circle about P over the top, and the equal arcs about A and B crossing at Q
  const Op* about_p = arc_at(s, 890, 350, 150, 9);
  // ASSERT rather than EXPECT: the lines after it read through the pointer, so the test has to
  // stop here on null.
  ASSERT_NE(about_p, nullptr);
  // Angles are fractions of a full turn, clockwise on the screen from the right. From 0.47 through
  // 0.75 (straight up) to 0.03 is 0.56 of a turn, so each end passes XY by 0.03 and the arc really
  // cuts the line at A and B.
  EXPECT_FLOAT_EQ(about_p->p[3], 0.47f);
  EXPECT_NEAR(about_p->p[4], 0.03f, 1e-5f);
  // 106.07 is 150 / √2, the point of the circle at 45 degrees. The stored angles alone don't prove
  // which way round the arc was painted, so one pixel above XY and its mirror below are read.
  EXPECT_FALSE(blank(890 + 106.07f, 350 - 106.07f)) << "the arc runs above XY";
  EXPECT_TRUE(blank(890 + 106.07f, 350 + 106.07f)) << "not the short way below it";
  const Op* about_a = arc_at(s, 740, 350, 250, 9);
  const Op* about_b = arc_at(s, 1040, 350, 250, 9);
  ASSERT_NE(about_a, nullptr);
  ASSERT_NE(about_b, nullptr);
  // Q lies 150 right of A and 200 above it, at 306.87 degrees or 0.85242 of a turn; the arc
  // reaches 0.05 to each side of that. About B the direction is mirrored, 0.64758, which gives
  // 0.59758 to 0.69758.
  EXPECT_NEAR(about_a->p[3], 0.80242f, 1e-4f);
  EXPECT_NEAR(about_a->p[4], 0.90242f, 1e-4f);
  EXPECT_NEAR(about_b->p[3], 0.59758f, 1e-4f);
  EXPECT_NEAR(about_b->p[4], 0.69758f, 1e-4f);
  EXPECT_TRUE(has_dot(s, 740, 350, 6, 9) && has_dot(s, 1040, 350, 6, 9) &&
              has_dot(s, 890, 350, 6, 9));
  EXPECT_TRUE(has_dot(s, 890, 150, 6, 7)) << "Q";
}

// harness::screen() shows the latest run, so what is checked after "abc" must be read before the
// run with "abcd" starts.
TEST(PerpendicularLesson, RhombusArcsOneKeyEach) {
  // before the fourth key: the circle about P, no arcs about A and B yet
  auto r = run("1{enter}abc");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_NE(arc_at(harness::screen(), 890, 350, 150, 9), nullptr);
  EXPECT_EQ(arc_count(harness::screen()), 1);
  run("1{enter}abcd");
  EXPECT_EQ(arc_count(harness::screen()), 2) << "the arc about A";
  EXPECT_EQ(arc_at(harness::screen(), 1040, 350, 250, 9), nullptr) << "the one about B waits";
}

TEST(PerpendicularLesson, ConstructionStepsOnTheLine) {
  // the first key wait comes before any figure
  auto first = run("2{enter}");
  EXPECT_TRUE(first.keys_ran_out);
  EXPECT_EQ(line_text(harness::screen(), 30, 0, 1e9f, 5), "直線上の1点を通る垂線の作図");
  // XY is the first line of the figure, so its absence shows that only the text came before the
  // wait.
  EXPECT_EQ(lines(harness::screen(), 0, 690, 450, 1140, 450), 0);

  auto r = run("2{enter}abcdef");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 6);
  EXPECT_EQ(menu_asks(r), 2) << "the sixth key ends the item";
  const auto& s = harness::screen();
  const struct {
    float y;
    const char* number;
    const char* text;
  } steps[] = {
      {80, "①", "点Pを中心とする円をかき、XYとの交点をA,Bとする。"},
      {130, "②", "Aを中心とする円をかく。"},
      {180, "③", "Bを中心として、同じ半径の円をかく。"},
      {230, "④", "交点をQとして、直線PQをひく。"},
  };
  // Number and text share a row but not a colour, so reading the row once in colour 3 and once in
  // colour 0 separates them.
  for (const auto& st : steps) {
    EXPECT_NE(char_at(s, st.number, 40, st.y), nullptr) << st.y;
    EXPECT_EQ(line_text(s, st.y, 0, 1e9f, 3), st.number);
    EXPECT_EQ(line_text(s, st.y, 0, 1e9f, 0), st.text);
    bool at_74 = false;
    // Looks for any character at x 74, since each step's text begins with a different one.
    for (const Op& op : s) at_74 |= op.kind == OpKind::Text && op.p[0] == 74 && op.p[1] == st.y;
    EXPECT_TRUE(at_74) << "the text right after its number";
  }
  EXPECT_EQ(line_text(s, 550, 0, 1e9f, 3), "教科書P162問3をやろう。");
  EXPECT_NE(char_at(s, "教", 40, 550), nullptr) << "level with the frame's bottom edge";

  EXPECT_EQ(lines(s, 0, 690, 450, 1140, 450), 1) << "XY";
  // A cell is 50 here: Q at y 250 less 100 gives 150, and P at y 450 plus 100 gives 550.
  EXPECT_EQ(lines(s, 5, 890, 150, 890, 550), 1) << "2 cells above Q to 2 below P";
  EXPECT_NE(char_at(s, "A", 710, 458), nullptr);
  EXPECT_NE(char_at(s, "B", 1048, 458), nullptr);
  EXPECT_NE(char_at(s, "Q", 894, 190), nullptr);
  EXPECT_NE(char_at(s, "P", 860, 458), nullptr);

  // The same construction as in item 1, moved 100 down, so the angles are unchanged. The equal
  // arcs are in colour 7 here, which sets them apart from the circle about P in colour 9.
  const Op* about_p = arc_at(s, 890, 450, 150, 9);
  ASSERT_NE(about_p, nullptr);
  EXPECT_FLOAT_EQ(about_p->p[3], 0.47f);
  EXPECT_NEAR(about_p->p[4], 0.03f, 1e-5f);
  EXPECT_FALSE(blank(890 - 106.07f, 450 - 106.07f));
  EXPECT_TRUE(blank(890 - 106.07f, 450 + 106.07f));
  const Op* about_a = arc_at(s, 740, 450, 250, 7);
  const Op* about_b = arc_at(s, 1040, 450, 250, 7);
  ASSERT_NE(about_a, nullptr);
  ASSERT_NE(about_b, nullptr);
  EXPECT_NEAR(about_a->p[3], 0.80242f, 1e-4f);
  EXPECT_NEAR(about_b->p[4], 0.69758f, 1e-4f);
  EXPECT_EQ(arc_count(s), 3);
  EXPECT_TRUE(has_dot(s, 740, 450, 6, 7) && has_dot(s, 1040, 450, 6, 7) &&
              has_dot(s, 890, 250, 6, 7));
}

// P is at (450, 450) on BC and the circle of radius 150 cuts the line at x 300 and 600. The second
// point lies beyond C at 550, which is why BC has to be extended before the equal arcs can be
// drawn.
TEST(PerpendicularLesson, Problem3Answer) {
  auto r = run("3{enter}abcde");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 5);
  EXPECT_EQ(menu_asks(r), 2) << "the fifth key ends the item";
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "問3解答");

  // the parallelogram with its letters outside it, BC drawn on 3 cells beyond C
  EXPECT_EQ(lines(s, 0, 300, 200, 200, 450), 1) << "AB";
  EXPECT_EQ(lines(s, 0, 200, 450, 550, 450), 1) << "BC";
  EXPECT_EQ(lines(s, 0, 550, 450, 650, 200), 1) << "CD";
  EXPECT_EQ(lines(s, 0, 650, 200, 300, 200), 1) << "DA";
  // The extended line is an op of its own from B to x 700; the side BC ending at 550 must still be
  // there as well.
  EXPECT_EQ(lines(s, 0, 200, 450, 700, 450), 1);
  const Op* a = letter(s, "A");
  const Op* b = letter(s, "B");
  const Op* c = letter(s, "C");
  const Op* d = letter(s, "D");
  // All four are checked before any is read, as letter gives null for one that isn't drawn.
  ASSERT_TRUE(a && b && c && d);
  EXPECT_LT(a->p[1], 200);
  EXPECT_LT(b->p[0], 200);
  EXPECT_GT(c->p[1], 450);
  EXPECT_GT(d->p[0], 650);
  EXPECT_NE(char_at(s, "P", 420, 458), nullptr);

  const Op* about_p = arc_at(s, 450, 450, 150, 9);
  ASSERT_NE(about_p, nullptr);
  EXPECT_FLOAT_EQ(about_p->p[3], 0.47f);
  EXPECT_NEAR(about_p->p[4], 0.03f, 1e-5f);
  EXPECT_TRUE(blank(450 + 106.07f, 450 + 106.07f)) << "nothing below BC";
  const Op* about_1 = arc_at(s, 300, 450, 250, 7);
  const Op* about_2 = arc_at(s, 600, 450, 250, 7);
  ASSERT_NE(about_1, nullptr);
  ASSERT_NE(about_2, nullptr);
  EXPECT_NEAR(about_1->p[3], 0.80242f, 1e-4f);
  EXPECT_NEAR(about_1->p[4], 0.90242f, 1e-4f);
  EXPECT_NEAR(about_2->p[3], 0.59758f, 1e-4f);
  EXPECT_NEAR(about_2->p[4], 0.69758f, 1e-4f);

  EXPECT_TRUE(has_dot(s, 450, 250, 6, 7)) << "where the equal arcs cross";
  EXPECT_EQ(lines(s, 5, 450, 100, 450, 550), 1) << "from above AD to below BC";
  // The corner of the mark is at (480, 420), 30 from each line.
  EXPECT_EQ(right_angle_marks(s, 450, 450, 30, -30), 1) << "above BC on the side of C";
}
