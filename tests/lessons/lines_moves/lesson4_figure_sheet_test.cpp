// Lesson 4: the goal screen and its key wait, the figure sheet with its eight figures, the
// question, the lesson menu and the answers that build up at the left.
#include <gtest/gtest.h>

#include "lessons/lines_moves/lesson4_figure_moves.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;
using namespace lines_moves;

namespace {

const std::string kSheet = "4{enter}x";  // lesson 4, the key after its goal screen
const char* const kMenuLine =
    "①ずらす操作　②まわす操作　③折り返す操作　④ずらす解　⑤まわす解　⑥折り返す解　⑦終了";

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::lines_moves, keys);
}

// A grid point of the sheet on the screen.
float sx(float x) { return 600 + 50 * x; }
float sy(float y) { return 630 - 50 * y; }

// The eight figures, their index base in T() and F(), fill, label and vertices in grid units.
struct Figure {
  const char* name;
  int base;
  int fill;
  float label_x, label_y;
  float v[7][2];
};
// clang-format off
const Figure kFigures[8] = {
    {"ア", kFigA, 13, 800, 90, {{5, 11}, {3.5, 11}, {4, 10.5}, {3, 9.5}, {3.5, 9}, {4.5, 10}, {5, 9.5}}},
    {"キ", kFigKi, 15, 1102, 230, {{11, 7}, {11, 8.5}, {10.5, 8}, {9.5, 9}, {9, 8.5}, {10, 7.5}, {9.5, 7}}},
    {"オ", kFigO, 15, 970, 525, {{7, 1}, {8.5, 1}, {8, 1.5}, {9, 2.5}, {8.5, 3}, {7.5, 2}, {7, 2.5}}},
    {"ウ", kFigU, 15, 665, 382, {{1, 5}, {1, 3.5}, {1.5, 4}, {2.5, 3}, {3, 3.5}, {2, 4.5}, {2.5, 5}}},
    {"ク", kFigKu, 15, 965, 85, {{7, 11}, {8.5, 11}, {8, 10.5}, {9, 9.5}, {8.5, 9}, {7.5, 10}, {7, 9.5}}},
    {"イ", kFigI, 15, 670, 225, {{1, 7}, {2.5, 7}, {2, 7.5}, {3, 8.5}, {2.5, 9}, {1.5, 8}, {1, 8.5}}},
    {"エ", kFigE, 15, 800, 530, {{5, 1}, {3.5, 1}, {4, 1.5}, {3, 2.5}, {3.5, 3}, {4.5, 2}, {5, 2.5}}},
    {"カ", kFigKa, 15, 1100, 385, {{11, 5}, {9.5, 5}, {10, 4.5}, {9, 3.5}, {9.5, 3}, {10.5, 4}, {11, 3.5}}},
};
// clang-format on

// The turned figures come from single-precision sines and cosines.
constexpr float kTolerance = 0.01f;

bool near(float a, float b, float tol = kTolerance) { return std::fabs(a - b) <= tol; }

const Op* text_near(const std::vector<Op>& ops, const std::string& ch, float x, float y,
                    int colour) {
  for (const Op& op : ops)
    if (op.kind == OpKind::Text && !op.measure && op.text == ch && op.colour == colour &&
        near(op.p[0], x) && near(op.p[1], y))
      return &op;
  return nullptr;
}

}  // namespace

TEST(Lesson4, GoalScreenWaitsForAKeyBeforeTheSheet) {
  auto r = run("4{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 240, 0, 1e9f, 3), "<めあて>");
  EXPECT_EQ(line_text(s, 305, 0, 1e9f, 0), "どんな移動か、考えよう。");
  EXPECT_EQ(line_text(s, 370, 0, 1e9f, 3), "移動");
  EXPECT_EQ(line_text(s, 370, 0, 1e9f, 0), "…ある図形を形や大きさを変えずに他の位置へ移すこと");
  EXPECT_NE(char_at(s, "<", 44, 240), nullptr);
  EXPECT_NE(char_at(s, "移", 44, 370), nullptr);
  // the definition follows the term on its line
  const Op* dots = nullptr;
  for (const Op& op : s)
    if (op.kind == OpKind::Text && op.text == "…") dots = &op;
  ASSERT_NE(dots, nullptr);
  EXPECT_GT(dots->p[0], 44 + 34);
  EXPECT_EQ(line_text(s, 666, 0, 992), "何かキーを押して下さい。");
  EXPECT_EQ(boxes(s, 600, 30, 1200, 630), 0) << "no sheet yet";
}

TEST(Lesson4, SheetVertexTable) {
  run(kSheet);
  for (const Figure& f : kFigures)
    for (int k = 1; k <= 7; ++k) {
      EXPECT_NEAR(T_A(f.base + k), sx(f.v[k - 1][0]), kTolerance) << f.name << " vertex " << k;
      EXPECT_NEAR(F_A(f.base + k), sy(f.v[k - 1][1]), kTolerance) << f.name << " vertex " << k;
    }
  // the square's points in screen units
  // clang-format off
  const float points[10][2] = {{900, 330}, {600, 30},  {600, 330}, {600, 630}, {900, 630},
                               {1200, 630}, {1200, 330}, {1200, 30}, {900, 30}, {750, 180}};
  // clang-format on
  for (int i = 0; i <= 9; ++i) {
    EXPECT_EQ(X_A(i), points[i][0]) << i;
    EXPECT_EQ(Y_A(i), points[i][1]) << i;
  }
  // ア's vertices seen from the centre, and the copy on ア
  for (int k = 1; k <= 7; ++k) {
    const float dx = T_A(k) - 900, dy = F_A(k) - 330;
    EXPECT_NEAR(R_A(k), std::hypot(dx, dy), 0.001f) << k;
    EXPECT_NEAR(std::cos(T_A(60 + k)), dx / R_A(k), 1e-5f) << k;
    EXPECT_NEAR(std::sin(T_A(60 + k)), -dy / R_A(k), 1e-5f) << k;
    EXPECT_EQ(U_A(k), T_A(k));
    EXPECT_EQ(V_A(k), F_A(k));
  }
  EXPECT_EQ(PI, 3.14159f);
  EXPECT_EQ(XI1, 40);
  EXPECT_EQ(GX1, 600);
  EXPECT_EQ(GY2, 630);
}

TEST(Lesson4, SheetOnTheScreen) {
  auto r = run(kSheet);
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  // the square, its diagonals and midlines
  bool square = false;
  for (const Op& op : s)
    square |= op.kind == OpKind::FilledBox && op.p == std::vector<float>{600, 30, 1200, 630} &&
              op.colour == 0 && op.fill == 11 && op.pen == 5;
  EXPECT_TRUE(square);
  // clang-format off
  const std::vector<float> lines[4] = {{600, 30, 1200, 630}, {600, 630, 1200, 30},
                                       {600, 330, 1200, 330}, {900, 630, 900, 30}};
  // clang-format on
  for (const auto& l : lines) {
    int n = 0;
    for (const Op& op : s)
      n += op.kind == OpKind::Line && op.p == l && op.colour == 0 && op.pen == 3;
    EXPECT_EQ(n, 1) << l[0] << "," << l[1];
  }
  // the eight figures in their order, each closed by its vertex 1, and their labels
  std::vector<const Op*> figures;
  for (const Op& op : s)
    if (op.kind == OpKind::Polygon) figures.push_back(&op);
  ASSERT_EQ(figures.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    const Figure& f = kFigures[i];
    const Op& op = *figures[i];
    EXPECT_EQ(op.fill, f.fill) << f.name;
    EXPECT_EQ(op.colour, 0) << f.name;
    EXPECT_EQ(op.pen, 5) << f.name;
    ASSERT_EQ(op.p.size(), 16u) << f.name;
    for (int k = 0; k < 8; ++k) {
      EXPECT_NEAR(op.p[2 * k], sx(f.v[k % 7][0]), kTolerance) << f.name << k;
      EXPECT_NEAR(op.p[2 * k + 1], sy(f.v[k % 7][1]), kTolerance) << f.name << k;
    }
    EXPECT_NE(text_near(s, f.name, f.label_x, f.label_y, 3), nullptr) << f.name;
  }
  // the question at the left, the lesson menu below
  EXPECT_NE(char_at(s, "教", 40, 30), nullptr);
  EXPECT_EQ(line_text(s, 30, 0, 520, 7), "教科書P153");
  EXPECT_EQ(line_text(s, 80, 0, 520, 0), "イ～クはアを");
  EXPECT_EQ(line_text(s, 130, 0, 520, 0), "どのように動かしたもの？");
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), kMenuLine);
  EXPECT_EQ(CCC1, 0) << "the menu's prompt";
}

TEST(Lesson4, AnswersBuildUpAtTheLeftAndStayThere) {
  // ⑥, ④ and ⑤ in that order; then a slide, a turn and a fold, each left at once
  run(kSheet + "6{enter}4{enter}5{enter}" + "1{enter}5{enter}x1" + "8{enter}" +
      "2{enter}1{enter}x1" + "5{enter}" + "3{enter}1{enter}x1" + "5{enter}");
  const auto& s = harness::screen();
  const struct {
    float y;
    const char* heading;
    const char* text;
    const char* answer;
  } answers[] = {
      {200, "①", "ずらしたもの", "カ"},
      {300, "②", "まわしたもの", "イ,ウ,エ,オ,キ,ク"},
      {400, "③", "折り返したもの", "イ,エ,カ,ク"},
  };
  for (const auto& a : answers) {
    EXPECT_NE(char_at(s, a.heading, 40, a.y), nullptr) << a.heading;
    EXPECT_EQ(line_text(s, a.y, 0, 520, 3), a.heading);
    EXPECT_EQ(line_text(s, a.y, 0, 520, 0), a.text);
    EXPECT_EQ(line_text(s, a.y + 50, 0, 520, 5), a.answer);
    EXPECT_NE(char_at(s, std::string(a.answer, 3), 108, a.y + 50), nullptr) << a.answer;
  }
  EXPECT_EQ(line_text(s, 30, 0, 520, 7), "教科書P153") << "the question stays too";
  EXPECT_EQ(line_text(s, 130, 0, 520, 0), "どのように動かしたもの？");
}

TEST(Lesson4, NothingLeftOf520IsErasedAfterTheSheet) {
  auto r = run(kSheet + "1{enter}1{enter}xx1" + "8{enter}" + "2{enter}3{enter}xx1" + "5{enter}" +
               "3{enter}2{enter}xx1" + "5{enter}");
  bool sheet = false;
  int erases = 0;
  for (const auto& e : r.log) {
    if (e.type != platform::Event::Draw) continue;
    const Op& op = e.op;
    sheet |= op.kind == OpKind::FilledBox && op.fill == 11;
    if (!sheet || op.kind != OpKind::FilledBox || op.fill != 15) continue;
    ++erases;
    // a box in the background colour reaches left of 520 only in the prompt strip
    if (op.p[0] < 520) {
      EXPECT_GE(op.p[1], 640) << op.p[0] << "," << op.p[1];
    }
  }
  EXPECT_GT(erases, 10);
}

TEST(Lesson4, OutOfRangeChoicesAskAgainAndKeepThePicture) {
  // lesson menu 0 and 8; the slide's 0 and 9; the turn's and the fold's 0 and 6
  auto r = run(kSheet + "0{enter}8{enter}" + "1{enter}0{enter}9{enter}8{enter}" +
               "2{enter}0{enter}6{enter}5{enter}" + "3{enter}0{enter}6{enter}5{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  // one sheet: nothing was drawn again after it but the menus' prompts
  int squares = 0;
  for (const Op& op : r.ops()) squares += op.kind == OpKind::FilledBox && op.fill == 11;
  EXPECT_EQ(squares, 1);
  // the lesson menu 6 times (0, 8, into the slide, the turn and the fold, and once more), the
  // slide menu 3 (0, 9, 8), the turn menu 3 and the fold menu 3 (0, 6, 5)
  EXPECT_EQ(menu_asks(r), 15);
  EXPECT_EQ(line_text(harness::screen(), 666, 0, 992, 0), kMenuLine);
}

TEST(Lesson4, LastItemGoesToTheMainMenuAndReentryRebuilds) {
  auto r = run(kSheet + "4{enter}7{enter}" + "4{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 240, 0, 1e9f, 3), "<めあて>") << "the goal screen again";
  EXPECT_EQ(line_text(s, 250, 0, 520, 5), "") << "no answer is left from the last visit";
  EXPECT_EQ(boxes(r.ops(), 22, 10, 1342, 610), 2) << "the main menu twice";
}
