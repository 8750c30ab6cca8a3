// Lesson 3, triangle constructions: the keys of items ⑦ and ⑧, the triangle of three sides
// with its compass arcs through A, the triangle of two sides and the angle between them, the
// triangle of one side and two angles with A where the rays cross, the layout of the three
// figures, and the equilateral triangle of question 10.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/lines_moves/lesson3_triangles.h"
#include "tests/lessons/lines_moves/lesson3_checks.h"

using namespace lesson3_checks;

namespace {

// The arcs (not filled, not whole circles) about (x, y).
std::vector<const Op*> arcs_about(const std::vector<Op>& s, float x, float y, int colour) {
  std::vector<const Op*> out;
  for (const Op& op : s)
    if (op.kind == OpKind::Arc && !op.full && op.colour == colour && near(op.p[0], x, 0.05f) &&
        near(op.p[1], y, 0.05f))
      out.push_back(&op);
  return out;
}

// The one compass arc about (x, y) of radius r in colour c, spanning from .. to of a turn.
void expect_compass_arc(const std::vector<Op>& s, float x, float y, float r, int colour, float from,
                        float to, const char* what) {
  int found = 0;
  for (const Op* op : arcs_about(s, x, y, colour)) {
    if (!near(op->p[2], r, 0.05f)) continue;
    ++found;
    EXPECT_NEAR(op->p[3], from, 0.0005f) << what;
    EXPECT_NEAR(op->p[4], to, 0.0005f) << what;
  }
  EXPECT_EQ(found, 1) << what;
}

float dist(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

// The point of the letter "A" in colour 3 whose label stands at (x - 14, y - 50), moved by
// (dx, dy) where the arcs or rays through A run on past it.
bool a_label_at(const std::vector<Op>& s, float x, float y, float dx = 0, float dy = 0) {
  return char_near(s, "A", x - 14 + dx, y - 50 + dy, 3);
}

}  // namespace

TEST(Lesson3Triangles, KeysOfItems7And8) {
  expect_item_takes_keys("7", 17);
  expect_item_takes_keys("8", 4);
}

TEST(Lesson3Triangles, ThreeSidesPutAOnBothCompassArcs) {
  run_item("7", 5);  // the construction of (1) is complete, (2) not begun
  const auto& s = harness::screen();
  // B and C 6 cm apart; A 5 cm from B and 4 cm from C
  const float bx = 120, by = 400, cx = 480, cy = 400, ax = 345, ay = 201.569f;
  EXPECT_EQ(lines(s, 0, bx, by, cx, cy), 1) << "BC";
  EXPECT_FLOAT_EQ(lines_moves::BCOS, 0.75f);
  EXPECT_NEAR(lines_moves::BSIN, 0.6614378f, 1e-6f);
  EXPECT_EQ(lines(s, 0, ax, ay, bx, by, 0.01f), 1) << "AB";
  EXPECT_EQ(lines(s, 0, ax, ay, cx, cy, 0.01f), 1) << "AC";
  EXPECT_NEAR(dist(ax, ay, bx, by), 300, 0.01f);
  EXPECT_NEAR(dist(ax, ay, cx, cy), 240, 0.01f);
  EXPECT_TRUE(a_label_at(s, ax, ay, 3, -10)) << "in the opening of the compass arcs";
  // the compass: a dot at each centre, an arc through A of 0.08 of a turn about its direction
  EXPECT_TRUE(has_dot(s, bx, by, 7, 7));
  EXPECT_TRUE(has_dot(s, cx, cy, 7, 7));
  expect_compass_arc(s, bx, by, 300, 3, 0.84497f, 0.92497f, "about B");
  expect_compass_arc(s, cx, cy, 240, 3, 0.61492f, 0.69492f, "about C");
  // the letters and the three lengths
  EXPECT_TRUE(char_near(s, "B", 90, 376, 3));
  EXPECT_TRUE(char_near(s, "C", 488, 376, 3));
  for (const char* digit : {"6", "5", "4"}) {
    int n = 0;
    for (const Op& op : s)
      n += op.kind == OpKind::Text && op.text == digit && op.colour == 3 && op.p[0] < 540;
    EXPECT_EQ(n, 1) << digit << "cm";
  }
}

TEST(Lesson3Triangles, ThreeSidesStepByStep) {
  // before the key of each step, what that step adds is not there yet
  run_item("7", 1);
  EXPECT_EQ(lines(harness::screen(), 0, 120, 400, 480, 400), 1) << "the base with its length";
  EXPECT_TRUE(arcs_about(harness::screen(), 120, 400, 3).empty());
  run_item("7", 2);
  EXPECT_EQ(arcs_about(harness::screen(), 120, 400, 3).size(), 1u);
  EXPECT_TRUE(arcs_about(harness::screen(), 480, 400, 3).empty());
  run_item("7", 3);
  EXPECT_EQ(arcs_about(harness::screen(), 480, 400, 3).size(), 1u);
  EXPECT_EQ(lines(harness::screen(), 0, 345, 201.569f, 120, 400), 0);
  run_item("7", 4);
  EXPECT_EQ(lines(harness::screen(), 0, 345, 201.569f, 120, 400), 1);
  EXPECT_EQ(lines(harness::screen(), 0, 345, 201.569f, 480, 400), 0);
}

TEST(Lesson3Triangles, TwoSidesAndTheAngleBetween) {
  run_item("7", 17);
  const auto& s = harness::screen();
  // B (780, 240), C (1140, 240); the 30-degree ray 7 cm long; A on it 6 cm from B
  const float bx = 780, by = 240, cx = 1140;
  const float ax = 780 + 360 * std::cos(3.14159f / 6), ay = 60;
  EXPECT_EQ(lines(s, 0, bx, by, cx, by), 1) << "BC";
  EXPECT_EQ(lines(s, 0, bx, by, 780 + 420 * std::cos(3.14159f / 6), 30, 0.01f), 1) << "the ray";
  EXPECT_EQ(lines(s, 0, ax, ay, cx, by, 0.01f), 1) << "AC";
  EXPECT_TRUE(a_label_at(s, ax, ay));
  // B above the base diameter of the protractor laid at B; C, past its end, beside C
  EXPECT_TRUE(char_near(s, "B", bx - 30, by - 44, 3));
  EXPECT_TRUE(char_near(s, "C", cx + 8, by - 24, 3));
  EXPECT_TRUE(has_dot(s, bx, by, 9, 9));
  expect_compass_arc(s, bx, by, 360, 9, 0.89667f, 0.93667f, "BA with the compass");
  int label_30 = 0;
  for (const Op& op : s)
    label_30 += op.kind == OpKind::Text && op.text == "3" && op.colour == 7 && op.p[0] > 780 &&
                op.p[1] < 240;
  EXPECT_EQ(label_30, 1) << "the angle's label 30° beside B";
}

TEST(Lesson3Triangles, OneSideAndTwoAnglesMeetAtA) {
  run_item("7", 17);
  const auto& s = harness::screen();
  const float bx = 780, by = 590, cx = 1140;
  // A where the 60-degree ray from B meets the 135-degree ray from C
  const float ax = 540 + 60 * 6.1961524f, ay = 650 - 60 * 4.8038476f;
  EXPECT_TRUE(a_label_at(s, ax, ay, 0, -12)) << "in the opening of the rays past A";
  // B and C above the base diameters of the protractors laid at them
  EXPECT_TRUE(char_near(s, "B", bx - 30, by - 44, 3));
  EXPECT_TRUE(char_near(s, "C", cx + 8, by - 44, 3));
  EXPECT_NEAR(dist(ax, ay, bx, by), 60 * 4.3923048f, 0.01f);
  EXPECT_NEAR(dist(ax, ay, cx, by), 60 * 5.3794528f, 0.01f);
  // the rays run on past A: 5 cm from B, 6 cm from C (the one from C drawn twice)
  EXPECT_EQ(lines(s, 0, bx, by, 930, 590 - 300 * std::sin(60 * 3.14159f / 180), 0.01f), 1);
  const float px = 1140 - 360 * std::cos(3.14159f / 4), py = 590 - 360 * std::sin(3.14159f / 4);
  EXPECT_EQ(lines(s, 0, cx, by, px, py, 0.01f), 1);
  EXPECT_EQ(lines(s, 0, px, py, cx, by, 0.01f), 1);
}

TEST(Lesson3Triangles, ThreeFiguresSideBySide) {
  run_item("7", 17);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 530, 7), "教科書P152問9解答");
  EXPECT_NE(char_at(s, "教", 38, 30), nullptr);
  EXPECT_NE(char_at(s, "(", 38, 90), nullptr);
  EXPECT_EQ(line_text(s, 90, 0, 200, 0), "(1)");
  EXPECT_NE(char_at(s, "(", 540, 30), nullptr);
  EXPECT_EQ(line_text(s, 30, 530, 640, 0), "(2)");
  EXPECT_NE(char_at(s, "(", 540, 300), nullptr);
  EXPECT_EQ(line_text(s, 300, 530, 640, 0), "(3)");
  EXPECT_EQ(line_text(s, 540, 0, 530, 7), "教科書P152問10をやろう。");
  EXPECT_NE(char_at(s, "教", 30, 540), nullptr);
  // three protractors: the one at B of (2), at B and at C of (3)
  int protractor_labels = 0;
  for (const Op& op : s)
    protractor_labels += op.kind == OpKind::Text && op.text == "9" && op.colour == 3;
  EXPECT_EQ(protractor_labels, 3);
}

TEST(Lesson3Triangles, EquilateralTriangle) {
  run_item("8", 4);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 600, 7), "教科書P152問10解答");
  const float bx = 120, by = 400, cx = 420, ax = 270, ay = 460 - 60 * (1 + 5 * std::sqrt(3.0f) / 2);
  EXPECT_EQ(lines(s, 0, bx, by, cx, by), 1);
  EXPECT_EQ(lines(s, 0, ax, ay, bx, by, 0.01f), 1);
  EXPECT_EQ(lines(s, 0, ax, ay, cx, by, 0.01f), 1);
  EXPECT_TRUE(a_label_at(s, ax, ay, 3, -10));
  // the arcs about B and C pass through A, 0.08 of a turn about 60 and 120 degrees
  expect_compass_arc(s, bx, by, 300, 3, 1 - 1.0f / 6 - 0.04f, 1 - 1.0f / 6 + 0.04f, "about B");
  expect_compass_arc(s, cx, by, 300, 3, 1 - 1.0f / 3 - 0.04f, 1 - 1.0f / 3 + 0.04f, "about C");
  int fives = 0;
  for (const Op& op : s) fives += op.kind == OpKind::Text && op.text == "5" && op.colour == 3;
  EXPECT_EQ(fives, 3) << "5cm on each side";
}

TEST(Lesson3Triangles, ChosenAgainTheSamePicture) {
  for (const auto& [item, keys] : {std::pair{"7", 17}, {"8", 4}}) {
    run_item(item, keys);
    auto once = picture();
    run(kEnter + item + "{enter}" + std::string(keys, 'x') + item + "{enter}" +
        std::string(keys, 'x'));
    EXPECT_EQ(picture(), once) << "item " << item;
  }
}
