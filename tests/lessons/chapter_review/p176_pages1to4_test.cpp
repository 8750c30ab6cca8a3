// P176 pages ① to ④: the reflection of triangle ABC in l, the perpendicular bisector meeting
// circle O, the bisectors of two adjacent angles and the sector formulas, driven through the
// program from its main menu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "programs/programs.h"
#include "tests/support/screen_text.h"

namespace {

using namespace screen_text;

// The P176 menu, page `item`, then `keys` (the script ends where the test looks).
harness::Run page(int item, const std::string& keys) {
  return harness::run_program(programs::chapter_review,
                              "2{enter}" + std::to_string(item) + "{enter}" + keys);
}

// Stops the page right after `keys` presses, so page_after(1, 0) shows what stands before the
// first wait ends. The key is a digit on purpose: one the page does not take runs into the next
// menu number and spoils it.
harness::Run page_after(int item, int keys) {
  return page(item, std::string(static_cast<size_t>(keys), '5'));
}

// The arcs that are not whole circles, in the order drawn.
std::vector<Op> part_arcs(const std::vector<Op>& ops) {
  std::vector<Op> out;
  for (const Op& op : ops)
    if (op.kind == OpKind::Arc && !op.full) out.push_back(op);
  return out;
}

// One expected arc: centre, radius, colour and the two ends as fractions of a turn. Fractions grow
// clockwise on the screen from straight right: 0.25 is down, 0.5 left, 0.75 up.
struct ArcRow {
  float x, y, r;
  int colour;
  float start, end;
};

// Compares in drawing order, so a table must list its arcs as the page draws them. The fractions
// are compared as plain numbers with no wrap: 1.03 does not match 0.03.
void expect_arcs(const std::vector<Op>& got, const std::vector<ArcRow>& want, float tol = 0.001f) {
  // A failed ASSERT leaves only this helper, not the test that called it. Callers that index the
  // arcs afterwards therefore check the size again.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].p[0], want[i].x, 0.1f) << i;
    EXPECT_NEAR(got[i].p[1], want[i].y, 0.1f) << i;
    if (want[i].r > 0) {  // 0: not checked
      EXPECT_NEAR(got[i].p[2], want[i].r, 0.1f) << i;
    }
    EXPECT_EQ(got[i].colour, want[i].colour) << i;
    EXPECT_NEAR(got[i].p[3], want[i].start, tol) << i;
    EXPECT_NEAR(got[i].p[4], want[i].end, tol) << i;
  }
}

// Whether (x, y) lies on the arc op within `tol` of its radius and inside its sweep.
bool on_arc(const Op& a, float x, float y, float tol = 0.5f) {
  if (std::fabs(std::hypot(x - a.p[0], y - a.p[1]) - a.p[2]) > tol) return false;
  // Screen y grows downwards, so dy is negated to get the usual angle, and 1 minus it turns the
  // sense clockwise. A point straight above the centre has atan2 = π/2 and gives 1 - 0.25 = 0.75.
  double f = 1 - std::atan2(-(y - a.p[1]), x - a.p[0]) / (2 * M_PI);
  // Brings the fraction into [0, 1): straight right gives 1 and becomes 0, straight down gives
  // 1.25 and becomes 0.25.
  f -= std::floor(f);
  double from = a.p[3] - std::floor(a.p[3]), to = a.p[4] - std::floor(a.p[4]);
  // A sweep through straight right has its start above its end. From 0.887 to 0.145, both 0.917
  // and 0.115 lie inside and 0.5 does not.
  return from <= to ? (f >= from && f <= to) : (f >= from || f <= to);
}

}  // namespace

// The script spends one 5 on each wait, then 10 leaves the problem menu and 3 ends the program. A
// page with one wait too many would take the 1 of the 10 and leave the menu a 0.
TEST(p176_pages1to4, EachPageWaitsForItsBeatsAndGoesBackToTheMenu) {
  const struct { int item, waits; } cases[] = {{1, 9}, {2, 4}, {3, 8}, {4, 4}};
  for (const auto& c : cases) {
    // A key left over turns the menu choice 10 into an out-of-range number.
    const auto r =
        page(c.item, std::string(static_cast<size_t>(c.waits), '5') + "10{enter}3{enter}");
    EXPECT_EQ(r.status, 0) << c.item;
    EXPECT_FALSE(r.keys_ran_out) << c.item;
    // The first four keys are the two menu choices with their enters, so only pauses after them
    // belong to the page.
    EXPECT_EQ(pauses_after(r, 4), c.waits) << c.item;
    EXPECT_EQ(line_text(harness::screen(), 32, 40, 400, 0), "") << "the main menu cleared it";
  }
  for (int item = 1; item <= 4; ++item) {
    page_after(item, 0);
    const auto& s = harness::screen();
    EXPECT_EQ(line_text(s, 32, 40, 400, 0), "学びを身につけよう") << item;
    EXPECT_EQ(boxes(s, 430, 30, 470, 80), 1) << item;
    EXPECT_EQ(line_text(s, 33, 430, 470, 13), std::to_string(item)) << item;
  }
}

// ---- page 1 -----------------------------------------------------------------------------------

TEST(p176_page1, BeforeTheFirstKeyOnlyTheFigureAndTheFeet) {
  page_after(1, 0);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 100, 0, 600, 0), "点Aから直線lに垂線をひき、");
  EXPECT_EQ(line_text(s, 150, 0, 600, 0), "点Aと直線lとの距離と");
  EXPECT_EQ(line_text(s, 200, 0, 600, 0), "同じになる点をA'とする。");
  EXPECT_EQ(lines(s, 0, 850, 50, 800, 550), 1) << "the line l";
  // the feet of A, B and C on l: dots of radius 0.1 in colour 0
  int feet = 0;
  // Each foot has to lie on l itself, whatever its place along it; only the foot of A is also
  // checked by its coordinates below.
  for (const Op& op : s)
    if (op.kind == OpKind::Sector && op.full && std::fabs(op.p[2] - 0.1f) < 1e-6f &&
        op.colour == 0) {
      ++feet;
      EXPECT_LT(off_line(op.p[0], op.p[1], 850, 50, 800, 550), 0.05f);
    }
  EXPECT_EQ(feet, 3);
  EXPECT_TRUE(has_dot(s, 838.6f, 163.9f, 0.1f, 0, 0.1f));
  EXPECT_TRUE(part_arcs(s).empty());
  EXPECT_FALSE(has_dot(s, 977.2f, 177.7f, 6, 5, 0.1f)) << "A' only in beat 8";
}

TEST(p176_page1, TheArcsAndTheImages) {
  page_after(1, 9);
  const auto& s = harness::screen();
  const auto a = part_arcs(s);
  // The radii are given as 0 and so skipped here; the on_arc checks and the comparisons of radii
  // below settle them through the points the arcs must pass.
  expect_arcs(a,
              {{700, 150, 0, 3, 0.887f, 0.145f},
               {828.7f, 263.4f, 0, 3, 0.912f, 0.972f},
               {848.6f, 64.4f, 0, 3, 0.060f, 0.120f},
               {700, 150, 0, 7, 0.956f, 0.076f},
               {838.6f, 163.9f, 0, 7, 0.986f, 0.046f}},
              0.0015f);
  // Without this guard a wrong number of arcs would be reported by expect_arcs and then read past
  // the end of the vector.
  if (a.size() == 5) {
    EXPECT_TRUE(on_arc(a[0], 828.7f, 263.4f) && on_arc(a[0], 848.6f, 64.4f)) << "crosses l twice";
    EXPECT_TRUE(on_arc(a[1], 1037.6f, 183.8f) && on_arc(a[2], 1037.6f, 183.8f)) << "meet at [9]";
    EXPECT_TRUE(on_arc(a[3], 838.6f, 163.9f)) << "radius AH";
    EXPECT_TRUE(on_arc(a[4], 977.2f, 177.7f)) << "carried across l to A'";
    // Equal radii about the two crossings put the meeting point equally far from both, which makes
    // the line from A to it perpendicular to l.
    EXPECT_NEAR(a[1].p[2], a[2].p[2], 1e-4f);
    // The same radius before and after l makes the foot the midpoint of A-A': 2 × 838.6 - 700 =
    // 977.2.
    EXPECT_NEAR(a[3].p[2], a[4].p[2], 1e-4f);
  }
  EXPECT_TRUE(has_dot(s, 977.2f, 177.7f, 6, 5, 0.1f));
  EXPECT_TRUE(has_dot(s, 1015.8f, 491.6f, 6, 5, 0.1f));
  EXPECT_TRUE(has_dot(s, 702.5f, 275.3f, 6, 5, 0.1f));
  EXPECT_EQ(line_text(s, 250, 0, 600, 0), "同様にして、B',C'をとる。");
  EXPECT_EQ(line_text(s, 300, 0, 600, 0), "△A'B'C'をかく");
  int triangles = 0;
  // Eight numbers are four points, the last repeating the first to close the triangle. The second
  // point is matched by its x to the image dot at (1015.8, 491.6).
  for (const Op& op : s)
    if (op.kind == OpKind::Polyline && op.colour == 5 && op.p.size() == 8) {
      ++triangles;
      EXPECT_NEAR(op.p[0], op.p[6], 1e-4f);
      EXPECT_NEAR(op.p[1], op.p[7], 1e-4f);
      EXPECT_NEAR(op.p[2], 1015.8f, 0.1f);
    }
  EXPECT_EQ(triangles, 1);
  // the equal ticks, one on each half of A-A', in colour 5
  int ticks = 0;
  // Counts every line op in colour 5 wherever it stands, so another line in that colour on this
  // page would change the total.
  for (const Op& op : s) ticks += op.kind == OpKind::Line && op.colour == 5;
  EXPECT_EQ(ticks, 2);
}

// ---- page 2 -----------------------------------------------------------------------------------

TEST(p176_page2, TheBisectorMeetsTheCircleAtBothPoints) {
  page_after(2, 0);
  {
    const auto& s = harness::screen();
    EXPECT_EQ(line_text(s, 100, 0, 600, 3), "線分ABの垂直二等分線をひき、");
    EXPECT_EQ(line_text(s, 150, 0, 600, 3), "円Oとの交点をPとする。");
    EXPECT_TRUE(has_dot(s, 855, 135, 6, 0, 0.05f)) << "A";
    EXPECT_TRUE(has_dot(s, 1055, 285, 6, 0, 0.05f)) << "B";
  }
  page_after(2, 4);
  const auto& s = harness::screen();
  int circles = 0;
  for (const Op& op : s)
    if (op.kind == OpKind::Arc && op.full && std::fabs(op.p[0] - 675) < 0.05f) {
      ++circles;
      EXPECT_NEAR(op.p[1], 375, 0.05f);
      EXPECT_NEAR(op.p[2], 176.78f, 0.05f);
    }
  EXPECT_EQ(circles, 1);
  const auto a = part_arcs(s);
  // AB is 250 long, so the shared radius 176.78 exceeds its half, 125, and the arcs cross on both
  // sides of AB. The crossings lie 125 from the midpoint (955, 210), and 125 × √2 = 176.78.
  expect_arcs(a, {{855, 135, 176.78f, 3, 0.947f, 0.257f}, {1055, 285, 176.78f, 3, 0.447f, 0.757f}});
  for (const auto& arc : a) {
    EXPECT_TRUE(on_arc(arc, 880, 310)) << "[7]";
    EXPECT_TRUE(on_arc(arc, 1030, 110)) << "[8]";
  }
  EXPECT_EQ(lines(s, 0, 1060, 70, 640, 630, 0.05f), 1) << "the bisector";
  // Both orders of the end points are tried, with a looser tolerance than for the bisector, so
  // that a segment drawn from B to A or slightly off is found too.
  EXPECT_EQ(lines(s, 0, 855, 135, 1055, 285, 0.5f) + lines(s, 0, 1055, 285, 855, 135, 0.5f), 0)
      << "A and B are never joined";
  EXPECT_TRUE(has_dot(s, 850, 350, 6, 5, 0.05f));
  EXPECT_TRUE(has_dot(s, 700, 550, 6, 5, 0.05f));
  // Tests the expected coordinates rather than the drawn ops; the two dot checks above tie them to
  // the screen. For the first point, hypot(175, -25) = 176.78.
  for (auto [x, y] : {std::pair{850.f, 350.f}, std::pair{700.f, 550.f}}) {
    EXPECT_NEAR(std::hypot(x - 675, y - 375), 176.78f, 0.05f) << "P on the circle";
    EXPECT_LT(off_line(x, y, 1060, 70, 640, 630), 0.05f) << "P on the bisector";
  }
}

// ---- page 3 -----------------------------------------------------------------------------------

TEST(p176_page3, TwoBisectionsWithTheirOwnRadii) {
  page_after(3, 8);
  const auto& s = harness::screen();
  EXPECT_EQ(lines(s, 0, 545, 510, 1065, 510), 1);
  EXPECT_EQ(lines(s, 0, 805, 510, 610, 250), 1);
  // The first arc, of radius 130 about O (805, 510), passes through the centres of the other four.
  // Each bisection then uses one radius for its own pair, 97.9 or 179.6, so its two arcs meet on
  // the bisector.
  const auto a = part_arcs(s);
  // the ray to [6] is level: its fraction is 1, and the end 1.03 comes back to 0.03
  expect_arcs(a, {{805, 510, 130, 7, 0.470f, 0.030f},
                  {675, 510, 97.9f, 7, 0.625f, 0.725f},
                  {727, 406, 97.9f, 7, 0.423f, 0.523f},
                  {727, 406, 179.6f, 3, 0.886f, 0.986f},
                  {935, 510, 179.6f, 3, 0.662f, 0.762f}});
  if (a.size() == 5) {
    // Both points are 130 from O, at fractions 0.75 and 0.25, so only the sweep tells them apart.
    // It runs from 0.470 through 0.75 and past 1 to 0.030.
    EXPECT_TRUE(on_arc(a[0], 805, 380)) << "over the top";
    EXPECT_FALSE(on_arc(a[0], 805, 640)) << "not below AB";
    for (int i : {1, 2}) EXPECT_TRUE(on_arc(a[i], 630.6f, 422.8f)) << i;
    for (int i : {3, 4}) EXPECT_TRUE(on_arc(a[i], 892.2f, 335.6f)) << i;
  }
  EXPECT_EQ(lines(s, 5, 805, 510, 572.4f, 393.7f, 0.1f), 1) << "OP";
  // OP runs by (-232.6, -116.3) and OQ by (116.3, -232.5); their dot product is about 0, which
  // agrees with the 90° written at the end.
  EXPECT_EQ(lines(s, 5, 805, 510, 921.3f, 277.5f, 0.1f), 1) << "OQ";
  EXPECT_EQ(line_text(s, 100, 0, 1e9f, 5), "90°");
}

TEST(p176_page3, NoTextBelowTheHeadUntilTheLastBeat) {
  // Looking one key before and at the last key pins the beat: text that came early would fail the
  // first check, text that came late the second.
  page_after(3, 7);
  EXPECT_EQ(line_text(harness::screen(), 100, 0, 1e9f, -1, 40), "");
  page_after(3, 8);
  EXPECT_NE(char_at(harness::screen(), "∠", 40, 100), nullptr);
}

// ---- page 4 -----------------------------------------------------------------------------------

TEST(p176_page4, TheLinesStandWhereTheBeatsPutThem) {
  // The x range and colour pick one piece out of a line that holds several; 1e9 leaves the right
  // side open and -1 takes any colour. Rows with empty text prove that a line is not there yet, as
  // at y 420 after three keys and then four.
  const struct {
    int keys;
    float y, x0, x1;
    int colour;
    const char* text;
  } cases[] = {
      {0, 110, 0, 1e9f, -1, ""},          {1, 110, 0, 120, 3, "(1)"},
      {1, 110, 500, 1e9f, 0, "　だから"}, {2, 190, 0, 280, 3, "中心角は"},
      {2, 280, 0, 1e9f, 5, "=300(度)"},   {3, 340, 0, 120, 3, "(2)"},
      {3, 420, 0, 1e9f, 0, ""},           {4, 420, 0, 1e9f, 0, "2πr×=12π=12π"},
      {4, 500, 0, 1e9f, 5, "=9(m)"},
  };
  for (const auto& c : cases) {
    page_after(4, c.keys);
    EXPECT_EQ(line_text(harness::screen(), c.y, c.x0, c.x1, c.colour), c.text)
        << c.keys << " " << c.y;
  }
  // Reads the screen left by the last row of the table, so that row has to be one with all four
  // keys pressed.
  const auto& s = harness::screen();
  EXPECT_NE(char_at(s, "(", 40, 110), nullptr);
  EXPECT_NE(char_at(s, "中", 121, 190), nullptr);
  EXPECT_NE(char_at(s, "(", 40, 340), nullptr);
  // The r is looked up by itself because the text expected for this line in the table, "=9(m)",
  // does not contain it.
  EXPECT_NE(char_at(s, "r", 121, 500), nullptr);
  // the second line of (1) starts where "中心角は" ended, not at the margin
  EXPECT_EQ(line_text(s, 280, 0, 250), "");
  // The four characters of "中心角は" start at 121 and take 35 each: 121 + 4 × 35 = 261.
  EXPECT_NE(char_at(s, "=", 261, 280), nullptr);
}
