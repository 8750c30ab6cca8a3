// Lesson 3, polygons and triangles (item ⑥): its thirteen keys over two screens, the
// quadrilateral, the hexagon and the triangle with D of the first screen, the texts of both,
// and the ticks and filled angle marks of the isosceles triangle.
#include <gtest/gtest.h>

#include "tests/lessons/lines_moves/lesson3_checks.h"

using namespace lesson3_checks;

namespace {

// The edges of the closed polygon through the corners in order, drawn in colour 0.
void expect_polygon(const std::vector<Op>& s, const std::vector<std::pair<float, float>>& corners,
                    const char* what) {
  for (size_t i = 0; i < corners.size(); ++i) {
    auto [x1, y1] = corners[i];
    auto [x2, y2] = corners[(i + 1) % corners.size()];
    EXPECT_EQ(lines(s, 0, x1, y1, x2, y2, 0.05f), 1) << what << ", edge " << i + 1;
  }
}

// The centres of the ticks of colour 5 (lines of that colour) on the screen.
std::vector<std::pair<float, float>> tick_centres(const std::vector<Op>& s) {
  std::vector<std::pair<float, float>> out;
  for (const Op& op : s)
    if (op.kind == OpKind::Line && op.colour == 5)
      out.push_back({(op.p[0] + op.p[2]) / 2, (op.p[1] + op.p[3]) / 2});
  return out;
}

}  // namespace

TEST(Lesson3Polygons, ThirteenKeysAndTheFirstScreenStaysForEight) {
  expect_item_takes_keys("6", 13);
  // the main menu's two clears, the goal screen's, then screen 1's; screen 2's after key 8
  EXPECT_EQ(boxes(run_item("6", 7).ops(), 0, 0, 1760, 1800), 4);
  EXPECT_EQ(boxes(run_item("6", 8).ops(), 0, 0, 1760, 1800), 5);
}

TEST(Lesson3Polygons, FirstScreen) {
  run_item("6", 7);
  const auto& s = harness::screen();
  expect_lines(s, 0, 555,
               {
                   {30, 5, "<多角形>"},
                   {80, 0, "①いくつかの線分で囲まれた"},
                   {130, 0, "図形をという。"},
                   {130, 3, "多角形"},
                   {210, 5, "<三角形>"},
                   {260, 0, "①3つの線分で囲まれた図形を"},
                   {310, 3, "三角形"},
                   {310, 0, "という。"},
                   {360, 0, "②３点A,B,Cを頂点とする"},
                   {410, 0, "三角形ABCをと表す。"},
                   {410, 5, "△ABC"},
                   {490, 7, "教科書P152問8をやろう。"},
                   {550, 5, "△ABD,△ADC,△ABC"},
               });
  EXPECT_NE(char_at(s, "①", 40, 80), nullptr);
  EXPECT_NE(char_at(s, "図", 78, 130), nullptr);
  EXPECT_NE(char_at(s, "<", 78, 210), nullptr);
  EXPECT_NE(char_at(s, "△", 40, 550), nullptr);

  expect_polygon(s, {{630, 120}, {595, 260}, {770, 260}, {735, 85}}, "the quadrilateral");
  // the hexagon about (980, 172.5), radius 122.5, its first corner A at 120 degrees
  expect_polygon(s,
                 {{918.75f, 66.41f},
                  {857.5f, 172.5f},
                  {918.75f, 278.59f},
                  {1041.25f, 278.59f},
                  {1102.5f, 172.5f},
                  {1041.25f, 66.41f}},
                 "the hexagon");
  int hex_letters = 0;
  for (const Op& op : s)
    hex_letters += op.kind == OpKind::Text && op.colour == 0 && op.p[0] > 820 && op.p[1] < 330 &&
                   std::string("ABCDEF").find(op.text) != std::string::npos && op.text.size() == 1;
  EXPECT_EQ(hex_letters, 6);
  // the triangle of frame 2 with AD and the letter D under BC
  expect_polygon(s, {{770, 395}, {705, 590}, {965, 590}}, "the triangle");
  EXPECT_EQ(lines(s, 0, 770, 395, 835, 590), 1) << "AD";
  EXPECT_TRUE(char_near(s, "D", 821, 600, 3));
  int triangle_letters = 0;
  for (const Op& op : s)
    triangle_letters += op.kind == OpKind::Text && op.colour == 3 && op.p[0] > 640 && op.p[1] > 330;
  EXPECT_EQ(triangle_letters, 4) << "A, B, C and D";
}

TEST(Lesson3Polygons, SecondScreenTicksAndFilledAngles) {
  run_item("6", 13);
  const auto& s = harness::screen();
  expect_lines(s, 0, 620,
               {
                   {30, 5, "<三角形>"},
                   {80, 0, "①3つの線分で囲まれた図形を"},
                   {130, 3, "三角形"},
                   {130, 0, "という。"},
                   {180, 0, "②3点A,B,Cを頂点とする"},
                   {230, 0, "三角形ABCをと表す。"},
                   {230, 5, "△ABC"},
                   {280, 0, "③辺ABと辺ACが等しい"},
                   {330, 0, "ことをと表す。"},
                   {330, 5, "AB=AC"},
                   {380, 0, "④∠ABCと∠ACBが等しい"},
                   {430, 0, "ことをと表す。"},
                   {430, 5, "∠ABC=∠ACB"},
                   {510, 7, "教科書P152問9をやろう。"},
               });
  expect_polygon(s, {{820, 110}, {700, 350}, {940, 350}}, "the isosceles triangle");

  // two ticks on AB and two on AC, 8 and 16 from each midpoint towards B and towards C
  auto centres = tick_centres(s);
  ASSERT_EQ(centres.size(), 4u);
  const std::pair<float, float> expected[] = {
      {756.422f, 237.155f}, {752.845f, 244.311f}, {883.578f, 237.155f}, {887.155f, 244.311f}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(centres[i].first, expected[i].first, 0.01f) << i;
    EXPECT_NEAR(centres[i].second, expected[i].second, 0.01f) << i;
  }
  // filled sectors of radius 40 inside the angles at B and C, border 0, fill 5
  std::vector<const Op*> sectors;
  for (const Op& op : s)
    if (op.kind == OpKind::Sector && !op.full) sectors.push_back(&op);
  ASSERT_EQ(sectors.size(), 2u);
  const float at[2][4] = {{700, 350, 0.82379f, 1}, {940, 350, 0.5f, 0.67621f}};
  for (int i = 0; i < 2; ++i) {
    const Op& op = *sectors[i];
    EXPECT_EQ(op.colour, 0);
    EXPECT_EQ(op.fill, 5);
    EXPECT_FLOAT_EQ(op.p[2], 40);
    EXPECT_NEAR(op.p[0], at[i][0], 0.01f);
    EXPECT_NEAR(op.p[1], at[i][1], 0.01f);
    EXPECT_NEAR(op.p[3], at[i][2], 0.0005f) << "from";
    EXPECT_NEAR(op.p[4], at[i][3], 0.0005f) << "to";
  }
}

TEST(Lesson3Polygons, ChosenAgainTheSamePicture) {
  run_item("6", 13);
  auto once = picture();
  run(kEnter + "6{enter}" + std::string(13, 'x') + "6{enter}" + std::string(13, 'x'));
  EXPECT_EQ(picture(), once);
}
