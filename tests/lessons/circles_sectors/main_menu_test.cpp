// The main menu of circles_sectors: its panel and items, the entries that end the program,
// redraw the menu or enter a lesson, and each lesson's goal screen with its menu line.
#include <gtest/gtest.h>

#include <algorithm>

#include "lessons/circles_sectors/circles_sectors.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

// The panel of the main menu: one per pass.
int menu_passes(const harness::Run& r) { return boxes(r.ops(), 22, 10, 1342, 610); }
int full_clears(const harness::Run& r) { return boxes(r.ops(), 0, 0, 1760, 1800); }
// How often a lesson menu drew its item line (its "①" at y 666).
int item_line_asks(const harness::Run& r) {
  int n = 0;
  for (const auto& op : r.ops()) n += op.kind == OpKind::Text && op.text == "①" && op.p[1] == 666;
  return n;
}

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::circles_sectors, keys);
}

void expect_ends_cleanly(const harness::Run& r, const std::string& keys) {
  EXPECT_EQ(r.status, 0) << keys;
  EXPECT_FALSE(r.keys_ran_out) << keys;
  EXPECT_EQ(r.keys_taken(), key_count(keys)) << keys << ": keys left unread";
}

// Puts probes in place of the lessons for the life of the object.
class LessonProbes {
 public:
  LessonProbes() {
    std::copy(std::begin(circles_sectors::lesson_entries), std::end(circles_sectors::lesson_entries),
              saved_);
  }
  ~LessonProbes() {
    std::copy(std::begin(saved_), std::end(saved_), circles_sectors::lesson_entries);
  }
  void set(int item, circles_sectors::Routine r) { circles_sectors::lesson_entries[item - 1] = r; }

 private:
  circles_sectors::Routine saved_[5];
};

int entered = 0;  // the lesson whose probe ran
template <int N>
void probe() {
  entered = N;
}

}  // namespace

TEST(CirclesSectorsMainMenu, PanelTitleAndItems) {
  auto r = run("");
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(boxes(s, 22, 10, 1342, 610), 1);
  EXPECT_EQ(line_text(s, 30, 0, 1342, 15, 22), "＜circles_sectors　メニュー＞");
  EXPECT_NE(char_at(s, "＜", 264, 30), nullptr);
  const struct {
    float y;
    int colour;
    const char* text;
  } items[] = {{120, 13, "1　円の弧と弦"},         {180, 15, "2　円と直線"},
               {240, 13, "3　おうぎ形"},           {300, 15, "4　円の周の長さと面積"},
               {360, 13, "5　おうぎ形の弧の長さと面積"}, {420, 15, "6　終了"}};
  for (const auto& item : items) {
    EXPECT_EQ(line_text(s, item.y, 0, 1342, item.colour), item.text);
    EXPECT_NE(char_at(s, std::string(item.text, 1), 44, item.y), nullptr) << item.text;
  }
  EXPECT_EQ(line_text(s, 648, 816, 1008, 0), "番号を入力して下さい。");
}

TEST(CirclesSectorsMainMenu, SixEndsWithoutClearing) {
  for (const std::string entry : {"6", "12/2"}) {
    const std::string keys = entry + "{enter}";
    auto r = run(keys + "1{enter}");  // nothing after the 6 is read
    EXPECT_EQ(r.status, 0) << entry;
    EXPECT_EQ(r.keys_taken(), key_count(keys)) << entry;
    EXPECT_EQ(menu_passes(r), 1) << entry;
    EXPECT_EQ(full_clears(r), 1) << entry << ": only the menu's own clear";
  }
}

TEST(CirclesSectorsMainMenu, EntriesThatRedrawTheMenu) {
  // 0.5 and 6.5 fail the range test as typed
  for (const std::string entry : {"0", "0.5", "7", "10", "-1", "", "6.5", "1/0"}) {
    const std::string keys = entry + "{enter}6{enter}";
    auto r = run(keys);
    expect_ends_cleanly(r, keys);
    EXPECT_EQ(menu_passes(r), 2) << entry;
    EXPECT_EQ(full_clears(r), 2) << entry << ": drawn again from its clear";
    EXPECT_EQ(r.find_text("め"), nullptr) << entry << ": no goal screen";
  }
  // 5.5 passes and rounds to 6 without being 6: the clear before a lesson, then the menu again
  const std::string keys = "5.5{enter}6{enter}";
  auto r = run(keys);
  expect_ends_cleanly(r, keys);
  EXPECT_EQ(menu_passes(r), 2);
  EXPECT_EQ(full_clears(r), 3);
  EXPECT_EQ(r.find_text("め"), nullptr) << "no goal screen";
}

TEST(CirclesSectorsMainMenu, TheNearestWholeNumberPicksTheLesson) {
  LessonProbes probes;
  probes.set(1, probe<1>);
  probes.set(2, probe<2>);
  probes.set(3, probe<3>);
  probes.set(4, probe<4>);
  probes.set(5, probe<5>);
  const struct {
    const char* entry;
    int lesson;
  } cases[] = {{"1", 1}, {"2/1", 2}, {"3", 3}, {"8/2", 4}, {"5", 5}, {"1.6", 2}, {"5/2", 3},
               {"4.5", 5}, {"5.49", 5}};
  for (const auto& c : cases) {
    entered = 0;
    const std::string keys = std::string(c.entry) + "{enter}6{enter}";
    auto r = run(keys);
    expect_ends_cleanly(r, keys);
    EXPECT_EQ(entered, c.lesson) << c.entry;
    EXPECT_EQ(full_clears(r), 3) << c.entry;  // menu, before the lesson, menu again
    EXPECT_EQ(menu_passes(r), 2) << c.entry;
  }
}

// Each lesson: the goal screen on the cleared screen, its item line at (16, 666), out-of-range
// numbers ask again without touching the picture, and the last item repaints the main menu.
TEST(CirclesSectorsLessonMenus, GoalScreensAndItemLines) {
  const struct {
    const char* lesson;
    const char* goal;
    float goal_x;
    const char* line;
    const char* out_of_range;
    const char* last;
  } lessons[] = {
      {"1", "円の弧と弦、中心角の意味を知ろう。", 44, "①Ｐ１６６　②円　③弧、弦、中心角　④終了", "5",
       "4"},
      {"2", "円の接線を作図しよう。", 71, "①問４　②円の接線　③問５　④終了", "5", "4"},
      {"3", "おうぎ形の中心角と弧の長さや面積の関係を調べよう。", 44,
       "①おうぎ形，問６　②性質　③説明しよう　④終了", "5", "4"},
      {"4", "円の周の長さや面積を求めよう。", 76, "①π導入　②例１，問１　③終了", "4", "3"},
      {"5", "1おうぎ形の中心角と弧の長さや面積の関係を調べよう。", 44,
       "①導入，問２　②例２　③問３　④比例説明　⑤例題１　⑥例題２　⑦例題３　⑧問４，５　⑨例題４　⑩終了",
       "11", "10"},
  };
  for (const auto& l : lessons) {
    const std::string keys =
        std::string(l.lesson) + "{enter}0{enter}" + l.out_of_range + "{enter}{enter}";
    auto r = run(keys);
    EXPECT_TRUE(r.keys_ran_out) << l.lesson;
    EXPECT_EQ(full_clears(r), 2) << l.lesson << ": the menu's clear and the one before the lesson";
    const auto& s = harness::screen();
    EXPECT_EQ(line_text(s, 240, 0, 1760, 3), "<めあて>") << l.lesson;
    EXPECT_NE(char_at(s, "<", 44, 240), nullptr) << l.lesson;
    EXPECT_EQ(line_text(s, 305, 0, 1760, 0), l.goal) << l.lesson;
    EXPECT_NE(char_at(s, std::string(l.goal, l.goal[0] == '1' ? 1 : 3), l.goal_x, 305), nullptr)
        << l.lesson;
    EXPECT_EQ(line_text(s, 666, 0, 1760, 0, 4), l.line) << l.lesson;
    EXPECT_EQ(item_line_asks(r), 4) << l.lesson << ": asked four times";

    const std::string back = std::string(l.lesson) + "{enter}" + l.last + "{enter}6{enter}";
    auto b = run(back);
    expect_ends_cleanly(b, back);
    EXPECT_EQ(menu_passes(b), 2) << l.lesson;
  }
  // lesson 5's second goal line, 65 below the first
  run("5{enter}");
  EXPECT_EQ(line_text(harness::screen(), 370, 0, 1760, 0), "2おうぎ形の弧の長さや面積を求めよう。");
}

namespace {
std::vector<const void*> depths;  // the stack depth at each call of the probe
void depth_probe() {
  volatile int here = 0;
  depths.push_back(const_cast<const int*>(&here));
}
}  // namespace

// Going round the main menu and a lesson is a loop: the stack does not grow.
TEST(CirclesSectorsMainMenu, GoingRoundAThousandTimesKeepsTheStack) {
  LessonProbes probes;
  probes.set(3, depth_probe);
  depths.clear();
  std::string keys;
  for (int i = 0; i < 1000; ++i) keys += "3{enter}";
  auto r = run(keys + "6{enter}");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  ASSERT_EQ(depths.size(), 1000u);
  EXPECT_EQ(std::count(depths.begin(), depths.end(), depths.front()), 1000);
}
