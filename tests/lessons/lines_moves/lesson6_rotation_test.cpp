// Lesson 6: the goal screen and menu, the turning of item ① (the arcs, the copy's colour and
// labels after any number of presses), the question whether to turn again, the question-4
// walk-through and the answer of question 5 (item ②).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "lessons/lines_moves/lesson6_rotation.h"
#include "platform/palette.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

constexpr float kOx = 908, kOy = 330;  // the centre O of item ①
// A, B, C of item ①: radius and angle (degrees) about O; the swept arcs lie 8 inside.
constexpr float kRadius[3] = {270, 90, 150}, kAngle[3] = {180, 240, 140};
constexpr int kPairColour[3] = {7, 9, 11};
constexpr int kQ4Pauses = 9, kQ5Pauses = 8;

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::lines_moves, "6{enter}" + keys);
}

std::string repeat(const std::string& key, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += key;
  return s;
}

bool near(float a, float b, float eps = 0.01f) { return std::fabs(a - b) <= eps; }

// Point i (0 A, 1 B, 2 C) of item ① turned by `deg` degrees counter-clockwise.
std::pair<float, float> turned(int i, double deg) {
  const double a = (kAngle[i] + deg) * M_PI / 180;
  return {static_cast<float>(kOx + kRadius[i] * std::cos(a)),
          static_cast<float>(kOy - kRadius[i] * std::sin(a))};
}

// A, B, C (or P, Q, R) of item ① turned by `deg` degrees counter-clockwise.
using Corners = std::array<std::pair<float, float>, 3>;
Corners triangle_turned(double deg) { return {turned(0, deg), turned(1, deg), turned(2, deg)}; }

// The turn fraction of a direction in degrees counter-clockwise: arcs and sectors run from
// their start clockwise (the fraction growing) to their end.
double turn_fraction(double deg) {
  double f = 1 - deg / 360;
  return f - std::floor(f);
}

// How far apart two turn fractions are, either way round.
double fraction_apart(double a, double b) {
  double d = std::fabs(a - b);
  d -= std::floor(d);
  return std::min(d, 1 - d);
}

// The arc of pair i on the screen: its colour, its sweep in degrees (360 for the whole circle)
// and its ends as turn fractions; colour -1 when there is none.
struct Arc {
  int colour = -1;
  double degrees = 0, start = 0, end = 0;
};
Arc arc_of_pair(const std::vector<Op>& ops, int i) {
  Arc a;
  for (const Op& op : ops)
    if (op.kind == OpKind::Arc && near(op.p[0], kOx) && near(op.p[1], kOy) &&
        near(op.p[2], kRadius[i] - 8)) {
      bool whole = false;
      double sweep = platform::arc_sweep(op.p[3], op.p[4], whole);
      a = {op.colour, whole ? 360 : sweep * 360, op.p[3], op.p[4]};
    }
  return a;
}

// The colour on top in the direction `deg` (counter-clockwise) among these sectors, -1 when
// none covers it.
int top_colour(const std::vector<const Op*>& sectors, double deg) {
  int colour = -1;
  const double f = turn_fraction(deg);
  for (const Op* op : sectors) {
    bool whole = false;
    const double sweep = platform::arc_sweep(op->p[3], op->p[4], whole);
    double from_start = f - op->p[3];
    from_start -= std::floor(from_start);
    if (whole || from_start <= sweep) colour = op->fill;
  }
  return colour;
}

// The lines of a triangle's sides (pen 7) in a colour whose ends are the given corners.
int sides_at(const std::vector<Op>& ops, int colour, const Corners& c) {
  int n = 0;
  for (const Op& op : ops) {
    if (op.kind != OpKind::Line || op.colour != colour || op.pen != 7) continue;
    for (int k = 0; k < 3; ++k) {
      const auto& a = c[k];
      const auto& b = c[(k + 1) % 3];
      n += near(op.p[0], a.first) && near(op.p[1], a.second) && near(op.p[2], b.first) &&
           near(op.p[3], b.second);
    }
  }
  return n;
}

int texts(const std::vector<Op>& ops, const std::string& t, int colour) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Text && !op.measure && op.text == t && op.colour == colour;
  return n;
}

// The picture without the prompt strip (its boxes and texts) and without erasing boxes.
std::vector<std::string> figure(const std::vector<Op>& ops) {
  std::vector<std::string> out;
  for (const Op& op : ops) {
    if (op.kind == OpKind::FilledBox || (op.kind == OpKind::Text && op.p[1] >= 657)) continue;
    std::string s = std::string(op.kind_name()) + " " + std::to_string(op.colour) + " " +
                    std::to_string(op.fill) + " " + std::to_string(op.pen) + " " + op.text;
    for (float v : op.p) s += " " + std::to_string(v);
    out.push_back(s);
  }
  return out;
}

// The erases of the figure side of item ①.
int figure_erases(const std::vector<Op>& ops) { return boxes(ops, 608, 0, 1808, 1800); }

int prompts(const std::vector<Op>& ops, const std::string& first_char) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Text && op.text == first_char && op.p[0] == 48 && op.p[1] == 666;
  return n;
}

}  // namespace

TEST(Lesson6, GoalScreenAndMenu) {
  auto r = run("");
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_NE(char_at(s, "<", 44, 240), nullptr);
  EXPECT_EQ(line_text(s, 240, 0, 1e9f, 3), "<めあて>");
  EXPECT_NE(char_at(s, "回", 44, 305), nullptr);
  EXPECT_EQ(line_text(s, 305, 0, 1e9f, 0), "回転移動について考えよう。");
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), "①回転移動　②問５　③終了");
  // the main menu's clear and the goal screen's own
  EXPECT_EQ(boxes(r.ops(), 0, 0, 1760, 1800), 3);
}

TEST(Lesson6, DefinitionTexts) {
  run("1{enter}");
  const auto& s = harness::screen();
  EXPECT_EQ(boxes(s, 0, 0, 1600, 1800), 1);
  const struct {
    float x, y;
    int colour;
    const char* text;
  } lines[] = {
      {38, 80, 3, "①"},
      {76, 80, 0, "図形を、1つの点Oを中心として、"},
      {76, 130, 0, "一定の角度だけまわして移すこと"},
      {38, 180, 3, "②"},
      {76, 180, 0, "中心とする点…"},
  };
  for (const auto& l : lines) {
    EXPECT_EQ(line_text(s, l.y, l.x, l.x == 38 ? 76 : 600, l.colour), l.text) << l.text;
    EXPECT_TRUE(char_at(s, rt_kleft(l.text, 1), l.x, l.y)) << l.text;
  }
  EXPECT_EQ(line_text(s, 30, 0, 600, 3), "<回転移動>");
  EXPECT_EQ(line_text(s, 180, 76, 600, 3), "回転の中心");
  // O: a dot and its letter with the top-left at it
  EXPECT_TRUE(has_dot(s, kOx, kOy, 3, 5));
  EXPECT_NE(char_at(s, "O", kOx, kOy), nullptr);
  EXPECT_EQ(line_text(s, 666, 40, 500, 9), "△ΑＢＣを←→で動かす。Ｅｎｔｅｒキーで終了");
}

// Presses to what the turning shows: the three arcs, each from the original point to its image
// the way the copy turned, over the angle turned; the copy's colour and its labels. A whole
// turn either way puts the copy back on ABC, from where it turns anew.
TEST(Lesson6, PressesToArcsColourAndLabels) {
  const struct {
    const char* name;
    std::string keys;
    int net_left;  // the copy's turn from ABC in tens of degrees, counter-clockwise
    int turns;     // the presses that turn the copy
  } cases[] = {
      {"none", "", 0, 0},
      {"one right", "{right}", -1, 1},
      {"one left", "{left}", 1, 1},
      {"three left", "{left}{left}{left}", 3, 3},
      {"35 left", repeat("{left}", 35), 35, 35},
      {"35 right", repeat("{right}", 35), -35, 35},
      {"36 right", repeat("{right}", 36), 0, 36},
      {"36 left", repeat("{left}", 36), 0, 36},
      {"72 left", repeat("{left}", 72), 0, 72},
      {"36 left, one right", repeat("{left}", 36) + "{right}", -1, 37},
      {"a letter after one right", "{right}a", -1, 1},
      {"40 right, 3 left", repeat("{right}", 40) + repeat("{left}", 3), -1, 43},
      {"two left, three right", "{left}{left}{right}{right}{right}", -1, 5},
      {"up and down are not used", "{up}{down}{left}", 1, 1},
  };
  for (const auto& c : cases) {
    auto r = run("1{enter}" + c.keys);
    ASSERT_TRUE(r.keys_ran_out) << c.name;
    const auto& s = harness::screen();
    for (int i = 0; i < 3; ++i) {
      Arc a = arc_of_pair(s, i);
      EXPECT_EQ(a.colour, kPairColour[i]) << c.name << ", pair " << i;
      EXPECT_NEAR(a.degrees, c.net_left == 0 ? 360 : 10 * std::abs(c.net_left), 0.01)
          << c.name << ", pair " << i;
      if (c.net_left == 0) continue;
      // clockwise from the first of the two ends the way round the turn went
      const double original = turn_fraction(kAngle[i]);
      const double image = turn_fraction(kAngle[i] + 10.0 * c.net_left);
      const bool counter_clockwise = c.net_left > 0;
      EXPECT_LT(fraction_apart(a.start, counter_clockwise ? image : original), 1e-4)
          << c.name << ", pair " << i;
      EXPECT_LT(fraction_apart(a.end, counter_clockwise ? original : image), 1e-4)
          << c.name << ", pair " << i;
    }
    const bool on_abc = c.net_left == 0;
    // ABC, and the copy on it in ABC's colour; or the turned copy in colour 5
    EXPECT_EQ(sides_at(s, 3, triangle_turned(0)), on_abc ? 6 : 3) << c.name;
    EXPECT_EQ(sides_at(s, 5, triangle_turned(10.0 * c.net_left)), on_abc ? 0 : 3) << c.name;
    for (const char* l : {"P", "Q", "R"})
      EXPECT_EQ(texts(s, l, 5), on_abc ? 0 : 1) << c.name << " " << l;
    for (const char* l : {"A", "B", "C"}) EXPECT_EQ(texts(s, l, 3), 1) << c.name << " " << l;
    // one erase of the figure side for the first picture and one for each turning press
    EXPECT_EQ(figure_erases(r.ops()), 1 + c.turns) << c.name;
  }
}

TEST(Lesson6, WholeTurnsGiveTheStartPictureExactly) {
  run("1{enter}");
  const auto start = figure(harness::screen());
  for (const std::string& keys :
       {repeat("{right}", 36), repeat("{left}", 36), repeat("{left}", 72),
        repeat("{right}{left}", 5), repeat("{right}", 360) + repeat("{left}", 36)}) {
    run("1{enter}" + keys);
    EXPECT_EQ(figure(harness::screen()), start) << keys.size();
  }
}

TEST(Lesson6, ALetterKeyChangesNothing) {
  auto once = run("1{enter}{left}");
  const auto picture = figure(harness::screen());
  auto r = run("1{enter}{left}xq7");
  EXPECT_EQ(figure(harness::screen()), picture);
  EXPECT_EQ(figure_erases(r.ops()), figure_erases(once.ops()));
  EXPECT_EQ(prompts(r.ops(), "△"), prompts(once.ops(), "△") + 3);
}

TEST(Lesson6, MoveAgainOneResumesWithTheStateKept) {
  auto before = run("1{enter}{left}{left}");
  const auto picture = figure(harness::screen());
  auto r = run("1{enter}{left}{left}{enter}1");
  ASSERT_TRUE(r.keys_ran_out);
  EXPECT_EQ(prompts(r.ops(), "も"), 1);
  EXPECT_EQ(figure(harness::screen()), picture) << "the picture is left as it was";
  EXPECT_EQ(figure_erases(r.ops()), figure_erases(before.ops()));
  EXPECT_EQ(prompts(r.ops(), "△"), 4) << "the turning asks again";
  EXPECT_EQ(char_at(harness::screen(), "問", 38, 250), nullptr);

  // and turns on from there: two left, one more left, one right
  run("1{enter}{left}{left}{enter}1{left}{right}{right}{left}{left}");
  const auto& s = harness::screen();
  EXPECT_EQ(sides_at(s, 5, triangle_turned(30)), 3);
  EXPECT_NEAR(arc_of_pair(s, 0).degrees, 30, 0.01);
}

TEST(Lesson6, MoveAgainAnyOtherKeyGoesOnToQuestion4) {
  for (const char* key : {"{enter}", "x", "2", "{left}"}) {
    auto r = run(std::string("1{enter}{left}{enter}") + key);
    EXPECT_TRUE(r.keys_ran_out) << key;
    EXPECT_NE(char_at(harness::screen(), "問", 38, 250), nullptr) << key;
    EXPECT_EQ(prompts(r.ops(), "△"), 2) << key;
  }
}

TEST(Lesson6, RepeatedOneAnswersAlternateTurningAndAsking) {
  auto r =
      run("1{enter}{left}{enter}1{left}{enter}1{enter}1{right}{enter}x" + repeat("k", kQ4Pauses));
  ASSERT_TRUE(r.keys_ran_out);
  EXPECT_EQ(line_text(harness::screen(), 666, 0, 992, 0), "①回転移動　②問５　③終了");
  EXPECT_EQ(prompts(r.ops(), "も"), 4) << "four asks, the last answered with x";
  // the walk-through ran on the copy turned by one step
  const auto& s = harness::screen();
  EXPECT_EQ(sides_at(s, 5, triangle_turned(10)), 3);
}

TEST(Lesson6, Question4TextsAndPauses) {
  const std::string to_q4 = "1{enter}{right}{right}{enter}x";
  for (int keys = 0; keys < kQ4Pauses; ++keys) {
    auto r = run(to_q4 + repeat("k", keys));
    EXPECT_TRUE(r.keys_ran_out);
    EXPECT_EQ(r.find_text("教"), nullptr) << keys << " keys";
  }
  auto r = run(to_q4 + repeat("k", kQ4Pauses));
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), "①回転移動　②問５　③終了") << "back at the menu";
  const struct {
    float x, y;
    int colour;
    const char* text;
  } lines[] = {
      {38, 250, 3, "問4"},
      {38, 500, 3, "③"},
      {76, 300, 0, "OBとOQ,OCとORの関係は？"},
      {76, 350, 5, "OB=OQ,OC=OR"},
      {76, 400, 0, "∠AOP,∠BOQ,∠CORの関係は？"},
      {76, 450, 5, "∠AOP=∠BOQ=∠COR"},
      {103, 550, 5, "回転の中心と結んでできる角の大きさはすべて等しい。"},
      {76, 600, 0, "教科書P156問5をやろう。"},
  };
  for (const auto& l : lines) {
    EXPECT_EQ(line_text(s, l.y, 0, 1e9f, l.colour), l.text) << l.text;
    EXPECT_TRUE(char_at(s, rt_kleft(l.text, 1), l.x, l.y)) << l.text;
  }
  EXPECT_EQ(line_text(s, 250, 60, 1e9f, 0), "OAとOPの関係は？");
  EXPECT_EQ(line_text(s, 250, 60, 1e9f, 5), "OA=OP");
  EXPECT_EQ(line_text(s, 500, 60, 1e9f, 5), "対応する点は、回転の中心からの距離が等しく、");
  // "OA=OP" stands 20 after the question; the question follows the tag
  float question_end = 0, answer_x = 1e9f, tag_end = 0, question_x = 1e9f;
  for (const Op& op : s) {
    if (op.kind != OpKind::Text || op.p[1] != 250) continue;
    if (op.colour == 0) {
      question_end = std::max(question_end, op.bx1);
      question_x = std::min(question_x, op.p[0]);
    }
    if (op.colour == 5) answer_x = std::min(answer_x, op.p[0]);
    if (op.colour == 3) tag_end = std::max(tag_end, op.bx1);
  }
  EXPECT_GT(question_x, tag_end);
  EXPECT_GT(answer_x, question_end + 10);
  EXPECT_LT(answer_x, question_end + 40);
}

// Every tick lies 22 from the midpoint of its segment towards the outer point, 30 long, across
// the segment, in its pair's colour; steps 5, 7 and 13 draw each twice at the same place.
TEST(Lesson6, Question4Ticks) {
  for (int net_left : {0, -2, 7}) {
    std::string turn = net_left < 0 ? repeat("{right}", -net_left) : repeat("{left}", net_left);
    auto r = run("1{enter}" + turn + "{enter}x" + repeat("k", kQ4Pauses));
    const auto ops = r.ops();
    for (int i = 0; i < 3; ++i)
      for (double deg : {0.0, 10.0 * net_left}) {
        auto [ax, ay] = turned(i, deg);
        const float len = std::hypot(kOx - ax, kOy - ay);
        const float ux = (kOx - ax) / len, uy = (kOy - ay) / len;
        const float cx = (ax + kOx) / 2 - 22 * ux, cy = (ay + kOy) / 2 - 22 * uy;
        int found = 0;
        for (const Op& op : ops)
          found += op.kind == OpKind::Line && op.colour == kPairColour[i] &&
                   near(op.p[0], cx + 15 * uy, 0.05f) && near(op.p[1], cy - 15 * ux, 0.05f) &&
                   near(op.p[2], cx - 15 * uy, 0.05f) && near(op.p[3], cy + 15 * ux, 0.05f);
        // on the unturned copy the ticks of a pair fall on one another
        EXPECT_EQ(found, net_left == 0 ? 4 : 2) << net_left << ", pair " << i << ", turned " << deg;
      }
  }
}

// Enter at once: the five sectors of radius 50 at O cover the disc.
TEST(Lesson6, Question4SectorsOnTheUnturnedCopyCoverTheDisc) {
  run("1{enter}{enter}x" + repeat("k", kQ4Pauses));
  const auto& s = harness::screen();
  struct Sector {
    int colour;
    double degrees;
  };
  std::vector<Sector> got;
  for (const Op& op : s)
    if (op.kind == OpKind::Sector && near(op.p[0], kOx) && near(op.p[1], kOy) && op.p[2] == 50) {
      bool whole = false;
      double sweep = platform::arc_sweep(op.p[3], op.p[4], whole);
      EXPECT_EQ(op.fill, op.colour);
      got.push_back({op.colour, whole ? 360 : sweep * 360});
    }
  const Sector want[] = {{3, 60}, {5, 40}, {0, 260}, {3, 60}, {5, 40}};
  ASSERT_EQ(got.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(got[k].colour, want[k].colour) << k;
    EXPECT_NEAR(got[k].degrees, want[k].degrees, 0.01) << k;
  }
  // (but for the cell of the letter O, written on it in white)
  const int white = platform::palette_value(15);
  for (int deg = 0; deg < 360; deg += 5)
    for (float rad : {12.f, 30.f, 45.f}) {
      const double a = deg * M_PI / 180;
      const float x = kOx + rad * std::cos(a), y = kOy - rad * std::sin(a);
      if (x >= kOx && x <= kOx + 24 && y >= kOy && y <= kOy + 48) continue;
      EXPECT_NE(harness::pixel_at(x, y), white) << deg << " degrees, radius " << rad;
    }
  // B to A in colour 3, A to C in colour 5, the rest in colour 0
  auto at = [](double deg) {
    const double a = deg * M_PI / 180;
    return harness::pixel_at(kOx + 35 * std::cos(a), kOy - 35 * std::sin(a));
  };
  EXPECT_EQ(at(215), platform::palette_value(3));
  EXPECT_EQ(at(165), platform::palette_value(5));
  EXPECT_EQ(at(20), platform::palette_value(0));
  EXPECT_EQ(at(260), platform::palette_value(0));
}

// The fan at O after a turn either way: each of the angles AOP, BOQ and COR, swept from the
// original to the image the way the copy turned, shows one piece in each of the colours 3, 5
// and 0 (no colour 0 at 100 degrees, where the triangles meet), and the fan covers those angles
// and nothing else.
TEST(Lesson6, Question4FanShowsTheAnglesTurned) {
  for (int net_left : {12, -12, 20, -20, 10, -10}) {
    const std::string turn =
        net_left < 0 ? repeat("{right}", -net_left) : repeat("{left}", net_left);
    run("1{enter}" + turn + "{enter}x" + repeat("k", kQ4Pauses));
    std::vector<const Op*> sectors;
    for (const Op& op : harness::screen())
      if (op.kind == OpKind::Sector && near(op.p[0], kOx) && near(op.p[1], kOy) && op.p[2] == 50)
        sectors.push_back(&op);
    const bool meet = std::abs(net_left) == 10;
    EXPECT_EQ(sectors.size(), meet ? 4u : 5u) << net_left;
    const double turned_by = 10.0 * net_left;
    // whether the direction lies within the angle turned from point i (0 A, 1 B, 2 C)
    auto within = [&](int i, double deg) {
      double from = turned_by > 0 ? kAngle[i] : kAngle[i] + turned_by;
      double d = std::fmod(deg - from + 720, 360);
      return d < std::fabs(turned_by);
    };
    std::set<int> pieces[3];
    int beyond = 0;  // directions in none of the angles that the fan covers
    for (double deg = 0.5; deg < 360; deg += 1) {
      const int colour = top_colour(sectors, deg);
      bool in_any = false;
      for (int i = 0; i < 3; ++i)
        if (within(i, deg)) {
          in_any = true;
          pieces[i].insert(colour);
        }
      beyond += !in_any && colour != -1;
    }
    EXPECT_EQ(beyond, 0) << net_left;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(pieces[i], (meet ? std::set<int>{3, 5} : std::set<int>{0, 3, 5}))
          << net_left << ", pair " << i;
  }
}

// The letter O, which the texts of question 4 keep naming, shows through the fan: it is
// drawn in a colour that shows on whatever lies under each point of its ink (a sector of the
// fan or the white ground), and no sector or line drawn later runs over that ink.
TEST(Lesson6, Question4CentreLetterShowsOnTheFan) {
  const struct {
    const char* name;
    std::string to_q4;
  } cases[] = {
      {"two left, asked again between", "{right}{left}{left}x{enter}1{left}{enter}x"},
      {"no turn", "{enter}x"},
      {"twelve left", repeat("{left}", 12) + "{enter}x"},
      {"twelve right", repeat("{right}", 12) + "{enter}x"},
      {"26 right", repeat("{right}", 26) + "{enter}x"},
  };
  for (const auto& c : cases) {
    auto r = run("1{enter}" + c.to_q4 + repeat("k", kQ4Pauses));
    ASSERT_TRUE(r.keys_ran_out) << c.name;
    const auto ops = r.ops();
    size_t letter = ops.size();
    for (size_t i = 0; i < ops.size(); ++i)
      if (ops[i].kind == OpKind::Text && !ops[i].measure && ops[i].text == "O" && ops[i].p[0] > 800)
        letter = i;
    ASSERT_LT(letter, ops.size()) << c.name;
    std::vector<const Op*> before, after;  // the sectors of the fan drawn before and after it
    for (size_t i = 0; i < ops.size(); ++i)
      if (ops[i].kind == OpKind::Sector && near(ops[i].p[0], kOx) && near(ops[i].p[1], kOy) &&
          ops[i].p[2] == 50)
        (i < letter ? before : after).push_back(&ops[i]);
    Op shape = ops[letter];
    shape.colour = 0;  // the glyph's footprint, whatever its colour
    int faint = 0, covered = 0, struck = 0;
    for (const auto& p : harness::ink_of({shape})) {
      const bool in_fan = std::hypot(p.x - kOx, p.y - kOy) <= 52.5;
      const double deg = std::atan2(kOy - p.y, p.x - kOx) * 180 / M_PI;
      const int under = in_fan ? top_colour(before, deg) : -1;
      faint += platform::contrast_ratio(platform::palette_value(ops[letter].colour),
                                        platform::palette_value(under < 0 ? 15 : under)) < 3;
      covered += in_fan && top_colour(after, deg) >= 0;
      for (size_t i = letter + 1; i < ops.size(); ++i) {
        const Op& l = ops[i];
        if (l.kind != OpKind::Line) continue;
        const float len = std::hypot(l.p[2] - l.p[0], l.p[3] - l.p[1]);
        const float t =
            ((p.x - l.p[0]) * (l.p[2] - l.p[0]) + (p.y - l.p[1]) * (l.p[3] - l.p[1])) / (len * len);
        struck +=
            t >= 0 && t <= 1 && off_line(p.x, p.y, l.p[0], l.p[1], l.p[2], l.p[3]) <= l.pen / 2;
      }
    }
    EXPECT_EQ(faint, 0) << c.name << ": ink points that do not show on what lies under them";
    EXPECT_EQ(covered, 0) << c.name << ": ink points under a sector drawn after the letter";
    EXPECT_EQ(struck, 0) << c.name << ": ink points under a line drawn after the letter";
  }
}

// Wherever the copy stands, the labels P, Q, R stay beside their corners and clear of the
// angle question "∠AOP,∠BOQ,∠CORの関係は？" that question 4 writes at (76, 400).
TEST(Lesson6, Question4CopyLabelsClearOfTheAngleQuestion) {
  std::set<std::pair<int, int>> question;  // the pixels of its ink and those touching them
  for (int net_left = -35; net_left <= 35; ++net_left) {
    if (net_left == 0) continue;  // on ABC the copy has no labels
    const std::string turn =
        net_left < 0 ? repeat("{right}", -net_left) : repeat("{left}", net_left);
    run("1{enter}" + turn + "{enter}x" + repeat("k", kQ4Pauses));
    const auto& s = harness::screen();
    if (question.empty()) {
      std::vector<Op> line;
      for (const Op& op : s)
        if (op.kind == OpKind::Text && !op.measure && op.p[1] == 400 && op.p[0] < 700)
          line.push_back(op);
      for (const auto& p : harness::ink_of(line))
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy)
            question.insert({static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy});
      ASSERT_FALSE(question.empty());
    }
    const auto corners = triangle_turned(10.0 * net_left);
    const char* names[] = {"P", "Q", "R"};
    for (int i = 0; i < 3; ++i) {
      const Op* label = nullptr;
      for (const Op& op : s)
        if (op.kind == OpKind::Text && !op.measure && op.text == names[i] && op.colour == 5 &&
            op.p[0] > 590)
          label = &op;
      ASSERT_NE(label, nullptr) << net_left << " " << names[i];
      int touching = 0;
      double nearest = 1e9;
      for (const auto& p : harness::ink_of({*label})) {
        touching += question.count({static_cast<int>(p.x), static_cast<int>(p.y)});
        nearest =
            std::min<double>(nearest, std::hypot(p.x - corners[i].first, p.y - corners[i].second));
      }
      EXPECT_EQ(touching, 0) << net_left << ": " << names[i] << " runs into the angle question";
      EXPECT_LT(nearest, 35) << net_left << ": " << names[i] << " away from its corner";
    }
  }
}

TEST(Lesson6, ItemOneStartsAgainFromTheSetUp) {
  run("1{enter}{left}{left}{left}{enter}x" + repeat("k", kQ4Pauses) + "1{enter}");
  const auto& s = harness::screen();
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(arc_of_pair(s, i).degrees, 360, 0.01);
  EXPECT_EQ(sides_at(s, 3, triangle_turned(0)), 6);
  EXPECT_EQ(texts(s, "P", 5), 0);
}

TEST(Lesson6, Question5PointsAndPauses) {
  for (int keys = 0; keys < kQ5Pauses; ++keys) {
    auto r = run("2{enter}" + repeat("k", keys));
    EXPECT_EQ(r.find_text("点対"), nullptr) << keys << " keys";
  }
  auto r = run("2{enter}" + repeat("k", kQ5Pauses));
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(boxes(s, 0, 0, 1760, 1800), 1);
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), "①回転移動　②問５　③終了");

  auto line_in = [&](int colour, float pen, float x1, float y1, float x2, float y2) {
    int n = 0;
    for (const Op& op : s)
      n += op.kind == OpKind::Line && op.colour == colour && op.pen == pen &&
           ((near(op.p[0], x1) && near(op.p[1], y1) && near(op.p[2], x2) && near(op.p[3], y2)) ||
            (near(op.p[0], x2) && near(op.p[1], y2) && near(op.p[2], x1) && near(op.p[3], y1)));
    return n;
  };
  // ABC in colour 0, PQR = 2 O - ABC in colour 5, at pen 5
  EXPECT_EQ(line_in(0, 5, 435, 225, 540, 400), 1);
  EXPECT_EQ(line_in(0, 5, 540, 400, 610, 260), 1);
  EXPECT_EQ(line_in(0, 5, 610, 260, 435, 225), 1);
  EXPECT_EQ(line_in(5, 5, 925, 295, 820, 120), 1);
  EXPECT_EQ(line_in(5, 5, 820, 120, 750, 260), 1);
  EXPECT_EQ(line_in(5, 5, 750, 260, 925, 295), 1);
  // the line AO continued, and the segments through O
  EXPECT_EQ(line_in(3, 5, 435, 225, 1030, 310), 1);
  EXPECT_EQ(line_in(3, 5, 610, 260, 750, 260), 1);
  EXPECT_EQ(line_in(3, 5, 540, 400, 820, 120), 1);
  // O: the dot in colour 3 under the compass point in colour 7, its letter above it
  const auto ops = r.ops();
  EXPECT_TRUE(has_dot(ops, 680, 260, 6, 3) && has_dot(ops, 680, 260, 6, 7));
  EXPECT_NE(char_at(s, "O", 666, 210), nullptr);
  EXPECT_EQ(char_at(s, "O", 666, 210)->colour, 3);
  // the labels: A, B, C in colour 0; P at P itself, Q and R by the polygon, in colour 5
  for (const char* l : {"A", "B", "C"}) EXPECT_EQ(texts(s, l, 0), 1) << l;
  EXPECT_EQ(texts(s, "P", 5), 1);
  EXPECT_NE(char_at(s, "P", 925, 295), nullptr);
  EXPECT_EQ(texts(s, "Q", 5), 1);
  EXPECT_EQ(texts(s, "R", 5), 1);
  // C's and R's letters off the line AO continued, which runs through where the polygon's
  // rule would put them: C's above it, R's below it
  std::vector<Op> line_ao, letters;
  for (const Op& op : s) {
    if (op.kind == OpKind::Line && op.colour == 3 && near(op.p[0], 435) && near(op.p[1], 225))
      line_ao.push_back(op);
    if (op.kind == OpKind::Text && !op.measure && (op.text == "C" || op.text == "R"))
      letters.push_back(op);
  }
  ASSERT_EQ(line_ao.size(), 1u);
  ASSERT_EQ(letters.size(), 2u);
  std::set<std::pair<int, int>> on_line;
  for (const auto& p : harness::ink_of(line_ao))
    on_line.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
  for (const Op& letter : letters) {
    int shared = 0;
    for (const auto& p : harness::ink_of({letter}))
      shared += on_line.count({static_cast<int>(p.x), static_cast<int>(p.y)});
    EXPECT_EQ(shared, 0) << letter.text;
  }
  // the two compass arcs about O through A and through P, radius |OA|
  std::vector<const Op*> arcs;
  for (const Op& op : s)
    if (op.kind == OpKind::Arc && near(op.p[0], 680) && near(op.p[1], 260)) arcs.push_back(&op);
  ASSERT_EQ(arcs.size(), 2u);
  const float oa = std::hypot(245.f, 35.f);
  const double dir_a = 1 - (M_PI - std::atan(35.0 / 245)) / (2 * M_PI);  // up and left of O
  const double dir_p = 1 - (2 * M_PI - std::atan(35.0 / 245)) / (2 * M_PI);
  EXPECT_NEAR(arcs[0]->p[2], oa, 0.01);
  EXPECT_NEAR(arcs[0]->p[3], dir_a - 0.03, 1e-4);
  EXPECT_NEAR(arcs[0]->p[4], dir_a + 0.03, 1e-4);
  EXPECT_NEAR(arcs[1]->p[2], oa, 0.01);
  EXPECT_NEAR(arcs[1]->p[3], dir_p - 0.02, 1e-4);
  EXPECT_NEAR(arcs[1]->p[4], dir_p + 0.03, 1e-4);
  for (const Op* a : arcs) EXPECT_EQ(a->colour, 7);
  // the texts
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "問5解答");
  EXPECT_NE(char_at(s, "問", 78, 30), nullptr);
  EXPECT_EQ(line_text(s, 430, 0, 1e9f, 3), "<点対称移動>");
  EXPECT_NE(char_at(s, "回", 78, 480), nullptr);
  EXPECT_EQ(line_text(s, 480, 0, 1e9f, 0), "回転移動の中で、特に、180°の回転移動");
}

TEST(Lesson6, LastItemGoesBackToTheMainMenu) {
  auto r = run("3{enter}8{enter}");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(r.keys_taken(), key_count("6{enter}3{enter}8{enter}"));
  EXPECT_EQ(line_text(harness::screen(), 420, 0, 1e9f, 15), "6　回転移動");
}
