// The rhombus lesson, items ③ to ⑤: the three constructions, their pauses, their compass arcs
// and the drawing that each makes after its last pause.
#include <gtest/gtest.h>

#include "tests/lessons/symmetry_intro/letter_ink.h"
#include "tests/lessons/symmetry_intro/practice_rhombus_checks.h"

using namespace screen_text;
using namespace figure_checks;

namespace {

std::string item(int n, int keys) {
  return "3{enter}" + std::to_string(n) + "{enter}" + std::string(static_cast<size_t>(keys), 'k');
}

// The turn fraction (clockwise on the screen from +x) of q seen from c.
float fraction(Pt c, Pt q) {
  float f = -std::atan2(-(q.y - c.y), q.x - c.x) / (2 * 3.14159265f);
  return f < 0 ? f + 1 : f;
}

// Whether the fraction f lies on the arc from start clockwise to end.
bool on_arc(float f, float start, float end) {
  return start <= end ? f >= start && f <= end : f >= start || f <= end;
}

struct ArcWant {
  int colour;
  Pt centre;
  float radius, start, end;
};

void expect_arc(const std::vector<Op>& ops, const ArcWant& w) {
  const auto a = arcs(ops, {.colour = w.colour, .whole_circles = false});
  ASSERT_EQ(a.size(), 1u) << "colour " << w.colour;
  EXPECT_NEAR(a[0].p[0], w.centre.x, 0.01f);
  EXPECT_NEAR(a[0].p[1], w.centre.y, 0.01f);
  EXPECT_NEAR(a[0].p[2], w.radius, 0.01f);
  EXPECT_NEAR(a[0].p[3], w.start, 0.0005f) << "colour " << w.colour;
  EXPECT_NEAR(a[0].p[4], w.end, 0.0005f) << "colour " << w.colour;
  EXPECT_TRUE(has_dot(ops, w.centre.x, w.centre.y, 6, w.colour));
}

}  // namespace

TEST(RhombusConstructions, PausesAndTheLastDrawingAfterTheLastPause) {
  const struct {
    int item, pauses;
    bool (*done)(const std::vector<Op>&);
  } items[] = {
      {3, 10,  // the rhombus AQBP in colour 5, ticked on QA and QB
       [](const std::vector<Op>& s) {
         return segments(s, 5, 5, {460, 470}, {670, 590}) == 1 &&
                segments(s, 5, 5, {670, 350}, {460, 470}) == 1 &&
                strokes_across(s, 7, {670, 590}, {460, 470}) == 1;
       }},
      {4, 4,  // A and B found, in colour 5
       [](const std::vector<Op>& s) {
         return has_dot(s, 860, 390, 6, 5) && has_dot(s, 1100, 390, 6, 5) &&
                char_at(s, "A", 851, 340) && char_at(s, "B", 1086, 340);
       }},
      {5, 7,  // the outline A Q B P A
       [](const std::vector<Op>& s) {
         return has_polyline(s, 0, {780, 340, 900, 520, 1020, 340, 900, 160, 780, 340});
       }},
  };
  for (const auto& it : items) {
    auto r = run(item(it.item, it.pauses - 1));
    EXPECT_FALSE(it.done(harness::screen())) << "item " << it.item << " before its last key";
    r = run(item(it.item, it.pauses));
    EXPECT_TRUE(r.keys_ran_out);
    EXPECT_EQ(pauses(r), it.pauses) << "item " << it.item;
    EXPECT_EQ(menu_asks(r), 2) << "item " << it.item << ": straight back to the menu";
    EXPECT_TRUE(it.done(harness::screen())) << "item " << it.item;
  }
}

TEST(RhombusConstructions, Q2ShortArcsAboutAAndBCrossAtQ) {
  run(item(3, 10));
  const auto& s = harness::screen();
  const Pt a{460, 470}, b{880, 470}, q{670, 590};
  const float r = 60 * std::sqrt(16.25f);
  expect_arc(s, {7, a, r, 0.0326f, 0.1126f});
  expect_arc(s, {9, b, r, 0.3874f, 0.4674f});
  // both around Q, their longer side (0.05) towards l
  EXPECT_NEAR(fraction(a, q), 0.0826f, 0.0005f);
  EXPECT_NEAR(fraction(b, q), 0.4174f, 0.0005f);
  const TextLine lines[] = {
      {30, 3, "Q2"},
      {80, 0, "ひし形AQBPをかきなさい。"},
      {130, 3, "①Aを中心として、半径APの円をかく。"},
      {130, 0, "AP=AQだから"},
      {180, 3, "②Bを中心として、半径BPの円をかく。"},
      {180, 0, "BP=BQだから"},
      {230, 3, "③交点をQとして、ひし形AQBPをかく。"},
  };
  expect_lines(s, 0, 1e9f, lines);
  EXPECT_NE(char_at(s, "ひ", 121, 80), nullptr);
  EXPECT_TRUE(has_dot(s, 670, 350, 6, 3));
  EXPECT_TRUE(has_dot(s, 670, 590, 6, 3));
  EXPECT_NE(char_at(s, "Q", 691, 576), nullptr);
  EXPECT_EQ(segments(s, 0, 5, {370, 470}, {970, 470}), 1) << "the line l";
}

TEST(RhombusConstructions, Q3OneArcBelowPThroughBAndA) {
  run(item(4, 4));
  const auto& s = harness::screen();
  const Pt p{980, 210}, a{860, 390}, b{1100, 390};
  const ArcWant want{7, p, 60 * std::sqrt(13.0f), 0.1264f, 0.3736f};
  expect_arc(s, want);
  EXPECT_TRUE(on_arc(fraction(p, a), want.start, want.end));
  EXPECT_TRUE(on_arc(fraction(p, b), want.start, want.end));
  EXPECT_TRUE(on_arc(0.25f, want.start, want.end)) << "straight down";
  EXPECT_FALSE(on_arc(0.75f, want.start, want.end)) << "not over P";
  EXPECT_EQ(line_text(s, 80, 0, 1e9f, 3), "①Pを中心として、");
  EXPECT_EQ(line_text(s, 130, 0, 1e9f, 3), "適当な半径の円をかく。");
  EXPECT_NE(char_at(s, "適", 74, 130), nullptr);
  EXPECT_EQ(line_text(s, 180, 0, 600, 3), "②交点をA,Bとする。");
  EXPECT_EQ(segments(s, 0, 5, {770, 390}, {1190, 390}), 1) << "the line l";
}

TEST(RhombusConstructions, Q4ArcsOfOneRadiusAboutAAndBMeetInPAndQ) {
  run(item(5, 7));
  const auto& s = harness::screen();
  const Pt a{780, 340}, b{1020, 340}, p{900, 160}, q{900, 520};
  const float r = 60 * std::sqrt(13.0f);
  const ArcWant about_a{7, a, r, 0.7936f, 0.2064f}, about_b{9, b, r, 0.2936f, 0.7064f};
  expect_arc(s, about_a);
  expect_arc(s, about_b);
  // the arc about A runs through P, the direction of B (+x) and Q
  for (Pt t : {p, q}) {
    EXPECT_TRUE(on_arc(fraction(a, t), about_a.start, about_a.end));
    EXPECT_TRUE(on_arc(fraction(b, t), about_b.start, about_b.end));
  }
  EXPECT_TRUE(on_arc(0, about_a.start, about_a.end));
  EXPECT_TRUE(on_arc(0.5f, about_b.start, about_b.end));
  // the words about the centres in colour 7, the rest of the steps in colour 3
  const TextLine lines[] = {
      {80, 7, "Aを中心として、"},         {80, 3, "①"},
      {130, 3, "適当な半径の円をかく。"}, {180, 0, "長さが等しいから"},
      {180, 7, "Bを中心として、"},        {230, 3, "①と等しい半径の円をかく。"},
      {280, 3, "③交点をP,Qとする。"},
  };
  expect_lines(s, 0, 1e9f, lines);
  EXPECT_TRUE(has_dot(s, p.x, p.y, 6, 5));
  EXPECT_TRUE(has_dot(s, q.x, q.y, 6, 5));
  EXPECT_NE(char_at(s, "P", 934, 137), nullptr);
  EXPECT_NE(char_at(s, "Q", 934, 497), nullptr);
}

TEST(RhombusConstructions, ChosenTwiceTheSamePicture) {
  auto picture = [] {
    std::vector<std::string> out;
    for (const Op& op : harness::screen()) {
      if (op.p.size() == 4 && op.kind == OpKind::FilledBox) continue;  // the clears and strips
      std::string s = std::string(op.kind_name()) + " " + std::to_string(op.colour) + " " + op.text;
      for (float v : op.p) s += " " + std::to_string(v);
      out.push_back(s);
    }
    return out;
  };
  for (int n : {3, 4, 5}) {
    const int keys = n == 3 ? 10 : n == 4 ? 4 : 7;
    run(item(n, keys));
    const auto once = picture();
    run(item(n, keys) + std::to_string(n) + "{enter}" +
        std::string(static_cast<size_t>(keys), 'k'));
    EXPECT_EQ(picture(), once) << "item " << n;
  }
}

// On the last picture of each construction the letters of the points stand clear of the lines
// and arcs through their points: P and Q of ③ off PA, PB, QA and QB, A of ④ off the arc past
// it, P and Q of ⑤ between the arcs that cross there, and A and B of ⑤ off AP and BP.
TEST(RhombusConstructions, TheLettersStandClearOfTheLinesAndArcs) {
  const struct {
    int item, keys;
    float left, top;  // of the figure's letters: the texts end before it or above it
    int letters;
  } screens[] = {{3, 10, 400, 290, 4}, {4, 4, 760, 0, 3}, {5, 7, 700, 0, 4}};
  for (const auto& sc : screens) {
    run(item(sc.item, sc.keys));
    const letter_ink::Ink ink = letter_ink::figure_ink(harness::screen());
    int letters = 0;
    for (const Op& op : letter_ink::letters_in(harness::screen(), sc.left, sc.top)) {
      if (op.text == "l") continue;  // the line's own letter, over its end
      ++letters;
      EXPECT_EQ(letter_ink::struck(op, ink), 0) << "item " << sc.item << " " << op.text;
    }
    EXPECT_EQ(letters, sc.letters) << "item " << sc.item;
  }
}
