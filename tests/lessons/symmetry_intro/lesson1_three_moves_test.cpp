// Lesson 1, item ⑤ (説明しよう): △ABC translated onto △DB'C', turned about D onto △DEF and
// reflected in l onto △PQR, one sentence after each move.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "programs/programs.h"
#include "tests/lessons/symmetry_intro/letter_ink.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

// The frame: 45 a cell, origin (200, 655).
constexpr float kAx = 290, kAy = 340, kDx = 470, kDy = 430;
constexpr float kEx = 650, kEy = 475, kFx = 605, kFy = 340, kPx = 1010, kPy = 430;

const std::string kItem = "1{enter}5{enter}x";

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::symmetry_intro, keys);
}

int lines_from(const std::vector<Op>& ops, int colour, float pen, float x, float y) {
  int n = 0;
  for (const Op& op : harness::drawn(ops, OpKind::Line))
    n += op.colour == colour && op.pen == pen && std::fabs(op.p[0] - x) < 0.05f &&
         std::fabs(op.p[1] - y) < 0.05f;
  return n;
}

// The erase of the figure: the frame box and the strip of 10 below it, where B' stands.
const std::vector<float> kErase{200, 250, 1055, 665};

// The arcs about D drawn since the figure was last erased (an arc that reaches above the box
// stays in the display list after the erase).
std::vector<Op> arcs(const std::vector<Op>& ops) {
  size_t from = 0;
  for (size_t i = 0; i < ops.size(); ++i)
    if (ops[i].kind == OpKind::FilledBox && ops[i].p == kErase) from = i;
  std::vector<Op> out;
  for (size_t i = from; i < ops.size(); ++i)
    if (ops[i].kind == OpKind::Arc && ops[i].colour == 3 && ops[i].p[0] == kDx &&
        ops[i].p[1] == kDy)
      out.push_back(ops[i]);
  return out;
}

int trail_dots(const std::vector<Op>& ops) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Sector && op.full && op.p[2] == 0.5f && op.colour == 3;
  return n;
}

}  // namespace

TEST(ThreeMoves, KeysAndSentences) {
  EXPECT_EQ(menu_asks(run(kItem + "1x1x")), 1);
  auto r = run(kItem + "1x1x1");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 3);
  EXPECT_EQ(menu_asks(r), 2);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "説明しよう");
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 0), "△ABCを△PQRの位置に移す移動は？");
  EXPECT_EQ(line_text(s, 80, 0, 1e9f, 0), "まず、△ABCを点Aから点Dの方向に線分ADの長さだけする。");
  EXPECT_EQ(line_text(s, 80, 0, 1e9f, 5), "平行移動");
  EXPECT_EQ(line_text(s, 130, 0, 1e9f, 0), "次に、点Dを中心として反時計回りにする。");
  EXPECT_EQ(line_text(s, 130, 0, 1e9f, 5), "回転移動");
  EXPECT_EQ(line_text(s, 180, 0, 1e9f, 0), "さらに、直線lを対称の軸としてする。");
  EXPECT_EQ(line_text(s, 180, 0, 1e9f, 5), "対称移動");
  // the closing picture: the vectors, both quarter arcs and the segments D-P, E-Q, F-R
  EXPECT_EQ(lines(s, 3, kAx, kAy, kDx, kDy), 1);
  EXPECT_EQ(arcs(s).size(), 2u);
  EXPECT_EQ(lines(s, 3, kDx, kDy, kPx, kPy), 1);
}

TEST(ThreeMoves, TheTranslation) {
  const struct {
    int presses;
    float x;
  } steps[] = {{0, kAx}, {5, kDx}, {6, kAx}};
  for (const auto& st : steps) {
    run(kItem + std::string(st.presses, 'a'));
    const auto& s = harness::screen();
    EXPECT_EQ(lines_from(s, 7, 7, st.x, kAy + (st.x - kAx) / 2), 1) << st.presses;
    if (st.presses == 5) {
      EXPECT_EQ(lines(s, 3, kAx, kAy, kDx, kDy), 1);  // the full vector
    }
  }
}

TEST(ThreeMoves, TheRotationAndItsArcs) {
  run(kItem + "1x");
  EXPECT_TRUE(arcs(harness::screen()).empty());
  run(kItem + "1x" + "aaaaaa");  // 90°: on △DEF, both arcs a quarter turn
  const auto& s = harness::screen();
  EXPECT_EQ(lines(s, 7, kDx, kDy, kEx, kEy, 0.1f), 1);
  EXPECT_EQ(lines(s, 7, kEx, kEy, kFx, kFy, 0.1f), 1);
  const auto a = arcs(s);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_NEAR(a[0].p[3], 0.039f, 0.001f);
  EXPECT_NEAR(a[0].p[4], 0.289f, 0.001f);
  EXPECT_NEAR(a[1].p[3], 0.906f, 0.001f);  // through 0
  EXPECT_NEAR(a[1].p[4], 0.156f, 0.001f);
  run(kItem + "1x" + "aaaa");  // 60°: the arc of C' has passed 0
  EXPECT_NEAR(arcs(harness::screen())[1].p[3], 0.99f, 0.005f);
  run(kItem + "1x" + "aaaaaaa");  // the 7th press: back on △DB'C', no arcs
  EXPECT_TRUE(arcs(harness::screen()).empty());
}

TEST(ThreeMoves, TheReflectionTrails) {
  const struct {
    int presses;
    int dots;
  } steps[] = {{0, 0}, {1, 6 + 2 + 2}, {19, 0}};
  for (const auto& st : steps) {
    run(kItem + "1x1x" + std::string(st.presses, 'a'));
    EXPECT_EQ(trail_dots(harness::screen()), st.dots) << st.presses;
  }
  run(kItem + "1x1x" + std::string(18, 'a'));  // the copy on △PQR
  EXPECT_EQ(lines(harness::screen(), 7, kPx, kPy, 830, 475, 0.1f), 1);
}

// Each step and each closing picture draws the figure afresh over the erase, B' under the
// frame included: every letter stands once on the screen.
TEST(ThreeMoves, EveryLetterStandsOnceOnTheScreen) {
  for (const std::string& keys :
       {kItem, kItem + "abcdef", kItem + "1", kItem + "1x", kItem + "1xabc", kItem + "1x1",
        kItem + "1x1x", kItem + "1x1xabc", kItem + "1x1x1"}) {
    run(keys);
    std::map<std::tuple<std::string, int, int>, int> passes;
    for (const Op& op : harness::drawn(harness::screen(), OpKind::Text))
      if (op.p[1] > 250 && op.p[1] < 640)
        ++passes[{op.text, static_cast<int>(op.p[0]), static_cast<int>(op.p[1])}];
    EXPECT_EQ(passes.size(), 14u) << keys;  // twelve letters, two of them with their prime
    for (const auto& [letter, n] : passes) EXPECT_EQ(n, 1) << keys << " " << std::get<0>(letter);
  }
}

// On the closing picture C, B', E and Q stand clear of the sides, the vectors, the arcs of the
// turn and the segments of the reflection; E and Q also of the trails while the copy is folded.
TEST(ThreeMoves, TheLettersStandClearOfTheMovesLines) {
  for (const std::string& keys : {kItem + "1x1x1", kItem + "1x1x" + std::string(18, 'a')}) {
    run(keys);
    // not the copy, which passes over the letters as it moves
    const letter_ink::Ink ink =
        letter_ink::figure_ink(harness::screen(), [](const Op& op) { return op.colour == 7; });
    int letters = 0;
    for (const Op& op : letter_ink::letters_in(harness::screen(), 0, 250)) {
      if (op.text != "C" && op.text != "B" && op.text != "'" && op.text != "E" && op.text != "Q")
        continue;
      ++letters;
      EXPECT_EQ(letter_ink::struck(op, ink), 0) << keys << " " << op.text << " " << op.p[0];
    }
    EXPECT_EQ(letters, 8) << keys;  // B, C, B' and C' (each two), E, Q
  }
}
