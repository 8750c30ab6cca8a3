// Lesson 2: the goal screen and the lesson menu, the number of keys of every item, the
// straight line, segment and ray with the lines through one and two points (item ①) and the
// map answer of question 1 (item ②).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/palette.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

const std::string kEnter = "2{enter}";  // lesson 2 from the main menu
const std::string kItemLine = "①直線　②問１　③距離　④交点、角　⑤問２　⑥終了";

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::lines_moves, keys);
}

const Op* text_op(const std::vector<Op>& ops, const std::string& text) {
  for (const Op& op : ops)
    if (op.kind == OpKind::Text && op.text == text) return &op;
  return nullptr;
}

bool near(float a, float b, float tol = 0.01f) { return std::fabs(a - b) <= tol; }

}  // namespace

TEST(Lesson2, GoalScreenAndMenu) {
  auto r = run(kEnter);
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 240, 0, 1e9f, 3), "<めあて>");
  EXPECT_NE(char_at(s, "<", 44, 240), nullptr);
  EXPECT_EQ(line_text(s, 305, 0, 1e9f, 0), "直線と角を記号で表そう。");
  EXPECT_NE(char_at(s, "直", 44, 305), nullptr);
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), kItemLine);
  EXPECT_NE(char_at(s, "①", 16, 666), nullptr);
  // the main menu's clear, the clear after it and the goal screen's own
  EXPECT_EQ(boxes(r.ops(), 0, 0, 1760, 1800), 3);
}

// Every item takes the keys of its steps and comes back to the lesson menu with its last
// picture under the item line; one key fewer leaves it waiting.
TEST(Lesson2, EachItemTakesItsKeysAndComesBackToTheMenu) {
  const struct {
    const char* item;
    int keys;
    float y, x0, x1;  // a line of the item's last step
    int colour;
    const char* text;
  } items[] = {
      {"1", 12, 580, 0, 700, 7, "教科書P148問1をやろう。"},
      {"2", 6, 130, 0, 520, 5, "ウ"},
      {"3", 6, 280, 600, 1440, 3, "AB=CD"},
      {"4", 5, 480, 0, 700, 7, "教科書P149問2をやろう。"},
      {"5", 6, 150, 700, 1440, 5, "130°"},
  };
  for (const auto& it : items) {
    const std::string item = kEnter + it.item + "{enter}";
    auto r = run(item + std::string(it.keys - 1, 'k'));
    EXPECT_TRUE(r.keys_ran_out) << it.item;
    EXPECT_EQ(menu_asks(r), 1) << it.item << ": one key fewer, the item still waits";

    const std::string keys = item + std::string(it.keys, 'k');
    r = run(keys);
    EXPECT_TRUE(r.keys_ran_out) << it.item;
    EXPECT_EQ(r.keys_taken(), key_count(keys)) << it.item;
    EXPECT_EQ(pauses(r), it.keys) << it.item;
    EXPECT_EQ(menu_asks(r), 2) << it.item << ": the menu asks again";
    const auto& s = harness::screen();
    EXPECT_EQ(line_text(s, 666, 0, 992, 0), kItemLine) << it.item;
    EXPECT_EQ(line_text(s, it.y, it.x0, it.x1, it.colour), it.text)
        << it.item << ": the picture stays";
  }
}

TEST(Lesson2, OutOfRangeAsksAgainAndSixGoesToTheMainMenu) {
  auto r = run(kEnter + "2{enter}kkkkkk" + "0{enter}7{enter}-1{enter}6{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(menu_asks(r), 5);
  // the map stayed through the three numbers out of range; 6 drew the main menu again
  EXPECT_EQ(boxes(r.ops(), 22, 10, 1342, 610), 2);
  EXPECT_EQ(boxes(r.ops(), 0, 0, 1760, 1800), 5) << "menu, lesson, goal, item ②, menu";
  auto again = run(kEnter + "2{enter}kkkkkk" + "0{enter}7{enter}-1{enter}");
  const auto& s = harness::screen();
  EXPECT_EQ(boxes(s, 520, 30, 1150, 590), 1) << "the map's ground";
  EXPECT_EQ(line_text(s, 130, 0, 520, 5), "ウ");
}

TEST(Lesson2Lines, PanelAndTheThreeWords) {
  run(kEnter + "1{enter}kkkk");
  const auto& s = harness::screen();
  EXPECT_NE(char_at(s, "<", 40, 30), nullptr);
  EXPECT_EQ(line_text(s, 30, 0, 1440, 5), "<直線、線分、半直線>");
  const struct {
    const char* mark;
    float labels, y;  // the point labels, the figure
    float from, to;
    const char* word;
    const char* meaning;
    const char* name;
    const char* first;  // the first character of the word and of the name
  } rows[] = {
      {"①", 230, 280, 100, 500, "直線", "…まっすぐに限りなくのびている線", "直線AB", "直"},
      {"②", 305, 355, 180, 420, "線分", "…直線の一部分で、両端のあるもの", "線分AB", "線"},
      {"③", 380, 430, 180, 500, "半直線", "…線分の一方だけをのばしたもの", "半直線AB", "半"},
  };
  float line = 30;
  for (const auto& r : rows) {
    line += 50;
    EXPECT_NE(char_at(s, r.mark, 40, r.labels + 25), nullptr) << r.mark;
    EXPECT_EQ(lines(s, 0, r.from, r.y, r.to, r.y), 1) << r.mark;
    EXPECT_TRUE(has_dot(s, 180, r.y, 6, 3)) << r.mark;
    EXPECT_TRUE(has_dot(s, 420, r.y, 6, 3)) << r.mark;
    EXPECT_NE(char_at(s, "A", 166, r.labels), nullptr) << r.mark;
    EXPECT_NE(char_at(s, "B", 406, r.labels), nullptr) << r.mark;
    EXPECT_EQ(line_text(s, line, 0, 720, 3), r.word) << r.mark;
    EXPECT_EQ(line_text(s, line, 0, 720, 0), r.meaning) << r.mark;
    EXPECT_NE(char_at(s, r.first, 40, line), nullptr) << r.mark;
    EXPECT_EQ(line_text(s, r.labels + 25, 490, 720, 3), r.name) << r.mark;
    EXPECT_NE(char_at(s, r.first, 500, r.labels + 25), nullptr) << r.mark;
  }
}

TEST(Lesson2Lines, OneLineThroughOPerKeyThirtyDegreesFirst) {
  // clang-format off
  const float ends[6][4] = {
      {1138.56f, 95, 861.44f, 255},       {1080, 36.44f, 920, 313.56f}, {1000, 15, 1000, 335},
      {920, 36.44f, 1080, 313.56f},       {861.44f, 95, 1138.56f, 255}, {840, 175, 1160, 175},
  };
  // clang-format on
  for (int k = 0; k <= 6; ++k) {
    auto r = run(kEnter + "1{enter}" + std::string(4 + k, 'k'));
    EXPECT_TRUE(r.keys_ran_out);
    const auto ops = r.ops();
    EXPECT_TRUE(has_dot(ops, 1000, 175, 8, 3)) << k << ": the dot at O stands before the line";
    for (int j = 0; j < 6; ++j)
      EXPECT_EQ(lines(ops, 0, ends[j][0], ends[j][1], ends[j][2], ends[j][3]) > 0 ? 1 : 0,
                j < k ? 1 : 0)
          << k << " keys, line " << j + 1;
    EXPECT_EQ(line_text(ops, 335, 700, 1440, 0), k == 6 ? "１点を通る直線は何本もある。" : "") << k;
  }
  // after the sixth line the dot again, over the lines
  auto r = run(kEnter + "1{enter}" + std::string(10, 'k'));
  const auto ops = r.ops();
  int last_line = -1, last_dot = -1;
  for (int i = 0; i < static_cast<int>(ops.size()); ++i) {
    if (lines({ops[i]}, 0, 840, 175, 1160, 175)) last_line = i;
    if (is_dot(ops[i], 1000, 175, 8, 3)) last_dot = i;
  }
  EXPECT_GT(last_dot, last_line);
  EXPECT_NE(char_at(ops, "１", 720, 335), nullptr);
}

TEST(Lesson2Lines, OnlyOneLineThroughTwoPoints) {
  auto r = run(kEnter + "1{enter}" + std::string(11, 'k'));
  const auto& s = harness::screen();
  EXPECT_TRUE(has_dot(s, 1154.55f, 133.59f, 8, 3)) << "Q";
  EXPECT_EQ(lines(s, 5, 1231.82f, 112.88f, 806.81f, 226.76f), 1);
  EXPECT_EQ(line_text(s, 380, 700, 1440, 3), "2点を通る直線は1本しかない。");
  EXPECT_NE(char_at(s, "2", 720, 380), nullptr);
  EXPECT_EQ(line_text(s, 580, 0, 1440), "") << "the textbook prompt comes with the twelfth key";
  r = run(kEnter + "1{enter}" + std::string(12, 'k'));
  EXPECT_NE(char_at(harness::screen(), "教", 40, 580), nullptr);
}

TEST(Lesson2Lines, AgainFromAClearedScreen) {
  auto once = run(kEnter + "1{enter}" + std::string(12, 'k'));
  const size_t ops_once = harness::screen().size();
  auto twice = run(kEnter + "1{enter}" + std::string(12, 'k') + "1{enter}" + std::string(12, 'k'));
  EXPECT_TRUE(twice.keys_ran_out);
  EXPECT_EQ(pauses(twice), 24);
  EXPECT_EQ(harness::screen().size(), ops_once);
}

TEST(Lesson2Map, TheMapAndItsPoints) {
  using platform::palette_value;
  run(kEnter + "2{enter}");
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 520, 3), "問1解答");
  EXPECT_EQ(boxes(s, 520, 30, 1150, 590), 1);
  // A, B, C with their letters; the houses by their walls, with their names
  const struct {
    const char* name;
    float x, y;
  } points[] = {{"A", 660, 170}, {"B", 940, 380}, {"C", 1115, 240}};
  for (const auto& p : points) {
    EXPECT_TRUE(has_dot(s, p.x, p.y, 8, 7)) << p.name;
    EXPECT_NE(char_at(s, p.name, p.x - 14, p.y - 50), nullptr) << p.name;
  }
  const struct {
    const char* name;
    float x, y;
  } houses[] = {{"ア", 590, 275},
                {"イ", 765, 257.5f},
                {"ウ", 765, 520},
                {"エ", 1080, 450},
                {"オ", 1010, 240}};
  for (const auto& h : houses) {
    bool walls = false;
    for (const Op& op : s)
      walls |= op.kind == OpKind::Polygon && op.colour == 3 && near(op.p[0], h.x - 25) &&
               near(op.p[1], h.y - 25);
    EXPECT_TRUE(walls) << h.name;
    bool name = false;
    for (const Op& op : s)
      name |= op.kind == OpKind::Text && op.text == h.name && op.colour == 15 &&
              near(op.p[0], h.x - 17) && near(op.p[1], h.y - 80);
    EXPECT_TRUE(name) << h.name;
  }
  // the names show on what they stand on: the ground, a roof (イ), a road (オ)
  for (int under : {11, 4, 13})
    EXPECT_GE(platform::contrast_ratio(palette_value(15), palette_value(under)), 3) << under;
  int crowns = 0;
  for (const Op& op : s) crowns += op.kind == OpKind::Polygon && op.colour == 8;
  EXPECT_EQ(crowns, 4);
  // the roads, at pen width 20
  const float roads[][4] = {{520, 170, 1150, 170}, {520, 380, 940, 380}, {940, 380, 1115, 240},
                            {660, 30, 660, 590},   {940, 170, 940, 590}, {1115, 30, 1115, 590},
                            {520, 60, 1150, 60},   {520, 560, 1150, 560}};
  for (const auto& r : roads) {
    bool found = false;
    for (const Op& op : s) found |= lines({op}, 13, r[0], r[1], r[2], r[3]) && op.pen == 20;
    EXPECT_TRUE(found) << r[0] << "," << r[1] << " " << r[2] << "," << r[3];
  }
  // the railway's blocks and the station over them
  int blocks = 0;
  for (int i = 1; i <= 18; ++i)
    blocks += boxes(s, 520 + 35.f * (i - 1), 100, 520 + 35.f * (i - 1) + 17.5f, 115);
  EXPECT_GE(blocks, 15) << "the station covers the three under it";
  EXPECT_LE(blocks, 18);
  EXPECT_EQ(boxes(s, 887.5f, 100, 992.5f, 148), 1);
  EXPECT_NE(text_op(s, "駅"), nullptr);
  // the grid is never seen: the ground covers it before the first wait
  EXPECT_EQ(harness::pixel_at(625, 300), palette_value(11));
  EXPECT_EQ(harness::pixel_at(695, 250), palette_value(11));
  EXPECT_EQ(harness::pixel_at(910, 108), palette_value(15)) << "the station covers the railway";
  EXPECT_EQ(harness::pixel_at(880, 108), palette_value(0)) << "a block of the railway";
}

TEST(Lesson2Map, TheTwoAnswerLines) {
  run(kEnter + "2{enter}kk");
  EXPECT_EQ(lines(harness::screen(), 5, 660, 170, 940, 380), 1) << "from A, ending at B";
  EXPECT_EQ(line_text(harness::screen(), 80, 0, 520, 0), "なつみさんの家");
  EXPECT_EQ(line_text(harness::screen(), 80, 0, 520, 5), "") << "イ comes with the next key";

  run(kEnter + "2{enter}kkkkkk");
  const auto& s = harness::screen();
  EXPECT_NE(char_at(s, "な", 40, 80), nullptr);
  EXPECT_NE(char_at(s, "イ", 40 + 7 * 34 + 30, 80), nullptr);
  EXPECT_NE(char_at(s, "そ", 40, 130), nullptr);
  EXPECT_NE(char_at(s, "ウ", 40 + 7 * 34 + 30, 130), nullptr);
  EXPECT_EQ(line_text(s, 130, 0, 520, 0), "そうたさんの家");
  // from the right edge to the bottom edge, through C, B and house ウ
  const Op* answer = nullptr;
  for (const Op& op : s)
    if (lines({op}, 5, 1150, 212, 677.5f, 590)) answer = &op;
  ASSERT_NE(answer, nullptr);
  const float* p = answer->p.data();
  for (const auto& q : {std::pair{1115.f, 240.f}, {940.f, 380.f}, {765.f, 520.f}})
    EXPECT_LT(off_line(q.first, q.second, p[0], p[1], p[2], p[3]), 0.01f)
        << q.first << "," << q.second;
}
