// P176 pages ⑤ to ⑨: the painted areas of problem 5 (the lens by a flood fill), the half disc and
// region of problem 6, the ten equal angles of problem 7 and the compass constructions of
// problems 8 and 9, driven through the program from its main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/rt.h"
#include "programs/programs.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/screen_text.h"

namespace {

using namespace screen_text;
using namespace screen_shapes;

// The P176 menu, page `item`, then `keys` (the script ends where the test looks).
harness::Run page(int item, const std::string& keys) {
  return harness::run_program(programs::chapter_review,
                              "2{enter}" + std::to_string(item) + "{enter}" + keys);
}

// Page `item` with `waits` key presses, back to the main menu and the end: every key is taken
// and none is missing only when the page waits exactly `waits` times. The page keys are digits,
// so a key left over turns the menu choice 10 into an out-of-range number.
void expect_waits(int item, int waits) {
  const auto r =
      page(item, std::string(static_cast<std::size_t>(waits), '5') + "10{enter}3{enter}");
  EXPECT_EQ(r.status, 0) << "page " << item;
  EXPECT_FALSE(r.keys_ran_out) << "page " << item;
  EXPECT_EQ(pauses_after(r, 4), waits) << "page " << item;
}

bool near(float a, float b, float tol = 0.001f) { return std::fabs(a - b) <= tol; }

int colour(int palette) { return ext_palette_color(palette); }

TEST(p176_pages5to9, EachPageWaitsForItsBeatsAndGoesBackToTheMenu) {
  const struct { int item, waits; } cases[] = {{5, 17}, {6, 6}, {7, 3}, {8, 11}, {9, 8}};
  for (const auto& c : cases) expect_waits(c.item, c.waits);
}

// ---- page 5 -----------------------------------------------------------------------------------

// Page 5 stopped at a wait: the screen shows the part whose box text is given.
TEST(p176_page5, EachPartHasItsOwnScreenAndNumberBox) {
  const struct {
    int keys;  // keys pressed before the wait where the script ends
    const char* box;
    float y;
    const char* line;
  } cases[] = {
      {6, "5(1)", 100, "求める面積は、半径5cmの円の面積から"},
      {6, "5(1)", 150, "内側の正方形の面積をひく"},
      {9, "5(2)", 100, "半円の面積は同じだから"},
      {16, "5(3)", 100, "求める面積はおうぎ形の面積から"},
      {16, "5(3)", 200, "図の面積を2倍したもの"},
  };
  for (const auto& c : cases) {
    page(5, std::string(static_cast<std::size_t>(c.keys), '5'));
    const auto& ops = harness::screen();
    EXPECT_EQ(line_text(ops, 33, 430, 560, 13), c.box) << c.keys;
    EXPECT_EQ(line_text(ops, 33, 40, 400, 0), "学びを身につけよう") << c.keys;
    EXPECT_EQ(line_text(ops, c.y, 0, 800, -1, 23), c.line) << c.keys;  // italics stand higher
  }
}

TEST(p176_page5, CircleLessSquareAndTheHalfDiscsTradePlaces) {
  // pixels of the figures: the inner square's centre, a piece of the disc outside the inner
  // square; the lower left and the upper right small half discs of part (2)
  const struct {
    int keys;
    float x, y;
    int palette;
  } cases[] = {
      {0, 1015, 225, 15}, {0, 900, 110, 13},   // beat 1: the inner square cleared
      {1, 1015, 225, 13}, {1, 900, 110, 13},   // beat 2: the whole disc
      {2, 1015, 225, 15}, {2, 900, 110, 13},   // beat 3: as after beat 1
      {7, 920, 250, 13},  {7, 1080, 170, 15},  // beat 8
      {8, 920, 250, 15},  {8, 1080, 170, 13},  // beat 9: the shading moved
      {8, 960, 150, 13},                       // the big upper half disc stays shaded
  };
  for (const auto& c : cases) {
    page(5, std::string(static_cast<std::size_t>(c.keys), '5'));
    EXPECT_EQ(harness::pixel_at(c.x, c.y), colour(c.palette)) << c.keys << " " << c.x << "," << c.y;
  }
}

// Part (3): the two quarter arcs about [2] (840, 400) and [4] (1190, 50), radius 350, close the
// lens round the square's centre (1015, 225); the fill paints the lens and nothing else.
TEST(p176_page5, TheFloodFillPaintsExactlyTheLens) {
  page(5, std::string(10, '5'));                        // at the wait of beat 11
  EXPECT_EQ(harness::pixel_at(1015, 225), colour(13));  // the start point
  EXPECT_EQ(harness::pixel_at(1060, 180), colour(13));  // the lens on either side of the diagonal
  EXPECT_EQ(harness::pixel_at(970, 270), colour(13));
  EXPECT_EQ(harness::pixel_at(870, 370), colour(15));  // the square by the corner [2]
  EXPECT_EQ(harness::pixel_at(1160, 80), colour(15));  // the square by the corner [4]
  EXPECT_EQ(harness::pixel_at(700, 225), colour(15));  // outside the square
  int floods = 0;
  for (const Op& op : harness::screen())
    if (op.kind == OpKind::Flood) {
      ++floods;
      EXPECT_EQ(op.fill_value, colour(13));
      EXPECT_EQ(op.border_value, colour(0));
      EXPECT_TRUE(near(op.p[0], 1015) && near(op.p[1], 225));
    }
  EXPECT_EQ(floods, 1);
}

// The same checks catch a lens whose border has a gap: the paint runs out by the corner.
TEST(p176_page5, ALensWithAGapLetsThePaintOut) {
  harness::run_routine([] {
    ext_set_draw_width(0, 5);
    rt_circle(840, 400, 350, 0, 0.75f, 0);
    rt_circle(1190, 50, 350, 0, 0.27f, 0.5f);  // stops short of [3]
    ext_set_fill_color(0, ext_palette_color(13));
    ext_set_fill_style(0, 0);
    ext_flood_fill(0, 1015, 225, ext_palette_color(0), 0);
  });
  EXPECT_EQ(harness::pixel_at(1015, 225), colour(13));
  EXPECT_EQ(harness::pixel_at(870, 370), colour(13));
}

// ---- pages 6 and 7 ----------------------------------------------------------------------------

TEST(p176_page6, LabelsLeaveTheCursorAndTheArcsAreRecoloured) {
  page(6, "55555");  // at the last wait
  const auto& ops = harness::screen();
  EXPECT_EQ(line_text(ops, 100, 0, 800).rfind("Pの弧の長さは", 0), 0u);
  EXPECT_NE(char_at(ops, "P", 40, 100), nullptr);
  EXPECT_EQ(line_text(ops, 410, 0, 800).rfind("Qの周の長さは", 0), 0u);
  // the arc of P in colour 5 about (840, 225), the arc AB in colour 7 about O (840, 400)
  ASSERT_EQ(arcs(ops, {.colour = 5, .r = 175}).size(), 1u);
  EXPECT_TRUE(near(arcs(ops, {.colour = 5, .r = 175})[0].p[3], 0.75f) &&
              near(arcs(ops, {.colour = 5, .r = 175})[0].p[4], 0.25f));
  ASSERT_EQ(arcs(ops, {.colour = 7, .r = 350}).size(), 1u);
  EXPECT_TRUE(near(arcs(ops, {.colour = 7, .r = 350})[0].p[0], 840) &&
              near(arcs(ops, {.colour = 7, .r = 350})[0].p[1], 400));
  // the labels P and Q at [3] and [4], inside the half disc P and the rest of the quarter disc
  EXPECT_NE(char_at(ops, "P", 910, 190), nullptr);
  EXPECT_NE(char_at(ops, "Q", 1050, 225), nullptr);
  EXPECT_EQ(harness::pixel_at(900, 200), colour(13));
  EXPECT_EQ(harness::pixel_at(1100, 250), colour(11));
}

TEST(p176_page7, TenMarksOfOneTenthOfATurnEachAroundO) {
  page(7, "55");  // at the last wait
  const auto& ops = harness::screen();
  // one mark an angle, the tenth across the direction straight to the right: AOB's from the
  // first step, which the second does not draw again over itself, and the nine others
  const auto marks = arcs(ops, {.colour = 3, .r = 32});
  ASSERT_EQ(marks.size(), 10u);
  for (const Op& m : marks) {
    float span = m.p[4] - m.p[3];
    if (span < 0) span += 1;
    EXPECT_TRUE(near(span, 0.1f, 0.0005f)) << m.p[3] << " " << m.p[4];
  }
  int xs = 0;  // and ten labels x in the figure, each drawn once
  for (const Op& op : ops)
    xs += op.kind == OpKind::Text && !op.measure && op.text == "x" && op.p[0] > 700;
  EXPECT_EQ(xs, 10);
  EXPECT_EQ(arcs(ops, {.colour = 7, .r = 92}).size(), 1u);  // the two arcs of y
  EXPECT_EQ(arcs(ops, {.colour = 7, .r = 84}).size(), 1u);
  // OA, OB, OC and OD twice in colour 7, from O (930, 280)
  EXPECT_EQ(lines(ops, 7, 930, 280, 1140, 280, 0.01f), 2);
  EXPECT_EQ(line_text(ops, 160, 0, 800, 5, 23), "∠x=36°");
}

// The letters of page 7 at its two waits: the ten x, each in its own angle, y, O and A to D.
// Each letter's ink meets the ink of nothing else on the screen (a radius, a dot, an arc, another
// letter) but the same letter drawn again at its place.
TEST(p176_page7, EveryLetterStandsClearAndEachXInItsOwnAngle) {
  constexpr float kOx = 930, kOy = 280;
  for (const char* keys : {"", "5"}) {
    page(7, keys);
    const std::vector<Op> ops = harness::screen();
    std::vector<int> angles;  // the angle (1 to 10, from OA) that each x stands in
    for (const Op& label : ops) {
      if (label.kind != OpKind::Text || label.measure || label.p[0] < 700 || label.p[1] > 600)
        continue;
      std::vector<Op> rest;
      for (const Op& op : ops)
        if (op.kind != OpKind::Text || op.text != label.text || op.p != label.p) rest.push_back(op);
      std::set<std::pair<int, int>> others;
      for (const auto& p : harness::ink_of(rest))
        others.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
      const auto ink = harness::ink_of({label});
      int shared = 0;
      float cx = 0, cy = 0;
      for (const auto& p : ink) {
        shared += others.count({static_cast<int>(p.x), static_cast<int>(p.y)}) > 0;
        cx += p.x / ink.size();
        cy += p.y / ink.size();
      }
      EXPECT_EQ(shared, 0) << label.text << " at " << label.p[0] << "," << label.p[1] << " keys "
                           << keys;
      if (label.text == "O") {
        EXPECT_LT(std::hypot(cx - kOx, cy - kOy), 60) << "O by the centre";
      }
      if (label.text != "x") continue;
      const float turn = std::fmod(std::atan2(kOy - cy, cx - kOx) * 180 / 3.14159265f + 360, 360);
      const int angle = static_cast<int>(turn / 36) + 1;
      if (std::find(angles.begin(), angles.end(), angle) == angles.end()) angles.push_back(angle);
    }
    std::sort(angles.begin(), angles.end());
    const std::vector<int> want =
        keys[0] ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} : std::vector<int>{1};
    EXPECT_EQ(angles, want) << "keys " << keys;
  }
}

// ---- pages 8 and 9 ----------------------------------------------------------------------------

struct CompassArc {
  float x, y, r, start, end;
  int colour;
};

void expect_compass_arcs(const std::vector<Op>& ops, const std::vector<CompassArc>& want) {
  std::vector<Op> got;
  for (const Op& op : ops)
    if (op.kind == OpKind::Arc && !op.full && (op.colour == 3 || op.colour == 7)) got.push_back(op);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const auto& w = want[i];
    EXPECT_TRUE(near(got[i].p[0], w.x, 0.01f) && near(got[i].p[1], w.y, 0.01f)) << i;
    EXPECT_TRUE(near(got[i].p[2], w.r, 0.01f)) << i << ": " << got[i].p[2];
    EXPECT_TRUE(near(got[i].p[3], w.start, 0.0005f)) << i << ": " << got[i].p[3];
    EXPECT_TRUE(near(got[i].p[4], w.end, 0.0005f)) << i << ": " << got[i].p[4];
    EXPECT_EQ(got[i].colour, w.colour) << i;
    EXPECT_TRUE(has_dot(ops, w.x, w.y, 6, w.colour, 0.01f)) << i;
  }
}

TEST(p176_page8, CompassArcsOfTheBisectorAndThePerpendicular) {
  page(8, std::string(11, '5'));
  const auto& ops = harness::screen();
  // A (810, 375), B (1070, 375), the shop (745, 245), [9] (940, 375), [8] (940, 115)
  expect_compass_arcs(ops, {{810, 375, 162.5f, 0.8676f, 0.1324f, 7},
                            {1070, 375, 162.5f, 0.3676f, 0.6324f, 7},
                            {745, 245, 234.36f, 0.8764f, 0.1236f, 3},
                            {940, 375, 183.85f, 0.845f, 0.905f, 3},
                            {940, 115, 183.85f, 0.095f, 0.155f, 3}});
  EXPECT_TRUE(has_dot(ops, 940, 245, 6, 5, 0.01f));  // P
  EXPECT_NE(char_at(ops, "P", 908, 195), nullptr);
  EXPECT_EQ(lines(ops, 0, 745, 245, 1135, 245), 1);  // the perpendicular from the shop
  EXPECT_NE(char_at(ops, "①", 30, 90), nullptr);     // the labels left the cursor
  EXPECT_NE(char_at(ops, "③", 30, 360), nullptr);
}

TEST(p176_page9, TheMidpointOfBCAndTheLineAMPastBothEnds) {
  page(9, std::string(8, '5'));
  const auto& ops = harness::screen();
  // B (840, 370), C (1160, 370)
  expect_compass_arcs(
      ops, {{840, 370, 200, 0.8676f, 0.1324f, 7}, {1160, 370, 200, 0.3676f, 0.6324f, 7}});
  EXPECT_TRUE(has_dot(ops, 1000, 370, 6, 3, 0.01f));  // M
  EXPECT_EQ(lines(ops, 5, 893.3333f, 50, 1053.3333f, 530, 0.01f), 1);
  EXPECT_EQ(lines(ops, 0, 1000, 130, 1000, 610), 1);  // the perpendicular bisector of BC
  EXPECT_NE(char_at(ops, "①", 30, 90), nullptr);
  EXPECT_NE(char_at(ops, "②", 30, 300), nullptr);
}

}  // namespace
