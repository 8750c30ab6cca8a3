// Lesson 3, parallel lines: the number of keys of items ③ to ⑤, the chevrons of AB∥CD and of
// the trapezoid of question 5 (item ③), the six perpendiculars between l and m with their
// marks and ticks (item ④), and the answer of question 6 with its set squares, raised lines
// and partial clears (item ⑤).
#include <gtest/gtest.h>

#include "tests/lessons/lines_moves/lesson3_checks.h"

using namespace lesson3_checks;

namespace {

// A chevron with its tip at (tx, ty) in colour c: two lines that end there.
int chevron_arms(const std::vector<Op>& ops, int colour, float tx, float ty) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Line && op.colour == colour && near(op.p[2], tx) && near(op.p[3], ty);
  return n;
}

// The set squares standing on the screen: filled triangles outlined in colour 0.
int set_squares(const std::vector<Op>& ops) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Polygon && op.colour == 0 && (op.fill == 13 || op.fill == 11);
  return n;
}

}  // namespace

TEST(Lesson3Parallel, EachItemTakesItsKeysAndComesBackToTheMenu) {
  expect_item_takes_keys("3", 6);
  expect_item_takes_keys("4", 16);
  expect_item_takes_keys("5", 8);
}

TEST(Lesson3Parallel, ParallelTextsAndChevrons) {
  run_item("3", 6);
  const auto& s = harness::screen();
  expect_lines(s, 0, 780,
               {
                   {30, 5, "<平行>"},
                   {80, 0, "①2直線AB,CDが交わらないとき、"},
                   {130, 0, "ABとCDはであるといい、"},
                   {130, 3, "平行"},
                   {180, 5, "AB∥CD"},
                   {180, 0, "と表す。"},
                   {230, 0, "②直線AB,CDを"},
                   {230, 3, "直線m、直線n"},
                   {280, 0, "と表すこともある。"},
                   {280, 3, "m∥n"},
                   {360, 7, "教科書P151問5をやろう。"},
                   {440, 5, "AD∥BC"},
               });
  EXPECT_NE(char_at(s, "①", 40, 80), nullptr);
  EXPECT_NE(char_at(s, "A", 78, 180), nullptr);
  EXPECT_NE(char_at(s, "A", 78, 440), nullptr);
  // the letters of figure 1 and the names m, n
  EXPECT_NE(char_at(s, "A", 850, 80), nullptr);
  EXPECT_NE(char_at(s, "B", 1170, 80), nullptr);
  EXPECT_NE(char_at(s, "C", 850, 288), nullptr);
  EXPECT_NE(char_at(s, "D", 1170, 288), nullptr);
  EXPECT_EQ(line_text(s, 105, 800, 850, 7), "m");
  EXPECT_EQ(line_text(s, 255, 800, 850, 7), "n");
  // AB and CD with a chevron a quarter of the way from A and from C, pointing right
  EXPECT_EQ(lines(s, 0, 850, 130, 1200, 130), 1);
  EXPECT_EQ(lines(s, 0, 850, 280, 1200, 280), 1);
  EXPECT_EQ(lines(s, 3, 928.5f, 117.5f, 953.5f, 130), 1);
  EXPECT_EQ(lines(s, 3, 928.5f, 142.5f, 953.5f, 130), 1);
  EXPECT_EQ(chevron_arms(s, 3, 953.5f, 280), 2);
  // the trapezoid of question 5 under figure 1, chevrons at the midpoints of AD and BC
  EXPECT_EQ(lines(s, 0, 760, 410, 680, 570), 1) << "AB";
  EXPECT_EQ(lines(s, 0, 920, 410, 760, 410), 1) << "DA";
  EXPECT_EQ(chevron_arms(s, 3, 856, 410), 2);
  EXPECT_EQ(chevron_arms(s, 3, 836, 570), 2);
}

TEST(Lesson3Parallel, SixPerpendicularsOfOneLength) {
  run_item("4", 16);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 780, 5), "<平行線間の距離>");
  EXPECT_EQ(line_text(s, 80, 0, 780, 0), "l∥mのとき、点Pと直線mの距離は");
  EXPECT_EQ(line_text(s, 80, 0, 780, 3), "一定");
  EXPECT_EQ(line_text(s, 140, 0, 780, 0), "この一定の距離を");
  EXPECT_EQ(line_text(s, 200, 0, 780, 3), "平行な2直線l,m間の距離");
  EXPECT_EQ(line_text(s, 200, 0, 780, 0), "という。");
  EXPECT_EQ(line_text(s, 280, 0, 780, 7), "教科書P151問6をやろう。");
  EXPECT_NE(char_at(s, "平", 78, 200), nullptr);
  // six points P on l, each with its perpendicular to m, its right angle and one tick; every
  // tick stands 8 below the middle of its perpendicular
  EXPECT_EQ(line_text(s, 80, 800, 1300, 3), "PPPPPP");
  for (float x = 900; x <= 1150; x += 50) {
    EXPECT_TRUE(has_dot(s, x, 130, 6, 3)) << x;
    EXPECT_EQ(lines(s, 3, x, 130, x, 280), 1) << x;
    EXPECT_EQ(lines(s, 5, x - 15, 213, x + 15, 213) + lines(s, 5, x + 15, 213, x - 15, 213), 1)
        << x;
    int corner = 0;
    for (const Op& op : s)
      corner += op.kind == OpKind::Polyline && op.colour == 5 && op.p.size() == 6 &&
                near(op.p[0], x + 30, 0.05f) && near(op.p[1], 280, 0.05f) &&
                near(op.p[2], x + 30, 0.05f) && near(op.p[3], 250, 0.05f) &&
                near(op.p[4], x, 0.05f) && near(op.p[5], 250, 0.05f);
    EXPECT_EQ(corner, 1) << "the right angle opens up and to the right of the foot at " << x;
  }
  int ticks = 0;
  for (const Op& op : s) ticks += op.kind == OpKind::Line && op.colour == 5;
  EXPECT_EQ(ticks, 6);
  // the chevrons of l and m in colour 7
  EXPECT_EQ(chevron_arms(s, 7, 953.5f, 130), 2);
  EXPECT_EQ(chevron_arms(s, 7, 953.5f, 280), 2);
}

TEST(Lesson3Parallel, FirstPerpendicularIsTickedWithTheSecond) {
  auto tick_at = [](float x) {
    const auto& s = harness::screen();
    return lines(s, 5, x - 15, 213, x + 15, 213) + lines(s, 5, x + 15, 213, x - 15, 213);
  };
  run_item("4", 3);  // the first perpendicular stands
  EXPECT_EQ(lines(harness::screen(), 3, 900, 130, 900, 280), 1);
  EXPECT_EQ(tick_at(900), 0);
  run_item("4", 4);  // the second P
  EXPECT_EQ(tick_at(900), 0);
  run_item("4", 5);  // the second perpendicular: both ticks at once
  EXPECT_EQ(tick_at(900), 1);
  EXPECT_EQ(tick_at(950), 1);
  // after the sixth perpendicular two keys pass before the next text
  run_item("4", 14);
  EXPECT_EQ(line_text(harness::screen(), 140, 0, 780), "");
  run_item("4", 15);
  EXPECT_EQ(line_text(harness::screen(), 140, 0, 780, 0), "この一定の距離を");
}

TEST(Lesson3Parallel, Question6Steps) {
  auto r = run_item("5", 8);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 600, 3), "問6解答");
  EXPECT_NE(char_at(s, "問", 67, 30), nullptr);
  const struct {
    float y;
    const char* number;
    const char* sentence;
  } steps[] = {
      {80, "①", "直線ABに三角定規をあてる。"},   {130, "②", "別の定規を垂直にあてる。"},
      {180, "③", "最初の定規を上に2cmずらす。"}, {230, "④", "直線をひく。"},
      {280, "⑤", "最初の定規を下に4cmずらす。"}, {330, "⑥", "直線をひく。"},
  };
  for (const auto& st : steps) {
    EXPECT_NE(char_at(s, st.number, 40, st.y), nullptr) << st.y;
    EXPECT_EQ(line_text(s, st.y, 0, 600, 3), st.number);
    EXPECT_EQ(line_with_italics(s, st.y, 0, 600, 0), st.sentence) << st.y;
  }
  EXPECT_EQ(line_text(s, 400, 0, 600, 5), "2本ひける");
  EXPECT_NE(char_at(s, "2", 67, 400), nullptr);
  // the final picture: the three lines on their grid lines, no set square, the 2cm arcs, a
  // chevron on each line at its middle
  EXPECT_EQ(set_squares(s), 0);
  EXPECT_EQ(lines(s, 3, 600, 270, 1205, 270), 1);
  EXPECT_EQ(lines(s, 7, 820, 160, 1205, 160), 1);
  EXPECT_EQ(lines(s, 7, 820, 380, 1205, 380), 1);
  EXPECT_EQ(chevron_arms(s, 5, 946, 270), 2);
  EXPECT_EQ(chevron_arms(s, 5, 1028.5f, 160), 2);
  EXPECT_EQ(chevron_arms(s, 5, 1028.5f, 380), 2);
  EXPECT_NE(char_at(s, "A", 604, 220), nullptr);
  EXPECT_NE(char_at(s, "B", 1170, 220), nullptr);
  int label_2cm = 0;
  for (const Op& op : s)
    label_2cm += op.kind == OpKind::Text && op.text == "2" && op.colour == 3 && op.p[0] > 820;
  EXPECT_EQ(label_2cm, 2);
  // the clears: 1320 x 1300 at the start, the frame twice, the frame and 100 below at the end
  const auto ops = r.ops();
  EXPECT_EQ(boxes(ops, 0, 0, 1320, 1300), 1);
  EXPECT_EQ(boxes(ops, 600, 50, 1205, 545), 2);
  EXPECT_EQ(boxes(ops, 600, 50, 1205, 645), 1);
}

TEST(Lesson3Parallel, Question6LinesRaisedWhileASquareLiesOnThem) {
  const struct {
    int keys;     // keys pressed after the item is chosen
    int squares;  // set squares standing
    float ab;     // y of AB
  } at[] = {{0, 0, 265}, {1, 1, 265}, {2, 2, 265}, {3, 2, 265}, {5, 2, 270}, {7, 0, 270}};
  for (const auto& a : at) {
    run_item("5", a.keys);
    const auto& s = harness::screen();
    EXPECT_EQ(set_squares(s), a.squares) << a.keys << " keys";
    EXPECT_GE(lines(s, 3, 600, a.ab, 1205, a.ab), 1) << a.keys << " keys";
  }
  // the parallel above is drawn raised against the square, then in place
  run_item("5", 4);
  EXPECT_EQ(lines(harness::screen(), 7, 820, 155, 1205, 155), 1);
  run_item("5", 5);
  EXPECT_EQ(lines(harness::screen(), 7, 820, 160, 1205, 160), 1);
  EXPECT_EQ(lines(harness::screen(), 7, 820, 155, 1205, 155), 0);
  run_item("5", 6);
  EXPECT_EQ(lines(harness::screen(), 7, 820, 375, 1205, 375), 1);
}

TEST(Lesson3Parallel, ChosenAgainTheSamePicture) {
  for (const auto& [item, keys] : {std::pair{"3", 6}, {"4", 16}, {"5", 8}}) {
    run_item(item, keys);
    auto once = picture();
    run(kEnter + item + "{enter}" + std::string(keys, 'x') + item + "{enter}" +
        std::string(keys, 'x'));
    EXPECT_EQ(picture(), once) << "item " << item;
  }
}
