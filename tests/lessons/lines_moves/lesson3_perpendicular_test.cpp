// Lesson 3, first items: the goal screen and the lesson menu, perpendicular lines and the
// answer of question 3 (item ①), the point stepped along a line and the answer of question 4
// with the set squares (item ②).
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/lines_moves/lesson3_perpendicular.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

const std::string kLesson = "3{enter}";
const std::string kItemLine =
    "①垂直　②点と直線の距離　③平行　④平行線間の距離　⑤問６　⑥三角形　⑦問９　⑧問１０　⑨終了";

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::lines_moves, kLesson + keys);
}

// The ops drawn after the last of these filled boxes (all ops when there is none).
std::vector<Op> after_last_box(const std::vector<Op>& ops, std::vector<float> box) {
  size_t from = 0;
  for (size_t i = 0; i < ops.size(); ++i)
    if (ops[i].kind == OpKind::FilledBox && ops[i].p == box) from = i + 1;
  return {ops.begin() + static_cast<long>(from), ops.end()};
}

bool near_all(const std::vector<float>& got, const std::vector<float>& want, float tol) {
  if (got.size() != want.size()) return false;
  for (size_t i = 0; i < got.size(); ++i)
    if (std::fabs(got[i] - want[i]) > tol) return false;
  return true;
}

int count(const std::vector<Op>& ops, OpKind kind, int colour, const std::vector<float>& p,
          float tol = 0.05f) {
  int n = 0;
  for (const Op& op : ops) n += op.kind == kind && op.colour == colour && near_all(op.p, p, tol);
  return n;
}

// A right-angle mark of side 30 in colour 5 at (x, y), its corner up and to the right (drawn
// from either ray).
int up_right_marks(const std::vector<Op>& ops, float x, float y) {
  return count(ops, OpKind::Polyline, 5, {x, y - 30, x + 30, y - 30, x + 30, y}) +
         count(ops, OpKind::Polyline, 5, {x + 30, y, x + 30, y - 30, x, y - 30});
}

// Filled polygons in this fill colour whose first corner is (x, y): the set squares.
int squares(const std::vector<Op>& ops, int fill, float x, float y) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Polygon && op.colour == 0 && op.fill == fill && op.p.size() == 8 &&
         std::fabs(op.p[0] - x) < 0.05f && std::fabs(op.p[1] - y) < 0.05f;
  return n;
}

int squares_anywhere(const std::vector<Op>& ops) {
  int n = 0;
  for (const Op& op : ops) n += op.kind == OpKind::Polygon && (op.fill == 11 || op.fill == 13);
  return n;
}

// The foot of the perpendicular from A = (240, 390) to m through (360, 270) and (560, 550).
constexpr float kHx = 376.2f, kHy = 292.7f;

// The erase of figure 3 between two positions of P: from the length text's left edge to the
// right of the frame.
const std::vector<float> kFigure3Erase = {770, 40, 1200, 300};

}  // namespace

TEST(Lesson3, GoalScreenAndMenu) {
  auto r = run("0{enter}10{enter}-1{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_NE(char_at(s, "<", 44, 240), nullptr);
  EXPECT_EQ(line_text(s, 240, 0, 1e9f, 3), "<めあて>");
  EXPECT_EQ(line_text(s, 305, 0, 1e9f, 0), "垂直と平行、三角形を記号で表そう。");
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), kItemLine);
  EXPECT_EQ(menu_asks(r), 4) << "0, 10 and -1 ask again";
  // the goal screen clears again after the main menu's clear; nothing clears after it
  EXPECT_EQ(boxes(r.ops(), 0, 0, 1760, 1800), 3);
}

TEST(Lesson3, NineGoesToTheMainMenu) {
  auto r = run("9{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(boxes(r.ops(), 22, 10, 1342, 610), 2) << "the main menu drawn again";
}

TEST(Lesson3, PerpendicularTextsStepByStep) {
  const struct {
    float x, y;
    int colour;
    const char* text;
  } lines[] = {
      {78, 30, 5, "<垂直・垂線>"},
      {40, 80, 0, "①2直線AB,CDが交わってできる角が"},
      {78, 130, 0, "直角であるとき、ABとCDはで"},
      {78, 130, 3, "垂直"},
      {78, 180, 0, "あるといい、と表す。"},
      {78, 180, 5, "AB⊥CD"},
      {40, 230, 0, "②CDをABのという。（ABはCDの垂線）"},
      {40, 230, 3, "垂線"},
      {40, 310, 3, "教科書P150問3をやろう。"},  // the blank draws nothing
      {78, 360, 5, "AC⊥BD(BD⊥AC)"},
  };
  auto r = run("1{enter}abcdef");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(menu_asks(r), 2) << "the sixth key ends the item";
  const auto& s = harness::screen();
  for (const auto& l : lines) {
    EXPECT_EQ(line_text(s, l.y, 0, 760, l.colour), l.text) << l.y;
    bool starts = false;
    for (const Op& op : s) starts |= op.kind == OpKind::Text && op.p[0] == l.x && op.p[1] == l.y;
    EXPECT_TRUE(starts) << l.text;
  }
  // one reveal per key: the fifth key shows question 3, the sixth its answer
  auto five = run("1{enter}abcde");
  EXPECT_TRUE(five.keys_ran_out);
  EXPECT_EQ(line_text(harness::screen(), 310, 0, 600, 3), "教科書P150問3をやろう。");
  EXPECT_EQ(line_text(harness::screen(), 360, 0, 600, 5), "");
  EXPECT_EQ(menu_asks(five), 1);
  run("1{enter}a");
  EXPECT_EQ(line_text(harness::screen(), 180, 0, 600, 0), "あるといい、");
  EXPECT_EQ(line_text(harness::screen(), 180, 0, 600, 5), "");
}

TEST(Lesson3, PerpendicularFigures) {
  run("1{enter}abcdef");
  const auto& s = harness::screen();
  // figure 1: AB and CD crossing at right angles in (1000, 200)
  EXPECT_EQ(count(s, OpKind::Line, 0, {800, 200, 1200, 200}), 1);
  EXPECT_EQ(count(s, OpKind::Line, 0, {1000, 50, 1000, 300}), 1);
  EXPECT_EQ(up_right_marks(s, 1000, 200), 1);
  EXPECT_NE(char_at(s, "図", 880, 60), nullptr);
  for (auto [ch, x, y] : {std::tuple{"A", 808.f, 200.f},
                          {"B", 1170.f, 200.f},
                          {"C", 1008.f, 50.f},
                          {"D", 1008.f, 260.f}}) {
    const Op* op = char_at(s, ch, x, y);
    ASSERT_NE(op, nullptr) << ch;
    EXPECT_EQ(op->colour, 3) << ch;
  }
  // figure 2: the quadrilateral ABCD, its diagonals and the right angle where they cross
  const float a[] = {840, 340}, b[] = {660, 460}, c[] = {840, 580}, d[] = {1020, 460};
  for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}, {a, c}, {b, d}})
    EXPECT_EQ(count(s, OpKind::Line, 0, {p[0], p[1], q[0], q[1]}), 1) << p[0] << "," << p[1];
  EXPECT_EQ(up_right_marks(s, 840, 460), 1);
  // the corner letters outside the figure in colour 0
  std::string letters;
  for (const Op& op : s)
    if (op.kind == OpKind::Text && !op.measure && op.colour == 0 && op.p[0] >= 600 &&
        op.p[1] > 280 && op.p[1] < 640)
      letters += op.text;
  EXPECT_EQ(letters, "ABCD");
  for (const Op& op : s) {
    if (op.kind != OpKind::Text || op.colour != 0 || op.p[0] < 600 || op.p[1] < 280 ||
        op.p[1] > 640)
      continue;
    if (op.text == "A") {
      EXPECT_LT(op.p[1], 340);
    }
    if (op.text == "B") {
      EXPECT_LT(op.p[0], 660);
    }
    if (op.text == "C") {
      EXPECT_GT(op.p[1], 580);
    }
    if (op.text == "D") {
      EXPECT_GT(op.p[0], 1020);
    }
  }
}

// The point P after a number of keys other than "1": its place, the length CP shown and the
// right-angle mark, which stands only on the foot. Nine keys bring P back to A.
TEST(Lesson3, StepPointOnLine) {
  const struct {
    const char* keys;
    int pp;
    const char* shown;
  } steps[] = {
      {"", 0, "CP=5cm"},
      {"a", 1, "CP=4.2cm"},
      {"a{enter}", 2, "CP=3.6cm"},
      {"a{enter}{right}", 3, "CP=3.2cm"},
      {"a{enter}{right}d", 4, "CP=3cm"},
      {"a{enter}{right}de", 5, "CP=3.2cm"},
      {"a{enter}{right}def", 6, "CP=3.6cm"},
      {"a{enter}{right}defg", 7, "CP=4.2cm"},
      {"a{enter}{right}defgh", 8, "CP=5cm"},
      {"a{enter}{right}defghi", 0, "CP=5cm"},  // from B straight back to A
  };
  for (const auto& st : steps) {
    auto r = run(std::string("2{enter}") + st.keys);
    EXPECT_TRUE(r.keys_ran_out) << st.keys;
    const auto pass = after_last_box(after_last_box(r.ops(), {0, 0, 1760, 1800}), kFigure3Erase);
    const float px = 840 + 40.0f * st.pp;
    EXPECT_EQ(line_text(pass, 90, 0, 1e9f, 7, 30), st.shown) << st.keys;
    EXPECT_EQ(count(pass, OpKind::Line, 3, {1000, 130, px, 250}), 1) << st.keys << ": CP";
    int p_dots = 0;
    for (const Op& op : pass) p_dots += is_dot(op, px, 250, 6, 3);
    EXPECT_EQ(p_dots, 1) << st.keys;
    EXPECT_EQ(up_right_marks(pass, px, 250), st.pp == 4 ? 1 : 0) << st.keys;
    EXPECT_NE(char_at(pass, "P", px - 14, 254), nullptr) << st.keys;
    EXPECT_EQ(line_text(pass, 666, 0, 992), "１で次へ：他のキーで動く") << st.keys;
  }
}

// Each pass erases the whole of the last one, the length text "CP=...cm" with it, so that the
// text is never drawn over itself: the erase covers every point of its ink, and the whole box
// of every character (the italic c's overhangs its cell), so that the screen keeps only the
// last pass.
TEST(Lesson3, EachPassErasesTheLengthText) {
  auto r = run("2{enter}abcdefghi1");
  EXPECT_TRUE(r.keys_ran_out);
  std::vector<Op> length_text;  // drawn since the last erase
  int erases = 0;
  for (const Op& op : r.ops()) {
    if (op.kind == OpKind::Text && !op.measure && op.colour == 7 && op.p[1] < 130) {
      length_text.push_back(op);
    } else if (op.kind == OpKind::FilledBox && op.fill == 15 && op.p[1] == 40 && op.p[2] == 1200 &&
               op.p[3] == 300) {  // the erase of figure 3
      ++erases;
      int outside = 0;
      for (const auto& p : harness::ink_of(length_text))
        outside += p.x < op.p[0] || p.x > op.p[2] || p.y < op.p[1] || p.y > op.p[3];
      EXPECT_FALSE(length_text.empty()) << "erase " << erases;
      EXPECT_EQ(outside, 0) << "erase " << erases << ": ink of the length text left";
      length_text.clear();
    }
  }
  EXPECT_EQ(erases, 10) << "nine steps, and P put on the foot";
  int cs = 0;
  for (const Op& op : harness::screen()) cs += op.kind == OpKind::Text && op.text == "c";
  EXPECT_EQ(cs, 1) << "the c of cm, once";
}

TEST(Lesson3, StepPointOnLineEndsOnOneAndStepsPastIt) {
  const struct {
    const char* keys;
    float pp_after;
  } ends[] = {{"1", 1}, {"aa1", 3}, {"aaaaaaaa1", 0}};
  for (const auto& e : ends) {
    auto r = harness::run_routine([] { lines_moves::step_point_on_line(); }, e.keys);
    EXPECT_FALSE(r.keys_ran_out) << e.keys;
    EXPECT_EQ(lines_moves::PP, e.pp_after) << e.keys;
    EXPECT_EQ(cw::AINP, 1) << e.keys;
  }
}

TEST(Lesson3, OneAtOnceThenPOnTheFoot) {
  auto r = run("2{enter}1");
  EXPECT_TRUE(r.keys_ran_out);
  const auto pass = after_last_box(r.ops(), kFigure3Erase);
  EXPECT_EQ(line_text(pass, 90, 0, 1e9f, 7, 30), "CP=3cm");
  EXPECT_EQ(up_right_marks(pass, 1000, 250), 1);
  EXPECT_EQ(count(pass, OpKind::Line, 3, {1000, 130, 1000, 250}), 1);
  EXPECT_NE(char_at(pass, "何", 128, 666), nullptr) << "a plain key wait";
}

TEST(Lesson3, DistanceTextsAndTenKeysAfterThePoint) {
  const std::string keys = "2{enter}1abcdefghij";
  auto r = run(keys);
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(r.keys_taken(), key_count(kLesson + keys));
  EXPECT_EQ(menu_asks(r), 2) << "the tenth key ends the item";
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 80, 0, 700, 0), "CPが直線ABの垂線のとき、線分CPの長さ");
  EXPECT_EQ(line_text(s, 130, 0, 700, 0), "を、という。");
  EXPECT_EQ(line_text(s, 130, 0, 700, 3), "点Cと直線ABとの距離");
  EXPECT_EQ(line_text(s, 210, 0, 700, 7), "教科書P151問4をやろう。");
  EXPECT_NE(char_at(s, "C", 40, 80), nullptr);
  EXPECT_NE(char_at(s, "を", 40, 130), nullptr);
  EXPECT_NE(char_at(s, "教", 40, 210), nullptr);
  // the lengths over the two perpendiculars, after the last key
  std::string labels;
  int dots = 0;
  for (const Op& op : after_last_box(r.ops(), {114, 270, 680, 670})) {
    if (op.kind == OpKind::Text && !op.measure && op.colour == 3) labels += op.text;
    dots += op.kind == OpKind::Sector && op.full && op.colour == 3 && op.p[2] == 0.5f;
  }
  EXPECT_EQ(labels, "2cm1.5cm");
  EXPECT_EQ(dots, 2 * 19) << "a dot every 10 degrees over each half";

  auto nine = run("2{enter}1abcdefghi");
  EXPECT_TRUE(nine.keys_ran_out);
  EXPECT_EQ(menu_asks(nine), 1);
  EXPECT_EQ(nine.find_text("2cm"), nullptr);
  int arc_dots = 0;
  for (const Op& op : nine.ops()) arc_dots += op.kind == OpKind::Sector && op.p[2] == 0.5f;
  EXPECT_EQ(arc_dots, 0);
}

// Question 4: H, the set squares laid and slid, the grid until the first clearing.
TEST(Lesson3, Question4WithTheSetSquares) {
  // the figure: A, m, l and the foot H
  run("2{enter}1ab");
  {
    const auto& s = harness::screen();
    EXPECT_EQ(count(s, OpKind::Line, 0, {360, 270, 560, 550}), 1) << "m";
    EXPECT_EQ(count(s, OpKind::Line, 0, {160, 510, 440, 510}), 1) << "l";
    int a_dot = 0;
    for (const Op& op : s) a_dot += is_dot(op, 240, 390, 6, 0);
    EXPECT_EQ(a_dot, 1);
    EXPECT_NE(char_at(s, "m", 320, 270), nullptr);
    EXPECT_NE(char_at(s, "A", 190, 370), nullptr) << "10 left of A - 40: clear of the squares";
    int grid = 0;
    for (const Op& op : s) grid += op.kind == OpKind::Line && op.colour == 3 && op.pen == 1;
    EXPECT_GT(grid, 10) << "the grid is shown";
    EXPECT_EQ(squares_anywhere(s), 0);
  }
  // the first pair of squares against m, the 45-45-90 one slid to H, then AH and its mark
  auto r = run("2{enter}1abcde");
  {
    const auto& s = harness::screen();
    EXPECT_EQ(squares(s, 13, 360, 270), 1) << "30-60-90 on the upper end of m";
    EXPECT_EQ(squares(s, 11, 480, 438), 1) << "the 45-45-90 where it was laid first, still there";
    EXPECT_EQ(squares(s, 11, kHx, kHy), 1) << "the 45-45-90 slid to H";
    const Op* ah = nullptr;
    for (const Op& op : s)
      if (op.kind == OpKind::Line && op.colour == 3 && op.p[0] == 240 && op.p[1] == 390) ah = &op;
    ASSERT_NE(ah, nullptr);
    EXPECT_NEAR(ah->p[2], kHx, 0.05f);
    EXPECT_NEAR(ah->p[3], kHy, 0.05f);
    // H in cells of the figure
    EXPECT_NEAR((ah->p[2] - 120) / 40, 6.41f, 0.01f);
    EXPECT_NEAR((630 - ah->p[3]) / 40, 8.43f, 0.01f);
  }
  // the frame cleared: no grid, no squares; then the squares against l
  run("2{enter}1abcdef");
  {
    const auto& s = harness::screen();
    int grid = 0;
    for (const Op& op : s) grid += op.kind == OpKind::Line && op.colour == 3 && op.pen == 1;
    EXPECT_EQ(grid, 0);
    EXPECT_EQ(squares_anywhere(s), 0);
    // the frame box, and 6 to its left over the whole box of the script l
    EXPECT_EQ(boxes(s, 114, 270, 680, 630), 1);
  }
  run("2{enter}1abcdefgh");
  {
    const auto& s = harness::screen();
    EXPECT_EQ(squares(s, 13, 160, 510), 1) << "30-60-90 on the left end of l";
    EXPECT_EQ(squares(s, 11, 240, 510), 1) << "45-45-90 below A";
    EXPECT_EQ(count(s, OpKind::Line, 3, {240, 390, 240, 510}), 1);
    EXPECT_EQ(up_right_marks(s, 240, 510), 1);
  }
  // everything cleared down to where the square under l reached, the answer drawn again
  run("2{enter}1abcdefghi");
  {
    const auto& s = harness::screen();
    EXPECT_EQ(squares_anywhere(s), 0);
    EXPECT_EQ(boxes(s, 114, 270, 680, 670), 1);
    int ls = 0;
    for (const Op& op : s) ls += op.kind == OpKind::Text && op.text == "l";
    EXPECT_EQ(ls, 1) << "the letter of l once: the erases take the earlier ones";
    EXPECT_EQ(count(s, OpKind::Line, 3, {240, 390, 240, 510}), 1);
    EXPECT_EQ(up_right_marks(s, 240, 510), 1);
    int marks = 0;
    for (const Op& op : s)
      marks += op.kind == OpKind::Polyline && op.colour == 5 && op.p.size() == 6;
    EXPECT_EQ(marks, 3) << "at H, at the point below A, and at the foot of figure 3";
  }
}
