// The main menu, the two problem menus and the page head, driven through the program.
#include <gtest/gtest.h>

#include <string>

#include "programs/programs.h"
#include "tests/support/screen_text.h"

namespace {

using namespace screen_text;

// The item lines as the plain renderer draws them: one op per character, in full width, with
// no op for a space.
constexpr const char* kCheckLine = "Ｐ１７４学びをたしかめよう①１，２　②３　③４，５　④６　⑤８　⑥終了";
constexpr const char* kMasterLine = "Ｐ１７６学びを身につけよう①～⑨解答　　　　⑩終了";

// The whole script taken and the program ended with status 0 (not the error screen).
void expect_clean_end(const harness::Run& r, const std::string& keys) {
  EXPECT_EQ(r.status, 0) << keys;
  EXPECT_FALSE(r.keys_ran_out) << keys;
  EXPECT_EQ(r.keys_taken(), key_count(keys)) << keys;
}

// How often the main menu's panel was drawn.
int panels(const harness::Run& r) {
  int n = 0;
  for (const auto& e : r.log)
    n += e.type == platform::Event::Draw && e.op.kind == OpKind::FilledBox && e.op.fill == 10 &&
         e.op.p[0] == 22 && e.op.p[1] == 10;
  return n;
}

// The item line of the prompt strip.
std::string item_line(const std::vector<Op>& ops) { return line_text(ops, 666, 0, 992, 0); }

}  // namespace

TEST(chapter_review_main_menu, ShowsTheTitleTheThreeItemsAndThePrompt) {
  const auto r = harness::run_program(programs::chapter_review, "");
  const auto& ops = harness::screen();
  EXPECT_EQ(panels(r), 1);
  EXPECT_EQ(line_text(ops, 120, 44, 1300, 13), "1　P174学びをたしかめよう");
  EXPECT_EQ(line_text(ops, 180, 44, 1300, 15), "2　P176学びを身につけよう");
  EXPECT_EQ(line_text(ops, 240, 44, 1300, 13), "3　終了");
  EXPECT_EQ(line_text(ops, 648, 816, 1000, 0, 6), "番号を入力して下さい。");
}

TEST(chapter_review_main_menu, ThreeEndsAndNumbersOutOfRangeDrawTheMenuAgain) {
  const struct {
    const char* keys;
    int panels;
  } cases[] = {
      {"3{enter}", 1}, {"0{enter}3{enter}", 2}, {"4{enter}3{enter}", 2}, {"-1{enter}3{enter}", 2},
      {"0.5{enter}3{enter}", 2}, {"2.5{enter}3{enter}", 2},  // 2.5 rounds to 3 without being 3
  };
  for (const auto& c : cases) {
    const auto r = harness::run_program(programs::chapter_review, c.keys);
    expect_clean_end(r, c.keys);
    EXPECT_EQ(panels(r), c.panels) << c.keys;
  }
}

TEST(chapter_review_main_menu, EachItemClearsToItsProblemMenuAndItsLastItemComesBack) {
  const struct {
    const char* item;
    const char* line;
    const char* last;
  } cases[] = {{"1{enter}", kCheckLine, "6{enter}"}, {"2{enter}", kMasterLine, "10{enter}"},
               {"1.5{enter}", kMasterLine, "9.5{enter}"}};  // 1.5 rounds to 2, 9.5 to ⑩
  for (const auto& c : cases) {
    harness::run_program(programs::chapter_review, c.item);
    const auto& ops = harness::screen();
    EXPECT_EQ(item_line(ops), c.line);
    EXPECT_EQ(line_text(ops, 120, 44, 1300), "") << "the main menu is cleared";
    const std::string keys = std::string(c.item) + c.last + "3{enter}";
    const auto r = harness::run_program(programs::chapter_review, keys);
    expect_clean_end(r, keys);
    EXPECT_EQ(panels(r), 2) << keys;
  }
}

TEST(chapter_review_problem_menus, OutOfRangeAsksAgainAndLeavesThePageOnTheScreen) {
  // P174 page 1 to its end (six keys), then 0 and 7; P176 page 7 (three keys), then 11.
  const struct {
    const char* keys;
    const char* line;
    float y;
    const char* text;
  } cases[] = {
      {"1{enter}1{enter}abcdef0{enter}7{enter}", kCheckLine, 390, "(1)垂直,AB⊥CD"},
      {"2{enter}7{enter}abc11{enter}", kMasterLine, 30, "学びを身につけよう"},
  };
  for (const auto& c : cases) {
    const auto r = harness::run_program(programs::chapter_review, c.keys);
    EXPECT_NE(r.status, 3) << c.keys;
    EXPECT_EQ(r.keys_taken(), key_count(c.keys)) << c.keys;
    const auto& ops = harness::screen();
    EXPECT_EQ(item_line(ops), c.line) << c.keys;
    EXPECT_NE(line_text(ops, c.y, 0, 1000).find(c.text), std::string::npos) << c.keys;
  }
}

TEST(chapter_review_page_head, TitleBoxAndNumberBoxBesideIt) {
  // P174 page 1: the title box at (40, 30), 360 by 48; the box "1" 30 to its right, 40 by 50.
  harness::run_program(programs::chapter_review, "1{enter}1{enter}");
  const auto& ops = harness::screen();
  EXPECT_EQ(boxes(ops, 40, 30, 400, 78), 1);
  EXPECT_EQ(boxes(ops, 430, 30, 470, 80), 1);
  EXPECT_EQ(line_text(ops, 30, 40, 400, 0, 12), "学びをたしかめよう");
  EXPECT_EQ(line_text(ops, 30, 430, 470, 13, 12), "1");
}
