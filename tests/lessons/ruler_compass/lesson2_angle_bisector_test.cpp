// Lesson 2, the angle bisector: the goal screen with its angle AOB, and item ①, the rhombus in
// the angle XOY, with its texts, equal-angle dots, arcs and key count.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::ruler_compass, keys);
}

constexpr float kRad = 3.14159f / 180;

// A dot of radius 8 in colour 5 at `d` from (x, y) at `deg` counter-clockwise on screen.
bool angle_dot(const std::vector<harness::Op>& s, float x, float y, float d, float deg) {
  return has_dot(s, x + d * std::cos(deg * kRad), y - d * std::sin(deg * kRad), 8, 5, 0.05f);
}

}  // namespace

TEST(AngleBisectorIntro, GoalTextsAndTheAngleAOB) {
  auto r = run("2{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  const TextLine lines_[] = {{240, 3, "<めあて>"},
                             {305, 0, "角の二等分線の作図を考えよう。"},
                             {355, 5, "<角の二等分線>"},
                             {405, 0, "1つの角を2等分する半直線"},
                             {455, 5, "∠AOBの二等分線は、半直線OC"}};
  expect_lines(s, 0, 700, lines_);
  for (const auto& l : lines_) {
    const std::size_t first = static_cast<unsigned char>(l.text[0]) < 0x80 ? 1 : 3;
    EXPECT_NE(char_at(s, std::string(l.text, first), 44, l.y), nullptr) << l.y;
  }
  // O (770, 400); A and B 250 away at ±30°; the bisector to 300 at 0°
  const float ax = 770 + 250 * std::cos(30 * kRad), ay = 400 - 250 * std::sin(30 * kRad);
  EXPECT_EQ(lines(s, 0, 770, 400, ax, ay, 0.05f), 1);
  EXPECT_EQ(lines(s, 0, 770, 400, ax, 400 + 250 * std::sin(30 * kRad), 0.05f), 1);
  EXPECT_EQ(lines(s, 5, 770, 400, 1070, 400), 1);
  EXPECT_NE(char_at(s, "O", 730, 375), nullptr);
  EXPECT_NE(char_at(s, "C", 1000, 350), nullptr);
  // the equal-angle dots at 15° and at -15°, below the bisector
  EXPECT_TRUE(angle_dot(s, 770, 400, 50, 15));
  EXPECT_TRUE(angle_dot(s, 770, 400, 50, -15));
  EXPECT_EQ(line_text(s, 666, 0, 1760, 0, 4),
            "①ひし形さがし　②作図　③問２　④二等分線上の点　⑤終了");
}

TEST(RhombusInAngle, FiveKeysAndTheArcsThatGiveR) {
  auto four = run("2{enter}1{enter}abcd");
  EXPECT_TRUE(four.keys_ran_out);
  EXPECT_EQ(four.find_text("R", true) != nullptr, true);  // R labelled at step 3
  EXPECT_EQ(four.find_text("Rは"), nullptr);

  const std::string keys = "2{enter}1{enter}abcde";
  auto r = run(keys);
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(r.keys_taken(), key_count(keys));
  EXPECT_EQ(pauses_after(r, key_count("2{enter}1{enter}")), 5);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 700, 5), "∠XOYの二等分線");
  EXPECT_EQ(line_text(s, 80, 0, 700, 0), "∠XOYのどこにひし形をかく？");
  EXPECT_EQ(line_text(s, 130, 0, 700, 5), "P,Qは");
  EXPECT_EQ(line_text(s, 130, 0, 700, 3), "Oを中心とする、適当な半径の円と");
  // the second line starts where "P,Qは" ended, under "Oを中心とする"
  const harness::Op* o_line1 = nullptr;
  for (const auto& op : s)
    if (op.kind == OpKind::Text && op.text == "O" && op.p[1] == 130 && op.colour == 3)
      o_line1 = &op;
  ASSERT_NE(o_line1, nullptr);
  EXPECT_GT(o_line1->p[0], 40);
  EXPECT_NE(char_at(s, "O", o_line1->p[0], 180), nullptr);
  EXPECT_EQ(line_text(s, 180, 0, 700, 3), "OX,OYの交点");
  EXPECT_EQ(line_text(s, 230, 0, 700, 5), "Rは");
  EXPECT_EQ(line_text(s, 230, 0, 700, 3), "P,Qから等しい半径の円の交点");

  // the lesson-1 rhombus's dots at A (100, 420), the angle XOY's at O (740, 410)
  const float half = std::atan2(120.f, 210.f) / kRad;  // half the angle at A
  EXPECT_TRUE(angle_dot(s, 100, 420, 50, half / 2));
  EXPECT_TRUE(angle_dot(s, 100, 420, 50, -half / 2));
  EXPECT_TRUE(angle_dot(s, 740, 410, 50, 45));
  EXPECT_TRUE(angle_dot(s, 740, 410, 50, 15));

  // P, Q, R marked in colour 7 (the compass dots go over P and Q in colour 9)
  const float px = 740 + 180 * std::cos(60 * kRad), py = 410 - 180 * std::sin(60 * kRad);
  EXPECT_TRUE(has_dot(s, px + 180, py, 6, 7, 0.05f));
  EXPECT_NE(char_at(s, "R", px + 208, py - 21), nullptr);

  std::vector<harness::Op> arcs;
  for (const auto& op : s)
    if (op.kind == OpKind::Arc && !op.full) arcs.push_back(op);
  const struct {
    float x, y, start, end;
  } want[] = {{740, 410, 0.8033f, 0.03f}, {px, py, 0.95f, 0.05f}, {920, 410, 0.7833f, 0.8833f}};
  ASSERT_EQ(arcs.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(arcs[i].p[0], want[i].x, 0.05) << i;
    EXPECT_NEAR(arcs[i].p[1], want[i].y, 0.05) << i;
    EXPECT_NEAR(arcs[i].p[2], 180, 0.01) << i;
    EXPECT_NEAR(arcs[i].p[3], want[i].start, 0.0002) << i;
    EXPECT_NEAR(arcs[i].p[4], want[i].end, 0.0002) << i;
    EXPECT_EQ(arcs[i].colour, 9) << i;
    EXPECT_TRUE(has_dot(s, want[i].x, want[i].y, 6, 9, 0.05f)) << i;
  }
  EXPECT_EQ(line_text(s, 666, 0, 1760, 0, 4),
            "①ひし形さがし　②作図　③問２　④二等分線上の点　⑤終了");
}
