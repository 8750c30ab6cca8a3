// Lesson 1 of circles_sectors: the cake-cutting guide, the parts of a circle, and the arc,
// chord and central angle, each driven through the real program.
#include <gtest/gtest.h>

#include <cmath>

#include "programs/programs.h"
#include "tests/lessons/circles_sectors/label_ink.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::circles_sectors, keys);
}

// The keys of lesson 1's item `item` with `presses` key presses; the picture stays at the
// item line.
std::string item_keys(int item, int presses) {
  return "1{enter}" + std::to_string(item) + "{enter}" + std::string(presses, 'k');
}

const float kPi = 3.14159f;
float at_x(float ox, float r, float deg) { return ox + r * std::cos(deg * kPi / 180); }
float at_y(float oy, float r, float deg) { return oy - r * std::sin(deg * kPi / 180); }

int count_kind(const std::vector<harness::Op>& ops, OpKind kind, float pen, int colour) {
  int n = 0;
  for (const auto& op : ops) n += op.kind == kind && op.pen == pen && op.colour == colour;
  return n;
}

}  // namespace

// Each item takes its own number of keys and then comes back to the lesson menu with no wait.
TEST(CirclesSectorsLesson1, KeysOfEachItem) {
  const struct { int item, presses; } items[] = {{1, 6}, {2, 13}, {3, 16}};
  for (const auto& i : items) {
    const std::string keys = item_keys(i.item, i.presses) + "4{enter}6{enter}";
    auto r = run(keys);
    EXPECT_EQ(r.status, 0) << i.item;
    EXPECT_FALSE(r.keys_ran_out) << i.item;
    EXPECT_EQ(r.keys_taken(), key_count(keys)) << i.item;
    EXPECT_EQ(pauses(r), i.presses) << i.item;

    // one key fewer: the screen still waits, and the lesson menu has not come back
    auto short_run = run(item_keys(i.item, i.presses - 1));
    EXPECT_TRUE(short_run.keys_ran_out) << i.item;
    int asks = 0;
    for (const auto& op : short_run.ops())
      asks += op.kind == OpKind::Text && op.text == "①" && op.p[1] == 666;
    EXPECT_EQ(asks, 1) << i.item;
  }
}

TEST(CirclesSectorsLesson1, CakeGuide) {
  auto r = run(item_keys(1, 6));
  const auto& s = harness::screen();
  const float ox = 920, oy = 330;
  EXPECT_TRUE(has_dot(s, ox, oy, 8, 3));
  // 23 tags on the figure and one in the text, each with its numeral at size 48
  int tags = 0;
  for (const auto& op : s) tags += op.kind == OpKind::Text && op.size == 48;
  EXPECT_EQ(tags, 24);
  // the first tag of each division: straight up at radius (2 + j) SIZE, box in its colour
  const struct {
    float r;
    int box;
    const char* numeral;
  } first[] = {{150, 9, "4"}, {200, 13, "5"}, {250, 11, "6"}, {300, 9, "8"}};
  for (const auto& f : first) {
    const float x1 = ox - 20, y1 = oy - f.r - 23;
    bool found = false;
    for (const auto& op : s)
      found |= op.kind == OpKind::FilledBox && op.colour == f.box && op.fill == f.box &&
               std::fabs(op.p[0] - x1) < 0.01f && std::fabs(op.p[1] - y1) < 0.01f;
    EXPECT_TRUE(found) << f.numeral;
    bool numeral = false;
    for (const auto& op : s)
      numeral |= op.kind == OpKind::Text && op.text == f.numeral && op.size == 48 &&
                 std::fabs(op.p[0] - (x1 + 16)) < 0.01f && std::fabs(op.p[1] - y1) < 0.01f;
    EXPECT_TRUE(numeral) << f.numeral;
  }
  // the tag in the text line at (50, 155)
  EXPECT_EQ(boxes(s, 30, 132, 70, 178), 1);
  // the five solid radii of the 5-part division
  for (int i = 0; i < 5; ++i) {
    const float a = 90 + 72.0f * static_cast<float>(i);
    EXPECT_EQ(lines(s, 0, ox, oy, at_x(ox, 300, a), at_y(oy, 300, a), 0.05f), 1) << a;
  }
  // the 23 dotted radii of 37 dots each
  int dots = 0;
  for (const auto& op : r.ops()) dots += op.kind == OpKind::Sector && op.full && op.p[2] == 0.5f;
  EXPECT_EQ(dots, 23 * 37);
  EXPECT_EQ(line_text(s, 290, 0, 600), "360°÷5=72°だから");
  EXPECT_EQ(line_text(s, 340, 0, 600, 3), "72°おきに半径をひいてある。");
  // the protractor along the radius at 234°: large dots every 30° clockwise to 54°
  for (float a : {234.0f, 204.0f, 174.0f, 144.0f, 114.0f, 84.0f, 54.0f})
    EXPECT_TRUE(has_dot(s, at_x(ox, 175, a), at_y(oy, 175, a), 4, 5, 0.05f)) << a;
  EXPECT_EQ(lines(s, 5, ox, oy, at_x(ox, 175, 144), at_y(oy, 175, 144), 0.05f), 1);
  EXPECT_NE(r.find_text("9"), nullptr);
}

// "90" beside the protractor's 90° radius, inside the scale: neither on that radius (its own
// colour) nor on the circle of the 4-part division, whose purple reads badly under it.
TEST(CirclesSectorsLesson1, CakeGuideNinetyStandsClearOfTheLinesUnderIt) {
  run(item_keys(1, 6));
  const auto& s = harness::screen();
  const float ox = 920, oy = 330, mark_x = at_x(ox, 175, 144), mark_y = at_y(oy, 175, 144);
  std::vector<harness::Op> ninety, radius, circle;
  for (const auto& op : s) {
    if (op.kind == OpKind::Text && !op.measure && op.colour == 5 && op.size == 16 && op.h == 3)
      ninety.push_back(op);
    if (op.kind == OpKind::Line && op.colour == 5 && op.p[0] == ox && op.p[1] == oy)
      radius.push_back(op);
    if (op.kind == OpKind::Arc && op.colour == 3 && op.p[2] == 150) circle.push_back(op);
  }
  ASSERT_EQ(ninety.size(), 2u);
  EXPECT_EQ(ninety[0].text + ninety[1].text, "90");
  ASSERT_EQ(radius.size(), 1u);
  ASSERT_EQ(circle.size(), 1u);
  const auto ink = label_ink::of(ninety);
  EXPECT_EQ(label_ink::shared(ink, label_ink::of(radius)), 0);
  EXPECT_EQ(label_ink::shared(ink, label_ink::of(circle)), 0);
  for (const auto& [x, y] : ink) {  // still at its mark, inside the scale
    EXPECT_LT(std::hypot(x - ox, y - oy), 175);
    EXPECT_LT(std::hypot(x - mark_x, y - mark_y), 100);
  }
}

TEST(CirclesSectorsLesson1, CircleTermsRedrawTheFigureForTheExercise) {
  run(item_keys(2, 13));
  const auto& s = harness::screen();
  const float ox = 1000, oy = 290;
  // the first figure's "O" and "中心" are gone with the erase of the frame; the texts stay
  EXPECT_EQ(char_at(s, "O", ox - 14, oy - 50), nullptr);
  EXPECT_EQ(char_at(s, "中", ox - 34, oy - 100), nullptr);
  EXPECT_NE(char_at(s, "O", ox - 40, oy - 50), nullptr);
  EXPECT_EQ(line_text(s, 80, 0, 700), "点Oを中心とする円を、円Oという。");
  EXPECT_EQ(line_text(s, 180, 0, 700), "半径は長さが等しい。AO=BO");
  EXPECT_EQ(line_text(s, 230, 0, 700, 3), "AB=2AO");
  EXPECT_EQ(line_text(s, 330, 0, 700, 5), "OP>OQ,OP<OR");
  // P, Q, R against the circles of radius 200 and 120; Q' and P' on OR
  EXPECT_TRUE(has_dot(s, at_x(ox, 200, 30), at_y(oy, 200, 30), 6, 0, 0.05f));
  EXPECT_TRUE(has_dot(s, at_x(ox, 120, 80), at_y(oy, 120, 80), 6, 0, 0.05f));
  EXPECT_TRUE(has_dot(s, at_x(ox, 240, -60), at_y(oy, 240, -60), 6, 0, 0.05f));
  EXPECT_TRUE(has_dot(s, at_x(ox, 120, -60), at_y(oy, 120, -60), 6, 3, 0.05f));
  EXPECT_TRUE(has_dot(s, at_x(ox, 200, -60), at_y(oy, 200, -60), 6, 3, 0.05f));
  EXPECT_EQ(lines(s, 3, ox, oy, at_x(ox, 240, -60), at_y(oy, 240, -60), 0.05f), 1);
}

TEST(CirclesSectorsLesson1, CircleTermsTicksLieBeyondTheMidpoints) {
  // after beat 9: a tick across each of the four radii, 8 units out from its midpoint
  run(item_keys(2, 9));
  const auto& s = harness::screen();
  const float ox = 1000, oy = 290;
  for (float a : {160.0f, -20.0f, 270.0f, 50.0f}) {
    const float mx = at_x(ox, 108, a), my = at_y(oy, 108, a);
    int ticks = 0;
    for (const auto& op : s)
      ticks += op.kind == OpKind::Line && op.colour == 5 &&
               std::fabs((op.p[0] + op.p[2]) / 2 - mx) < 0.05f &&
               std::fabs((op.p[1] + op.p[3]) / 2 - my) < 0.05f &&
               std::fabs(std::hypot(op.p[2] - op.p[0], op.p[3] - op.p[1]) - 30) < 0.05f;
    EXPECT_EQ(ticks, 1) << a;
  }
}

TEST(CirclesSectorsLesson1, ArcChordAndCentralAngle) {
  auto r = run(item_keys(3, 16));
  const auto& s = harness::screen();
  const float ox = 1000, oy = 290;
  // the thick minor arc from A over the top to B
  bool arc = false;
  for (const auto& op : s)
    arc |= op.kind == OpKind::Arc && op.colour == 5 && op.pen == 10 && op.p[2] == 200 &&
           std::fabs(op.p[3] - 0.5f) < 1e-6f && std::fabs(op.p[4] - 0.7777778f) < 1e-6f;
  EXPECT_TRUE(arc);
  // the diameter through A: drawn, erased in colour 15, drawn again in colour 0
  EXPECT_EQ(lines(s, 3, ox - 200, oy, ox + 200, oy, 0.05f), 1);
  EXPECT_EQ(lines(s, 15, ox - 200, oy, ox + 200, oy, 0.05f), 1);
  EXPECT_EQ(lines(s, 0, ox - 200, oy, ox + 200, oy, 0.05f), 1);
  // the two filled angle sectors of radius 40 in colour 3
  int sectors = 0;
  for (const auto& op : s)
    sectors += op.kind == OpKind::Sector && !op.full && op.p[2] == 40 && op.fill == 3;
  EXPECT_EQ(sectors, 2);
  // two arc signs of 181 dots each in colour 3
  int arch = 0;
  for (const auto& op : r.ops())
    arch += op.kind == OpKind::Sector && op.full && op.p[2] == 0.5f && op.colour == 3;
  EXPECT_EQ(arch, 2 * 181 + 13);  // and the 13 dots along the chord
  EXPECT_EQ(line_text(s, 100, 0, 760), "弧AB…AからBまでの円周の部分ABと表す");
  EXPECT_EQ(line_text(s, 390, 0, 760), "ABに対する中心角…∠AOB");
  EXPECT_EQ(line_text(s, 500, 0, 760, 5), "180°");
  EXPECT_EQ(count_kind(s, OpKind::Arc, 10, 5), 1);
  (void)r;
}
