// Lesson 1, item ④ (例４): △ABC slid onto the place of A on P, then folded in its side AC onto
// △PQR; the answer in two sentences above the figure.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "programs/programs.h"
#include "tests/lessons/symmetry_intro/letter_ink.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

// The grid: 45 a cell, origin (200, 550). A (4, 5), P (10, 5); Q and R built from them.
constexpr float kAx = 380, kPx = 650, kY = 325;
constexpr float kRx = 872.74f, kRy = 356.82f;  // R
constexpr float kBx = 681.82f, kBy = 547.74f;  // the translated B

const std::string kItem = "1{enter}4{enter}";

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::symmetry_intro, keys);
}

// The lines of a colour and pen width that start at (x, y).
int lines_from(const std::vector<Op>& ops, int colour, float pen, float x, float y) {
  int n = 0;
  for (const Op& op : harness::drawn(ops, OpKind::Line))
    n += op.colour == colour && op.pen == pen && std::fabs(op.p[0] - x) < 0.05f &&
         std::fabs(op.p[1] - y) < 0.05f;
  return n;
}

int trail_dots(const std::vector<Op>& ops) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Sector && op.full && op.p[2] == 0.5f && op.colour == 7;
  return n;
}

}  // namespace

TEST(Example4, KeysOfTheItem) {
  EXPECT_EQ(menu_asks(run(kItem + "x1x1xx")), 1);
  auto r = run(kItem + "x1x1xxx");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 5);
  EXPECT_EQ(menu_asks(r), 2);
}

TEST(Example4, TheSlideStandsCellByCellAndStartsAgain) {
  const struct {
    int presses;
    float x;  // the copy's A
  } steps[] = {{0, kAx}, {6, kPx}, {9, kPx + 3 * 45}, {10, kAx}};
  for (const auto& st : steps) {
    run(kItem + "x" + std::string(st.presses, 'a'));
    EXPECT_EQ(lines_from(harness::screen(), 7, 7, st.x, kY), 1) << st.presses;
  }
  // "1" ends the slide: the translated triangle at width 7 in colour 3, no copy
  run(kItem + "x" + "aaa1");
  const auto& s = harness::screen();
  EXPECT_EQ(lines_from(s, 3, 7, kPx, kY), 1);
  EXPECT_EQ(lines_from(s, 7, 7, kAx + 3 * 45, kY), 0);
}

TEST(Example4, TheFoldCarriesBOntoR) {
  const struct {
    int presses;
    int dots;
    float x, y;  // the moving corner
  } steps[] = {{0, 0, kBx, kBy}, {1, 4, 0, 0}, {18, 61, kRx, kRy}, {19, 0, kBx, kBy}};
  for (const auto& st : steps) {
    run(kItem + "x1x" + std::string(st.presses, 'a'));
    const auto& s = harness::screen();
    EXPECT_EQ(trail_dots(s), st.dots) << st.presses;
    if (st.x != 0) {
      EXPECT_EQ(lines_from(s, 7, 5, st.x, st.y), 1) << st.presses;  // corner 2 to 3
    }
  }
  // after the loop: the whole trail and △PQR in the copy's colour
  run(kItem + "x1x" + "aaaaa1");
  EXPECT_EQ(trail_dots(harness::screen()), 61);
  EXPECT_EQ(lines_from(harness::screen(), 7, 5, kPx, kY), 1);
}

TEST(Example4, TheAnswerAboveTheFigure) {
  run(kItem + "x1x1xxx");
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "例4");
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 0), "△ABCを△PQRに重ね合わせる移動は？");
  EXPECT_EQ(boxes(s, 200, 100, 2200, 235), 1);  // the top three rows of cells cleared
  EXPECT_NE(char_at(s, "ま", 40, 80), nullptr);
  EXPECT_EQ(line_text(s, 80, 0, 1e9f, 0), "まず、△ABCを点Aから点Pの方向に線分APの長さだけする。");
  EXPECT_EQ(line_text(s, 80, 0, 1e9f, 5), "平行移動");
  EXPECT_NE(char_at(s, "次", 40, 130), nullptr);
  EXPECT_EQ(line_text(s, 130, 0, 1e9f, 0), "次に、直線ACを対称の軸としてする。");
  EXPECT_EQ(line_text(s, 130, 0, 1e9f, 5), "対称移動");
  // the translated triangle lettered, △PQR drawn again over it in its own colour
  EXPECT_EQ(lines_from(s, 3, 7, kPx, kY), 1);
  EXPECT_EQ(lines_from(s, 5, 5, kPx, kY), 2);
}

TEST(Example4, EveryLetterStandsOnceOnTheScreen) {
  // B of △ABC stands below the frame box; each step draws it again, so each erase takes it too
  // and the screen holds it once, not once for every step drawn since the item began. Each
  // loop's first step draws the figure afresh, and the closing △PQR adds no second P, Q, R.
  const struct {
    std::string keys;
    size_t letters;  // A, B, C, P, Q, R; and the translated A, B, C on the answer's screen
  } walks[] = {
      {kItem + "x", 6},
      {kItem + "x" + "abcdefghij1x", 6},
      {kItem + "x" + "abcdefghij1x" + "abcdefghi", 6},
      {kItem + "xabcdefghij1xabcdefghijabcdefghi1xxx", 9},
      {kItem + "x1x1xxx", 9},
  };
  for (const auto& w : walks) {
    run(w.keys);
    std::map<std::tuple<std::string, int, int>, int> passes;
    for (const Op& op : harness::drawn(harness::screen(), OpKind::Text))
      if (op.p[1] > 150 && op.text.size() == 1)
        ++passes[{op.text, static_cast<int>(op.p[0]), static_cast<int>(op.p[1])}];
    EXPECT_EQ(passes.size(), w.letters) << w.keys;
    for (const auto& [letter, n] : passes) EXPECT_EQ(n, 1) << w.keys << " " << std::get<0>(letter);
  }
}

// The letters that out on their bisectors stood on lines of the grid (A and C of △ABC, the
// translated C on the answer's screen) stand inside cells: no line runs through them.
TEST(Example4, TheLettersOnTheGridStandInsideTheCells) {
  for (const std::string& walk : {kItem, kItem + "x1x1xxx"}) {
    run(walk);
    const letter_ink::Ink ink = letter_ink::figure_ink(harness::screen());
    int letters = 0;
    for (const Op& op : letter_ink::letters_in(harness::screen(), 0, 150)) {
      if (op.colour != 3 || (op.text != "A" && op.text != "C")) continue;
      if (op.p[0] > 600 && op.p[0] < 700) continue;  // the translated A, beside P
      ++letters;
      EXPECT_EQ(letter_ink::struck(op, ink), 0) << walk << " " << op.text << " " << op.p[0];
    }
    EXPECT_EQ(letters, walk == kItem ? 2 : 3) << walk;
  }
}
