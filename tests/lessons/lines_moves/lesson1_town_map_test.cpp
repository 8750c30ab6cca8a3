// Lesson 1: the goal screen, the town map with its places and icons, the dialogue (item ①), the
// route walked one key at a time (item ②) and the lesson menu.
#include <gtest/gtest.h>

#include "lessons/lines_moves/lines_moves.h"
#include "platform/palette.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

constexpr float kCafeX = 1126, kCafeY = 368;  // the answer's dot

const std::string kEnter = "1{enter}";  // lesson 1 from the main menu

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::lines_moves, keys);
}

// The ops of the screen as plain values, to compare two pictures; the first, the clear of the
// whole screen, is left out (its border's pen width is whatever the last screen left).
std::vector<std::string> picture() {
  std::vector<std::string> out;
  const auto& s = harness::screen();
  EXPECT_EQ(boxes({s.at(0)}, 0, 0, 1760, 1800), 1);
  for (size_t i = 1; i < s.size(); ++i) {
    const Op& op = s[i];
    std::string s = std::string(op.kind_name()) + " " + std::to_string(op.colour) + " " +
                    std::to_string(op.fill) + " " + std::to_string(op.pen) + " " + op.text;
    for (float v : op.p) s += " " + std::to_string(v);
    out.push_back(s);
  }
  return out;
}

}  // namespace

TEST(Lesson1, GoalScreenAndMenu) {
  auto r = run(kEnter);  // the keys run out at the lesson menu
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 240, 0, 1e9f, 3), "<めあて>");
  EXPECT_EQ(line_text(s, 305, 0, 1e9f, 0), "地図から、なつみさんのいる場所をさがそう。");
  EXPECT_NE(char_at(s, "<", 44, 240), nullptr);
  // the item line in its full-width plain form, after its leading blank
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), "①Ｐ１４６　②説明と図　③終了");
  // the goal screen stands on the screen that the main menu cleared: one clear after the menu
  EXPECT_EQ(boxes(r.ops(), 0, 0, 1760, 1800), 2);
}

TEST(Lesson1, MapPlacesAndMarks) {
  run(kEnter + "1{enter}");
  const auto& s = harness::screen();
  const struct {
    const char* ch;
    float x, y;
  } labels[] = {
      {"展", 920, 470}, {"博", 812, 96},      {"館", 812, 142},     {"　", 920, 96},
      {"観", 954, 96},  {"案", 920, 142},     {"城", 724, 204},     {"病", 704, 548},
      {"花", 1138, 24}, {"図", 1111.6f, 114}, {"大", 1118.8f, 222}, {"喫", 1111.6f, 312},
      {"ｽ", 1102, 402},
  };
  for (const auto& l : labels) EXPECT_TRUE(char_near(s, l.ch, l.x, l.y)) << l.ch;
  // clang-format off
  const float marks[][2] = {
      {982, 462},  {868, 158},  {932, 108},  {776, 220},  {730, 604},
      {1126, 36},  {1126, 108}, {1126, 216}, {1126, 366}, {1126, 396},
  };
  // clang-format on
  for (const auto& m : marks) EXPECT_TRUE(has_dot(s, m[0], m[1], 6, 0)) << m[0] << "," << m[1];
  // the station: a cell over the road x = 7.5
  EXPECT_EQ(boxes(s, 856, 524, 964, 572), 1);
  // the six trees, by the tips of their crowns
  int crowns = 0;
  for (const Op& op : s) crowns += op.kind == OpKind::Polygon && op.colour == 8;
  EXPECT_EQ(crowns, 6);
  for (const auto& tip : {std::pair{970.f, 26.f},
                          {950.f, 206.f},
                          {990.f, 242.f},
                          {734.f, 454.f},
                          {774.f, 310.f},
                          {754.f, 134.f}}) {
    bool found = false;
    for (const Op& op : s)
      found |= op.kind == OpKind::Polygon && op.colour == 8 && op.p[0] == tip.first &&
               op.p[1] == tip.second;
    EXPECT_TRUE(found) << tip.first << "," << tip.second;
  }
}

TEST(Lesson1, MapLayers) {
  run(kEnter + "1{enter}");
  using platform::palette_value;
  EXPECT_EQ(harness::pixel_at(1072, 92), palette_value(13))
      << "the cross road passes over the river";
  EXPECT_EQ(harness::pixel_at(1072, 120), palette_value(3)) << "the river";
  EXPECT_EQ(harness::pixel_at(870, 540), palette_value(15)) << "the station covers the railway";
  EXPECT_EQ(harness::pixel_at(830, 540), palette_value(0)) << "a block of the railway";
  EXPECT_EQ(harness::pixel_at(760, 400), palette_value(11)) << "the ground";
}

TEST(Lesson1, DialogueAndQuestion) {
  run(kEnter + "1{enter}");
  const auto& s = harness::screen();
  const TextLine lines[] = {
      {20, 3, "なつみさんのいる場所はどこ?"},  // after two blanks, which draw nothing
      {70, 7, "なつみ"},
      {70, 0, "観光案内所と博物館の間にある"},
      {120, 0, "川と平行な道路を,駅の方向に進んでね。"},
      {170, 7, "友だち"},
      {170, 0, "うん,わかった。"},
      {220, 7, "なつみ"},
      {220, 0, "次に,城と展望台を結ぶ直線上に"},
      {270, 0, "ある交差点まで来たら,そこで,川の"},
      {320, 0, "方向に直角に曲がってね。"},
      {370, 0, "あとはまっすぐ進むと左側にあるよ。"},
      {420, 7, "友だち"},
      {420, 0, "なるほど。"},
      {470, 3, "なつみさんのいる場所は?"},
  };
  expect_lines(s, 0, 640, lines);
  EXPECT_TRUE(char_near(s, "な", 30, 70));
  EXPECT_TRUE(char_near(s, "観", 30 + 3 * 34, 70)) << "the words follow the speaker";
}

TEST(Lesson1, RouteTakesSevenKeysAndTheCafeDotComesLast) {
  const std::string keys = kEnter + "2{enter}" + "abcdefg" + "3{enter}8{enter}";
  auto r = run(keys);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(r.keys_taken(), key_count(keys));
  // keys taken from the start of the walk (after "2", Enter) to the dot
  int keys_before = 0, walk_keys = -1, pauses = 0;
  bool dot = false;
  for (const auto& e : r.log) {
    if (e.type == platform::Event::Key) {
      ++keys_before;
      if (keys_before == 4) walk_keys = 0;  // "1", Enter, "2", Enter
      else if (walk_keys >= 0 && !dot) ++walk_keys;
    }
    if (e.type == platform::Event::Draw && walk_keys >= 0 && !dot) {
      if (is_dot(e.op, kCafeX, kCafeY, 9, 5)) dot = true;
      pauses +=
          e.op.kind == OpKind::Text && e.op.text == "何" && e.op.p[0] == 128 && e.op.p[1] == 666;
    }
  }
  EXPECT_TRUE(dot);
  EXPECT_EQ(walk_keys, 7);
  EXPECT_EQ(pauses, 7);
}

TEST(Lesson1, RouteStopsAtEachPause) {
  for (int keys = 0; keys < 7; ++keys) {
    auto r = run(kEnter + "2{enter}" + std::string(keys, 'x'));
    EXPECT_TRUE(r.keys_ran_out);
    EXPECT_FALSE(has_dot(r.ops(), kCafeX, kCafeY, 9, 5)) << keys << " keys";
  }
  run(kEnter + "2{enter}xxxxxxx");
  const auto& s = harness::screen();
  EXPECT_TRUE(has_dot(s, kCafeX, kCafeY, 9, 5));
  // the walk's texts and arrows stay with the menu asked again below them
  EXPECT_EQ(line_text(s, 320, 0, 640, 0), "あとはまっすぐ進むと左側にあるよ。");
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), "①Ｐ１４６　②説明と図　③終了");
  int arrows_to_right = 0;
  for (const Op& op : s)
    arrows_to_right += op.kind == OpKind::Line && op.colour == 5 &&
                       op.p == std::vector<float>{910, 380, 1126, 380};
  EXPECT_EQ(arrows_to_right, 1);
}

TEST(Lesson1, RouteAfterTheQuestionLeavesNoDialogue) {
  run(kEnter + "1{enter}2{enter}xxxxxxx");
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 20, 0, 640), "") << "the question's title";
  EXPECT_EQ(line_text(s, 170, 0, 640), "なつみ次に,城と展望台を結ぶ直線上に");
  EXPECT_EQ(line_text(s, 370, 0, 640), "");
  EXPECT_EQ(line_text(s, 420, 0, 640), "");
  EXPECT_EQ(line_text(s, 470, 0, 640), "");
  EXPECT_FALSE(char_near(s, "友", 30, 170));
}

TEST(Lesson1, OutOfRangeAsksAgainAndKeepsThePicture) {
  auto r = run(kEnter + "1{enter}" + "4{enter}0{enter}-1{enter}7/2{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  // one clear for the main menu, one after it, one for item ①; none after
  EXPECT_EQ(boxes(r.ops(), 0, 0, 1760, 1800), 3);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 470, 0, 640, 3), "なつみさんのいる場所は?");
  EXPECT_EQ(boxes(s, 640, 20, 1216, 632), 1) << "the map's ground";
  int asked = 0;
  for (const Op& op : r.ops()) asked += op.kind == OpKind::Text && op.text == "①" && op.p[1] == 666;
  EXPECT_EQ(asked, 6);
}

TEST(Lesson1, ThreeGoesToTheMainMenuAndBackShowsTheGoalAgain) {
  auto r = run(kEnter + "3{enter}1{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(boxes(r.ops(), 22, 10, 1342, 610), 2) << "the main menu twice";
  int goals = 0;
  for (const Op& op : r.ops())
    goals += op.kind == OpKind::Text && op.text == "地" && op.p[1] == 305;
  EXPECT_EQ(goals, 2);
}

TEST(Lesson1, AgainAndAgainTheSamePicture) {
  run(kEnter + "1{enter}");
  auto once = picture();
  run(kEnter + "1{enter}2{enter}xxxxxxx1{enter}1{enter}");
  EXPECT_EQ(picture(), once) << "item ①";
  run(kEnter + "2{enter}xxxxxxx");
  auto walked = picture();
  run(kEnter + "2{enter}xxxxxxx2{enter}xxxxxxx");
  EXPECT_EQ(picture(), walked) << "item ②";
}

TEST(MapIcons, HouseWindowAndDoorOverTheWalls) {
  auto r = harness::run_routine([] {
    cw::T_A(1) = 200;
    cw::F_A(1) = 300;
    lines_moves::draw_house_icon();
  });
  const auto ops = r.ops();
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].kind, OpKind::Polygon);
  EXPECT_EQ(ops[0].colour, 3);
  EXPECT_EQ(ops[0].p, (std::vector<float>{175, 275, 175, 325, 225, 325, 225, 275, 175, 275}));
  EXPECT_EQ(ops[1].kind, OpKind::Polygon);
  EXPECT_EQ(ops[1].colour, 4);
  EXPECT_EQ(ops[1].p, (std::vector<float>{175, 265, 165, 275, 235, 275, 225, 265, 175, 265}));
  EXPECT_EQ(boxes({ops[2]}, 185, 285, 195, 295), 1) << "the window";
  EXPECT_EQ(boxes({ops[3]}, 205, 295, 215, 315), 1) << "the door";
  using platform::palette_value;
  EXPECT_EQ(harness::pixel_at(190, 290), palette_value(15));
  EXPECT_EQ(harness::pixel_at(210, 310), palette_value(15));
  EXPECT_EQ(harness::pixel_at(200, 310), palette_value(3));
  EXPECT_EQ(harness::pixel_at(200, 270), palette_value(4));
}

TEST(MapIcons, TreeTrunkThenCrown) {
  auto r = harness::run_routine([] {
    cw::T_A(1) = 100;
    cw::F_A(1) = 100;
    lines_moves::draw_tree_icon();
  });
  const auto ops = r.ops();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].colour, 12);
  EXPECT_EQ(ops[0].fill, 12);
  EXPECT_EQ(ops[0].p, (std::vector<float>{96, 110, 96, 130, 104, 130, 104, 110, 96, 110}));
  EXPECT_EQ(ops[1].colour, 8);
  EXPECT_EQ(ops[1].fill, 8);
  EXPECT_EQ(ops[1].p, (std::vector<float>{100, 70, 80, 110, 120, 110, 100, 70}));
}

// The station's letter stands inside its cell, centred across it and a unit or more clear of
// the border on every side (the pen of 3 paints 1.5 inside the cell's edges).
TEST(MapIcons, StationLetterClearOfItsBorder) {
  auto r = harness::run_routine([] {
    ext_set_draw_width(0, 3);
    lines_moves::draw_station(856, 524, 108);
  });
  const auto ops = r.ops();
  EXPECT_EQ(boxes(ops, 856, 524, 964, 572), 1);
  std::vector<Op> letter;
  for (const Op& op : ops)
    if (op.kind == OpKind::Text && !op.measure && op.text == "駅") letter.push_back(op);
  ASSERT_EQ(letter.size(), 1u);
  letter[0].colour = 0;
  const auto ink = harness::ink_of(letter);
  ASSERT_FALSE(ink.empty());
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;  // the edges of the inked pixels
  for (const auto& p : ink) {
    x0 = std::min(x0, p.x - 0.5f), y0 = std::min(y0, p.y - 0.5f);
    x1 = std::max(x1, p.x + 0.5f), y1 = std::max(y1, p.y + 0.5f);
  }
  EXPECT_GE(y0, 524 + 1.5f + 1);
  EXPECT_LE(y1, 572 - 1.5f - 1);
  EXPECT_NEAR((x0 + x1) / 2, 910, 3) << "centred across the cell";
}
