// The rhombus lesson, items ① and ②: the review of two equal circles cutting each other in P
// and Q, with its questions and answers revealed one key at a time, and the properties of a
// rhombus with its ticks, equal-angle dots and compass arcs.
#include <gtest/gtest.h>

#include "tests/lessons/symmetry_intro/letter_ink.h"
#include "tests/lessons/symmetry_intro/practice_rhombus_checks.h"

using namespace screen_text;
using namespace figure_checks;

namespace {

const std::string kLesson = "3{enter}";

std::string keys(int n) { return std::string(static_cast<size_t>(n), 'k'); }

// The review's points: A, B, the crossings P, Q of the circles of radius 180, M on AB.
constexpr Pt kA{800, 390}, kB{1040, 390}, kM{920, 390};
constexpr float kRise = 134.16408f;  // 180 sin ∠PAB, with cos ∠PAB = 2/3
constexpr Pt kP{920, 390 - kRise}, kQ{920, 390 + kRise};

// The properties' rhombus ACBD and its centre M.
constexpr Pt kPA{660, 240}, kPB{1140, 240}, kPC{900, 120}, kPD{900, 360}, kPM{900, 240};

// The radius-8 dots of a colour whose centres lie `distance` from v.
int dots_at(const std::vector<Op>& ops, int colour, Pt v, float distance) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Sector && op.full && op.p[2] == 8 && op.colour == colour &&
         std::fabs(std::hypot(op.p[0] - v.x, op.p[1] - v.y) - distance) < 0.01f;
  return n;
}

}  // namespace

TEST(RhombusReview, TwelvePausesAndTheClosingLinesAfterTheLast) {
  auto r = run(kLesson + "1{enter}" + keys(11));
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(line_text(harness::screen(), 510), "");
  r = run(kLesson + "1{enter}" + keys(12));
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 12);
  EXPECT_EQ(menu_asks(r), 2) << "straight back to the rhombus menu";
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 510, 0, 1e9f, 3), "ひし形の1つの対角線は、");
  EXPECT_EQ(line_text(s, 560, 0, 1e9f, 3), "もう1つの対角線の垂直二等分線になる。");
  EXPECT_NE(char_at(s, "ひ", 74, 510), nullptr);
}

TEST(RhombusReview, QuestionsAndAnswersInterleave) {
  run(kLesson + "1{enter}" + keys(12));
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "Q1");
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 0), "半径の長さが等しい円A,Bの交点をP,Q、");
  EXPECT_EQ(line_text(s, 80, 0, 1e9f, 0), "線分PQとABの交点をMとするとき、四角形AQBPについて");
  EXPECT_NE(char_at(s, "線", 74, 80), nullptr);
  const TextLine lines[] = {
      {160, 0, "等しい線分をすべていいなさい。"},
      {210, 5, "AP=AQ=BP=BQ,PM=QM,AM=BM"},
      {260, 0, "∠PABと等しい角は？"},
      {310, 5, "∠QAB,∠PBA,∠QBA"},
      {360, 0, "PQとABの関係は？"},
      {410, 5, "PQ⊥AB垂直二等分線"},
      {410, 0, "だから"},
      {460, 0, "四角形AQBPは？"},
  };
  expect_lines(s, 0, 700, lines);
  const char* numbers[] = {"①", "②", "③", "④"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(line_text(s, 160 + 100 * i, 0, 74, 3), numbers[i]);
  EXPECT_NE(char_at(s, "①", 40, 160), nullptr);
  EXPECT_NE(char_at(s, "④", 40, 460), nullptr);
  EXPECT_NE(char_at(s, "A", 74, 210), nullptr);
  EXPECT_NE(char_at(s, "∠", 74, 310), nullptr);
  EXPECT_NE(char_at(s, "P", 74, 410), nullptr);
  // "ひし形" 20 after the end of question ④, on its line
  const Op* mark = nullptr;
  for (const Op& op : s)
    if (op.kind == OpKind::Text && op.text == "？" && op.p[1] == 460) mark = &op;
  ASSERT_NE(mark, nullptr);
  EXPECT_NE(char_at(s, "ひ", mark->p[0] + 34 + 20, 460), nullptr);
  EXPECT_EQ(line_text(s, 460, 0, 1e9f, 5), "ひし形");
}

TEST(RhombusReview, FigureCirclesLettersAndMarks) {
  run(kLesson + "1{enter}" + keys(12));
  const auto& s = harness::screen();
  int circles = 0;
  for (const Op& op : s)
    circles += op.kind == OpKind::Arc && op.full && op.colour == 0 && op.p[2] == 180 &&
               op.p[1] == 390 && (op.p[0] == kA.x || op.p[0] == kB.x);
  EXPECT_EQ(circles, 2);
  EXPECT_TRUE(has_dot(s, kA.x, kA.y, 6, 0));
  EXPECT_TRUE(has_dot(s, kB.x, kB.y, 6, 0));
  const struct {
    const char* letter;
    float x, y;
  } labels[] = {{"A", 765, 365}, {"B", 1048, 365}, {"M", 890, 340}};
  for (const auto& l : labels) EXPECT_NE(char_at(s, l.letter, l.x, l.y), nullptr) << l.letter;
  bool p = false, q = false;
  for (const Op& op : s) {
    p |= op.kind == OpKind::Text && op.text == "P" && op.colour == 3 &&
         std::fabs(op.p[0] - 906) < 0.01f && std::fabs(op.p[1] - (kP.y - 53)) < 0.01f;
    q |= op.kind == OpKind::Text && op.text == "Q" && op.colour == 3 &&
         std::fabs(op.p[0] - 906) < 0.01f && std::fabs(op.p[1] - (kQ.y + 10)) < 0.01f;
  }
  EXPECT_TRUE(p && q);
  // AQBP in colour 7, AB and PQ in colour 3
  EXPECT_EQ(segments(s, 7, 5, kA, kQ, 0.01f), 1);
  EXPECT_EQ(segments(s, 7, 5, kB, kP, 0.01f), 1);
  EXPECT_EQ(segments(s, 3, 5, kA, kB), 1);
  EXPECT_EQ(segments(s, 3, 5, kP, kQ, 0.01f), 1);
  // the ticks tell the three classes of equal segments apart
  const struct {
    Pt a, b;
    int colour, strokes;
  } ticks[] = {
      {kA, kP, 3, 1}, {kA, kQ, 3, 1}, {kB, kP, 3, 1}, {kB, kQ, 3, 1},
      {kP, kM, 7, 2}, {kM, kQ, 7, 2}, {kA, kM, 7, 3}, {kB, kM, 7, 3},
  };
  for (const auto& t : ticks)
    EXPECT_EQ(strokes_across(s, t.colour, t.a, t.b), t.strokes) << t.a.x << "," << t.a.y;
  // the right angle at M between MP and MB
  EXPECT_TRUE(has_polyline(s, 5, {940, 390, 940, 370, 920, 370}, 0.01f));
}

TEST(RhombusReview, TheQuestionsDotComesWithTheQuestionsAndEachAnswerDotWithItsKey) {
  // after k keys: the equal-angle dots (radius 8, colour 3)
  const struct { int keys, dots; } steps[] = {{2, 0}, {3, 1}, {6, 1}, {7, 2}, {8, 3}, {9, 4}};
  for (const auto& st : steps) {
    run(kLesson + "1{enter}" + keys(st.keys));
    const auto& s = harness::screen();
    EXPECT_EQ(dots_at(s, 3, kA, 40) + dots_at(s, 3, kB, 40), st.dots) << st.keys << " keys";
    if (st.keys == 3) {
      EXPECT_EQ(line_text(s, 210, 0, 700), "") << "no answer yet";
    }
  }
  const auto& s = harness::screen();
  // ∠PAB, ∠QAB at A; ∠PBA, ∠QBA at B: half of ∠PAB (48.19°) off AB on either side
  const float half = std::acos(2.0f / 3) / 2 * 180 / 3.14159265f;
  for (Pt d : {polar(kA, 40, half), polar(kA, 40, -half), polar(kB, 40, 180 - half),
               polar(kB, 40, 180 + half)})
    EXPECT_TRUE(has_dot(s, d.x, d.y, 8, 3, 0.01f)) << d.x << "," << d.y;
}

TEST(RhombusProperties, SixPausesAndTheArcAboutBAfterTheLast) {
  auto r = run(kLesson + "2{enter}" + keys(5));
  EXPECT_EQ(arcs(harness::screen(), {.colour = 5, .whole_circles = false}).size(), 1u);
  EXPECT_EQ(arcs(harness::screen(), {.colour = 9, .whole_circles = false}).size(), 0u);
  r = run(kLesson + "2{enter}" + keys(6));
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 6);
  EXPECT_EQ(menu_asks(r), 2);
  const auto& s = harness::screen();
  const auto a = arcs(s, {.colour = 5, .whole_circles = false}),
             b = arcs(s, {.colour = 9, .whole_circles = false});
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  // about A through C and D on the side of B: its start is past its end (it crosses +x)
  EXPECT_EQ(a[0].p[0], kPA.x);
  EXPECT_NEAR(a[0].p[2], 268.33f, 0.01f);  // |AC|
  EXPECT_NEAR(a[0].p[3], 0.827f, 0.001f);  // 0.099 of a turn before C
  EXPECT_NEAR(a[0].p[4], 0.164f, 0.001f);
  EXPECT_EQ(b[0].p[0], kPB.x);
  EXPECT_NEAR(b[0].p[3], 0.276f, 0.001f);
  EXPECT_NEAR(b[0].p[4], 0.673f, 0.001f);  // 0.099 of a turn past C
  // past C each stays on the screen, its pen's half under the top
  const float two_pi = 2 * 3.14159265f;
  EXPECT_GE(kPA.y - a[0].p[2] * std::sin(two_pi * (1 - a[0].p[3])), 2.5f);
  EXPECT_GE(kPB.y - b[0].p[2] * std::sin(two_pi * (1 - b[0].p[4])), 2.5f);
  EXPECT_TRUE(has_dot(s, kPA.x, kPA.y, 6, 5));
  EXPECT_TRUE(has_dot(s, kPB.x, kPB.y, 6, 9));
}

TEST(RhombusProperties, TextsLettersTicksAndDots) {
  run(kLesson + "2{enter}" + keys(6));
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 100, 0, 600, 3), "<ひし形の性質>");
  EXPECT_NE(char_at(s, "<", 40, 100), nullptr);
  const struct {
    float y;
    const char* number;
    const char* text;
  } lines[] = {
      {150, "①", "AC=AD=BC=BD"},
      {200, "②", "AB⊥CD,CM=DM,AM=BM"},
      {250, "③", "∠BAC=∠BAD,∠ABC=∠ABD"},
      {300, "", "∠ACD=∠BCD,∠ADC=∠BDC"},
  };
  for (const auto& l : lines) {
    EXPECT_EQ(line_text(s, l.y, 0, 620, 3), l.number) << l.y;
    EXPECT_EQ(line_text(s, l.y, 0, 620, 0), l.text) << l.y;
  }
  EXPECT_NE(char_at(s, "∠", 74, 300), nullptr);
  // the corner letters just outside the rhombus
  const struct {
    const char* letter;
    bool (*outside)(const Op&);
  } letters[] = {
      {"A", [](const Op& op) { return op.bx1 <= kPA.x; }},
      {"B", [](const Op& op) { return op.bx0 >= kPB.x; }},
      {"C", [](const Op& op) { return op.by1 <= kPC.y + 1; }},
      {"D", [](const Op& op) { return op.by0 >= kPD.y - 1; }},
  };
  for (const auto& l : letters) {
    int n = 0;
    for (const Op& op : s)
      if (op.kind == OpKind::Text && op.text == l.letter && op.colour == 0 && op.p[0] > 600) {
        ++n;
        EXPECT_TRUE(l.outside(op)) << l.letter << " at " << op.p[0] << "," << op.p[1];
      }
    EXPECT_EQ(n, 1) << l.letter;
  }
  EXPECT_TRUE(char_at(s, "M", kPM.x - 56, kPM.y - 50) != nullptr);
  // three strokes on the sides, one on CM and MD, two on AM and MB
  const struct {
    Pt a, b;
    int strokes;
  } ticks[] = {
      {kPA, kPC, 3}, {kPA, kPD, 3}, {kPB, kPC, 3}, {kPB, kPD, 3},
      {kPC, kPM, 1}, {kPM, kPD, 1}, {kPA, kPM, 2}, {kPM, kPB, 2},
  };
  for (const auto& t : ticks)
    EXPECT_EQ(strokes_across(s, 7, t.a, t.b), t.strokes) << t.a.x << "," << t.a.y;
  EXPECT_EQ(segments(s, 3, 5, kPA, kPB), 1);
  EXPECT_EQ(segments(s, 3, 5, kPC, kPD), 1);
  // the equal angles: colour 7 at A and B, 60 out; colour 3 at C and D, 30 out; two at each
  EXPECT_EQ(dots_at(s, 7, kPA, 60), 2);
  EXPECT_EQ(dots_at(s, 7, kPB, 60), 2);
  EXPECT_EQ(dots_at(s, 3, kPC, 30), 2);
  EXPECT_EQ(dots_at(s, 3, kPD, 30), 2);
  // ∠BAC above AB and ∠BAD below it; ∠ACD left of CD and ∠BCD right of it
  const float a = std::atan(0.5f) / 2 * 180 / 3.14159265f;  // half of ∠BAC
  for (Pt d : {polar(kPA, 60, a), polar(kPA, 60, -a)})
    EXPECT_TRUE(has_dot(s, d.x, d.y, 8, 7, 0.01f)) << d.x << "," << d.y;
  const float c = 270 - (90 - 2 * a) / 2;  // the bisector of ∠ACD, below C to the left
  EXPECT_TRUE(has_dot(s, polar(kPC, 30, c).x, polar(kPC, 30, c).y, 8, 3, 0.01f));
  EXPECT_TRUE(has_dot(s, polar(kPC, 30, 540 - c).x, polar(kPC, 30, 540 - c).y, 8, 3, 0.01f));
}

// The letters C, D and M stand clear of the arcs about A and B, which cross in C and D and pass
// beside M, and of every line of the rhombus; P of ① of the two circles, which cross in P.
TEST(RhombusProperties, TheLettersStandClearOfTheArcs) {
  const struct {
    std::string keys;
    float left, top;  // of the figure's letters: the texts end before it or above it
  } screens[] = {{kLesson + "1{enter}" + keys(12), 730, 150},
                 {kLesson + "2{enter}" + keys(6), 620, 0}};
  for (const auto& sc : screens) {
    run(sc.keys);
    const letter_ink::Ink ink = letter_ink::figure_ink(harness::screen());
    int letters = 0;
    for (const Op& op : letter_ink::letters_in(harness::screen(), sc.left, sc.top)) {
      ++letters;
      EXPECT_EQ(letter_ink::struck(op, ink), 0) << sc.keys << " " << op.text;
    }
    EXPECT_EQ(letters, 5) << sc.keys;  // A, B, P, Q, M; A, B, C, D, M
  }
}
