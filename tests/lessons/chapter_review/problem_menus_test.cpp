// The problem menus over the pages they leave on the screen, and the page head.
#include <gtest/gtest.h>

#include <string>

#include "programs/programs.h"
#include "tests/support/screen_text.h"

namespace {

using namespace screen_text;

// The item lines as the plain renderer draws them: one op per character, in full width, with
// no op for a space.
constexpr const char* kCheckLine =
    "Ｐ１７４学びをたしかめよう①１，２　②３　③４，５　④６　⑤８　⑥終了";
constexpr const char* kMasterLine = "Ｐ１７６学びを身につけよう①～⑨解答　　　　⑩終了";

// The item line of the prompt strip.
std::string item_line(const std::vector<Op>& ops) { return line_text(ops, 666, 0, 992, 0); }

}  // namespace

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
  // P174 page 1: the title box at (40, 30), 360 by 50, its title 2 below its top; the box "1" 30
  // to its right, 40 by 50, so that both boxes are level at the top and the bottom.
  harness::run_program(programs::chapter_review, "1{enter}1{enter}");
  const auto& ops = harness::screen();
  EXPECT_EQ(boxes(ops, 40, 30, 400, 80), 1);
  EXPECT_EQ(boxes(ops, 430, 30, 470, 80), 1);
  EXPECT_EQ(line_text(ops, 32, 40, 400, 0, 0), "学びをたしかめよう");
  EXPECT_EQ(line_text(ops, 30, 430, 470, 13, 12), "1");
}
