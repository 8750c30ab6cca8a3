// Lesson 3: the sector and its central angle with the exercise 問6 (item ①), the turning sector
// and the congruent sectors (item ②), and the construction of the arc's midpoint C with the
// reason why arc AC = arc BC (item ③).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::circles_sectors, keys, 7);
}

// The arcs or sectors (kind) about (x, y) of radius r, line colour c (and fill f unless < 0),
// from `start` to `end`, read modulo a turn.
int curves(const std::vector<Op>& ops, OpKind kind, float x, float y, float r, int c, float start,
           float end, int f = -1, float tol = 0.001f) {
  auto same = [&](float a, float b) {
    float d = std::fabs(a - b);
    d = std::fmod(d, 1.0f);
    return d <= tol || 1 - d <= tol;
  };
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == kind && !op.full && std::fabs(op.p[0] - x) < 0.01f &&
         std::fabs(op.p[1] - y) < 0.01f && std::fabs(op.p[2] - r) < 0.05f && op.colour == c &&
         (f < 0 || op.fill == f) && same(op.p[3], start) && same(op.p[4], end);
  return n;
}

int count_text(const harness::Run& r, const std::string& text) {
  int n = 0;
  for (const Op& op : r.texts()) n += op.text == text && !op.measure;
  return n;
}

const std::string kItem1 = "3{enter}1{enter}", kItem2 = "3{enter}2{enter}",
                  kItem3 = "3{enter}3{enter}";
const std::string kMenuLine = "①おうぎ形，問６　②性質　③説明しよう　④終了";

}  // namespace

// ---- item ①: sector terms and 問6 ------------------------------------------------------------

TEST(SectorTerms, DefinitionAndCentralAngle) {
  auto r = run(kItem1 + presses(3));  // waits after the central angle
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 600, 5), "おうぎ形");
  EXPECT_EQ(line_text(s, 30, 0, 600, 0), "…円の一部で、弧と");
  EXPECT_NE(char_at(s, "2", 108, 80), nullptr);
  EXPECT_EQ(line_text(s, 80, 0, 600, 0), "2つの半径で囲まれた図形");
  EXPECT_EQ(line_text(s, 130, 0, 600, 5), "中心角");
  // O at (300, 440): the circle, the sector AOB of 30° to 150° filled in 7 with border 3, and
  // the central angle's one arc of radius 42 in colour 13 over the same angle
  int circles = 0;
  for (const Op& op : s)
    circles += op.kind == OpKind::Arc && op.full && op.p[0] == 300 && op.p[1] == 440 &&
               op.p[2] == 180 && op.colour == 0;
  EXPECT_EQ(circles, 1);
  EXPECT_EQ(curves(s, OpKind::Sector, 300, 440, 180, 3, 1 - 150.f / 360, 1 - 30.f / 360, 7), 1);
  EXPECT_EQ(curves(s, OpKind::Arc, 300, 440, 42, 13, 1 - 150.f / 360, 1 - 30.f / 360), 1);
  EXPECT_EQ(line_text(s, 395, 0, 600, 3), "半径半径");  // beside the middles of OA and OB
}

TEST(SectorTerms, ExerciseSectorsOneStepPerKey) {
  // nine keys: the screen waits after (2), with (3) not drawn yet
  auto r9 = run(kItem1 + presses(9));
  EXPECT_TRUE(r9.keys_ran_out);
  EXPECT_EQ(curves(harness::screen(), OpKind::Sector, 1050, 470, 150, 5, 0.33333334f, 0), 0);
  EXPECT_EQ(curves(harness::screen(), OpKind::Sector, 700, 520, 150, 5, 0.5f, 0, 15), 1);

  auto r = run(kItem1 + presses(10));
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 600, 1e9f, 7), "教科書P169問6をやろう。");
  // (1): O at (780, 260); the quarter in 0 and the finished 45° arc in 5, both ending at 0°
  EXPECT_EQ(curves(s, OpKind::Arc, 780, 260, 180, 0, 0.75f, 0), 1);
  EXPECT_EQ(curves(s, OpKind::Arc, 780, 260, 180, 5, 0.875f, 0), 1);
  EXPECT_EQ(lines(s, 5, 780, 260, 960, 260), 1);
  EXPECT_TRUE(has_dot(s, 780 + 156 * std::cos(3.14159f / 4), 260 - 156 * std::sin(3.14159f / 4), 6,
                      7, 0.01f));
  EXPECT_EQ(curves(s, OpKind::Sector, 780, 260, 30, 5, 0.875f, 1, 5), 1);
  // (2) and (3) are outlines in 5 on the background; their angle marks are filled in 5
  EXPECT_EQ(curves(s, OpKind::Sector, 700, 520, 150, 5, 0.5f, 0, 15), 1);
  EXPECT_EQ(curves(s, OpKind::Sector, 700, 520, 30, 5, 0.5f, 1, 5), 1);
  EXPECT_EQ(curves(s, OpKind::Sector, 1050, 470, 150, 5, 0.33333334f, 0, 15), 1);
  EXPECT_EQ(curves(s, OpKind::Sector, 1050, 470, 30, 5, 1 - 240.f / 360, 1, 5), 1);
  EXPECT_NE(char_at(s, "(", 550, 320), nullptr);  // "(2)" at the corner of its frame
  EXPECT_EQ(count_text(r, "°"), 3);
  // the definition on the left is still there, and the menu asks again under the picture
  EXPECT_EQ(curves(s, OpKind::Sector, 300, 440, 180, 3, 1 - 150.f / 360, 1 - 30.f / 360, 7), 1);
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), kMenuLine);
}

// ---- item ②: the turning sector -------------------------------------------------------------

struct TurnCase {
  int presses;  // keys other than "1" before the "1"
  float start;  // the turning sector's start angle in its last picture, in degrees
};

TEST(EqualSectors, TurningSectorStepsAndWraps) {
  // 90, 120, ..., 330, 360, 0, 30, 60, 90: 0° to 30° twice in a row, a full turn in 13
  const TurnCase cases[] = {{0, 90}, {1, 120}, {8, 330}, {9, 360}, {10, 0}, {11, 30}, {13, 90}};
  for (const TurnCase& c : cases) {
    // any key but "1" turns, Enter and the other digits too
    std::string keys = "x";
    for (int i = 0; i < c.presses; ++i) keys += (i % 3 == 0) ? "2" : (i % 3 == 1 ? "{enter}" : "a");
    auto r = run(kItem2 + keys + "1");
    EXPECT_TRUE(r.keys_ran_out) << c.presses;
    const auto& s = harness::screen();
    // O at (1020, 280), R1 = 180; the start sector (90°-120°) stays in 7 and the fixed one
    // (330°-360°) in 9, then the turning sector is drawn over them
    const float a = 1 - (c.start + 30) / 360, b = 1 - c.start / 360;
    EXPECT_GE(curves(s, OpKind::Sector, 1020, 280, 180, 3, a, b, 7), 1) << c.presses;
    EXPECT_GE(curves(s, OpKind::Sector, 1020, 280, 180, 3, 1 - 120.f / 360, 0.75f, 7), 1);
    EXPECT_GE(curves(s, OpKind::Sector, 1020, 280, 180, 3, 1 - 360.f / 360, 1 - 330.f / 360, 9), 1);
    // one erase of the frame's square per turn, never of the title or the strip
    EXPECT_EQ(boxes(r.ops(), 840, 100, 1200, 460), c.presses) << c.presses;
    EXPECT_EQ(count_text(r, "１"), c.presses + 1) << "the prompt once per pass";
  }
}

TEST(EqualSectors, StatementAndCongruentSectors) {
  auto r = run(kItem2 + "x" + "1");
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "<おうぎ形の中心角と弧・面積>");
  EXPECT_EQ(line_text(s, 90), "半径と中心角が等しい2つのおうぎ形は");
  EXPECT_EQ(line_text(s, 90, 0, 1e9f, 5), "半径中心角");
  EXPECT_EQ(line_text(s, 150), "合同で、弧の長さや面積は等しい。");
  EXPECT_EQ(line_text(s, 150, 0, 1e9f, 3), "合同");
  // first frame at (40, 220), O (190, 270); the second 30 right of it, O (520, 270)
  for (float ox : {190.f, 520.f}) {
    EXPECT_EQ(curves(s, OpKind::Sector, ox, 270, 200, 0, 0.16666667f, 0.33333334f, 13), 1) << ox;
    EXPECT_EQ(curves(s, OpKind::Arc, ox, 270, 52, 5, 1 - 300.f / 360, 1 - 240.f / 360), 1) << ox;
    EXPECT_EQ(curves(s, OpKind::Arc, ox, 270, 44, 5, 1 - 300.f / 360, 1 - 240.f / 360), 1) << ox;
  }
  EXPECT_NE(char_at(s, "C", 520 + 200 * std::cos(4 * 3.14159f / 3) - 30,
                    270 - 200 * std::sin(4 * 3.14159f / 3) - 25),
            nullptr);
  // arc AB = arc CD below the figures, after seven blank advances
  EXPECT_EQ(line_text(s, 490, 0, 1e9f, 3), "AB=CD");
  EXPECT_NE(char_at(s, "A", 40 + 7 * 27, 490), nullptr);
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), kMenuLine);
}

// ---- item ③: explaining AC = BC -------------------------------------------------------------

// O (780, 460), P (900, 460), Q = O + 120∠60°, R = O + 240∠30°
constexpr float kOx = 780, kOy = 460, kPx = 900, kPy = 460;
const float kQx = 780 + 120 * std::cos(3.14159f / 3), kQy = 460 - 120 * std::sin(3.14159f / 3);

TEST(ExplainEqualArcs, CompassArcsRunThroughZero) {
  auto r = run(kItem3);  // the finished construction, at once
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "AC=BC");
  EXPECT_EQ(curves(s, OpKind::Sector, kOx, kOy, 360, 0, 0.8333333f, 0, 15), 1);
  // from O across P and Q; from P around R; from Q around R through 1 -> 0
  EXPECT_EQ(curves(s, OpKind::Arc, kOx, kOy, 120, 7, 0.8033f, 0.03f, -1, 0.0005f), 1);
  EXPECT_EQ(curves(s, OpKind::Arc, kPx, kPy, 148.72f, 9, 0.8006f, 0.9006f, -1, 0.0005f), 1);
  EXPECT_EQ(curves(s, OpKind::Arc, kQx, kQy, 148.72f, 9, 0.9528f, 0.0128f, -1, 0.0005f), 1);
  for (const Op& op : s)
    if (op.kind == OpKind::Arc && op.colour == 9) {
      EXPECT_NEAR(op.p[2], 148.72f, 0.01f) << "|PR| = |QR|";
    }
  // P and Q end as compass centres in 9; the bisector in 5 through R and C, 60 past the arc
  EXPECT_TRUE(has_dot(s, kPx, kPy, 6, 9, 0.01f));
  EXPECT_TRUE(has_dot(s, kQx, kQy, 6, 9, 0.01f));
  EXPECT_EQ(lines(s, 5, kOx, kOy, kOx + 420 * std::cos(3.14159f / 6),
                  kOy - 420 * std::sin(3.14159f / 6), 0.05f),
            1);
  EXPECT_TRUE(has_dot(s, kOx + 360 * std::cos(3.14159f / 6), kOy - 360 * std::sin(3.14159f / 6), 6,
                      5, 0.05f));
}

TEST(ExplainEqualArcs, ReplayOneStepPerKey) {
  // after two keys: the erase from the frame's corner, then the compass from O; P and Q in 3
  auto r = run(kItem3 + presses(2));
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(boxes(r.ops(), 720, 100, 720 + 1760, 100 + 1800), 1);
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 7), "作図の手順とが成り立つ理由を説明しよう。");
  EXPECT_TRUE(has_dot(s, kPx, kPy, 6, 3, 0.01f));
  EXPECT_FALSE(has_dot(s, kPx, kPy, 6, 9, 0.01f));
  EXPECT_EQ(curves(s, OpKind::Arc, kPx, kPy, 148.72f, 9, 0.8006f, 0.9006f, -1, 0.0005f), 0);

  // after seven: the equal angles at O, larger dots at 45° and 15°
  run(kItem3 + presses(7));
  const auto& s7 = harness::screen();
  const float d = 3.14159f / 180;
  EXPECT_TRUE(has_dot(s7, kOx + 70 * std::cos(45 * d), kOy - 70 * std::sin(45 * d), 12, 5, 0.05f));
  EXPECT_TRUE(has_dot(s7, kOx + 70 * std::cos(15 * d), kOy - 70 * std::sin(15 * d), 12, 5, 0.05f));
}

TEST(ExplainEqualArcs, StepsAndReasonOnTheLeft) {
  auto r11 = run(kItem3 + presses(11));
  EXPECT_TRUE(r11.keys_ran_out);
  EXPECT_EQ(line_text(harness::screen(), 480, 0, 720), "");

  auto r = run(kItem3 + presses(12));
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 90, 0, 720, 3), "<作図の手順>");
  EXPECT_EQ(line_text(s, 140, 0, 720, 0), "∠AOBの二等分線をかき、");
  EXPECT_EQ(line_text(s, 200, 0, 720, 3), "AB");
  EXPECT_NE(char_at(s, "A", 40, 200), nullptr);
  EXPECT_EQ(line_text(s, 270, 0, 720, 3), "<等しくなる理由>");
  EXPECT_EQ(line_text(s, 320, 0, 720, 0), "∠AOC=∠BOCだから");
  EXPECT_EQ(line_text(s, 420, 0, 720, 0), "中心角と半径が等しくなるので、");
  EXPECT_EQ(line_text(s, 480, 0, 720, 3), "AC=BC");
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), kMenuLine);
}
