// The main menu of ruler_compass: its panel and items, the entries that end the program,
// redraw the menu or enter a lesson, and a lesson's goal screen with its menu line.
#include <gtest/gtest.h>

#include <algorithm>

#include "lessons/ruler_compass/ruler_compass.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

// The panel of the main menu: one per pass.
int menu_passes(const harness::Run& r) { return boxes(r.ops(), 22, 10, 1342, 610); }
// How often a lesson menu drew its item line (its "①" at y 666).
int item_line_asks(const harness::Run& r) {
  int n = 0;
  for (const auto& op : r.ops()) n += op.kind == OpKind::Text && op.text == "①" && op.p[1] == 666;
  return n;
}
int full_clears(const harness::Run& r) { return boxes(r.ops(), 0, 0, 1760, 1800); }

harness::Run run(const std::string& keys) { return harness::run_program(programs::ruler_compass, keys); }

void expect_ends_cleanly(const harness::Run& r, const std::string& keys) {
  EXPECT_EQ(r.status, 0) << keys;
  EXPECT_FALSE(r.keys_ran_out) << keys;
  EXPECT_EQ(r.keys_taken(), key_count(keys)) << keys << ": keys left unread";
}

// Puts probes in place of the lessons for the life of the object.
class LessonProbes {
 public:
  LessonProbes() { std::copy(std::begin(ruler_compass::lesson_entries), std::end(ruler_compass::lesson_entries), saved_); }
  ~LessonProbes() { std::copy(std::begin(saved_), std::end(saved_), ruler_compass::lesson_entries); }
  void set(int item, ruler_compass::Routine r) { ruler_compass::lesson_entries[item - 1] = r; }

 private:
  ruler_compass::Routine saved_[5];
};

int entered = 0;  // the lesson whose probe ran
template <int N>
void probe() { entered = N; }

}  // namespace

TEST(RulerCompassMainMenu, PanelTitleAndItems) {
  auto r = run("");
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(boxes(s, 22, 10, 1342, 610), 1);
  EXPECT_EQ(line_text(s, 30, 0, 1342, 15, 22), "＜ruler_compass　メニュー＞");
  EXPECT_NE(char_at(s, "＜", 264, 30), nullptr);
  const struct {
    float y;
    int colour;
    const char* text;
  } items[] = {{120, 13, "1　垂直二等分線"}, {180, 15, "2　角の二等分線"}, {240, 13, "3　垂線"},
               {300, 15, "4　基本の作図の利用"}, {360, 13, "5　いろいろな角の作図"},
               {420, 15, "6　"}, {480, 13, "7　終了"}};
  for (const auto& item : items) {
    EXPECT_EQ(line_text(s, item.y, 0, 1342, item.colour), item.text);
    EXPECT_NE(char_at(s, std::string(item.text, 1), 44, item.y), nullptr) << item.text;
  }
  EXPECT_EQ(line_text(s, 648, 816, 1008, 0), "番号を入力して下さい。");
}

TEST(RulerCompassMainMenu, SevenEndsWithoutClearing) {
  for (const std::string entry : {"7", "14/2"}) {
    const std::string keys = entry + "{enter}";
    auto r = run(keys + "1{enter}");  // nothing after the 7 is read
    EXPECT_EQ(r.status, 0) << entry;
    EXPECT_EQ(r.keys_taken(), key_count(keys)) << entry;
    EXPECT_EQ(menu_passes(r), 1) << entry;
    EXPECT_EQ(full_clears(r), 1) << entry << ": only the menu's own clear";
  }
}

TEST(RulerCompassMainMenu, EntriesThatRedrawTheMenu) {
  // a zero divisor counts 0 (the entry's own rule), so 1/0 asks again too
  // 6.5 rounds to 7 without being 7; 0.5 and 7.5 fail the range test as typed
  for (const std::string entry : {"0", "0.5", "8", "-1", "", "6", "6.5", "6.99", "7.5", "1/0"}) {
    const std::string keys = entry + "{enter}7{enter}";
    auto r = run(keys);
    expect_ends_cleanly(r, keys);
    EXPECT_EQ(menu_passes(r), 2) << entry;
    EXPECT_EQ(r.find_text("め"), nullptr) << entry << ": no goal screen";
  }
  // item 6 and a value that rounds to 7 clear the screen before the menu comes again; out of
  // range does not
  EXPECT_EQ(full_clears(run("6{enter}7{enter}")), 3);
  EXPECT_EQ(full_clears(run("6.5{enter}7{enter}")), 3);
  EXPECT_EQ(full_clears(run("8{enter}7{enter}")), 2);
}

TEST(RulerCompassMainMenu, TheNearestWholeNumberPicksTheLesson) {
  LessonProbes probes;
  probes.set(1, probe<1>);
  probes.set(2, probe<2>);
  probes.set(3, probe<3>);
  probes.set(4, probe<4>);
  probes.set(5, probe<5>);
  const struct {
    const char* entry;
    int lesson;
  } cases[] = {{"2/1", 2}, {"8/2", 4}, {"1", 1}, {"3", 3}, {"5", 5}, {"1.5", 2}, {"4.49", 4},
               {"9/2", 5}};
  for (const auto& c : cases) {
    entered = 0;
    const std::string keys = std::string(c.entry) + "{enter}7{enter}";
    auto r = run(keys);
    expect_ends_cleanly(r, keys);
    EXPECT_EQ(entered, c.lesson) << c.entry;
    EXPECT_EQ(full_clears(r), 3) << c.entry;  // menu, before the lesson, menu again
    EXPECT_EQ(menu_passes(r), 2) << c.entry;
  }
}

// Each lesson: the goal screen on the cleared screen, its item line at (16, 666), out-of-range
// numbers ask again without touching the picture, and the last item repaints the main menu.
TEST(RulerCompassLessonMenus, GoalScreensAndItemLines) {
  const struct {
    const char* lesson;
    const char* goal;
    float goal_x;
    const char* line;
    const char* out_of_range;
    const char* last;
  } lessons[] = {
      {"1", "垂直二等分線を作図しよう。", 44, "①作図説明　②問１　③終了", "4", "3"},
      {"2", "角の二等分線の作図を考えよう。", 44,
       "①ひし形さがし　②作図　③問２　④二等分線上の点　⑤終了", "6", "5"},
      {"3", "垂線の作図を考えよう。", 71,
       "①Ｐ１６２ひろげ　②上垂線作図　③問３　④Ｐ１６３ひろげ　⑤外垂線作図　⑥問４　⑦終了", "8",
       "7"},
      {"4", "基本の作図を利用して、いろいろな図形を作図しよう。", 44,
       "①Ｐ１６４　②説明しよう　③問１　④話しあおう　⑤終了", "6", "5"},
      {"5", "いろいろな大きさの角を作図できるようになろう。", 44,
       "①９０°，４５°　②問２　③７５°（４５＋３０）　④７５°（６０＋１５）　⑤７５°（１８０－６０－４５）　⑥終了",
       "7", "6"},
  };
  for (const auto& l : lessons) {
    const std::string keys = std::string(l.lesson) + "{enter}0{enter}" + l.out_of_range + "{enter}";
    auto r = run(keys);
    EXPECT_TRUE(r.keys_ran_out) << l.lesson;
    const auto& s = harness::screen();
    EXPECT_EQ(line_text(s, 240, 0, 1760, 3), "<めあて>") << l.lesson;
    EXPECT_NE(char_at(s, "<", 44, 240), nullptr) << l.lesson;
    EXPECT_EQ(line_text(s, 305, 0, 1760, 0), l.goal) << l.lesson;
    EXPECT_NE(char_at(s, std::string(l.goal, 3), l.goal_x, 305), nullptr) << l.lesson;
    EXPECT_EQ(line_text(s, 666, 0, 1760, 0, 4), l.line) << l.lesson;
    EXPECT_EQ(item_line_asks(r), 3) << l.lesson << ": asked three times";

    const std::string back = std::string(l.lesson) + "{enter}" + l.last + "{enter}7{enter}";
    auto b = run(back);
    expect_ends_cleanly(b, back);
    EXPECT_EQ(menu_passes(b), 2) << l.lesson;
  }
}

namespace {
std::vector<const void*> depths;  // the stack depth at each call of the probe
void depth_probe() {
  volatile int here = 0;
  depths.push_back(const_cast<const int*>(&here));
}
}  // namespace

// Going round the main menu and a lesson is a loop: the stack does not grow.
TEST(RulerCompassMainMenu, GoingRoundAThousandTimesKeepsTheStack) {
  LessonProbes probes;
  probes.set(2, depth_probe);
  depths.clear();
  std::string keys;
  for (int i = 0; i < 1000; ++i) keys += i % 2 ? "2{enter}" : "2{enter}6{enter}";
  auto r = run(keys + "7{enter}");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  ASSERT_EQ(depths.size(), 1000u);
  EXPECT_EQ(std::count(depths.begin(), depths.end(), depths.front()), 1000);
}
