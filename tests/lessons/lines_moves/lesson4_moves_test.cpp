// Lesson 4: the slide, the turn and the fold of the copy of ア, one position per key: where the
// copy stands after each key, the key at which it covers its target, the key at which it starts
// again on ア, the centre of the turn, the fold line and the dotted trails of the fold.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/lines_moves/lesson4_figure_moves.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;
using namespace lines_moves;

namespace {

const std::string kSheet = "4{enter}x";  // lesson 4, the key after its goal screen
const char* const kStepPrompt = "１で次のステップ。他のキーで動かす。";

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::lines_moves, keys);
}

struct Pt {
  float x, y;
};
using Outline = std::vector<Pt>;  // the copy's vertices 1..7

// A figure of the sheet from T() and F(), as the last run left them.
Outline figure(int base) {
  Outline o;
  for (int k = 1; k <= 7; ++k) o.push_back({T_A(base + k), F_A(base + k)});
  return o;
}

// The copy drawn at each prompt of a step loop, in order: position 0 first. The copy is the
// closed outline in colour 5 (eight points, not filled).
std::vector<Outline> copies(const harness::Run& r) {
  std::vector<Outline> out;
  for (const auto& e : r.log)
    if (e.type == platform::Event::Draw && e.op.kind == OpKind::Polyline && e.op.colour == 5) {
      const auto& p = e.op.p;
      EXPECT_EQ(p.size(), 16u);
      EXPECT_EQ(p[0], p[14]);
      EXPECT_EQ(p[1], p[15]);
      Outline o;
      for (int k = 0; k < 7; ++k) o.push_back({p[2 * k], p[2 * k + 1]});
      out.push_back(o);
    }
  return out;
}

float distance(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Every vertex of a lies on the vertex of the same number of b.
bool same(const Outline& a, const Outline& b, float tol = 0.05f) {
  for (int k = 0; k < 7; ++k)
    if (distance(a[k], b[k]) > tol) return false;
  return true;
}

// The copy covers the figure: the same seven points, in any order.
bool covers(const Outline& copy, const Outline& fig, float tol = 0.05f) {
  for (const Pt& p : fig) {
    bool hit = false;
    for (const Pt& q : copy) hit |= distance(p, q) <= tol;
    if (!hit) return false;
  }
  return true;
}

// The positions (prompt numbers, 0 the first prompt) at which the copy covers the figure.
std::vector<int> covering(const std::vector<Outline>& shown, const Outline& fig) {
  std::vector<int> at;
  for (size_t n = 0; n < shown.size(); ++n)
    if (covers(shown[n], fig)) at.push_back(static_cast<int>(n));
  return at;
}

// Turns p about c by `degrees` counterclockwise as the screen shows it.
Pt turned(Pt p, Pt c, double degrees) {
  const double a = degrees * M_PI / 180, dx = p.x - c.x, dy = c.y - p.y;
  return {static_cast<float>(c.x + dx * std::cos(a) - dy * std::sin(a)),
          static_cast<float>(c.y - (dx * std::sin(a) + dy * std::cos(a)))};
}

}  // namespace

// ---- the slide ------------------------------------------------------------------------------

TEST(Lesson4Slide, ElevenPositionsThenTheStartAgain) {
  const struct {
    int item;
    const char* name;
    int base;
    float dx, dy;
  } targets[] = {
      {1, "イ", kFigI, -20, 20}, {2, "ウ", kFigU, -20, 30}, {3, "エ", kFigE, 0, 50},
      {4, "オ", kFigO, 10, 50},  {5, "カ", kFigKa, 30, 30}, {6, "キ", kFigKi, 30, 20},
      {7, "ク", kFigKu, 10, 0},
  };
  for (const auto& t : targets) {
    // 13 presses: ア, ten steps, ア again at the 11th, one step again at the 12th and 13th
    auto r = run(kSheet + "1{enter}" + std::to_string(t.item) + "{enter}" + presses(13));
    EXPECT_TRUE(r.keys_ran_out);
    EXPECT_NEAR(DX, t.dx, 0.001f) << t.name;
    EXPECT_NEAR(DY, t.dy, 0.001f) << t.name;
    const Outline a = figure(kFigA), target = figure(t.base);
    auto shown = copies(r);
    ASSERT_EQ(shown.size(), 14u) << t.name;
    for (int n = 0; n <= 13; ++n) {
      const int steps = n % 11;  // press 11 puts the copy back onto ア
      Outline expected = a;
      for (Pt& p : expected) p = {p.x + steps * t.dx, p.y + steps * t.dy};
      EXPECT_TRUE(same(shown[n], expected, 0.001f)) << t.name << " press " << n;
    }
    // after ten presses vertex 1 lies on the target's vertex 1
    EXPECT_LT(distance(shown[10][0], target[0]), 0.05f) << t.name;
    // only カ is covered whole, and only at the tenth press
    EXPECT_EQ(covering(shown, target), t.base == kFigKa ? std::vector<int>{10} : std::vector<int>{})
        << t.name;
  }
}

TEST(Lesson4Slide, KuMovesTenUnitsRightPerPress) {
  auto r = run(kSheet + "1{enter}7{enter}" + presses(10));
  auto shown = copies(r);
  ASSERT_EQ(shown.size(), 11u);
  EXPECT_EQ(shown[10][0].x, 950);
  EXPECT_EQ(shown[10][0].y, 80);
  EXPECT_EQ(NO, 10);
}

TEST(Lesson4Slide, KeyOneLeavesThePictureAndAsksTheSlideMenuAgain) {
  // one at the first prompt: the copy on ア; then カ stopped after three presses, and back
  auto r = run(kSheet + "1{enter}5{enter}1" + "5{enter}xxx1" + "8{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  auto shown = copies(r);
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_TRUE(same(shown[0], figure(kFigA), 0));
  const auto& s = harness::screen();
  // the last picture stays under the lesson menu: the copy three steps along
  int copies_on_screen = 0;
  for (const Op& op : s)
    if (op.kind == OpKind::Polyline && op.colour == 5) {
      ++copies_on_screen;
      EXPECT_EQ(op.p[0], T_A(1) + 90);
      EXPECT_EQ(op.p[1], F_A(1) + 90);
    }
  EXPECT_EQ(copies_on_screen, 1);
  EXPECT_EQ(line_text(s, 666, 0, 992, 0),
            "①ずらす操作　②まわす操作　③折り返す操作　④ずらす解　⑤まわす解　⑥折り返す解　⑦終了");
  // the slide menu was asked three times, the step prompt five times
  int slide_menus = 0, step_prompts = 0;
  for (const Op& op : r.ops()) {
    slide_menus += op.kind == OpKind::Text && op.text == "⑧" && op.p[1] == 666;
    step_prompts += op.kind == OpKind::Text && op.text == "１" && op.p[0] == 48 && op.p[1] == 666;
  }
  EXPECT_EQ(slide_menus, 3);
  EXPECT_EQ(step_prompts, 5);
}

// Lesson 4's menu and its sub-menus pick the item that the typed value rounds to, and the item
// takes that same item: 7.4 passes the slide menu's range (1 to 8) and is ク, though it is above 7,
// and 2.4999999 (a float of 2.5) is ウ.
TEST(Lesson4, MenusPickTheNearestItem) {
  const struct {
    const char* entry;
    float dx, dy;
  } slides[] = {{"1.5", -20, 30}, {"2.4999999", -20, 30}, {"6.6", 10, 0}, {"7.4", 10, 0}};
  for (const auto& c : slides) {
    auto r = run(kSheet + "1{enter}" + c.entry + "{enter}x");
    ASSERT_EQ(copies(r).size(), 2u) << c.entry;
    EXPECT_NEAR(DX, c.dx, 0.001f) << c.entry;
    EXPECT_NEAR(DY, c.dy, 0.001f) << c.entry;
  }
  for (const char* entry : {"3.5", "4.4"}) {  // the turn about (900, 30), item ④
    auto r = run(kSheet + "2{enter}" + entry + "{enter}x");
    int discs = 0;
    for (const Op& op : r.ops()) discs += is_dot(op, 900, 30, 8, 5);
    EXPECT_EQ(discs, 2) << entry;
  }
  // 5.5 shows the answer of ⑥, 4.4 that of ④
  run(kSheet + "5.5{enter}4.4{enter}");
  EXPECT_EQ(line_text(harness::screen(), 400, 0, 520, 0), "折り返したもの");
  EXPECT_EQ(line_text(harness::screen(), 200, 0, 520, 0), "ずらしたもの");
  EXPECT_EQ(line_text(harness::screen(), 300, 0, 520, 0), "");
}

// ---- the turn -------------------------------------------------------------------------------

struct TurnCase {
  int item;
  Pt centre;
  double step;                               // degrees, counterclockwise positive
  int last;                                  // the last position; the next press shows ア again
  std::vector<std::pair<int, int>> targets;  // figure base, the position that covers it
};

const TurnCase kTurnCases[] = {
    {1, {900, 330}, 10, 34, {{kFigU, 9}, {kFigO, 18}, {kFigKi, 27}}},
    {2, {750, 180}, 30, 10, {{kFigI, 6}}},
    {3, {600, 330}, -15, 6, {{kFigE, 6}}},
    {4, {900, 30}, 10, 9, {{kFigKu, 9}}},
};

TEST(Lesson4Turn, PositionsTargetsAndRestarts) {
  for (const TurnCase& c : kTurnCases) {
    // three cycles and a little more
    const int n = 3 * (c.last + 1) + 2;
    auto r = run(kSheet + "2{enter}" + std::to_string(c.item) + "{enter}" + presses(n));
    EXPECT_TRUE(r.keys_ran_out);
    auto shown = copies(r);
    ASSERT_EQ(shown.size(), static_cast<size_t>(n + 1)) << c.item;
    const Outline a = figure(kFigA);
    // position p: turned by p steps; back on ア after the last position
    for (int i = 0; i <= n; ++i) {
      const int p = i % (c.last + 1);
      Outline expected = a;
      for (Pt& v : expected) v = turned(v, c.centre, p * c.step);
      EXPECT_TRUE(same(shown[i], expected)) << "item " << c.item << " press " << i;
    }
    std::vector<int> on_a;
    for (int i = 0; i <= n; ++i)
      if (same(shown[i], a)) on_a.push_back(i);
    EXPECT_EQ(on_a, (std::vector<int>{0, c.last + 1, 2 * (c.last + 1), 3 * (c.last + 1)}))
        << "item " << c.item;
    for (const auto& [base, at] : c.targets) {
      std::vector<int> want;  // the same position in every cycle
      for (int p = at; p <= n; p += c.last + 1) want.push_back(p);
      EXPECT_EQ(covering(shown, figure(base)), want) << "item " << c.item << " target " << base;
    }
  }
}

TEST(Lesson4Turn, CentreDiscAndTheSquareErasedEachStep) {
  for (const TurnCase& c : kTurnCases) {
    auto r = run(kSheet + "2{enter}" + std::to_string(c.item) + "{enter}xx");
    int discs = 0;
    for (const Op& op : r.ops()) discs += is_dot(op, c.centre.x, c.centre.y, 8, 5);
    EXPECT_EQ(discs, 3) << c.item;
    int wide = 0, square = 0;
    for (const Op& op : r.ops())
      if (op.kind == OpKind::FilledBox && op.fill == 15) {
        wide += op.p == std::vector<float>{590, 0, 1200, 680};
        square += op.p == std::vector<float>{600, 30, 1200, 630};
      }
    EXPECT_EQ(wide, 1) << c.item << ": once on entry";
    EXPECT_EQ(square, 2) << c.item << ": once per press";
  }
}

TEST(Lesson4Turn, KeyOneAtTheFirstPromptLeavesTheCopyOnA) {
  auto r = run(kSheet + "2{enter}3{enter}1" + "5{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  auto shown = copies(r);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(same(shown[0], figure(kFigA), 0));
  EXPECT_EQ(line_text(harness::screen(), 666, 0, 992, 0),
            "①ずらす操作　②まわす操作　③折り返す操作　④ずらす解　⑤まわす解　⑥折り返す解　⑦終了");
}

// ---- the fold -------------------------------------------------------------------------------

struct FoldCase {
  int item;
  int base;
  Pt line_end;
  bool partners;  // vertex k goes to the target's vertex 9 - k
};
const FoldCase kFoldCases[] = {
    {1, kFigI, {600, 30}, true},
    {2, kFigE, {600, 330}, false},
    {3, kFigKa, {1200, 30}, true},
    {4, kFigKu, {900, 30}, false},
};

// The dots of the trails drawn at each prompt: the colour-7 dots between a copy and the next
// key.
std::vector<std::vector<Pt>> trail_dots(const harness::Run& r) {
  std::vector<std::vector<Pt>> out;
  bool open = false;
  for (const auto& e : r.log) {
    if (e.type == platform::Event::Key) open = false;
    if (e.type != platform::Event::Draw) continue;
    const Op& op = e.op;
    if (op.kind == OpKind::Polyline && op.colour == 5) {
      out.emplace_back();
      open = true;
    } else if (open && op.kind == OpKind::Sector && op.full && op.colour == 7 && op.p[2] == 0.5f) {
      out.back().push_back({op.p[0], op.p[1]});
    }
  }
  return out;
}

// The point at phi degrees on the half-ellipse of height 30 from a to b, bulging to the right
// of the way from a to b as the screen shows it.
Pt on_arch(Pt a, Pt b, double phi) {
  const double rr = std::hypot(b.x - a.x, b.y - a.y) / 2, t = phi * M_PI / 180;
  const double ux = (b.x - a.x) / (2 * rr), uy = (b.y - a.y) / (2 * rr);   // along the chord
  const double along = rr + rr * std::cos(t), across = -30 * std::sin(t);  // across: to the right
  return {static_cast<float>(a.x + along * ux - across * uy),
          static_cast<float>(a.y + along * uy + across * ux)};
}

TEST(Lesson4Fold, VerticesTravelOnTheirArchesToTheTarget) {
  for (const FoldCase& c : kFoldCases) {
    auto r = run(kSheet + "3{enter}" + std::to_string(c.item) + "{enter}" + presses(40));
    EXPECT_TRUE(r.keys_ran_out);
    auto shown = copies(r);
    ASSERT_EQ(shown.size(), 41u) << c.item;
    const Outline a = figure(kFigA), target = figure(c.base);
    for (int i = 0; i <= 40; ++i) {
      const int n = i % 19;  // the 19th press shows ア again
      Outline expected;
      for (int k = 0; k < 7; ++k) {
        const int j = c.partners && k >= 1 ? 7 - k : k;
        expected.push_back(on_arch(a[k], target[j], 180 + 10 * n));
      }
      EXPECT_TRUE(same(shown[i], expected)) << "item " << c.item << " press " << i;
    }
    EXPECT_EQ(covering(shown, target), (std::vector<int>{18, 37})) << c.item;
    std::vector<int> on_a;
    for (int i = 0; i <= 40; ++i)
      if (same(shown[i], a)) on_a.push_back(i);
    EXPECT_EQ(on_a, (std::vector<int>{0, 19, 38})) << c.item;
    // the fold line in colour 3 from its end to the centre, at every prompt
    int lines = 0;
    for (const Op& op : r.ops())
      lines += op.kind == OpKind::Line && op.colour == 3 && op.pen == 5 &&
               op.p == std::vector<float>{c.line_end.x, c.line_end.y, 900, 330};
    EXPECT_EQ(lines, 41) << c.item;
  }
}

TEST(Lesson4Fold, ArchesBulgeTowardsTheCornerAndDownwards) {
  // イ: vertex 1 from (850, 80) to (650, 280); ク: from (850, 80) to (950, 80); at 270 degrees
  // (the 9th press) it stands 30 from the middle of its way, on the right-hand side
  const float h = 30 / std::sqrt(2.0f);
  const struct {
    int item;
    Pt top;
  } cases[] = {{1, {750 - h, 180 - h}}, {4, {900, 110}}};
  for (const auto& c : cases) {
    auto r = run(kSheet + "3{enter}" + std::to_string(c.item) + "{enter}" + presses(9));
    auto shown = copies(r);
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_LT(distance(shown[9][0], c.top), 0.05f) << c.item;
    EXPECT_EQ(KAKUDO, 270);
  }
}

TEST(Lesson4Fold, TrailDotCounts) {
  auto r = run(kSheet + "3{enter}4{enter}" + presses(19));
  auto trails = trail_dots(r);
  ASSERT_EQ(trails.size(), 20u);
  const Outline a = figure(kFigA);
  // each trail starts at ア's vertex: vertex 1's first, then vertex 2's
  auto split = [&](const std::vector<Pt>& dots) {
    size_t second = dots.size();
    for (size_t i = 1; i < dots.size(); ++i)
      if (distance(dots[i], a[1]) < 0.05f) {
        second = i;
        break;
      }
    return std::pair<int, int>{static_cast<int>(second), static_cast<int>(dots.size() - second)};
  };
  EXPECT_TRUE(trails[0].empty()) << "no trails at the first prompt";
  EXPECT_TRUE(trails[19].empty()) << "none when the copy is back on ア";
  for (int n = 1; n <= 18; ++n) {
    // dots at 180, 180 + step, ... up to 180 + 10 n + 1
    const int ones = (10 * n + 1) / 3 + 1, twos = (10 * n + 1) / 4 + 1;
    EXPECT_EQ(split(trails[n]), (std::pair<int, int>{ones, twos})) << "press " << n;
    ASSERT_FALSE(trails[n].empty());
    EXPECT_LT(distance(trails[n][0], a[0]), 0.05f);
  }
  EXPECT_EQ(split(trails[1]), (std::pair<int, int>{4, 3}));
  EXPECT_EQ(split(trails[18]), (std::pair<int, int>{61, 46}));
  // at the target the trails end on the copy's vertices 1 and 2
  auto shown = copies(r);
  EXPECT_LT(distance(trails[18][60], shown[18][0]), 0.05f);
  EXPECT_LT(distance(trails[18].back(), shown[18][1]), 0.05f);
}

TEST(Lesson4Fold, KeyOneAtTheFirstPromptShowsNoTrailsAndAsksAgain) {
  auto r = run(kSheet + "3{enter}1{enter}1" + "5{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  auto trails = trail_dots(r);
  ASSERT_EQ(trails.size(), 1u);
  EXPECT_TRUE(trails[0].empty());
  EXPECT_TRUE(same(copies(r)[0], figure(kFigA), 0));
  EXPECT_EQ(KAKUDO, 180);
}
