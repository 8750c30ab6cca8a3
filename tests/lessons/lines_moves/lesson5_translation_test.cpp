// Lesson 5, items ① and ②: the goal screen and menu, the destination P placed with the arrow
// keys and held in the frame, the slide in twelve steps, placing again from where the moved
// triangle stands, question 1 with its marks and properties (P on A included), and example 1.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "lessons/lines_moves/lesson5_translation.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

const std::string kItem1 = "5{enter}1{enter}";  // lesson 5, item ①, from the main menu
const std::string kBack = "5{enter}8{enter}";   // the lesson's last item, then the program's

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::lines_moves, keys);
}

std::string times(int n, const std::string& key) {
  std::string s;
  for (int i = 0; i < n; ++i) s += key;
  return s;
}

struct Pt {
  float x, y;
};

bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// The filled dots of radius r in colour c.
std::vector<Pt> dots(const std::vector<Op>& ops, float r, int c) {
  std::vector<Pt> out;
  for (const Op& op : ops)
    if (op.kind == OpKind::Sector && op.full && op.p[2] == r && op.colour == c)
      out.push_back({op.p[0], op.p[1]});
  return out;
}

// The lines of colour c at pen width `pen`.
std::vector<const Op*> lines(const std::vector<Op>& ops, int c, float pen) {
  std::vector<const Op*> out;
  for (const Op& op : ops)
    if (op.kind == OpKind::Line && op.colour == c && op.pen == pen) out.push_back(&op);
  return out;
}

// The end of the colour-0 segment drawn from (x, y): A' for the segment from A.
std::optional<Pt> segment_from(const std::vector<Op>& ops, float x, float y) {
  for (const Op& op : ops)
    if (op.kind == OpKind::Line && op.colour == 0 && op.pen == 5 && near(op.p[0], x) &&
        near(op.p[1], y))
      return Pt{op.p[2], op.p[3]};
  return std::nullopt;
}

// The letters drawn in colour c, in order.
std::string letters(const std::vector<Op>& ops, int c) {
  std::string s;
  for (const Op& op : ops)
    if (op.kind == OpKind::Text && !op.measure && op.colour == c && op.text.size() == 1 &&
        op.text[0] >= 'A' && op.text[0] <= 'Z')
      s += op.text;
  return s;
}

// How often the figure area right of the frame was cleared.
int figure_clears(const std::vector<Op>& ops) { return boxes(ops, 532, 0, 1732, 1800); }

}  // namespace

TEST(Lesson5, GoalScreenAndMenu) {
  auto r = run("5{enter}0{enter}6{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_NE(char_at(s, "<", 44, 240), nullptr);
  EXPECT_EQ(line_text(s, 240, 0, 1e9f, 3), "<めあて>");
  EXPECT_EQ(line_text(s, 305, 0, 1e9f, 0), "平行移動について考えよう。");
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), "①平行移動　②例１　③平行線のひき方　④問３　⑤終了");
  EXPECT_EQ(menu_asks(r), 3) << "0 and 6 ask again";
}

TEST(Lesson5, DefinitionTextsAndTheStartOfThePlacing) {
  auto r = run(kItem1);
  EXPECT_TRUE(r.keys_ran_out);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 532, 3), "<平行移動>");
  EXPECT_NE(char_at(s, "①", 38, 80), nullptr);
  EXPECT_EQ(line_text(s, 80, 0, 532, 0), "①図形を、一定の方向に、");
  EXPECT_EQ(line_text(s, 130, 0, 532, 0), "一定の長さだけ");
  EXPECT_NE(char_at(s, "一", 76, 130), nullptr);
  EXPECT_EQ(line_text(s, 180, 0, 532, 0), "ずらして移すこと");
  EXPECT_EQ(line_text(s, 666, 0, 992, 9), "移動先　点Ｐを←→↑↓で動かす。Ｅｎｔｅｒキーで決定");
  // P at grid (15, 9), △ABC in colour 3 at width 7 with its letters
  EXPECT_EQ(dots(s, 3, 5).size(), 1u);
  EXPECT_TRUE(near(dots(s, 3, 5)[0].x, 982) && near(dots(s, 3, 5)[0].y, 360));
  EXPECT_NE(char_at(s, "P", 968, 314), nullptr);
  EXPECT_EQ(lines(s, 3, 7).size(), 3u);
  EXPECT_EQ(letters(s, 3), "ABC");
  EXPECT_EQ(lines(s, 3, 7)[0]->p, (std::vector<float>{862, 270, 772, 420}));
  EXPECT_EQ(lines(s, 3, 7)[1]->p, (std::vector<float>{772, 420, 892, 420}));
}

TEST(Lesson5, ArrowKeysMovePAndTheFrameHoldsIt) {
  const struct {
    std::string keys;
    float x, y;  // P on the screen
  } cases[] = {
      {"", 982, 360},
      {"{right}", 1012, 360},
      {"{left}", 952, 360},
      {"{up}", 982, 330},
      {"{down}", 982, 390},
      {times(11, "{left}"), 652, 360},   // grid x 4
      {times(12, "{left}"), 652, 360},   // held there
      {times(7, "{right}"), 1192, 360},  // grid x 22
      {times(8, "{right}"), 1192, 360},
      {times(10, "{up}"), 982, 60},  // grid y 19
      {times(11, "{up}"), 982, 60},
      {times(4, "{down}"), 982, 480},  // grid y 5
      {times(5, "{down}"), 982, 480},
      {times(9, "{right}") + times(12, "{up}"), 1192, 60},
      {times(14, "{left}") + times(6, "{down}") + "{right}", 682, 480},  // one off the limit
      {"x2{bs}", 982, 360},                                              // other keys: nothing
  };
  for (const auto& c : cases) {
    auto r = run(kItem1 + c.keys);
    EXPECT_TRUE(r.keys_ran_out);
    auto p = dots(harness::screen(), 3, 5);
    ASSERT_EQ(p.size(), 1u) << c.keys;
    EXPECT_TRUE(near(p[0].x, c.x) && near(p[0].y, c.y))
        << c.keys << ": " << p[0].x << "," << p[0].y;
    EXPECT_NE(char_at(harness::screen(), "P", c.x - 14, c.y - 46), nullptr) << c.keys;
  }
  // an arrow key redraws the figure; any other key only shows the prompt again
  EXPECT_EQ(figure_clears(run(kItem1 + "{right}{left}").ops()), 3);
  EXPECT_EQ(figure_clears(run(kItem1 + "x2{bs}").ops()), 1);
}

TEST(Lesson5, EnterFixesPAndTheSlideGoesAtwelfthPerKey) {
  const struct {
    std::string place, slide;
    float x, y;  // A'
    int outline;
    bool labelled;
  } cases[] = {
      {"", "", 862, 270, 3, false},                  // on △ABC
      {"", "{left}", 862, 270, 3, false},            // no further back than A
      {"", "{left}{right}", 872, 277.5f, 5, false},  // a twelfth of the way
      {"", times(11, "{right}"), 972, 352.5f, 5, false},
      {"", times(12, "{right}"), 982, 360, 5, true},  // on P, labelled P, Q, R
      {"", times(13, "{right}"), 982, 360, 5, true},  // no further than P
      {"", times(12, "{right}") + "{left}", 972, 352.5f, 5, false},
      {"", "{up}{down}x", 862, 270, 3, false},  // keys that the slide does not use
      // P straight below A, at grid (11, 5): 17.5 down per key
      {times(4, "{left}") + times(4, "{down}"), "{right}", 862, 287.5f, 5, false},
      {times(4, "{left}") + times(4, "{down}"), times(12, "{right}"), 862, 480, 5, true},
  };
  for (const auto& c : cases) {
    const std::string what = c.place + " | " + c.slide;
    auto r = run(kItem1 + c.place + "{enter}" + c.slide);
    EXPECT_TRUE(r.keys_ran_out);
    const auto& s = harness::screen();
    EXPECT_EQ(line_text(s, 666, 0, 992, 9), "△ΑＢＣを←→で動かす。Ｅｎｔｅｒキーで終了") << what;
    auto moved = segment_from(s, 862, 270);
    ASSERT_TRUE(moved) << what;
    EXPECT_TRUE(near(moved->x, c.x) && near(moved->y, c.y))
        << what << ": " << moved->x << "," << moved->y;
    // B' and C' follow A'; the segments from B and C reach them
    auto b = segment_from(s, 772, 420), cc = segment_from(s, 892, 420);
    ASSERT_TRUE(b && cc) << what;
    EXPECT_TRUE(near(b->x, c.x - 90) && near(b->y, c.y + 150)) << what;
    EXPECT_TRUE(near(cc->x, c.x + 30) && near(cc->y, c.y + 150)) << what;
    // △ABC and the moved triangle, both at width 7
    auto outline = lines(s, c.outline, 7);
    EXPECT_EQ(outline.size(), c.outline == 3 ? 6u : 3u) << what;
    EXPECT_EQ(letters(s, 5), c.labelled ? "PQR" : "") << what;
    EXPECT_EQ(letters(s, 3), "ABC") << what;
    // the destination is a larger dot now, with no label
    ASSERT_EQ(dots(s, 5, 5).size(), 1u) << what;
    EXPECT_TRUE(dots(s, 3, 5).empty()) << what;
  }
  run(kItem1 + "{enter}");
  EXPECT_FLOAT_EQ(cw::DX, 10);
  EXPECT_FLOAT_EQ(lines_moves::DY1, 7.5f);
  EXPECT_EQ(cw::X_A(7), 982);
  EXPECT_EQ(cw::Y_A(7), 360);
  // after twelve steps the moved triangle covers (982, 360), (892, 510), (1012, 510)
  run(kItem1 + "{enter}" + times(12, "{right}"));
  EXPECT_EQ(lines(harness::screen(), 5, 7)[0]->p, (std::vector<float>{982, 360, 892, 510}));
  EXPECT_EQ(lines(harness::screen(), 5, 7)[1]->p, (std::vector<float>{892, 510, 1012, 510}));
  // ↑ and ↓ redraw nothing in the slide
  EXPECT_EQ(figure_clears(run(kItem1 + "{enter}{up}{down}").ops()), 2);
}

TEST(Lesson5, PlacingAgainStartsWhereTheMovedTriangleStands) {
  // five steps along, then "1": P is where A' stood, between the grid lines
  auto r = run(kItem1 + "{enter}" + times(5, "{right}") + "{enter}1");
  EXPECT_TRUE(r.keys_ran_out);
  auto p = dots(harness::screen(), 3, 5);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(near(p[0].x, 912) && near(p[0].y, 307.5f)) << p[0].x << "," << p[0].y;
  EXPECT_EQ(line_text(harness::screen(), 666, 0, 992, 9),
            "移動先　点Ｐを←→↑↓で動かす。Ｅｎｔｅｒキーで決定");

  // the arrows move it by whole cells from there; Enter gives the new step and the slide
  // starts on △ABC again
  run(kItem1 + "{enter}" + times(5, "{right}") + "{enter}1{right}");
  p = dots(harness::screen(), 3, 5);
  EXPECT_TRUE(near(p[0].x, 942) && near(p[0].y, 307.5f));
  run(kItem1 + "{enter}" + times(5, "{right}") + "{enter}1{right}{enter}");
  EXPECT_FLOAT_EQ(cw::DX, 80.f / 12);
  EXPECT_FLOAT_EQ(lines_moves::DY1, 37.5f / 12);
  auto moved = segment_from(harness::screen(), 862, 270);
  EXPECT_TRUE(moved && near(moved->x, 862) && near(moved->y, 270));
  EXPECT_EQ(lines(harness::screen(), 3, 7).size(), 6u) << "the moved triangle on △ABC";

  // placed again after the whole slide: P starts on the old P, and the limits still hold
  run(kItem1 + "{enter}" + times(12, "{right}") + "{enter}1" + times(9, "{right}"));
  p = dots(harness::screen(), 3, 5);
  EXPECT_TRUE(near(p[0].x, 1192) && near(p[0].y, 360));
  // held at the right limit from a place between grid lines
  run(kItem1 + "{enter}" + times(5, "{right}") + "{enter}1" + times(10, "{right}"));
  p = dots(harness::screen(), 3, 5);
  EXPECT_TRUE(near(p[0].x, 1192) && near(p[0].y, 307.5f));
}

TEST(Lesson5, TheOneKeyAfterTheSlideDecides) {
  for (const std::string key : {"2", "{enter}", "{left}", "a"}) {
    auto r = run(kItem1 + "{enter}{enter}" + key);
    EXPECT_TRUE(r.keys_ran_out) << key;
    const auto& s = harness::screen();
    EXPECT_NE(char_at(s, "問", 38, 250), nullptr) << key;
    EXPECT_EQ(line_text(s, 250, 0, 532, 3), "問1") << key;
    EXPECT_EQ(line_text(s, 250, 0, 532, 7), "AP,BQ,CRの関係は？") << key;
  }
  auto r = run(kItem1 + "{enter}{enter}");
  EXPECT_EQ(line_text(harness::screen(), 666, 40, 500, 9), "もう一度動かすなら１を入力");
  r = run(kItem1 + "{enter}{enter}1");
  EXPECT_EQ(line_text(harness::screen(), 250, 0, 532), "");
}

TEST(Lesson5, QuestionOneMarksAndProperties) {
  // P at grid (15, 9): AP runs (120, 90), u = (0.8, 0.6)
  const std::string keys = kItem1 + "{enter}" + times(12, "{right}") + "{enter}2";
  const int before_q1 = key_count(keys);

  // the first pause: the question only
  auto r = run(keys);
  EXPECT_TRUE(lines(harness::screen(), 7, 5).empty());

  // the second pause: the ticks, two across each joining segment, 18 and 26 beyond the midpoint
  r = run(keys + "x");
  auto ticks = lines(harness::screen(), 7, 5);
  ASSERT_EQ(ticks.size(), 6u);
  const Pt tick_centres[] = {{936.4f, 325.8f}, {942.8f, 330.6f}, {846.4f, 475.8f},
                             {852.8f, 480.6f}, {966.4f, 475.8f}, {972.8f, 480.6f}};
  for (int i = 0; i < 6; ++i) {
    const auto& p = ticks[i]->p;
    EXPECT_NEAR((p[0] + p[2]) / 2, tick_centres[i].x, 0.01f) << i;
    EXPECT_NEAR((p[1] + p[3]) / 2, tick_centres[i].y, 0.01f) << i;
    EXPECT_NEAR(std::hypot(p[2] - p[0], p[3] - p[1]), 30, 0.01f) << i;
  }
  // the figure: △ABC, △PQR labelled, the three joining segments
  const auto& s = harness::screen();
  EXPECT_EQ(letters(s, 5), "PQR");
  EXPECT_EQ(dots(s, 3, 5).size(), 1u);

  // the third pause: one chevron on each, its tip 16 beyond the midpoint, towards the image
  r = run(keys + "xx");
  auto marks = lines(harness::screen(), 7, 5);
  ASSERT_EQ(marks.size(), 12u);
  const Pt tips[] = {{934.8f, 324.6f}, {844.8f, 474.6f}, {964.8f, 474.6f}};
  for (int i = 0; i < 3; ++i)
    for (int arm = 0; arm < 2; ++arm) {
      EXPECT_NEAR(marks[6 + 2 * i + arm]->p[2], tips[i].x, 0.01f) << i;
      EXPECT_NEAR(marks[6 + 2 * i + arm]->p[3], tips[i].y, 0.01f) << i;
    }
  EXPECT_EQ(line_text(harness::screen(), 310, 0, 532), "");

  // the properties, then the lesson menu: three pauses in all
  r = run(keys + "xxx" + kBack);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(pauses_after(r, before_q1), 3);
  r = run(keys + "xxx");
  const auto& end = harness::screen();
  EXPECT_NE(char_at(end, "②", 38, 310), nullptr);
  EXPECT_EQ(line_text(end, 310, 0, 532, 0), "②対応する点を結ぶ線分は、");
  EXPECT_EQ(line_text(end, 360, 0, 532, 0), "平行で，その長さは等しい。");
  EXPECT_NE(char_at(end, "平", 76, 360), nullptr);
  EXPECT_EQ(line_text(end, 410, 0, 532, 3), "AP∥BQ,BQ∥CR,CR∥AP");
  EXPECT_EQ(line_text(end, 460, 0, 532, 3), "AP=BQ,BQ=CR,CR=AP");
  EXPECT_EQ(line_text(end, 666, 0, 992, 0), "①平行移動　②例１　③平行線のひき方　④問３　⑤終了");
}

TEST(Lesson5, TheQuestionShowsTheWholeMoveWhereverTheSlideStopped) {
  std::vector<std::vector<float>> pictures;
  for (int steps : {0, 7, 12}) {
    run(kItem1 + "{right}{enter}" + times(steps, "{right}") + "{enter}2xxx");
    auto s = harness::screen();
    std::vector<float> figure;  // every op right of the frame's left edge
    for (const Op& op : s)
      if (op.kind != OpKind::FilledBox && !op.p.empty() && op.p[0] >= 532 && op.p[1] < 657) {
        figure.push_back(static_cast<float>(op.kind));
        figure.push_back(static_cast<float>(op.colour));
        figure.insert(figure.end(), op.p.begin(), op.p.end());
      }
    pictures.push_back(figure);
  }
  EXPECT_FALSE(pictures[0].empty());
  EXPECT_EQ(pictures[1], pictures[0]);
  EXPECT_EQ(pictures[2], pictures[0]);
}

// P placed on A makes AP, BQ and CR zero-length: the triangle never moves, stays in colour 3
// labelled P, Q, R, the question draws no ticks or chevrons, and the lesson reaches its
// properties and its menu.
TEST(Lesson5, DestinationOnA) {
  const std::string by_arrows = kItem1 + times(4, "{left}") + times(3, "{up}") + "{enter}";
  const std::string by_placing_again = kItem1 + "{enter}{enter}1{enter}";
  for (const std::string& place : {by_arrows, by_placing_again}) {
    for (const std::string& slide :
         {std::string(), std::string("{right}"), times(13, "{right}") + "{left}"}) {
      auto r = run(place + slide);
      EXPECT_TRUE(r.keys_ran_out);
      const auto& s = harness::screen();
      EXPECT_EQ(lines(s, 3, 7).size(), 6u) << slide;
      EXPECT_TRUE(lines(s, 5, 7).empty()) << slide;
      EXPECT_EQ(letters(s, 5), "PQR") << slide;
      auto moved = segment_from(s, 862, 270);
      EXPECT_TRUE(moved && near(moved->x, 862) && near(moved->y, 270));
    }
    EXPECT_EQ(cw::DX, 0);
    EXPECT_EQ(lines_moves::DY1, 0);
    auto r = run(place + "{right}{enter}2xxx" + kBack);
    EXPECT_EQ(r.status, 0) << "no error screen";
    EXPECT_FALSE(r.keys_ran_out);
    EXPECT_EQ(r.keys_taken(), key_count(place + "{right}{enter}2xxx" + kBack));
    r = run(place + "{right}{enter}2xxx");
    const auto& s = harness::screen();
    EXPECT_TRUE(lines(s, 7, 5).empty()) << "no ticks or chevrons";
    EXPECT_EQ(line_text(s, 460, 0, 532, 3), "AP=BQ,BQ=CR,CR=AP");
    EXPECT_EQ(line_text(s, 666, 0, 992, 0), "①平行移動　②例１　③平行線のひき方　④問３　⑤終了");
  }
}

// With P on A the moved triangle lies on △ABC: its letters P, Q, R stand beyond A, B, C, each
// on the far side of its twin from the corner, and none covers any of A, B, C; so does P's
// letter above A while P is placed again from there.
TEST(Lesson5, DestinationOnAKeepsEveryLetterInSight) {
  auto ink = [](const std::vector<Op>& ops, int colour) {
    std::vector<Op> letters_of;
    for (const Op& op : ops)
      if (op.kind == OpKind::Text && !op.measure && op.colour == colour && op.text.size() == 1)
        letters_of.push_back(op);
    std::set<std::pair<int, int>> out;
    for (const auto& p : harness::ink_of(letters_of))
      out.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
    return out;
  };
  const std::string on_a = kItem1 + times(4, "{left}") + times(3, "{up}") + "{enter}";
  for (const std::string& keys : {on_a, on_a + "{right}{enter}2x", kItem1 + "{enter}{enter}1"}) {
    run(keys);
    const auto& s = harness::screen();
    const auto mine = ink(s, 3), image = ink(s, 5);
    ASSERT_FALSE(mine.empty()) << keys;
    ASSERT_FALSE(image.empty()) << keys;
    int shared = 0;
    for (const auto& p : image) shared += mine.count(p) > 0;
    EXPECT_EQ(shared, 0) << keys;
  }
  run(on_a);
  const auto& s = harness::screen();
  auto letter = [&](const char* text) -> const Op* {
    for (const Op& op : s)
      if (op.kind == OpKind::Text && !op.measure && op.text == text) return &op;
    return nullptr;
  };
  const float corners[3][2] = {{862, 270}, {772, 420}, {892, 420}};
  const char* pairs[3][2] = {{"A", "P"}, {"B", "Q"}, {"C", "R"}};
  for (int i = 0; i < 3; ++i) {
    const Op* original = letter(pairs[i][0]);
    const Op* moved = letter(pairs[i][1]);
    ASSERT_NE(original, nullptr);
    ASSERT_NE(moved, nullptr);
    EXPECT_GT(std::hypot(moved->p[0] - corners[i][0], moved->p[1] - corners[i][1]),
              std::hypot(original->p[0] - corners[i][0], original->p[1] - corners[i][1]) + 30)
        << pairs[i][1];
  }
}

TEST(Lesson5, ExampleOneNinePausesThenTheMenu) {
  const std::string keys = "5{enter}2{enter}";
  auto r = run(keys + "xxxxxxxxx" + kBack);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(pauses_after(r, key_count(keys)), 9);
  EXPECT_TRUE(run(keys + "xxxxxxxx").keys_ran_out);

  // each key shows one more point or triangle
  const struct {
    int keys;
    int dots;       // colour-3 dots of radius 6
    int triangles;  // polylines P, Q, R, P
  } reveal[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 3, 1},
                {5, 3, 1}, {6, 4, 1}, {7, 5, 1}, {8, 6, 1}, {9, 6, 2}};
  for (const auto& step : reveal) {
    run(keys + std::string(step.keys, 'x'));
    const auto& s = harness::screen();
    int triangles = 0;
    for (const Op& op : s) triangles += op.kind == OpKind::Polyline && op.colour == 0;
    EXPECT_EQ(static_cast<int>(dots(s, 6, 3).size()), step.dots) << step.keys;
    EXPECT_EQ(triangles, step.triangles) << step.keys;
    EXPECT_EQ(line_text(s, 80, 0, 1440, 7), step.keys >= 5 ? "教科書P155問2をやろう。" : "")
        << step.keys;
  }

  run(keys + "xxxxxxxxx");
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1440, 3), "例1");
  EXPECT_EQ(line_text(s, 30, 0, 1440, 0),
            "△ABCを矢印KLの方向に、その長さだけ平行移動した△PQRをかくと");
  EXPECT_NE(char_at(s, "教", 36, 80), nullptr);
  // the two images, each point labelled
  const Pt images[] = {{845, 360}, {740, 570}, {880, 535}, {390, 325}, {285, 535}, {425, 500}};
  auto d = dots(s, 6, 3);
  ASSERT_EQ(d.size(), 6u);
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(near(d[i].x, images[i].x) && near(d[i].y, images[i].y)) << i;
  for (int i : {0, 3}) {
    EXPECT_NE(char_at(s, "P", images[i].x - 14, images[i].y - 50), nullptr);
    EXPECT_NE(char_at(s, "Q", images[i + 1].x - 14, images[i + 1].y + 10), nullptr);
    EXPECT_NE(char_at(s, "R", images[i + 2].x + 6, images[i + 2].y - 25), nullptr);
  }
  int polylines = 0;
  for (const Op& op : s)
    if (op.kind == OpKind::Polyline && op.colour == 0) {
      ++polylines;
      EXPECT_EQ(op.p.size(), 8u);
      EXPECT_EQ(op.p[0], op.p[6]);
      EXPECT_EQ(op.p[1], op.p[7]);
    }
  EXPECT_EQ(polylines, 2);
  // the arrows KL and MN with their heads at L and N, their letters in colour 0
  auto arrows = lines(s, 7, 5);
  ASSERT_EQ(arrows.size(), 6u);
  EXPECT_EQ(arrows[0]->p, (std::vector<float>{600, 220, 845, 290}));
  EXPECT_EQ(arrows[3]->p, (std::vector<float>{320, 290, 110, 325}));
  for (int i : {1, 2}) EXPECT_EQ(arrows[i]->p[2], 845);
  for (int i : {4, 5}) EXPECT_EQ(arrows[i]->p[2], 110);
  EXPECT_NE(char_at(s, "K", 586, 170), nullptr);
  EXPECT_NE(char_at(s, "L", 831, 240), nullptr);
  EXPECT_NE(char_at(s, "M", 306, 240), nullptr);
  EXPECT_NE(char_at(s, "N", 96, 275), nullptr);
  // △ABC in colour 0 with its letters, and the grid
  EXPECT_EQ(lines(s, 0, 5).size(), 3u);
  int grid = 0;
  for (const Op& op : s) grid += op.kind == OpKind::Line && (op.pen == 1 || op.pen == 3);
  EXPECT_EQ(grid, 27 + 15);
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), "①平行移動　②例１　③平行線のひき方　④問３　⑤終了");
}
