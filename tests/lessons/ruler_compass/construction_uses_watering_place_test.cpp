// Lesson 4: its goal screen and menu, item ① (where the sheep should drink: the scene, three
// routes and the model) and item ② (why the reflection A' of A in l gives the shortest path).
#include <gtest/gtest.h>

#include "core/vars.h"
#include "tests/lessons/ruler_compass/construction_uses_checks.h"

using namespace uses_checks;

namespace {

const std::string kItemLine = "①Ｐ１６４　②説明しよう　③問１　④話しあおう　⑤終了";

// The main menu's prompt, once for each time the menu was drawn.
int main_menus(const harness::Run& r) {
  int n = 0;
  for (const Op& op : r.ops()) n += op.kind == OpKind::Text && op.text == "番" && op.p[0] == 816;
  return n;
}

}  // namespace

TEST(ConstructionUses, GoalBannerOnTheMenusClearAndOutOfRangeAsksAgain) {
  auto r =
      run("0{enter}"
          "6{enter}"
          "-1{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(item_line_asks(r), 4) << "each number outside 1 to 5 asks again";
  const auto& s = harness::screen();
  expect_texts(s, {
                      {44, 240, 3, "<めあて>"},
                      {44, 305, 0, "基本の作図を利用して、いろいろな図形を作図しよう。"},
                  });
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), kItemLine);
  // the main menu's two clears and no clear of the banner's own
  EXPECT_EQ(boxes(r.ops(), 0, 0, 1760, 1800), 2);
  EXPECT_EQ(cw::SENTAKU, -1);
  EXPECT_EQ(cw::AINP, 10) << "the menu leaves AINP = 10 after the choice";
}

TEST(ConstructionUses, LastItemGoesBackToTheMainMenu) {
  auto r = run("5{enter}");
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(main_menus(r), 2);
  EXPECT_EQ(item_line_asks(r), 1);
}

TEST(SheepScene, ElevenPausesThenTheMenuOverThePicture) {
  auto r = run("1{enter}" + presses(11));
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 11);
  EXPECT_EQ(item_line_asks(r), 2) << "no pause after the last picture";
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), kItemLine);
  expect_texts(s,
               {
                   {30, 20, 7, "P164"},
                   {138, 20, 3, "どこで水を飲ませる？"},
                   {30, 70, 0, "羊を放牧場から出して、川で水を飲ませて"},
                   {30, 120, 0, "から、小屋へ帰ります。放牧場から川に"},
                   {30, 170, 0, "よって小屋へ帰るには、さまざまなコースが"},
                   {30, 220, 0, "考えられますが、羊が歩く道のりを最短にす"},
                   {30, 270, 0, "るには、どこで水を飲ませればよいですか。"},
                   {30, 330, 7, "Q"},
                   {30, 380, 0, "放牧場を点A,小屋を点B,草原と川の境目"},
                   {30, 430, 0, "を直線l,羊が水を飲む地点を点Pとする。"},
                   {30, 480, 0, "このとき、が最短となる"},
                   {30, 530, 0, "点Pの位置を求めなさい。"},
               },
               720);
  EXPECT_EQ(line_text(s, 480, 0, 720, 3), "APPB") << "AP+PB in colour 3 (its + is a line)";
  EXPECT_EQ(line_text(s, 330, 50, 720, 3), "場面の状況を整理し、問題を設定しよう。");
}

TEST(SheepScene, LandscapeRoutesAndModel) {
  run("1{enter}" + presses(11));
  const auto& s = harness::screen();
  // the landscape: grass and river, the two cells, the two dots and the three routes
  EXPECT_EQ(filled_boxes(s, 720, 30, 1170, 280, 13), 1);
  EXPECT_EQ(filled_boxes(s, 720, 230, 1170, 280, 11), 1);
  EXPECT_EQ(boxes(s, 770, 80, 920, 130), 1) << "放牧場";
  EXPECT_EQ(boxes(s, 1020, 130, 1120, 180), 1) << "小屋";
  // their texts centred across them, 1 below the cells' tops (2 higher than a cell puts a
  // text), so that the foot of 場 keeps clear of the border
  EXPECT_EQ(line_text(s, 81, 770, 920, 0, 0), "放牧場");
  EXPECT_NE(char_at(s, "放", 794, 81), nullptr);
  EXPECT_EQ(line_text(s, 131, 1020, 1120, 0, 0), "小屋");
  EXPECT_EQ(line_text(s, 180, 720, 1170, 0), "草原");
  EXPECT_NE(char_at(s, "川", 745, 230), nullptr);
  EXPECT_TRUE(has_dot(s, 845, 140, 6, 3));
  EXPECT_TRUE(has_dot(s, 1070, 190, 6, 3));
  EXPECT_EQ(polylines(s, 0, {845, 140, 845, 230, 1070, 190}), 1);
  EXPECT_EQ(polylines(s, 3, {845, 140, 957.5f, 230, 1070, 190}), 1);
  EXPECT_EQ(polylines(s, 7, {845, 140, 1070, 230, 1070, 190}), 1);
  // the landscape's grid is drawn and then covered whole by the grass
  EXPECT_EQ(colour_at(970, 60), 13) << "grid x = 5, a thick line";
  EXPECT_EQ(colour_at(1120, 100), 13) << "grid x = 8";
  EXPECT_EQ(colour_at(1145, 180), 13) << "grid y = 2";
  // the model, 80 below the landscape: A, B, l, P and the path A, P, B
  EXPECT_EQ(filled_boxes(s, 720, 360, 1170, 560, 13), 1);
  EXPECT_EQ(filled_boxes(s, 720, 510, 1170, 560, 11), 1);
  EXPECT_TRUE(has_dot(s, 845, 410, 6, 3));
  EXPECT_TRUE(has_dot(s, 1070, 460, 6, 3));
  EXPECT_TRUE(has_dot(s, 957.5f, 510, 6, 3));
  EXPECT_NE(char_at(s, "A", 831, 360), nullptr);
  EXPECT_NE(char_at(s, "B", 1056, 410), nullptr);
  ASSERT_NE(char_at(s, "P", 943.5f, 520), nullptr);
  EXPECT_EQ(char_at(s, "P", 943.5f, 520)->colour, 15) << "white on the river";
  EXPECT_EQ(lines(s, 0, 720, 510, 1170, 510), 1) << "l along the river's edge";
  EXPECT_EQ(line_text(s, 460, 720, 1170, 0), "l");
  EXPECT_EQ(polylines(s, 3, {845, 410, 957.5f, 510, 1070, 460}), 1);
}

TEST(ReflectionReasoning, SevenPausesAndTheExplanationsUnderTheirLines) {
  auto r = run("2{enter}" + presses(7));
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 7);
  EXPECT_EQ(item_line_asks(r), 2);
  const auto& s = harness::screen();
  expect_texts(s,
               {
                   {30, 20, 0, "直線lを対称の軸として、点Aを対称移動し"},
                   {30, 70, 0, "た点をA'とするとき、①,②を説明しよう。"},
                   {30, 120, 7, "①"},
                   {66, 170, 0, "直線lは線分AA'の垂直二等分線だから"},
                   {30, 320, 7, "②"},
                   {66, 370, 0, "直線lとA'Bとの交点をPとする。"},
                   {66, 420, 0, "APPB=A'PPB="},
                   {66, 470, 0, "で最短となる。"},
                   {30, 530, 7, "教科書P165問1をやろう。"},
               },
               720);
  EXPECT_EQ(line_text(s, 220, 0, 720, 3), "AP=A'PAPPB=A'PPB");
  EXPECT_EQ(line_text(s, 420, 0, 720, 3), "A'B");
}

TEST(ReflectionReasoning, ReflectionAndTheTrueP) {
  auto r = run("2{enter}" + presses(7));
  const auto& s = harness::screen();
  // A (820, 80), B (1070, 130), the trial P (920, 180), A' (820, 280), the foot (820, 180)
  EXPECT_TRUE(has_dot(s, 820, 80, 6, 3));
  EXPECT_TRUE(has_dot(s, 1070, 130, 6, 3));
  EXPECT_TRUE(has_dot(s, 920, 180, 6, 3));
  EXPECT_TRUE(has_dot(s, 820, 280, 6, 3));
  EXPECT_NE(char_at(s, "A", 775, 255), nullptr) << "A' up and to the left of its dot";
  EXPECT_EQ(polylines(s, 0, {820, 80, 920, 180, 1070, 130}), 1) << "the trial path";
  // the true P where l meets A'B, at grid x 16/3, right of the trial point
  const float px = 720 + 50 * 16.0f / 3;
  EXPECT_TRUE(has_dot(s, px, 180, 6, 5, 0.01f));
  EXPECT_EQ(lines(s, 5, 820, 80, px, 180, 0.01f), 1) << "the last line, from A to P";
  EXPECT_EQ(lines(s, 3, 820, 280, 1070, 130), 1) << "A'B";
  const Op* p = nullptr;
  for (const Op& op : s)
    if (op.kind == OpKind::Text && op.text == "P" && op.p[0] > 960) p = &op;
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->p[0], px - 14, 0.01f);
  EXPECT_EQ(p->p[1], 190) << "P's letter below it";
  EXPECT_EQ(p->colour, 15) << "white on the river, by its colour-5 dot";
  // the dotted segments: 46 dots from A to A' (every 4 degrees), 31 from A' to the trial P
  std::vector<Op> dots;
  for (const Op& op : r.ops())
    if (op.kind == OpKind::Sector && op.full && op.p[2] == 0.5f) dots.push_back(op);
  ASSERT_EQ(dots.size(), 46u + 31u);
  for (size_t i = 0; i < dots.size(); ++i) {
    EXPECT_EQ(dots[i].colour, 0);
    if (i < 46) {
      EXPECT_NEAR(dots[i].p[0], 820, 0.01f) << i;
    } else EXPECT_LT(off_line(dots[i].p[0], dots[i].p[1], 820, 280, 920, 180), 0.01f) << i;
  }
  EXPECT_NEAR(dots[45].p[1], 280, 0.01f) << "the first segment ends on A'";
  EXPECT_NEAR(dots[76].p[0], 920, 0.01f) << "the second on the trial P";
  // packed near the ends: the first step along AA' is shorter than the middle one
  EXPECT_LT(dots[1].p[1] - dots[0].p[1], dots[23].p[1] - dots[22].p[1]);
  // one tick on each half of AA', 8 beyond the midpoints towards the foot and towards A'
  EXPECT_EQ(lines(s, 3, 835, 138, 805, 138, 0.01f) + lines(s, 3, 805, 138, 835, 138, 0.01f), 1);
  EXPECT_EQ(lines(s, 3, 835, 238, 805, 238, 0.01f) + lines(s, 3, 805, 238, 835, 238, 0.01f), 1);
  // the right angle at the foot, between AA' and l
  EXPECT_EQ(polylines(s, 5, {840, 180, 840, 160, 820, 160}, 0.01f), 1);
}
