// The main menu: its heading and items, the entries that redraw it, end the program or enter a
// lesson, and that going round it does not grow the stack.
#include <gtest/gtest.h>

#include <algorithm>

#include "lessons/lines_moves/lines_moves.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

// The panel of the main menu: one per pass.
int menu_passes(const harness::Run& r) { return boxes(r.ops(), 22, 10, 1342, 610); }

// Puts probes in place of the lessons for the life of the object.
class LessonProbes {
 public:
  LessonProbes() { std::copy(std::begin(lines_moves::lesson_entries), std::end(lines_moves::lesson_entries), saved_); }
  ~LessonProbes() { std::copy(std::begin(saved_), std::end(saved_), lines_moves::lesson_entries); }
  void set(int item, lines_moves::Routine r) { lines_moves::lesson_entries[item - 1] = r; }

 private:
  lines_moves::Routine saved_[6];
};

std::vector<int> entered;  // the items whose probe ran
template <int N>
void probe() { entered.push_back(N); }

std::vector<const void*> depths;  // the stack depth at each call of the probe
void depth_probe() {
  volatile int here = 0;
  depths.push_back(const_cast<const int*>(&here));
}

}  // namespace

TEST(MainMenu, HeadingAndItems) {
  for (const cw::Program* p : {&programs::lines_moves, &programs::figures_sampler}) {
    auto r = harness::run_program(*p, "8{enter}");
    ASSERT_EQ(r.status, 0) << p->name;
    const auto& s = harness::screen();
    EXPECT_EQ(line_text(s, 30, 0, 1342, 15, 22), "＜" + std::string(p->title) + "　メニュー＞")
        << p->name;
    EXPECT_NE(char_at(s, "＜", 264, 30), nullptr) << p->name;
  }
  const struct {
    float y;
    int colour;
    const char* text;
  } items[] = {
      {120, 13, "1　なつみさんのいる場所はどこ?"}, {180, 15, "2　直線と角"},
      {240, 13, "3　垂直と平行、三角形"},        {300, 15, "4　移動(P153)"},
      {360, 13, "5　平行移動"},                  {420, 15, "6　回転移動"},
      {480, 13, "7　"},                          {540, 15, "8　終了"},
  };
  harness::run_program(programs::lines_moves, "8{enter}");
  for (const auto& item : items) {
    EXPECT_EQ(line_text(harness::screen(), item.y, 0, 1342, item.colour), item.text);
    EXPECT_NE(char_at(harness::screen(), std::string(item.text, 1), 44, item.y), nullptr) << item.text;
  }
}

TEST(MainMenu, AskingForTheNumber) {
  auto r = harness::run_program(programs::lines_moves, "8");  // ends at the entry
  EXPECT_TRUE(r.keys_ran_out);
  // the request stands left of the answer place, in colour 0
  EXPECT_EQ(line_text(harness::screen(), 648, 816, 1008, 0), "番号を入力して下さい。");
}

TEST(MainMenu, EntriesThatRedrawTheMenu) {
  // 0.5 fails the range test as typed; 7.5 and 7.99 round to 8 without being 8
  for (const char* entry : {"0", "0.5", "9", "-1", "7", "5/0", "-", "7.5", "7.99", "8.5", ""}) {
    std::string keys = std::string(entry) + "{enter}8{enter}";
    auto r = harness::run_program(programs::lines_moves, keys);
    EXPECT_EQ(r.status, 0) << entry;
    EXPECT_FALSE(r.keys_ran_out) << entry;
    EXPECT_EQ(r.keys_taken(), key_count(keys)) << entry;
    EXPECT_EQ(menu_passes(r), 2) << entry;
    EXPECT_EQ(r.find_text("め"), nullptr) << entry << ": no goal screen";
  }
}

TEST(MainMenu, ItemSevenClearsTheScreenFirst) {
  auto r = harness::run_program(programs::lines_moves, "7{enter}8{enter}");
  EXPECT_EQ(menu_passes(r), 2);
  // the clear of each pass and the one of item 7
  EXPECT_EQ(boxes(r.ops(), 0, 0, 1760, 1800), 3);
}

TEST(MainMenu, EightEndsTheProgram) {
  for (const char* entry : {"8", "16/2", "8.0", "08"}) {
    std::string keys = std::string(entry) + "{enter}";
    auto r = harness::run_program(programs::lines_moves, keys + "1{enter}");
    EXPECT_EQ(r.status, 0) << entry;
    EXPECT_FALSE(r.keys_ran_out) << entry;
    EXPECT_EQ(r.keys_taken(), key_count(keys)) << entry << ": the keys after it are not read";
    EXPECT_EQ(menu_passes(r), 1) << entry;
  }
}

TEST(MainMenu, TheNearestWholeNumberPicksTheLesson) {
  LessonProbes probes;
  probes.set(1, probe<1>);
  probes.set(2, probe<2>);
  probes.set(4, probe<4>);
  probes.set(6, probe<6>);
  const struct {
    const char* entry;
    int lesson;
  } cases[] = {{"8/2", 4}, {"4", 4}, {"1", 1}, {"1.4", 1}, {"1.6", 2}, {"3/2", 2},
               {"11/2", 6}, {"6.49", 6}, {"6", 6}};
  for (const auto& c : cases) {
    entered.clear();
    std::string keys = std::string(c.entry) + "{enter}8{enter}";
    auto r = harness::run_program(programs::lines_moves, keys);
    EXPECT_EQ(r.status, 0) << c.entry;
    EXPECT_EQ(entered, std::vector<int>{c.lesson}) << c.entry;
    // the screen is cleared before the lesson, and the menu comes back after it
    EXPECT_EQ(boxes(r.ops(), 0, 0, 1760, 1800), 3) << c.entry;
    EXPECT_EQ(menu_passes(r), 2) << c.entry;
  }
}

TEST(MainMenu, GoingRoundAThousandTimesKeepsTheStack) {
  LessonProbes probes;
  probes.set(2, depth_probe);
  depths.clear();
  std::string keys;
  for (int i = 0; i < 1000; ++i) keys += i % 2 ? "2{enter}" : "2{enter}7{enter}0{enter}";
  auto r = harness::run_program(programs::lines_moves, keys + "8{enter}");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  ASSERT_EQ(depths.size(), 1000u);
  EXPECT_EQ(std::count(depths.begin(), depths.end(), depths.front()), 1000);
}

TEST(LessonMenu, GoingRoundAThousandTimesKeepsTheStack) {
  depths.clear();
  std::string keys;
  for (int i = 0; i < 1000; ++i) keys += "1{enter}4{enter}";
  bool left = false;
  auto r = harness::run_routine(
      [&] {
        lines_moves::run_lesson_menu({"①問　②終了", {depth_probe}});
        left = true;
      },
      keys + "2{enter}");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(left);
  ASSERT_EQ(depths.size(), 1000u);
  EXPECT_EQ(std::count(depths.begin(), depths.end(), depths.front()), 1000);
}

TEST(LessonMenu, TheNearestWholeNumberPicksTheItem) {
  // lesson 1's menu: 2.6 rounds to ③, which goes back to the main menu; 1.5 rounds to ② (the
  // route waits for its keys)
  auto r = harness::run_program(programs::lines_moves, "1{enter}2.6{enter}8{enter}");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(menu_passes(r), 2);
  r = harness::run_program(programs::lines_moves, "1{enter}1.5{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(boxes(harness::screen(), 640, 20, 1216, 632), 1) << "the map's ground";
  EXPECT_EQ(r.find_text("友"), nullptr) << "① would show the dialogue at once";
}

TEST(MainMenu, LessonOneAndBackRepaintsTheMenu) {
  auto r = harness::run_program(programs::lines_moves, "1{enter}3{enter}8{enter}");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(menu_passes(r), 2);
}
