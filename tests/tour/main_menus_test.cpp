// The main menus of the six programs, one table over the programs: what each shows at its
// start (its panel, title, items and the request for a number), the values that end it at once,
// those that only draw it again, the nearest whole number picking a lesson, the stack kept over
// a thousand rounds, and the way into each lesson menu and back: its goal screen, its item line,
// the numbers out of its range and its last item. Also the settings each program starts with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lessons/circles_sectors/circles_sectors.h"
#include "lessons/lines_moves/lines_moves.h"
#include "lessons/ruler_compass/ruler_compass.h"
#include "lessons/symmetry_intro/symmetry_intro.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"
#include "tests/support/stack_depth.h"

using namespace screen_text;

namespace {

using Routine = lessons::Routine;

// A value that only draws the menu again, and the full clears of the run that types it and
// then the exit: the menu's own two, and one more when the value picks an item that clears the
// screen first (an item not built yet, or a value that rounds to the exit without being it).
struct Redraw {
  const char* entry;
  int clears;
};

// A value that picks a lesson.
struct Pick {
  const char* entry;
  int lesson;
};

// A lesson menu reached from the main menu.
struct Lesson {
  const char* entry;  // the main-menu value that enters it
  const char* goal;   // its goal line at y 305 under "<めあて>"; null: no goal screen
  float goal_x;       // where the goal line's first character stands
  const char* line;   // its item line at (16, 666)
  std::vector<const char*> out_of_range;  // numbers that only ask again
  std::vector<const char*> lasts;         // values of its last item, back to the main menu
  int clears;  // the full clears up to its menu: the main menu's, before the lesson,
               // and the lesson's own when its first screen clears again
  const char* goal2 = nullptr;  // a second goal line, 65 below the first
};

// The rounds of the stack test: the keys of the odd and even rounds into the probed lesson.
struct Rounds {
  int item;
  const char* odd;
  const char* even;
};

struct Menu {
  const cw::Program* program;
  std::vector<TextLine> items;
  std::vector<const char*> exits;  // values that end the program at once
  std::vector<Redraw> redraws;
  Routine* entries = nullptr;  // the lessons the menu enters, where probes stand in for them
  int entry_count = 0;
  std::vector<Pick> picks = {};
  Rounds rounds = {};
  std::vector<Lesson> lessons = {};
  const char* exit() const { return exits.front(); }
};

const std::vector<TextLine> kLinesMovesItems = {
    {120, 13, "1　なつみさんのいる場所はどこ?"},
    {180, 15, "2　直線と角"},
    {240, 13, "3　垂直と平行、三角形"},
    {300, 15, "4　移動(P153)"},
    {360, 13, "5　平行移動"},
    {420, 15, "6　回転移動"},
    {480, 13, "7　"},
    {540, 15, "8　終了"},
};

constexpr const char* kCheckLine =
    "Ｐ１７４学びをたしかめよう①１，２　②３　③４，５　④６　⑤８　⑥終了";
constexpr const char* kMasterLine = "Ｐ１７６学びを身につけよう①～⑨解答　　　　⑩終了";
constexpr const char* kRhombusGoal = "ひし形の性質を調べ、作図しよう。";
constexpr const char* kRhombusLine =
    "①ひし形復習　②性質　③ひし形作図　④等距離２点　⑤２点から等距離　⑥終了";
constexpr const char* kPracticeLine = "①（１）　②（２）　③（３）　④（４）　⑤終了";

const std::vector<Menu>& menus() {
  static const std::vector<Menu> kMenus = {
      {.program = &programs::lines_moves,
       .items = kLinesMovesItems,
       .exits = {"8", "16/2", "8.0", "08"},
       // 0.5 fails the range test as typed, and 8.0000001 (a float of 8) too; 7.5, 7.99 and
       // 7.9999999 round to 8 without being 8
       .redraws = {{"0", 2},
                   {"8.0000001", 2},
                   {"7.9999999", 3},
                   {"0.5", 2},
                   {"9", 2},
                   {"-1", 2},
                   {"7", 3},
                   {"5/0", 2},
                   {"-", 2},
                   {"7.5", 3},
                   {"7.99", 3},
                   {"8.5", 2},
                   {"", 2}},
       .entries = lines_moves::lesson_entries,
       .entry_count = 6,
       .picks = {{"8/2", 4},
                 {"4", 4},
                 {"1", 1},
                 {"1.4", 1},
                 {"1.6", 2},
                 {"3/2", 2},
                 {"11/2", 6},
                 {"6.49", 6},
                 {"2.4999999", 2},
                 {"6", 6}},
       .rounds = {2, "2{enter}", "2{enter}7{enter}0{enter}"},
       .lessons = {{"1",
                    "地図から、なつみさんのいる場所をさがそう。",
                    44,
                    "①Ｐ１４６　②説明と図　③終了",
                    {"0", "4"},
                    {"3"},
                    2}}},
      {.program = &programs::figures_sampler,
       .items = kLinesMovesItems,
       .exits = {"8"},
       .redraws = {{"7", 3}}},
      {.program = &programs::symmetry_intro,
       .items = {{120, 13, "1　対称移動"},
                 {180, 15, "2　練習問題(P159)"},
                 {240, 13, "3　ひし形"},
                 {300, 15, "4　"},
                 {360, 13, "5　終了"}},
       .exits = {"5", "10/2"},
       // 0.5 fails the range test as typed; 4.5 and 4.99 round to 5 without being 5
       .redraws =
           {{"", 2}, {"0", 2}, {"0.5", 2}, {"6", 2}, {"-1", 2}, {"4", 3}, {"4.5", 3}, {"4.99", 3}},
       .lessons = {{"1",
                    "対称移動について考えよう。",
                    44,
                    "①対称移動　②例３　③中点　④例４　⑤説明しよう　⑥終了",
                    {"0", "7"},
                    {"6", "5.5"},
                    3},  // 5.5 rounds to ⑥
                   {"2", nullptr, 0, kPracticeLine, {"0", "6"}, {"5"}, 3},
                   {"3", kRhombusGoal, 44, kRhombusLine, {"0", "7", "-1"}, {"6"}, 3},
                   {"6/2", kRhombusGoal, 44, kRhombusLine, {"0"}, {"6"}, 3},
                   {"2.5", kRhombusGoal, 44, kRhombusLine, {"7"}, {"6"}, 3},  // rounds up to 3
                   {"1.6", nullptr, 0, kPracticeLine, {"0"}, {"5"}, 3}}},
      {.program = &programs::ruler_compass,
       .items = {{120, 13, "1　垂直二等分線"},
                 {180, 15, "2　角の二等分線"},
                 {240, 13, "3　垂線"},
                 {300, 15, "4　基本の作図の利用"},
                 {360, 13, "5　いろいろな角の作図"},
                 {420, 15, "6　"},
                 {480, 13, "7　終了"}},
       .exits = {"7", "14/2"},
       // a zero divisor counts 0 (the entry's own rule), so 1/0 asks again too; 6.5 rounds to 7
       // without being 7; 0.5 and 7.5 fail the range test as typed
       .redraws = {{"0", 2},
                   {"0.5", 2},
                   {"8", 2},
                   {"-1", 2},
                   {"", 2},
                   {"6", 3},
                   {"6.5", 3},
                   {"6.99", 3},
                   {"7.5", 2},
                   {"1/0", 2}},
       .entries = ruler_compass::lesson_entries,
       .entry_count = 5,
       .picks = {{"2/1", 2},
                 {"8/2", 4},
                 {"1", 1},
                 {"3", 3},
                 {"5", 5},
                 {"1.5", 2},
                 {"4.49", 4},
                 {"9/2", 5}},
       .rounds = {2, "2{enter}", "2{enter}6{enter}"},
       .lessons =
           {{"1",
             "垂直二等分線を作図しよう。",
             44,
             "①作図説明　②問１　③終了",
             {"0", "4"},
             {"3"},
             3},
            {"2",
             "角の二等分線の作図を考えよう。",
             44,
             "①ひし形さがし　②作図　③問２　④二等分線上の点　⑤終了",
             {"0", "6"},
             {"5"},
             3},
            {"3",
             "垂線の作図を考えよう。",
             71,
             "①Ｐ１６２ひろげ　②上垂線作図　③問３　④Ｐ１６３ひろげ　⑤外垂線作図　⑥問４　⑦終了",
             {"0", "8"},
             {"7"},
             3},
            {"4",
             "基本の作図を利用して、いろいろな図形を作図しよう。",
             44,
             "①Ｐ１６４　②説明しよう　③問１　④話しあおう　⑤終了",
             {"0", "6"},
             {"5"},
             2},
            {"5",
             "いろいろな大きさの角を作図できるようになろう。",
             44,
             "①９０°，４５°　②問２　③７５°（４５＋３０）　④７５°（６０＋１５）　⑤７５°（１８０－６"
             "０－４５）　⑥終了",
             {"0", "7"},
             {"6"},
             3}}},
      {.program = &programs::circles_sectors,
       .items = {{120, 13, "1　円の弧と弦"},
                 {180, 15, "2　円と直線"},
                 {240, 13, "3　おうぎ形"},
                 {300, 15, "4　円の周の長さと面積"},
                 {360, 13, "5　おうぎ形の弧の長さと面積"},
                 {420, 15, "6　終了"}},
       .exits = {"6", "12/2"},
       // 0.5 and 6.5 fail the range test as typed; 5.5 passes and rounds to 6 without being 6:
       // the clear before a lesson, then the menu again
       .redraws = {{"0", 2},
                   {"0.5", 2},
                   {"7", 2},
                   {"10", 2},
                   {"-1", 2},
                   {"", 2},
                   {"6.5", 2},
                   {"1/0", 2},
                   {"5.5", 3}},
       .entries = circles_sectors::lesson_entries,
       .entry_count = 5,
       .picks = {{"1", 1},
                 {"2/1", 2},
                 {"3", 3},
                 {"8/2", 4},
                 {"5", 5},
                 {"1.6", 2},
                 {"5/2", 3},
                 {"4.5", 5},
                 {"5.49", 5}},
       .rounds = {3, "3{enter}", "3{enter}"},
       .lessons = {{"1",
                    "円の弧と弦、中心角の意味を知ろう。",
                    44,
                    "①Ｐ１６６　②円　③弧、弦、中心角　④終了",
                    {"0", "5", ""},
                    {"4"},
                    2},
                   {"2",
                    "円の接線を作図しよう。",
                    71,
                    "①問４　②円の接線　③問５　④終了",
                    {"0", "5", ""},
                    {"4"},
                    2},
                   {"3",
                    "おうぎ形の中心角と弧の長さや面積の関係を調べよう。",
                    44,
                    "①おうぎ形，問６　②性質　③説明しよう　④終了",
                    {"0", "5", ""},
                    {"4"},
                    2},
                   {"4",
                    "円の周の長さや面積を求めよう。",
                    76,
                    "①π導入　②例１，問１　③終了",
                    {"0", "4", ""},
                    {"3"},
                    2},
                   {"5",
                    "1おうぎ形の中心角と弧の長さや面積の関係を調べよう。",
                    44,
                    "①導入，問２　②例２　③問３　④比例説明　⑤例題１　⑥例題２　⑦例題３　⑧問４，５　⑨"
                    "例題４　⑩終了",
                    {"0", "11", ""},
                    {"10"},
                    2,
                    "2おうぎ形の弧の長さや面積を求めよう。"}}},
      {.program = &programs::chapter_review,
       .items = {{120, 13, "1　P174学びをたしかめよう"},
                 {180, 15, "2　P176学びを身につけよう"},
                 {240, 13, "3　終了"}},
       .exits = {"3"},
       // 2.5 rounds to 3 without being 3
       .redraws = {{"0", 2}, {"4", 2}, {"-1", 2}, {"0.5", 2}, {"2.5", 3}},
       .lessons =
           {{"1", nullptr, 0, kCheckLine, {"0", "7"}, {"6"}, 2},
            {"2", nullptr, 0, kMasterLine, {"0", "11"}, {"10"}, 2},
            {"1.5", nullptr, 0, kMasterLine, {"0"}, {"9.5"}, 2}}},  // 1.5 rounds to 2, 9.5 to ⑩
  };
  return kMenus;
}

harness::Run run(const Menu& m, const std::string& keys) {
  return harness::run_program(*m.program, keys);
}

std::string with_enter(const std::string& entry) { return entry + "{enter}"; }

// The panel of the main menu: one per pass.
int menu_passes(const harness::Run& r) { return boxes(r.ops(), 22, 10, 1342, 610); }
int full_clears(const harness::Run& r) { return boxes(r.ops(), 0, 0, 1760, 1800); }
// How often a lesson menu drew its item line (its "①" at y 666).
int item_line_asks(const harness::Run& r) {
  int n = 0;
  for (const auto& op : r.ops()) n += op.kind == OpKind::Text && op.text == "①" && op.p[1] == 666;
  return n;
}

// The whole script taken and the program ended with status 0 (not the error screen).
void expect_ends_cleanly(const harness::Run& r, const std::string& keys) {
  EXPECT_EQ(r.status, 0) << keys;
  EXPECT_FALSE(r.keys_ran_out) << keys;
  EXPECT_EQ(r.keys_taken(), key_count(keys)) << keys << ": keys left unread";
}

// Puts probes in place of a menu's lessons for the life of the object.
std::vector<int> entered;  // the lessons whose probe ran
template <int N>
void probe() {
  entered.push_back(N);
}
constexpr Routine kProbes[] = {probe<1>, probe<2>, probe<3>, probe<4>, probe<5>, probe<6>};

class LessonProbes {
 public:
  explicit LessonProbes(const Menu& m) : m_(m), saved_(m.entries, m.entries + m.entry_count) {
    std::copy(kProbes, kProbes + m.entry_count, m.entries);
  }
  ~LessonProbes() { std::copy(saved_.begin(), saved_.end(), m_.entries); }
  void set(int item, Routine r) { m_.entries[item - 1] = r; }

 private:
  const Menu& m_;
  std::vector<Routine> saved_;
};

}  // namespace

TEST(MainMenus, PanelTitleItemsAndTheRequestForANumber) {
  for (const Menu& m : menus()) {
    const std::string name = m.program->name;
    auto r = run(m, "");
    EXPECT_TRUE(r.keys_ran_out) << name;
    const auto& s = harness::screen();
    EXPECT_EQ(boxes(s, 22, 10, 1342, 610), 1) << name;
    EXPECT_EQ(line_text(s, 30, 0, 1342, 15, 22),
              "＜" + std::string(m.program->title) + "　メニュー＞")
        << name;
    EXPECT_NE(char_at(s, "＜", 264, 30), nullptr) << name;
    {
      SCOPED_TRACE(name);
      expect_lines(s, 0, 1342, m.items);
    }
    for (const TextLine& item : m.items)
      EXPECT_NE(char_at(s, std::string(item.text, 1), 44, item.y), nullptr) << name << item.text;
    // the request stands left of the answer place, in colour 0
    EXPECT_EQ(line_text(s, 648, 816, 1008, 0), "番号を入力して下さい。") << name;
  }
}

TEST(MainMenus, TheLastItemEndsTheProgramWithoutReadingOn) {
  for (const Menu& m : menus()) {
    for (const char* exit : m.exits) {
      const std::string keys = with_enter(exit);
      auto r = run(m, keys + "1{enter}");
      const std::string what = std::string(m.program->name) + " " + exit;
      EXPECT_EQ(r.status, 0) << what;
      EXPECT_FALSE(r.keys_ran_out) << what;
      EXPECT_EQ(r.keys_taken(), key_count(keys)) << what << ": the keys after it are not read";
      EXPECT_EQ(menu_passes(r), 1) << what;
      EXPECT_EQ(full_clears(r), 1) << what << ": only the menu's own clear";
    }
  }
}

TEST(MainMenus, ValuesThatDrawTheMenuAgain) {
  for (const Menu& m : menus()) {
    for (const Redraw& d : m.redraws) {
      const std::string keys = with_enter(d.entry) + with_enter(m.exit());
      auto r = run(m, keys);
      const std::string what = std::string(m.program->name) + " \"" + d.entry + "\"";
      expect_ends_cleanly(r, keys);
      EXPECT_EQ(menu_passes(r), 2) << what;
      EXPECT_EQ(full_clears(r), d.clears) << what;
      EXPECT_EQ(r.find_text("<"), nullptr) << what << ": no goal screen";
    }
  }
}

TEST(MainMenus, TheNearestWholeNumberPicksTheLesson) {
  for (const Menu& m : menus()) {
    if (!m.entries) continue;
    LessonProbes probes(m);
    for (const Pick& p : m.picks) {
      entered.clear();
      const std::string keys = with_enter(p.entry) + with_enter(m.exit());
      auto r = run(m, keys);
      const std::string what = std::string(m.program->name) + " " + p.entry;
      expect_ends_cleanly(r, keys);
      EXPECT_EQ(entered, std::vector<int>{p.lesson}) << what;
      // the screen is cleared before the lesson, and the menu comes back after it
      EXPECT_EQ(full_clears(r), 3) << what;
      EXPECT_EQ(menu_passes(r), 2) << what;
    }
  }
}

// Going round the main menu and a lesson is a loop: the stack does not grow.
TEST(MainMenus, GoingRoundAThousandTimesKeepsTheStack) {
  for (const Menu& m : menus()) {
    if (!m.entries) continue;
    LessonProbes probes(m);
    probes.set(m.rounds.item, stack_depth::probe);
    stack_depth::depths().clear();
    std::string keys;
    for (int i = 0; i < 1000; ++i) keys += i % 2 ? m.rounds.odd : m.rounds.even;
    auto r = run(m, keys + with_enter(m.exit()));
    EXPECT_EQ(r.status, 0) << m.program->name;
    EXPECT_FALSE(r.keys_ran_out) << m.program->name;
    EXPECT_EQ(stack_depth::depths().size(), 1000u) << m.program->name;
    EXPECT_EQ(stack_depth::at_first_depth(), 1000) << m.program->name;
  }
}

// Each lesson: the goal screen on the cleared screen, its item line at (16, 666), numbers out
// of range asking again without touching the picture, and its last item repainting the main
// menu.
TEST(LessonMenus, GoalScreensItemLinesAndTheWayBack) {
  for (const Menu& m : menus()) {
    for (const Lesson& l : m.lessons) {
      std::string keys = with_enter(l.entry);
      for (const char* miss : l.out_of_range) keys += with_enter(miss);
      auto r = run(m, keys);
      const std::string what = std::string(m.program->name) + " " + keys;
      EXPECT_TRUE(r.keys_ran_out) << what;
      EXPECT_EQ(full_clears(r), l.clears) << what;
      EXPECT_EQ(menu_passes(r), 1) << what << ": nothing but the strip drawn since the menu";
      const auto& s = harness::screen();
      EXPECT_EQ(line_text(s, 120, 44, 1300), "") << what << ": the main menu is cleared";
      if (l.goal) {
        EXPECT_EQ(line_text(s, 240, 0, 1760, 3), "<めあて>") << what;
        EXPECT_NE(char_at(s, "<", 44, 240), nullptr) << what;
        EXPECT_EQ(line_text(s, 305, 0, 1760, 0), l.goal) << what;
        const std::string first(l.goal, l.goal[0] == '1' ? 1 : 3);
        EXPECT_NE(char_at(s, first, l.goal_x, 305), nullptr) << what;
        if (l.goal2) {
          EXPECT_EQ(line_text(s, 370, 0, 1760, 0), l.goal2) << what;
        }
      } else {
        EXPECT_EQ(r.find_text("<", true), nullptr) << what << ": no goal screen";
      }
      EXPECT_EQ(line_text(s, 666, 0, 1760, 0, 4), l.line) << what;
      EXPECT_EQ(item_line_asks(r), 1 + static_cast<int>(l.out_of_range.size()))
          << what << ": asked once, and again after each miss";

      for (const char* last : l.lasts) {
        const std::string back = with_enter(l.entry) + with_enter(last) + with_enter(m.exit());
        auto b = run(m, back);
        expect_ends_cleanly(b, back);
        EXPECT_EQ(menu_passes(b), 2) << back;
        EXPECT_EQ(boxes(harness::screen(), 22, 10, 1342, 610), 1) << back;
      }
    }
  }
}

TEST(LessonMenus, TheNearestWholeNumberPicksTheItem) {
  // lines_moves, lesson 1's menu: 2.6 rounds to ③, which goes back to the main menu; 1.5
  // rounds to ② (the route waits for its keys)
  auto r = harness::run_program(programs::lines_moves, "1{enter}2.6{enter}8{enter}");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(menu_passes(r), 2);
  r = harness::run_program(programs::lines_moves, "1{enter}1.5{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(boxes(harness::screen(), 640, 20, 1216, 632), 1) << "the map's ground";
  EXPECT_EQ(r.find_text("友"), nullptr) << "① would show the dialogue at once";
  // symmetry_intro, lesson 1's menu: 2/2 is item ①, the fold asking for the angle of its axis
  harness::run_program(programs::symmetry_intro, "1{enter}2/2{enter}");
  EXPECT_EQ(line_text(harness::screen(), 180, 0, 1e9f, 5), "対称の軸の角度を入力してください。");
}

TEST(MainMenus, GoingRoundTheRealLessonsOftenEndsAsOnce) {
  // symmetry_intro: item 4, lessons 1, 3 and 2 entered and left three hundred times
  std::string keys;
  for (int i = 0; i < 300; ++i)
    keys +=
        "4{enter}"
        "1{enter}6{enter}"
        "3{enter}6{enter}"
        "2{enter}5{enter}";
  keys += "5{enter}";
  auto r = harness::run_program(programs::symmetry_intro, keys);
  expect_ends_cleanly(r, keys);
}

TEST(Programs, TitleSaigoAndFBoundAtTheStart) {
  const struct {
    const cw::Program* program;
    const char* title;
  } cases[] = {{&programs::symmetry_intro, "symmetry_intro"},
               {&programs::ruler_compass, "ruler_compass"},
               {&programs::circles_sectors, "circles_sectors"},
               {&programs::chapter_review, "chapter_review"}};
  for (const auto& c : cases) {
    auto r = harness::run_program(*c.program, "");
    EXPECT_NE(r.status, 3) << c.title;
    EXPECT_EQ(cw::TITLE_S, c.title);
    EXPECT_EQ(cw::SAIGO, 23) << c.title;
    EXPECT_EQ(cw::F_A.bound(), c.program->f_bound) << c.title;
  }
}
