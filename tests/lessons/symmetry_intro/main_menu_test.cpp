// The main menu of symmetry_intro, the way into each lesson, the goal screens and the lesson
// menus' item lines and range tests.
#include <gtest/gtest.h>

#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

harness::Run run(const std::string& keys) { return harness::run_program(programs::symmetry_intro, keys); }

// How often the main menu was drawn: its title's first character at (264, 30).
int menu_draws(const harness::Run& r) {
  int n = 0;
  for (const Op& op : r.ops()) n += op.kind == OpKind::Text && op.text == "＜" && op.p[0] == 264 && op.p[1] == 30;
  return n;
}

// How often a lesson menu's item line was drawn: its first character at (16, 666).
int item_lines(const harness::Run& r, const std::string& first) {
  int n = 0;
  for (const Op& op : r.ops()) n += op.kind == OpKind::Text && op.text == first && op.p[0] == 16 && op.p[1] == 666;
  return n;
}

}  // namespace

TEST(MainMenu, PanelTitleItemsAndPrompt) {
  auto r = run("");
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(boxes(s, 22, 10, 1342, 610), 1);
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 15), "＜symmetry_intro　メニュー＞");
  const struct {
    float y;
    int colour;
    const char* text;
  } items[] = {
      {120, 13, "1　対称移動"}, {180, 15, "2　練習問題(P159)"}, {240, 13, "3　ひし形"},
      {300, 15, "4　"},         {360, 13, "5　終了"},
  };
  for (const auto& i : items) {
    EXPECT_EQ(line_text(s, i.y, 0, 1e9f, i.colour), i.text) << i.y;
    EXPECT_NE(char_at(s, "1", 44, 120), nullptr);
  }
  EXPECT_NE(char_at(s, "番", 816, 648), nullptr);
}

TEST(MainMenu, ValuesOutOfRangeAndItem4DrawTheMenuAgain) {
  // 0.5 fails the range test as typed; 4.5 and 4.99 round to 5 without being 5
  for (const char* keys : {"{enter}", "0{enter}", "0.5{enter}", "6{enter}", "-1{enter}", "4{enter}",
                           "4.5{enter}", "4.99{enter}"}) {
    auto r = run(keys);
    EXPECT_TRUE(r.keys_ran_out) << keys;
    EXPECT_EQ(menu_draws(r), 2) << keys;
  }
}

TEST(MainMenu, Item5EndsTheProgramAsTypedOrAsAFraction) {
  for (const char* keys : {"5{enter}", "10/2{enter}"}) {
    auto r = run(keys);
    EXPECT_EQ(r.status, 0) << keys;
    EXPECT_FALSE(r.keys_ran_out) << keys;
    EXPECT_EQ(menu_draws(r), 1) << keys;
  }
}

TEST(MainMenu, EachLessonItsGoalScreenAndItemLine) {
  const struct {
    const char* keys;
    const char* goal;  // null: no goal screen
    const char* item_line;
  } lessons[] = {
      {"1{enter}", "対称移動について考えよう。", "①対称移動　②例３　③中点　④例４　⑤説明しよう　⑥終了"},
      {"2{enter}", nullptr, "①（１）　②（２）　③（３）　④（４）　⑤終了"},
      {"3{enter}", "ひし形の性質を調べ、作図しよう。",
       "①ひし形復習　②性質　③ひし形作図　④等距離２点　⑤２点から等距離　⑥終了"},
      {"6/2{enter}", "ひし形の性質を調べ、作図しよう。",
       "①ひし形復習　②性質　③ひし形作図　④等距離２点　⑤２点から等距離　⑥終了"},
      {"2.5{enter}", "ひし形の性質を調べ、作図しよう。",  // rounds up to 3
       "①ひし形復習　②性質　③ひし形作図　④等距離２点　⑤２点から等距離　⑥終了"},
      {"1.6{enter}", nullptr, "①（１）　②（２）　③（３）　④（４）　⑤終了"},
  };
  for (const auto& l : lessons) {
    auto r = run(l.keys);
    EXPECT_TRUE(r.keys_ran_out) << l.keys;
    const auto& s = harness::screen();
    EXPECT_EQ(line_text(s, 666, 0, 992, 0), l.item_line) << l.keys;
    if (l.goal) {
      EXPECT_NE(char_at(s, "<", 44, 240), nullptr) << l.keys;
      EXPECT_EQ(line_text(s, 240, 0, 1e9f, 3), "<めあて>") << l.keys;
      EXPECT_EQ(line_text(s, 305, 0, 1e9f, 0), l.goal) << l.keys;
    } else {
      EXPECT_EQ(r.find_text("<", true), nullptr) << l.keys;
    }
  }
}

TEST(LessonMenus, OutOfRangeAsksAgainAndLeavesThePicture) {
  const struct {
    const char* keys;
    const char* first;  // the item line's first character
  } menus[] = {
      {"1{enter}0{enter}7{enter}", "①"},
      {"2{enter}0{enter}6{enter}", "①"},
      {"3{enter}0{enter}7{enter}-1{enter}", "①"},
  };
  for (const auto& m : menus) {
    auto r = run(m.keys);
    EXPECT_TRUE(r.keys_ran_out) << m.keys;
    int enters = 0;  // the lesson's entry, then each number typed at its menu
    for (size_t at = 0; (at = std::string(m.keys).find("{enter}", at)) != std::string::npos; ++at) ++enters;
    EXPECT_EQ(item_lines(r, m.first), enters) << m.keys;  // once first, once after each miss
    // nothing but the strip was drawn over the lesson's first picture: one clear since the menu
    EXPECT_EQ(menu_draws(r), 1) << m.keys;
  }
  // the goal text stays above the item line
  run("1{enter}0{enter}7{enter}");
  EXPECT_EQ(line_text(harness::screen(), 305, 0, 1e9f, 0), "対称移動について考えよう。");
}

TEST(LessonMenus, TheLastItemRepaintsTheMainMenu) {
  // 5.5 rounds to ⑥ at lesson 1's menu
  for (const char* keys : {"1{enter}6{enter}", "2{enter}5{enter}", "3{enter}6{enter}", "1{enter}5.5{enter}"}) {
    auto r = run(keys);
    EXPECT_TRUE(r.keys_ran_out) << keys;
    EXPECT_EQ(menu_draws(r), 2) << keys;
    EXPECT_EQ(boxes(harness::screen(), 22, 10, 1342, 610), 1) << keys;
  }
}

TEST(LessonMenus, AFractionPicksItsItem) {
  run("1{enter}2/2{enter}");  // item ①: the fold asks for the angle of its axis
  EXPECT_EQ(line_text(harness::screen(), 180, 0, 1e9f, 5), "対称の軸の角度を入力してください。");
}

TEST(MainMenu, GoingRoundTheMenusOftenEndsAsOnce) {
  std::string keys;
  for (int i = 0; i < 300; ++i) keys += "4{enter}" "1{enter}6{enter}" "3{enter}6{enter}" "2{enter}5{enter}";
  auto r = run(keys + "5{enter}");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(r.keys_taken(), static_cast<int>(platform::parse_key_script(keys + "5{enter}").size()));
}
