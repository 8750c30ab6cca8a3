// The practice page P159: the square cut into eight triangles, the translation and the rotation
// stepped one key at a time, the two reveals, and the answer column at the left.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/lessons/symmetry_intro/practice_rhombus_checks.h"

using namespace screen_text;
using namespace figure_checks;

namespace {

// The page's points on the screen: the frame at (680, 62), 40 a cell.
constexpr Pt kO{960, 342}, kA{720, 102}, kP{720, 342}, kB{720, 582}, kQ{960, 582}, kC{1200, 582},
    kR{1200, 342}, kD{1200, 102}, kS{960, 102};

const std::string kPage = "2{enter}";

// The moving copy, a triangle at pen width 7 in colour 7, lies on a, b, c, and nothing else of
// its kind stands on the figure since the area was last erased: from (600, 0), or the frame's
// box widened to (680, 58) between the translation's steps.
void expect_copy_on(const harness::Run& r, Pt a, Pt b, Pt c, float tol, const std::string& what,
                    Pt erased = {600, 0}) {
  const auto s = drawn_since_box(r, erased.x, erased.y);
  EXPECT_EQ(lines_of(s, 7, 7), 3) << what;
  EXPECT_EQ(segments(s, 7, 7, a, b, tol), 1) << what;
  EXPECT_EQ(segments(s, 7, 7, b, c, tol), 1) << what;
  EXPECT_EQ(segments(s, 7, 7, c, a, tol), 1) << what;
}

}  // namespace

TEST(PracticeP159, PageFigureLabelsAndHeading) {
  auto r = run(kPage);
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 600, 7), "教科書P159練習問題①解答");
  EXPECT_NE(char_at(s, "教", 40, 30), nullptr);
  // the square, its diagonals and midlines, no grid
  int outlines = 0;
  for (const Op& op : s)
    outlines +=
        op.kind == OpKind::Box && op.colour == 0 && op.p == std::vector<float>{720, 102, 1200, 582};
  EXPECT_EQ(outlines, 1);
  EXPECT_EQ(segments(s, 0, 5, kA, kC), 1);
  EXPECT_EQ(segments(s, 0, 5, kP, kR), 1);
  EXPECT_EQ(segments(s, 0, 5, kB, kD), 1);
  EXPECT_EQ(segments(s, 0, 5, kQ, kS), 1);
  for (const Op& op : s) EXPECT_NE(op.colour, 14) << "no grid";
  const struct {
    const char* letter;
    float x, y;
  } labels[] = {{"O", 930, 372},  {"A", 690, 62},   {"B", 690, 582},
                {"C", 1210, 572}, {"D", 1200, 62},  {"P", 690, 317},
                {"Q", 946, 590},  {"R", 1208, 317}, {"S", 946, 58}};
  for (const auto& l : labels) EXPECT_NE(char_at(s, l.letter, l.x, l.y), nullptr) << l.letter;
  // △APO painted
  int painted = 0;
  for (const Op& op : s)
    painted += op.kind == OpKind::Polygon && op.colour == 0 && op.fill == 13 &&
               op.p == std::vector<float>{720, 102, 720, 342, 960, 342, 720, 102};
  EXPECT_EQ(painted, 1);
}

TEST(PracticeP159, TranslationStepsAFifthOfAOAndComesBackAfterSix) {
  const struct {
    int presses;
    Pt a, p, o;
  } steps[] = {
      {0, kA, kP, kO},
      {1, {768, 150}, {768, 390}, {1008, 390}},
      {5, kO, kQ, kC},  // on △OQC
      {6, kA, kP, kO},  // back on △APO
      {7, {768, 150}, {768, 390}, {1008, 390}},
  };
  for (const auto& st : steps) {
    auto r = run(kPage + "1{enter}" + presses(st.presses));
    EXPECT_TRUE(r.keys_ran_out);
    expect_copy_on(r, st.a, st.p, st.o, 0.001f, std::to_string(st.presses) + " presses", {680, 58});
    EXPECT_EQ(line_text(harness::screen(), 90, 0, 600), "") << "no answer while it moves";
  }
}

TEST(PracticeP159, TheKeyOneLeavesTheCopyAndWritesTheAnswer) {
  auto r = run(kPage + "1{enter}" + presses(2) + "1");
  const auto& s = harness::screen();
  expect_copy_on(r, {816, 198}, {816, 438}, {1056, 438}, 0.001f, "two presses, then 1", {680, 58});
  EXPECT_EQ(line_text(s, 90, 0, 600, 0), "(1)");
  EXPECT_EQ(line_text(s, 90, 0, 600, 5), "△COQ");
  EXPECT_NE(char_at(s, "(", 40, 90), nullptr);
  // at once: the copy stays on △APO
  r = run(kPage + "3{enter}1");
  expect_copy_on(r, kA, kP, kO, 0.001f, "rotation, 1 at once");
  EXPECT_EQ(line_text(harness::screen(), 210, 0, 600, 5), "△ODS,△OCR,△OBQ");
}

TEST(PracticeP159, RotationTurnsFifteenDegreesAPressAndStartsOverAfterAWholeTurn) {
  const float ra = 240 * std::sqrt(2.0f);  // |OA|
  const struct {
    int presses;
    Pt a, p;
    float tol;
  } steps[] = {
      {1, polar(kO, ra, 150), polar(kO, 240, 195), 0.05f},
      {6, kB, kQ, 0.05f},     // △OBQ
      {12, kC, kR, 0.05f},    // △OCR
      {18, kD, kS, 0.05f},    // △ODS
      {24, kA, kP, 0.1f},     // a whole turn: nearly on △APO
      {25, kA, kP, 0.0001f},  // set back on its start
      {26, polar(kO, ra, 150), polar(kO, 240, 195), 0.05f},
  };
  for (const auto& st : steps) {
    auto r = run(kPage + "3{enter}" + presses(st.presses));
    EXPECT_TRUE(r.keys_ran_out);
    expect_copy_on(r, st.a, st.p, kO, st.tol, std::to_string(st.presses) + " presses");
  }
  // turned 270°, A's copy stands straight above O, under the top of the screen
  auto r = run(kPage + "3{enter}" + presses(21));
  for (const Op& op : drawn_since_box(r, 600, 0))
    if (op.kind == OpKind::Line && op.colour == 7) {
      EXPECT_GE(std::min(op.p[1], op.p[3]), 2.5f);
    }
}

TEST(PracticeP159, ReflectionInPRRevealsInThreeKeys) {
  auto r = run(kPage + "2{enter}" + presses(1));
  EXPECT_TRUE(has_dot(harness::screen(), kB.x, kB.y, 8, 5)) << "the marks with the first key";
  EXPECT_EQ(lines_of(harness::screen(), 7, 7), 0) << "the image with the second";
  r = run(kPage + "2{enter}" + presses(2));
  EXPECT_EQ(line_text(harness::screen(), 150, 0, 600), "") << "the answer with the third";

  r = run(kPage + "2{enter}" + presses(3));
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 3);
  EXPECT_EQ(menu_asks(r), 2) << "straight back to the practice menu";
  const auto& s = harness::screen();
  // the right angle at P between PO and PA, AP = PB, the image B of A, the image △PBO
  EXPECT_TRUE(has_polyline(s, 5, {750, 342, 750, 312, 720, 312}));
  EXPECT_EQ(strokes_across(s, 5, kA, kP), 1);
  EXPECT_EQ(strokes_across(s, 5, kP, kB), 1);
  EXPECT_TRUE(has_dot(s, kB.x, kB.y, 8, 5));
  expect_copy_on(r, kP, kB, kO, 0.001f, "the image");
  EXPECT_EQ(line_text(s, 150, 0, 600, 0), "(2)");
  EXPECT_EQ(line_text(s, 150, 0, 600, 5), "△OBP");
}

TEST(PracticeP159, TurnThenReflectRevealsOneStepAKey) {
  // after k keys: the arcs about O, whether △SOD is painted, the dots on the images, the copy
  const struct {
    int keys, arcs;
    bool sod;
    int dots, copy_lines;
  } steps[] = {
      {1, 1, false, 0, 0}, {2, 2, false, 0, 0}, {3, 2, true, 0, 0}, {4, 2, true, 1, 0},
      {5, 2, true, 2, 0},  {6, 2, true, 2, 3},  {7, 2, true, 2, 3},
  };
  for (const auto& st : steps) {
    auto r = run(kPage + "4{enter}" + presses(st.keys));
    EXPECT_TRUE(r.keys_ran_out);
    const auto& s = harness::screen();
    const std::string what = std::to_string(st.keys) + " keys";
    EXPECT_EQ(static_cast<int>(arcs(s, {.colour = 7, .whole_circles = false}).size()), st.arcs)
        << what;
    bool sod = false;
    for (const Op& op : s)
      sod |= op.kind == OpKind::Polygon && op.fill == 11 &&
             op.p == std::vector<float>{kS.x, kS.y, kO.x, kO.y, kD.x, kD.y, kS.x, kS.y};
    EXPECT_EQ(sod, st.sod) << what;
    EXPECT_EQ(has_dot(s, kQ.x, kQ.y, 8, 5) + has_dot(s, kC.x, kC.y, 8, 5), st.dots) << what;
    EXPECT_EQ(lines_of(s, 7, 7), st.copy_lines) << what;
    EXPECT_EQ(line_text(s, 270, 0, 600, 5), st.keys == 7 ? "△OCQ" : "") << what;
  }
  auto r = run(kPage + "4{enter}" + presses(7));
  const auto a = arcs(harness::screen(), {.colour = 7, .whole_circles = false});
  ASSERT_EQ(a.size(), 2u);
  // P's way to S, then A's way to D: quarter turns clockwise about O
  EXPECT_EQ(a[0].p, (std::vector<float>{960, 342, 240, 0.5f, 0.75f}));
  EXPECT_EQ(a[1].p[0], 960);
  EXPECT_NEAR(a[1].p[2], 339.41f, 0.01f);
  EXPECT_FLOAT_EQ(a[1].p[3], 0.625f);
  EXPECT_FLOAT_EQ(a[1].p[4], 0.875f);
  EXPECT_GE(a[1].p[1] - a[1].p[2], 2.5f);  // its top, a pen's half under the top of the screen
  const auto& s = harness::screen();
  expect_copy_on(r, kQ, kC, kO, 0.001f, "the image △QCO");
  EXPECT_EQ(strokes_across(s, 5, kS, kO) + strokes_across(s, 5, kO, kQ), 2);
  EXPECT_EQ(strokes_across(s, 5, kD, kR) + strokes_across(s, 5, kR, kC), 2);
  // the right angles at O (between OR and OS) and at R (between RD and RO)
  EXPECT_TRUE(has_polyline(s, 5, {990, 342, 990, 312, 960, 312}));
  EXPECT_TRUE(has_polyline(s, 5, {1200, 312, 1170, 312, 1170, 342}));
}

TEST(PracticeP159, AnswersStayInTheColumnAndComeBackAtTheSamePlace) {
  run(kPage + "1{enter}1" + "4{enter}" + presses(7) + "1{enter}x1" + "2{enter}xxx");
  const auto& s = harness::screen();
  // item ① twice: its answer written again on one place, over its line erased
  EXPECT_EQ(line_text(s, 90, 0, 600, 5), "△COQ");
  EXPECT_NE(char_at(s, "△", 148, 90), nullptr);
  EXPECT_EQ(boxes(s, 0, 90, 599, 138), 1);
  EXPECT_EQ(line_text(s, 150, 0, 600, 5), "△OBP");
  EXPECT_EQ(line_text(s, 270, 0, 600, 5), "△OCQ");
  EXPECT_EQ(line_text(s, 210, 0, 600, 5), "");
}
