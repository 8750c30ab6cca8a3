// Lesson 5, items ③ and ④: the segment CD drawn parallel to AB and as long, one step per key
// with the set squares and the compass, and the answer of question 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "lessons/lines_moves/lesson5_translation.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

const std::string kItem3 = "5{enter}3{enter}";
const std::string kItem4 = "5{enter}4{enter}";
const std::string kBack = "5{enter}8{enter}";

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::lines_moves, keys);
}

struct Pt {
  float x, y;
};

// The construction's points as the lesson states them.
constexpr Pt kA{825, 160}, kB{1100, 105}, kC{857.4f, 321.8f}, kD{1132.4f, 266.8f},
    kEnd{1240.2f, 245.2f}, kAcross{814.2f, 106.1f};

bool near(float a, float b, float tol = 0.1f) { return std::fabs(a - b) < tol; }

bool line_near(const Op& op, Pt p, Pt q, float tol = 0.1f) {
  return op.kind == OpKind::Line && near(op.p[0], p.x, tol) && near(op.p[1], p.y, tol) &&
         near(op.p[2], q.x, tol) && near(op.p[3], q.y, tol);
}

int count_lines(const std::vector<Op>& ops, int colour, Pt p, Pt q) {
  int n = 0;
  for (const Op& op : ops) n += op.colour == colour && line_near(op, p, q);
  return n;
}

// The set squares on the screen: filled polygons in their fill colours, by their first corner.
std::vector<const Op*> squares(const std::vector<Op>& ops, int fill) {
  std::vector<const Op*> out;
  for (const Op& op : ops)
    if (op.kind == OpKind::Polygon && op.fill == fill) out.push_back(&op);
  return out;
}

const char* const kSteps[9] = {
    "線分ABに三角定規をあてる。",
    "別の定規を垂直にあてる。",
    "最初の定規をずらす。",
    "直線をひく。",
    "コンパスの針を点Aにおく。",
    "コンパスの幅を線分ABの長さにする。",
    "コンパスの針を点Cにおく。",
    "点Dを求める。",
    "線分CDをひく。",
};

}  // namespace

TEST(Lesson5Parallel, PointsOfTheConstruction) {
  run(kItem3);
  using cw::X_A;
  using cw::Y_A;
  EXPECT_NEAR(lines_moves::HHP60, 0.19739f, 1e-5f);
  EXPECT_NEAR(lines_moves::R3, 280.45f, 0.01f);
  const struct {
    int entry;
    Pt p;
  } points[] = {{1, kA}, {2, kB}, {11, kAcross}, {3, kC}, {4, kD}, {5, kEnd}};
  for (const auto& e : points) {
    EXPECT_NEAR(X_A(e.entry), e.p.x, 0.1f) << e.entry;
    EXPECT_NEAR(Y_A(e.entry), e.p.y, 0.1f) << e.entry;
  }
  // CD is AB moved three cells across it
  EXPECT_NEAR(X_A(4) - X_A(3), X_A(2) - X_A(1), 1e-3f);
  EXPECT_NEAR(Y_A(4) - Y_A(3), Y_A(2) - Y_A(1), 1e-3f);
  EXPECT_NEAR(std::hypot(X_A(3) - X_A(1), Y_A(3) - Y_A(1)), 165, 1e-3f);
}

TEST(Lesson5Parallel, TitleAndTheRaisedSegment) {
  auto r = run(kItem3);
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(boxes(r.ops(), 0, 0, 1320, 1300), 1);
  EXPECT_EQ(line_text(s, 30, 0, 660, 3), "線分ABに平行で");
  EXPECT_NE(char_at(s, "線", 67, 30), nullptr);
  EXPECT_EQ(line_text(s, 80, 0, 660, 3), "長さが等しい線分CDをかこう！");
  EXPECT_EQ(count_lines(s, 3, {825, 155}, {1100, 100}), 1) << "AB 5 above its points";
  EXPECT_NE(char_at(s, "A", 829, 106), nullptr) << "4 higher than B's rule, clear of AB";
  EXPECT_NE(char_at(s, "B", 1104, 55), nullptr);
}

TEST(Lesson5Parallel, TheSetSquares) {
  // ①: the 30-60-90 square with its right angle on A, along AB
  run(kItem3 + "x");
  auto thirty = squares(harness::screen(), 13);
  ASSERT_EQ(thirty.size(), 1u);
  EXPECT_TRUE(near(thirty[0]->p[0], kA.x) && near(thirty[0]->p[1], kA.y));
  // the short leg turned clockwise: below AB
  EXPECT_GT(thirty[0]->p[5], kA.y + 200);

  // ②: the 45-45-90 square on the point one cell across AB, its hypotenuse through A
  run(kItem3 + "xx");
  auto fortyfive = squares(harness::screen(), 11);
  ASSERT_EQ(fortyfive.size(), 1u);
  const auto& q = fortyfive[0]->p;
  EXPECT_TRUE(near(q[0], kAcross.x) && near(q[1], kAcross.y));
  const float cross = (q[2] - q[0]) * (kA.y - q[1]) - (q[3] - q[1]) * (kA.x - q[0]);
  EXPECT_NEAR(cross / std::hypot(q[2] - q[0], q[3] - q[1]), 0, 0.1f) << "A lies on the hypotenuse";

  // ③: the frame cleared, AB through its points, the 45-45-90 square again and the first one
  // slid to C, over it, towards the end of the parallel line
  auto r = run(kItem3 + "xxx");
  const auto& s = harness::screen();
  EXPECT_EQ(boxes(r.ops(), 660, 50, 1265, 545), 1);
  EXPECT_EQ(count_lines(s, 3, kA, kB), 1);
  EXPECT_EQ(count_lines(s, 3, {825, 155}, {1100, 100}), 0) << "the raised AB is erased";
  thirty = squares(s, 13);
  fortyfive = squares(s, 11);
  ASSERT_EQ(thirty.size(), 1u);
  ASSERT_EQ(fortyfive.size(), 1u);
  EXPECT_TRUE(near(thirty[0]->p[0], kC.x) && near(thirty[0]->p[1], kC.y));
  const float along =
      std::atan2(-(thirty[0]->p[3] - thirty[0]->p[1]), thirty[0]->p[2] - thirty[0]->p[0]);
  EXPECT_NEAR(along, 0.19739f, 1e-4f) << "the long leg towards the end of the line";
  const auto& h = fortyfive[0]->p;
  const float c_cross = (h[2] - h[0]) * (kC.y - h[1]) - (h[3] - h[1]) * (kC.x - h[0]);
  EXPECT_NEAR(c_cross / std::hypot(h[2] - h[0], h[3] - h[1]), 0, 0.1f)
      << "C lies on the hypotenuse";
  EXPECT_LT(fortyfive[0] - s.data(), thirty[0] - s.data()) << "the 30-60-90 square is drawn over";

  // ④: the line through C, 5 above its points, in colour 7
  run(kItem3 + "xxxx");
  EXPECT_EQ(count_lines(harness::screen(), 7, {kC.x, kC.y - 5}, {kEnd.x, kEnd.y - 5}), 1);

  // ⑤ removes both squares
  run(kItem3 + "xxxxx");
  EXPECT_TRUE(squares(harness::screen(), 13).empty());
  EXPECT_TRUE(squares(harness::screen(), 11).empty());
}

TEST(Lesson5Parallel, NineStepsTenPausesAndTheFinalPicture) {
  auto r = run(kItem3 + std::string(10, 'x') + kBack);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(pauses_after(r, key_count(kItem3)), 10);
  EXPECT_TRUE(run(kItem3 + std::string(9, 'x')).keys_ran_out);

  // each key adds one step line
  for (int n = 1; n <= 9; ++n) {
    run(kItem3 + std::string(n, 'x'));
    const auto& s = harness::screen();
    const float y = 130 + 50 * static_cast<float>(n - 1);
    EXPECT_EQ(line_text(s, y, 0, 660, 0), kSteps[n - 1]) << n;
    EXPECT_EQ(line_text(s, y + 50, 0, 660), "") << n;
    EXPECT_EQ(line_text(s, 600, 0, 660), "") << n;
  }

  run(kItem3 + std::string(10, 'x'));
  const auto& s = harness::screen();
  const char* const numbers[9] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨"};
  for (int n = 1; n <= 9; ++n)
    EXPECT_NE(char_at(s, numbers[n - 1], 40, 130 + 50 * static_cast<float>(n - 1)), nullptr) << n;
  EXPECT_NE(char_at(s, "教", 67, 600), nullptr);
  EXPECT_EQ(line_text(s, 600, 0, 660, 7), "教科書P155問3をやろう。");

  // AB, the line through C and CD over it, the compass dots and the labels
  EXPECT_EQ(count_lines(s, 3, kA, kB), 1);
  EXPECT_EQ(count_lines(s, 7, kC, kEnd), 1);
  EXPECT_EQ(count_lines(s, 3, kC, kD), 1);
  int compass_dots = 0;
  for (const Op& op : s)
    compass_dots += is_dot(op, kA.x, kA.y, 6, 5) ||
                    (op.kind == OpKind::Sector && op.full && op.p[2] == 6 && op.colour == 5 &&
                     near(op.p[0], kC.x) && near(op.p[1], kC.y));
  EXPECT_EQ(compass_dots, 2);
  for (auto [letter, p] : {std::pair{"A", kA}, {"B", kB}, {"C", kC}, {"D", kD}}) {
    bool found = false;
    const float lift = letter == std::string("A") ? 4 : 0;
    for (const Op& op : s)
      found |= op.kind == OpKind::Text && op.text == letter && op.colour == 3 &&
               near(op.p[0], p.x + 4) && near(op.p[1], p.y - 50 - lift);
    EXPECT_TRUE(found) << letter;
  }

  // the compass arcs: radius AB about A and about C, a short way either side of B and of D
  int arcs = 0;
  for (const Op& op : s)
    if (op.kind == OpKind::Arc && op.colour == 5) {
      ++arcs;
      EXPECT_NEAR(op.p[2], 280.45f, 0.01f);
      EXPECT_NEAR(op.p[3], 0.93858f, 1e-4f);
      EXPECT_NEAR(op.p[4], 0.99858f, 1e-4f);
      EXPECT_TRUE((near(op.p[0], kA.x) && near(op.p[1], kA.y)) ||
                  (near(op.p[0], kC.x) && near(op.p[1], kC.y)));
    }
  EXPECT_EQ(arcs, 2);

  // a chevron from a fifth of the way along and a tick beyond the midpoint, on AB and on CD
  std::vector<const Op*> marks;
  for (const Op& op : s)
    if (op.kind == OpKind::Line && op.colour == 9) marks.push_back(&op);
  ASSERT_EQ(marks.size(), 6u);
  const float ux = 0.98058f, uy = -0.19612f;  // along AB
  for (int i = 0; i < 2; ++i) {
    const Pt start = i == 0 ? kA : kC;
    const Pt tip{start.x + 55 + 16 * ux, start.y - 11 + 16 * uy};
    for (int arm = 0; arm < 2; ++arm) {
      EXPECT_NEAR(marks[2 * i + arm]->p[2], tip.x, 0.1f) << i;
      EXPECT_NEAR(marks[2 * i + arm]->p[3], tip.y, 0.1f) << i;
    }
    const Pt tick{start.x + 137.5f + 8 * ux, start.y - 27.5f + 8 * uy};
    const auto& t = marks[4 + i]->p;
    EXPECT_NEAR((t[0] + t[2]) / 2, tick.x, 0.1f) << i;
    EXPECT_NEAR((t[1] + t[3]) / 2, tick.y, 0.1f) << i;
    EXPECT_NEAR(std::hypot(t[2] - t[0], t[3] - t[1]), 40, 0.01f) << i;
  }
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), "①平行移動　②例１　③平行線のひき方　④問３　⑤終了");
}

TEST(Lesson5Parallel, AnswerOfQuestionThree) {
  auto r = run(kItem4 + "xxxx" + kBack);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(pauses_after(r, key_count(kItem4)), 4);

  run(kItem4);
  const auto& first = harness::screen();
  EXPECT_EQ(line_text(first, 30, 0, 1440, 3), "問3解答");
  EXPECT_NE(char_at(first, "問", 78, 30), nullptr);
  EXPECT_EQ(count_lines(first, 3, {235, 260}, {550, 225}), 0);

  const struct {
    int keys;
    int colour;
    Pt p, q;
  } reveal[] = {
      {1, 3, {235, 260}, {550, 225}},  // the arrow A to P
      {2, 3, {410, 295}, {725, 260}},  // C to R
      {3, 3, {340, 435}, {655, 400}},  // B to Q
      {4, 5, {550, 225}, {655, 400}},  // △PQR
  };
  for (const auto& step : reveal) {
    run(kItem4 + std::string(step.keys - 1, 'x'));
    EXPECT_EQ(count_lines(harness::screen(), step.colour, step.p, step.q), 0) << step.keys;
    run(kItem4 + std::string(step.keys, 'x'));
    EXPECT_EQ(count_lines(harness::screen(), step.colour, step.p, step.q), 1) << step.keys;
  }

  const auto& s = harness::screen();
  // the arrow's head at P
  int head = 0;
  for (const Op& op : s)
    head += op.kind == OpKind::Line && op.colour == 3 && op.p[2] == 550 && op.p[3] == 225;
  EXPECT_EQ(head, 3);
  EXPECT_TRUE(
      std::any_of(s.begin(), s.end(), [](const Op& op) { return is_dot(op, 550, 225, 6, 3); }));
  // P labelled once, in colour 3; Q and R in colour 5; A, B, C in colour 0
  std::string labels[16];
  for (const Op& op : s)
    if (op.kind == OpKind::Text && !op.measure && op.text.size() == 1 && op.text[0] >= 'A' &&
        op.text[0] <= 'Z')
      labels[op.colour] += op.text;
  EXPECT_EQ(labels[3], "P");
  EXPECT_NE(char_at(s, "P", 536, 175), nullptr);
  EXPECT_EQ(labels[5], "QR");
  EXPECT_EQ(labels[0], "ABC");
  // C's letter above CR, which runs on from C towards where the polygon's rule puts it
  const Op* c = nullptr;
  for (const Op& op : s)
    if (op.kind == OpKind::Text && !op.measure && op.text == "C") c = &op;
  ASSERT_NE(c, nullptr);
  std::vector<Op> letter_c{*c}, cr;
  for (const Op& op : s)
    if (op.kind == OpKind::Line && op.colour == 3 && op.p[0] == 410 && op.p[1] == 295)
      cr.push_back(op);
  ASSERT_EQ(cr.size(), 1u);
  std::set<std::pair<int, int>> line;
  for (const auto& p : harness::ink_of(cr))
    line.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
  int shared = 0;
  for (const auto& p : harness::ink_of(letter_c))
    shared += line.count({static_cast<int>(p.x), static_cast<int>(p.y)});
  EXPECT_EQ(shared, 0);
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), "①平行移動　②例１　③平行線のひき方　④問３　⑤終了");
}
