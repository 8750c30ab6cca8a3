// P174 pages ④ and ⑤: the tangent at A by compass with the circle measures of problem 7, and
// the sector of problem 8, driven through the program from its main menu.
#include <gtest/gtest.h>

#include <cmath>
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

// The arcs that are not whole circles, in the order drawn.
std::vector<Op> part_arcs(const std::vector<Op>& ops) {
  std::vector<Op> out;
  for (const Op& op : ops)
    if (op.kind == OpKind::Arc && !op.full) out.push_back(op);
  return out;
}

struct ArcRow {
  float x, y, r;
  int colour;
  float start, end;
};

void expect_arcs(const std::vector<Op>& got, const std::vector<ArcRow>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].p[0], want[i].x, 0.05f) << i;
    EXPECT_NEAR(got[i].p[1], want[i].y, 0.05f) << i;
    EXPECT_NEAR(got[i].p[2], want[i].r, 0.05f) << i;
    EXPECT_EQ(got[i].colour, want[i].colour) << i;
    EXPECT_NEAR(got[i].p[3], want[i].start, 0.0005f) << i;
    EXPECT_NEAR(got[i].p[4], want[i].end, 0.0005f) << i;
  }
}

}  // namespace

TEST(p174_pages45, EachPageWaitsForItsBeatsAndGoesBackToTheMenu) {
  const struct { int item, waits; } cases[] = {{4, 8}, {5, 2}};
  for (const auto& c : cases) {
    // The page keys are digits: a key left over turns the menu choice 6 into an out-of-range
    // number, and a missing one makes the page eat the 6.
    const auto r =
        page(c.item, std::string(static_cast<size_t>(c.waits), '5') + "6{enter}3{enter}");
    EXPECT_EQ(r.status, 0) << c.item;
    EXPECT_FALSE(r.keys_ran_out) << c.item;
    EXPECT_EQ(pauses_after(r, 4), c.waits) << c.item;
  }
}

TEST(p174_page4, TheTangentByCompassAtRightAnglesToOA) {
  page(4, std::string(8, '5'));
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 32, 40, 400, 0), "学びをたしかめよう");
  EXPECT_EQ(boxes(s, 430, 30, 470, 80), 0) << "no number box beside the title";
  EXPECT_EQ(boxes(s, 680, 30, 720, 80), 1) << "box 6 alone on the title's line";
  EXPECT_EQ(boxes(s, 40, 100, 80, 150), 1) << "box 7 under the title";
  EXPECT_TRUE(has_dot(s, 950, 300, 6, 0));
  EXPECT_TRUE(has_dot(s, 820.10f, 375.00f, 6, 0, 0.01f)) << "A keeps its colour-0 dot";
  EXPECT_TRUE(has_dot(s, 733.49f, 425.00f, 6, 9, 0.01f));
  EXPECT_TRUE(has_dot(s, 906.70f, 325.00f, 6, 9, 0.01f));
  EXPECT_EQ(lines(s, 0, 950, 300, 646.89f, 475.00f, 0.01f), 1) << "OA, 200 past A";
  EXPECT_EQ(lines(s, 5, 970.09f, 634.81f, 695.10f, 158.49f, 0.01f), 1) << "the tangent";
  // The arc about A crosses OA at [3] and [4] on the side of [6]; the arcs about [3] and [4]
  // meet at [6].
  expect_arcs(part_arcs(s), {{820.10f, 375.00f, 100, 7, 0.3667f, 0.9467f},
                             {733.49f, 425.00f, 180.28f, 9, 0.7103f, 0.8103f},
                             {906.70f, 325.00f, 180.28f, 9, 0.5431f, 0.6031f}});
  // The right-angle mark: a square of side 20 in the corner at A between the tangent towards
  // [6] and OA towards [2].
  int marks = 0;
  for (const Op& op : s)
    if (op.kind == OpKind::Polyline && op.colour == 5 && op.p.size() == 6) {
      ++marks;
      EXPECT_NEAR(std::hypot(op.p[0] - 820.10f, op.p[1] - 375.00f), 20, 0.05f);
      EXPECT_NEAR(std::hypot(op.p[4] - 820.10f, op.p[5] - 375.00f), 20, 0.05f);
      EXPECT_LT(op.p[3], 375.00f) << "the far corner stands above A, towards [6]";
      EXPECT_LT(op.p[2], 820.10f) << "and left of it, towards [2]";
    }
  EXPECT_EQ(marks, 1);
  EXPECT_EQ(line_text(s, 133.49f, 700, 720, 3, 0.01f), "l") << "beside the end [8]";
}

TEST(p174_page4, ProblemSevenAtTheLeftMargin) {
  const struct {
    int keys;
    float y;
    const char* line;
  } cases[] = {
      {5, 160, ""},
      {6, 160, "周の長さ…"},
      {7, 160, "周の長さ…2π×8=16π(cm)"},
      {7, 220, ""},
  };
  for (const auto& c : cases) {
    page(4, std::string(static_cast<size_t>(c.keys), '5'));
    EXPECT_EQ(line_text(harness::screen(), c.y, 0, 1000, -1, 25), c.line) << c.keys;
  }
  page(4, std::string(8, '5'));
  const auto& s = harness::screen();
  EXPECT_NE(char_at(s, "周", 40, 160), nullptr);
  EXPECT_NE(char_at(s, "面", 40, 220), nullptr);
  EXPECT_EQ(line_text(s, 220, 0, 1000, 3), "面積…");
  EXPECT_EQ(line_text(s, 220, 0, 1000, 5, 25), "64π(cm2)");
}

TEST(p174_page5, TheSectorOf150AndItsDottedRadius) {
  page(5, "");
  const auto& s = harness::screen();
  EXPECT_EQ(boxes(s, 430, 30, 470, 80), 1);
  EXPECT_EQ(line_text(s, 33, 430, 480, 13), "8");
  int sectors = 0;
  for (const Op& op : s)
    if (op.kind == OpKind::Sector && !op.full && op.p[2] == 180) {
      ++sectors;
      EXPECT_EQ(op.colour, 0);
      EXPECT_EQ(op.fill, 13);
      EXPECT_NEAR(op.p[3], 0.5833f, 0.0001f) << "from the direction of 150°";
      EXPECT_NEAR(std::fmod(op.p[4], 1.0f), 0, 1e-6f) << "to the direction 0°";
    }
  EXPECT_EQ(sectors, 1);
  EXPECT_EQ(line_text(s, 188.45f, 900, 1200, 0, 1), "150°") << "50 out on the bisector";
  // The dots of the radius hang below O-[1], outside the sector, with 6cm under their middle.
  int dots_below = 0;
  for (const Op& op : s)
    if (op.kind == OpKind::Sector && op.full && op.p[2] == 0.5f && op.colour == 3) {
      EXPECT_GE(op.p[1], 279.99f);
      dots_below += op.p[1] > 285;
    }
  EXPECT_GT(dots_below, 20);
  EXPECT_EQ(line_text(s, 300, 1000, 1200, 3, 25), "6cm");
  EXPECT_EQ(line_text(s, 90, 0, 700), "");
}

TEST(p174_page5, ArcLengthThenAreaOneKeyEach) {
  const struct {
    int keys;
    float y;
    int colour;
    const char* line;
  } cases[] = {
      {1, 90, 7, "弧の長さは、"}, {1, 160, 0, "2π×6×"},    {1, 230, 0, "=2π×6×"},
      {1, 290, 5, "=5π(m)"},  // the italic c stands higher
      {1, 350, -1, ""},           {2, 350, 7, "面積は、"}, {2, 420, 0, "π×62×"},
      {2, 490, 0, "=π×6×6×"},     {2, 550, 5, "=15π(m2)"},
  };
  for (const auto& c : cases) {
    page(5, std::string(static_cast<size_t>(c.keys), '5'));
    EXPECT_EQ(line_text(harness::screen(), c.y, 0, 400, c.colour), c.line) << c.y;
  }
  const auto& s = harness::screen();
  EXPECT_NE(char_at(s, "弧", 121, 90), nullptr);
  EXPECT_NE(char_at(s, "面", 121, 350), nullptr);
  // The leading blank indents the two first lines of each answer by one blank's advance.
  EXPECT_NE(char_at(s, "π", 148, 420), nullptr);
  EXPECT_NE(char_at(s, "=", 125, 490), nullptr);
}
