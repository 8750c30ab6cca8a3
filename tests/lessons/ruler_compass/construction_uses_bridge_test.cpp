// Lesson 4, item ④: where the bridge goes. The banks, the river, the houses and a sample route,
// the grid laid over them, then A, P, Q and the parallelogram ADQP; one step per key.
#include <gtest/gtest.h>

#include "tests/lessons/ruler_compass/construction_uses_checks.h"

using namespace uses_checks;

namespace {

// Screen points (cells of 30 from the origin (680, 390)).
constexpr float kCx = 1160, kCy = 90;  // house C
constexpr float kDx = 770, kDy = 330;  // house D
constexpr float kAx = 770, kAy = 210;  // D moved up by the river's width
constexpr float kPx = 965, kPy = 150;  // on the upper edge, on AC
constexpr float kQx = 965, kQy = 270;  // straight below P on the lower edge

// The midpoints of the tick strokes (colour-3 lines 30 long) that cross the segment from
// (x1, y1) to (x2, y2), as distances from its midpoint towards (x2, y2).
std::vector<float> ticks_on(const std::vector<Op>& s, float x1, float y1, float x2, float y2) {
  std::vector<float> at;
  const float len = std::hypot(x2 - x1, y2 - y1);
  for (const Op& op : s) {
    if (op.kind != OpKind::Line || op.colour != 3) continue;
    if (std::fabs(std::hypot(op.p[2] - op.p[0], op.p[3] - op.p[1]) - 30) > 0.01f) continue;
    const float mx = (op.p[0] + op.p[2]) / 2, my = (op.p[1] + op.p[3]) / 2;
    if (off_line(mx, my, x1, y1, x2, y2) > 0.01f) continue;
    at.push_back(((mx - (x1 + x2) / 2) * (x2 - x1) + (my - (y1 + y2) / 2) * (y2 - y1)) / len);
  }
  return at;
}

}  // namespace

TEST(BridgeProblem, ElevenPausesAndTheTexts) {
  auto r = run("4{enter}" + presses(11));
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 11);
  EXPECT_EQ(item_line_asks(r), 2) << "no pause after the last step";
  const auto& s = harness::screen();
  expect_texts(s, {
                      {30, 20, 0, "CとDの間を移動できるように、川に"},
                      {30, 70, 0, "垂直に橋をかけます。移動する"},
                      {30, 120, 0, "道のりを最短にするには、どこに橋を"},
                      {30, 170, 0, "かければよいか話しあおう。"},
                      {30, 230, 7, "①"},
                      {66, 230, 0, "Dから橋の長さだけ上に点Aをとる"},
                      {66, 280, 0, "DAACが最短の道のりになる"},
                      {30, 340, 7, "②"},
                      {66, 340, 0, "川の上端とACとの交点をPとする"},
                      {30, 400, 7, "③"},
                      {66, 400, 3, "川に垂直にPQをひく"},
                      {30, 450, 0, "四角形ADQPは平行四辺形だから、したがって"},
                      {580, 450, 3, "DA=QP,AP=DQ"},
                      {30, 500, 0, "DAAC=DAAPPC="},
                      {30, 550, 5, "PQに橋をかければよい"},
                  });
  EXPECT_EQ(line_text(s, 500, 0, 1440, 3), "QPDQPC=DQQPPC");
  EXPECT_NE(char_at(s, "し", 917, 450), nullptr) << "30 after the end of ,AP=DQ";
}

TEST(BridgeProblem, ThePictureAndTheGridOverIt) {
  run("4{enter}");  // the picture before the first key
  {
    const auto& s = harness::screen();
    EXPECT_EQ(filled_boxes(s, 680, 30, 1220, 150, 13), 1) << "the upper bank";
    EXPECT_EQ(filled_boxes(s, 680, 150, 1220, 270, 11), 1) << "the river";
    EXPECT_EQ(filled_boxes(s, 680, 270, 1220, 390, 13), 1) << "the lower bank";
    EXPECT_TRUE(has_dot(s, kCx, kCy, 6, 3));
    EXPECT_TRUE(has_dot(s, kDx, kDy, 6, 3));
    EXPECT_EQ(line_text(s, 40, 1100, 1440, 3), "家C");
    EXPECT_NE(char_at(s, "家", kCx - 32, kCy - 50), nullptr);
    EXPECT_NE(char_at(s, "家", kDx - 32, kDy + 10), nullptr);
    EXPECT_NE(char_at(s, "川", 695, 180), nullptr);
    EXPECT_NE(char_at(s, "橋", 1085, 195), nullptr);
    EXPECT_EQ(polylines(s, 0, {kDx, kDy, 1070, 270, 1070, 150, kCx, kCy}), 1) << "a sample route";
    EXPECT_EQ(colour_at(830, 345), 13) << "the first grid lies under the boxes";
    EXPECT_EQ(colour_at(710, 100), 13);
  }
  run("4{enter}" + presses(1));
  EXPECT_EQ(colour_at(830, 345), 14) << "a thick line of the grid over the lower bank";
  EXPECT_EQ(colour_at(1070, 210), 0) << "the sample bridge stays visible under the grid";
  int thin = 0;
  for (const Op& op : harness::screen())
    thin += op.kind == OpKind::Line && op.colour == 0 && op.pen == 1;
  EXPECT_EQ(thin, 19 + 13 - 4 - 3) << "every line but the fifth ones, thin and black";
}

TEST(BridgeProblem, APQAndTheParallelogram) {
  run("4{enter}" + presses(11));
  const auto& s = harness::screen();
  EXPECT_EQ(lines(s, 3, kDx, kDy, kAx, kAy), 1) << "DA";
  EXPECT_EQ(lines(s, 3, kAx, kAy, kCx, kCy), 1) << "AC";
  EXPECT_TRUE(has_dot(s, kAx, kAy, 6, 3));
  // the letters of the answer on the river and the banks in white
  ASSERT_NE(char_at(s, "A", kAx - 14, kAy - 50), nullptr);
  EXPECT_EQ(char_at(s, "A", kAx - 14, kAy - 50)->colour, 15);
  // P where AC meets the upper edge; Q below it: PQ vertical, 120 long, as long as DA
  EXPECT_TRUE(has_dot(s, kPx, kPy, 6, 5, 0.01f));
  EXPECT_TRUE(has_dot(s, kQx, kQy, 6, 5, 0.01f));
  ASSERT_NE(char_at(s, "P", kPx - 14, kPy - 50), nullptr);
  ASSERT_NE(char_at(s, "Q", kQx - 14, kQy + 10), nullptr);
  EXPECT_EQ(char_at(s, "P", kPx - 14, kPy - 50)->colour, 15);
  EXPECT_EQ(char_at(s, "Q", kQx - 14, kQy + 10)->colour, 15);
  EXPECT_EQ(lines(s, 5, kPx, kPy, kQx, kQy, 0.01f), 1) << "the bridge";
  EXPECT_EQ(lines(s, 5, kDx, kDy, kQx, kQy, 0.01f), 1) << "DQ";
  // one tick on DA and PQ, two on AP and DQ, each 8 (and 16) beyond the midpoint towards the
  // second point named: D, Q, P, Q
  EXPECT_EQ(ticks_on(s, kAx, kAy, kDx, kDy), std::vector<float>{8});
  EXPECT_EQ(ticks_on(s, kPx, kPy, kQx, kQy).size(), 1u);
  const auto ap = ticks_on(s, kAx, kAy, kPx, kPy), dq = ticks_on(s, kDx, kDy, kQx, kQy);
  ASSERT_EQ(ap.size(), 2u);
  ASSERT_EQ(dq.size(), 2u);
  for (const auto& t : {ap, dq}) {
    EXPECT_NEAR(t[0], 8, 0.01f);
    EXPECT_NEAR(t[1], 16, 0.01f);
  }
}
