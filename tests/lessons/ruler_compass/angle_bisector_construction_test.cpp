// Lesson 2, item ②: the bisector of the angle XOY built in four steps, one key each, then the
// two halves marked equal and the textbook's 問2 set.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/lessons/ruler_compass/angle_bisector_checks.h"

using namespace bisector_checks;

namespace {

// O, P, Q, R and the end of the ray, in screen units.
constexpr float kOx = 670, kOy = 430, kQx = 880;
const float kDir = std::atan2(280.f, 350.f);  // the direction of OX
const float kPx = kOx + 210 * std::cos(kDir), kPy = kOy - 210 * std::sin(kDir);
// R: the fourth corner of the rhombus OQRP, on the bisector, OP (210) from P and from Q
const float kRx = kPx + 210, kRy = kPy, kOR = std::hypot(kRx - kOx, kOy - kRy);

}  // namespace

TEST(AngleBisectorSteps, SixKeysThenThePromptAndTheMenuAgain) {
  auto r = run_item(2, 6);
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 6);
  EXPECT_EQ(menu_asks(r), 2) << "back to the lesson menu without a last pause";
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 5), "∠XOYの二等分線の作図");
  const struct {
    float y;
    const char* number;
    const char* text;
  } steps[] = {
      {80, "①", "Oを中心として、適当な半径の円をかき、交点をP,Qとする。"},
      {130, "②", "Pを中心として、半径OPの円をかく。"},
      {180, "③", "Qを中心として、半径OPの円をかく。"},
      {230, "④", "交点をRとして、半直線ORをひく。"},
  };
  for (const auto& st : steps) {
    EXPECT_NE(char_at(s, st.number, 40, st.y), nullptr) << st.number;
    EXPECT_EQ(line_text(s, st.y, 0, 600, 3), st.number);
    EXPECT_EQ(line_text(s, st.y, 0, 1e9f, 0), st.text);
  }
  EXPECT_NE(char_at(s, "教", 40, 500), nullptr) << "the prompt at (XI1, GY2)";
  EXPECT_EQ(line_text(s, 500, 0, 1e9f, 3), "教科書P161問2をやろう。");
  EXPECT_EQ(line_text(s, 666, 0, 992, 0), "①ひし形さがし　②作図　③問２　④二等分線上の点　⑤終了");
}

TEST(AngleBisectorSteps, TheFigureAndItsLetters) {
  run_item(2, 6);
  const auto& s = harness::screen();
  EXPECT_EQ(lines(s, 0, kOx, kOy, 1020, 150), 1) << "OX";
  EXPECT_EQ(lines(s, 0, kOx, kOy, 1090, 430), 1) << "OY";
  EXPECT_TRUE(char_near(s, "O", kOx - 32, kOy - 25, 3));
  EXPECT_TRUE(char_near(s, "X", 1028, 125, 3));
  EXPECT_TRUE(char_near(s, "Y", 1098, 405, 3));
  EXPECT_TRUE(char_near(s, "P", kPx - 6, kPy - 50, 3));
  EXPECT_TRUE(char_near(s, "Q", kQx + 10, kOy, 3));
  EXPECT_TRUE(char_near(s, "R", kRx + 10, kRy - 60, 3));
  EXPECT_TRUE(has_dot(s, kRx, kRy, 6, 3, 0.05f)) << "R";
  // the ray OR, on the bisector, reaches two cells beyond R
  EXPECT_NEAR(std::atan2(kOy - kRy, kRx - kOx), kDir / 2, 1e-6f);
  EXPECT_EQ(lines(s, 5, kOx, kOy, kOx + (kOR + 140) * std::cos(kDir / 2),
                  kOy - (kOR + 140) * std::sin(kDir / 2), 0.05f),
            1);
  // the equal halves: dots of radius 8 in colour 5 at 70 from O on the bisectors of the halves
  for (float a : {kDir * 0.75f, kDir * 0.25f})
    EXPECT_TRUE(has_dot(s, kOx + 70 * std::cos(a), kOy - 70 * std::sin(a), 8, 5, 0.05f)) << a;
  EXPECT_EQ(dots(s, 8, 5), 2);
}

TEST(AngleBisectorSteps, ArcsCrossAtRAndPassThroughTheSides) {
  run_item(2, 6);
  auto a = arcs(harness::screen());
  ASSERT_EQ(a.size(), 3u);
  const struct {
    float x, y, r;
    int colour;
    float start, end;
  } want[] = {
      {kOx, kOy, 210, 7, 0.8626f, 0.03f},
      // radius OP, as the steps say; P's arc about the level direction to R, Q's about OX's
      {kPx, kPy, 210, 9, 0.95f, 0.05f},
      {kQx, kOy, 210, 9, 0.8626f, 0.9226f},
  };
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(a[i].p[0], want[i].x, 0.05f) << i;
    EXPECT_NEAR(a[i].p[1], want[i].y, 0.05f) << i;
    EXPECT_NEAR(a[i].p[2], want[i].r, 0.05f) << i;
    EXPECT_EQ(a[i].colour, want[i].colour) << i;
    EXPECT_NEAR(a[i].p[3], want[i].start, 0.0001f) << i;
    EXPECT_NEAR(a[i].p[4], want[i].end, 0.0001f) << i;
  }
  // the arc about O: a short arc through the +x direction that crosses both sides at P and Q
  EXPECT_NEAR(sweep(a[0]), 0.1674, 0.001);
  EXPECT_TRUE(on_arc(a[0], kPx, kPy));
  EXPECT_TRUE(on_arc(a[0], kQx, kOy));
  EXPECT_NEAR(sweep(a[1]), 0.10, 0.0001);
  // the equal arcs about P and Q both pass R
  EXPECT_TRUE(on_arc(a[1], kRx, kRy, 0.05f));
  EXPECT_TRUE(on_arc(a[2], kRx, kRy, 0.05f));
  // each compass step starts with a dot at its centre in the arc's colour
  EXPECT_TRUE(has_dot(harness::screen(), kOx, kOy, 6, 7, 0.05f));
  EXPECT_TRUE(has_dot(harness::screen(), kPx, kPy, 6, 9, 0.05f));
  EXPECT_TRUE(has_dot(harness::screen(), kQx, kOy, 6, 9, 0.05f));
}

TEST(AngleBisectorSteps, OneStepPerKey) {
  // keys taken -> arcs on the screen, whether R and the ray are there
  const struct {
    int keys;
    size_t arcs;
    bool ray;
  } at[] = {{1, 1, false}, {2, 2, false}, {3, 3, false}, {4, 3, true}};
  for (const auto& k : at) {
    run_item(2, k.keys);
    const auto& s = harness::screen();
    EXPECT_EQ(arcs(s).size(), k.arcs) << k.keys;
    EXPECT_EQ(has_dot(s, kRx, kRy, 6, 3, 0.05f), k.ray) << k.keys;
    EXPECT_EQ(dots(s, 8, 5), 0) << k.keys;
    EXPECT_EQ(line_text(s, 500, 0, 1e9f, 3), "") << k.keys;
  }
  run_item(2, 5);
  EXPECT_EQ(dots(harness::screen(), 8, 5), 2) << "the equal halves after the fifth key";
  EXPECT_EQ(line_text(harness::screen(), 500, 0, 1e9f, 3), "")
      << "the prompt comes after the sixth";
}
