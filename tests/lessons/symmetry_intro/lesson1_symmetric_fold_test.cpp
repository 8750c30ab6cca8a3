// Lesson 1, item ①: the axis at a typed angle, the fold of the copy of ABC onto PQR with the
// arrow keys, and 問6 with its summary.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "programs/programs.h"
#include "tests/lessons/symmetry_intro/letter_ink.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

constexpr float kCx = 878, kCy = 330;  // the centre of the axis, about which the figure turns

// Item ① of lesson 1 with the angle typed, and the key that starts the task.
std::string fold_with(const std::string& angle) { return "1{enter}1{enter}" + angle + "{enter}x"; }

std::string repeat(const std::string& key, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += key;
  return s;
}

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::symmetry_intro, keys);
}

// The ops drawn after the last key the run took.
std::vector<Op> after_last_key(const harness::Run& r) {
  std::vector<Op> out;
  for (const auto& e : r.log) {
    if (e.type == platform::Event::Key) out.clear();
    if (e.type == platform::Event::Draw) out.push_back(e.op);
  }
  return out;
}

// The sides drawn at pen width 7 in a colour.
std::vector<Op> sides(const std::vector<Op>& ops, int colour) {
  std::vector<Op> out;
  for (const Op& op : ops)
    if (op.kind == OpKind::Line && op.pen == 7 && op.colour == colour) out.push_back(op);
  return out;
}

// Whether one of the ops is the side (x1, y1)-(x2, y2), either way round.
bool has_side(const std::vector<Op>& ops, float x1, float y1, float x2, float y2) {
  auto near = [](float a, float b) { return std::fabs(a - b) < 0.05f; };
  for (const Op& op : ops)
    if ((near(op.p[0], x1) && near(op.p[1], y1) && near(op.p[2], x2) && near(op.p[3], y2)) ||
        (near(op.p[0], x2) && near(op.p[1], y2) && near(op.p[2], x1) && near(op.p[3], y1)))
      return true;
  return false;
}

int trail_dots(const std::vector<Op>& ops) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Sector && op.full && op.p[2] == 1 && op.colour == 7;
  return n;
}

// The labels P, Q, R on the screen.
int pqr_labels(const std::vector<Op>& ops) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Text && !op.measure &&
         (op.text == "P" || op.text == "Q" || op.text == "R");
  return n;
}

}  // namespace

TEST(SymmetricFold, AngleScreenThenTheDefinitionAndTheStartPicture) {
  run("1{enter}1{enter}");
  const auto& s1 = harness::screen();
  EXPECT_EQ(line_text(s1, 30, 0, 1e9f, 3), "<対称移動>");
  EXPECT_NE(char_at(s1, "<", 103, 30), nullptr);  // after the leading blank at 76
  EXPECT_EQ(line_text(s1, 180, 0, 1e9f, 5), "対称の軸の角度を入力してください。");
  EXPECT_EQ(boxes(s1, 0, 0, 1600, 1800), 1);

  run("1{enter}1{enter}90{enter}");
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 80, 0, 600, 3), "①");
  EXPECT_EQ(line_text(s, 80, 60, 600, 0), "図形を、直線lを折り目として");
  EXPECT_EQ(line_text(s, 130, 60, 600, 0), "折り返して移すこと");
  EXPECT_EQ(line_text(s, 180, 0, 600, 0), "折り目の直線l…");
  EXPECT_EQ(line_text(s, 180, 0, 600, 3), "②対称の軸");
  EXPECT_EQ(line_text(s, 666, 0, 992, 9), "△ΑＢＣを←→で動かす。Ｅｎｔｅｒキーで終了");
  // at 90 the picture is the model: ABC, the axis, and PQR in colour 3
  auto abc = sides(s, 3);
  EXPECT_TRUE(has_side(abc, 788, 150, 638, 330));
  EXPECT_TRUE(has_side(abc, 638, 330, 728, 510));
  EXPECT_TRUE(has_side(abc, 968, 150, 1028, 510));
  EXPECT_TRUE(has_side(abc, 1028, 510, 1118, 330));
  EXPECT_EQ(lines(s, 0, 878, 120, 878, 540), 1);
  EXPECT_EQ(pqr_labels(s), 3);
}

TEST(SymmetricFold, TheAxisStandsAtTheTypedAngle) {
  const struct {
    const char* angle;
    float x, y;  // the upper end of the axis
  } cases[] = {
      {"90", 878, 120},
      {"0", 1088, 330},  // horizontal, its first end right of the centre
      {"", 1088, 330},   // an empty entry counts 0
      {"180", 668, 330},
      {"45", kCx + 210 * std::cos(0.785398f), kCy - 210 * std::sin(0.785398f)},
      {"405", kCx + 210 * std::cos(0.785398f), kCy - 210 * std::sin(0.785398f)},
      {"90/2", kCx + 210 * std::cos(0.785398f), kCy - 210 * std::sin(0.785398f)},
  };
  for (const auto& c : cases) {
    run(fold_with(c.angle));
    EXPECT_EQ(lines(harness::screen(), 0, c.x, c.y, 2 * kCx - c.x, 2 * kCy - c.y, 0.05f), 1)
        << c.angle;
  }
}

TEST(SymmetricFold, EverythingStaysInTheClearedAreaAtAnyAngle) {
  for (const char* angle : {"0", "30", "90", "135", "200", "-70", "333"}) {
    auto r = run(fold_with(angle) + repeat("{right}", 9) + repeat("{left}", 9));
    std::vector<Op> figure;
    bool on = false;
    for (const auto& e : r.log) {
      if (e.type == platform::Event::Key && e.key == "x") on = true;  // after the start picture
      if (on && e.type == platform::Event::Draw) figure.push_back(e.op);
    }
    for (const Op& op : figure) {
      if (op.kind == OpKind::Line || (op.kind == OpKind::Sector && op.p[2] <= 6)) {
        const size_t ends = op.kind == OpKind::Line ? 4 : 2;  // a line's two ends, a dot's centre
        for (size_t i = 0; i < ends; i += 2)
          EXPECT_LE(std::hypot(op.p[i] - kCx, op.p[i + 1] - kCy), 240.01f) << angle;
      }
      if (op.kind == OpKind::Text && op.p[1] < 640) {
        EXPECT_GE(op.bx0, 608) << angle << " " << op.text;
        EXPECT_LT(op.by1, 657) << angle << " " << op.text;
      }
    }
  }
}

TEST(SymmetricFold, NinePressesFoldTheCopyOntoPqrAndNineBringItBack) {
  const std::string start = fold_with("60");
  // the start: the copy on ABC in colour 3, one trail dot on each corner, no P, Q, R on it
  auto r = run(start);
  EXPECT_EQ(sides(after_last_key(r), 5).size(), 0u);
  EXPECT_EQ(trail_dots(after_last_key(r)), 3);
  EXPECT_EQ(pqr_labels(after_last_key(r)), 0);

  // one press: the copy in colour 5, B and C dotted at 0..6, A at 0, 2, 4, 6
  r = run(start + "{right}");
  EXPECT_EQ(sides(after_last_key(r), 5).size(), 3u);
  EXPECT_EQ(trail_dots(after_last_key(r)), 7 + 7 + 4);

  for (int n : {8, 9, 10}) {
    r = run(start + repeat("{right}", n));
    EXPECT_EQ(pqr_labels(after_last_key(r)), n >= 9 ? 3 : 0) << n;
  }
  // the ninth and the tenth press draw the same picture
  auto ninth = after_last_key(run(start + repeat("{right}", 9)));
  auto tenth = after_last_key(run(start + repeat("{right}", 10)));
  ASSERT_EQ(ninth.size(), tenth.size());
  for (size_t i = 0; i < ninth.size(); ++i) EXPECT_EQ(ninth[i].p, tenth[i].p) << i;

  r = run(start + repeat("{right}", 9) + repeat("{left}", 9));
  EXPECT_EQ(sides(after_last_key(r), 5).size(), 0u);
  EXPECT_EQ(trail_dots(after_last_key(r)), 3);
}

TEST(SymmetricFold, BackAtTheStartByAnyWayTheCopyShowsOnAbc) {
  // three → then three ←: the fold angle, summed in single precision, comes back a little off
  // its start
  for (const char* keys : {"{right}{right}{right}{left}{left}{left}", "{right}{left}", "{left}",
                           "{right}{left}{left}"}) {
    auto r = run(fold_with("30") + keys);
    EXPECT_EQ(sides(after_last_key(r), 5).size(), 0u) << keys;
  }
}

TEST(SymmetricFold, OtherKeysAndTheFirstKeyMoveNothing) {
  // any other key only asks again: nothing of the figure is drawn
  auto r = run(fold_with("30") + "{right}q{up}");
  EXPECT_EQ(trail_dots(after_last_key(r)), 0);
  EXPECT_EQ(sides(after_last_key(r), 5).size(), 0u);
  // the key that ends the start picture is not examined, even → or Enter
  for (const char* first : {"{right}", "{enter}"}) {
    r = run("1{enter}1{enter}30{enter}" + std::string(first));
    EXPECT_TRUE(r.keys_ran_out);
    EXPECT_EQ(trail_dots(after_last_key(r)), 3) << first;
  }
}

TEST(SymmetricFold, OneAfterEnterFoldsOnFromWhereTheCopyWas) {
  auto r = run(fold_with("30") + "{right}{right}{enter}1{right}");
  EXPECT_EQ(line_text(harness::screen(), 666, 0, 992, 9),
            "△ΑＢＣを←→で動かす。Ｅｎｔｅｒキーで終了");
  // three presses in all: B and C dotted at 0 .. 20 (3°), A every 6°
  EXPECT_EQ(trail_dots(after_last_key(r)), 21 + 21 + 11);
}

TEST(SymmetricFold, Question6TakesFivePausesAndEndsAtTheLessonMenu) {
  const std::string q6 = fold_with("90") + "{enter}x";  // Enter, then not "1"
  auto r = run(q6);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 250, 0, 600, 3), "問6");
  EXPECT_NE(char_at(s, "問", 38, 250), nullptr);
  EXPECT_EQ(line_text(s, 250, 0, 600, 0), "AP,BQ,CRとlの関係は？");

  // the completed fold: PQR in colour 5 and the segments joining the pairs
  run(q6 + "a");
  EXPECT_EQ(lines(harness::screen(), 0, 968, 150, 788, 150), 1);   // P to A
  EXPECT_EQ(lines(harness::screen(), 0, 1118, 330, 638, 330), 1);  // Q to B
  EXPECT_EQ(lines(harness::screen(), 0, 1028, 510, 728, 510), 1);  // R to C
  EXPECT_EQ(sides(harness::screen(), 5).size(), 3u);

  r = run(q6 + "abcd");
  EXPECT_EQ(line_text(harness::screen(), 300, 0, 600, 5), "垂直に交わり、直線lで2等分される");
  r = run(q6 + "abcde");
  EXPECT_TRUE(r.keys_ran_out);
  const auto& e = harness::screen();
  EXPECT_EQ(line_text(e, 350, 0, 600, 3), "③");
  EXPECT_EQ(line_text(e, 350, 60, 600, 0), "対応する点を結ぶ線分は、対称の軸");
  EXPECT_EQ(line_text(e, 400, 60, 600, 0), "によって垂直に2等分される。");
  // the lesson menu's item line over the finished drawing
  EXPECT_EQ(line_text(e, 666, 0, 992, 0), "①対称移動　②例３　③中点　④例４　⑤説明しよう　⑥終了");
  EXPECT_EQ(r.keys_taken(), static_cast<int>(platform::parse_key_script(q6 + "abcde").size()));
}

TEST(SymmetricFold, TheMarksOfQuestion6) {
  run(fold_with("90") +
      "{enter}x"
      "abc");
  const auto& s = harness::screen();
  // the right angles at the feet (878, 150), (878, 330), (878, 510): open corners of side 20 in
  // colour 5, towards the image and down the axis
  for (float y : {150.0f, 330.0f, 510.0f}) {
    bool found = false;
    for (const Op& op : s)
      if (op.kind == OpKind::Polyline && op.colour == 5 && op.p.size() == 6) {
        const float want[6] = {898, y, 898, y + 20, 878, y + 20};
        bool same = true;
        for (int i = 0; i < 6; ++i) same = same && std::fabs(op.p[i] - want[i]) < 0.05f;
        found = found || same;
      }
    EXPECT_TRUE(found) << y;
  }
  // the ticks in colour 3 across the halves: A's one stroke 8 past the middle of A to its foot
  EXPECT_EQ(lines(s, 3, 841, 165, 841, 135, 0.05f) + lines(s, 3, 841, 135, 841, 165, 0.05f), 1);
  // B's two strokes 28 and 36 past the middle of B to its foot (758, 330), towards the foot
  for (float x : {786.0f, 794.0f})
    EXPECT_EQ(lines(s, 3, x, 345, x, 315, 0.05f) + lines(s, 3, x, 315, x, 345, 0.05f), 1) << x;
}

// The letters of the corners stand clear of every line and dot of the picture (the sides, the
// lines to the feet and between the pairs, the axis and the trails, which the copy's corners
// leave from each of A, B, C and bring to each of P, Q, R) and of the texts at the left.
TEST(SymmetricFold, TheLettersStandClearOfTheFigureAtAnyAngle) {
  const std::set<std::string> letters{"A", "B", "C", "P", "Q", "R"};
  for (const char* angle : {"0", "30", "45", "90", "150", "200", "270", "330"}) {
    const std::string start = fold_with(angle);
    // the start picture, the copy on ABC, one press, the copy on PQR, the completed fold; then
    // the texts of 問6 and ③ beside it
    for (const std::string& keys :
         {start.substr(0, start.size() - 1), start, start + "{right}", start + repeat("{right}", 9),
          start + "{enter}xa", start + "{enter}xabcde"}) {
      run(keys);
      std::vector<Op> figure, texts, labels;
      for (const Op& op : harness::screen()) {
        if (op.kind == OpKind::FilledBox || op.measure || op.p[1] > 640) continue;
        if (op.kind != OpKind::Text) figure.push_back(op);
        else if (op.p[0] > 600 && letters.count(op.text)) labels.push_back(op);
        else texts.push_back(op);
      }
      const label_ink::Ink figure_ink = label_ink::of(figure), texts_ink = label_ink::of(texts);
      for (const Op& label : labels) {
        EXPECT_EQ(letter_ink::struck(label, figure_ink), 0) << keys << " " << label.text;
        EXPECT_EQ(letter_ink::struck(label, texts_ink), 0) << keys << " " << label.text;
      }
    }
  }
}
