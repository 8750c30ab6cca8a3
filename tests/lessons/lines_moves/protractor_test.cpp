// The half protractor: its 37 dots from the base ray clockwise over half a turn, the larger
// dots every 30 degrees, the base diameter, the radius to the 90-degree mark, the label "90",
// and what it leaves in U(), V(), the pen width and CCC1.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/lines_moves/drawing_tools.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

struct Drawn {
  std::vector<Op> dots, lines, label;
  float u[5] = {}, v[5] = {};
  int pen = 0;
  float ccc1 = 0;
};

// Draws the protractor about (cx, cy) with its base ray towards (bx, by), the pen at `pen`.
Drawn protractor(float cx, float cy, float bx, float by, float r, float pen = 1) {
  Drawn d;
  auto run = harness::run_routine([&] {
    ext_set_draw_width(0, pen);
    cw::U_A(0) = cx;
    cw::V_A(0) = cy;
    cw::U_A(31) = bx;
    cw::V_A(31) = by;
    cw::R_A(1) = r;
    lines_moves::draw_protractor();
    for (int i = 2; i <= 4; ++i) d.u[i] = cw::U_A(i), d.v[i] = cw::V_A(i);
    d.pen = ext_get_draw_width(0);
    d.ccc1 = cw::CCC1;
  });
  EXPECT_EQ(run.status, 0);
  for (const Op& op : run.ops()) {
    if (op.kind == OpKind::Sector && op.full) d.dots.push_back(op);
    if (op.kind == OpKind::Line) d.lines.push_back(op);
    if (op.kind == OpKind::Text && !op.measure) d.label.push_back(op);
  }
  return d;
}

constexpr float kPi = 3.14159265f;

}  // namespace

// The figures that lesson 2 measures: the base ray to the left (the scale is the upper half)
// and the base ray at 155 degrees.
TEST(Protractor, ThirtySevenDotsFromTheBaseRayClockwise) {
  const struct {
    const char* what;
    float cx, cy, bx, by;
    float base_deg;
  } cases[] = {
      {"base to the left", 360, 500, 80, 500, 180},
      {"base at 155 degrees", 960, 360, 960 + 280 * std::cos(155 * kPi / 180),
       360 - 280 * std::sin(155 * kPi / 180), 155},
      {"base to the right", 300, 300, 400, 300, 0},
      {"base straight up", 300, 400, 300, 100, 90},
      {"base down and to the left", 500, 300, 400, 400, 225},
  };
  for (const auto& c : cases) {
    Drawn d = protractor(c.cx, c.cy, c.bx, c.by, 210);
    ASSERT_EQ(d.dots.size(), 37u) << c.what;
    for (int i = 1; i <= 37; ++i) {
      const Op& op = d.dots[i - 1];
      float a = (c.base_deg - 5 * (i - 1)) * kPi / 180;
      EXPECT_NEAR(op.p[0], c.cx + 210 * std::cos(a), 0.05) << c.what << ", dot " << i;
      EXPECT_NEAR(op.p[1], c.cy - 210 * std::sin(a), 0.05) << c.what << ", dot " << i;
      bool big = (i - 1) % 6 == 0;  // 0, 30, .. 180 degrees
      EXPECT_EQ(op.p[2], big ? 4 : 3) << c.what << ", dot " << i;
      EXPECT_EQ(op.colour, big ? 3 : 0) << c.what << ", dot " << i;
      EXPECT_EQ(op.fill, big ? 3 : 0) << c.what << ", dot " << i;
    }
    // the base ends and the 90-degree mark
    float b = c.base_deg * kPi / 180;
    EXPECT_NEAR(d.u[2], c.cx + 210 * std::cos(b), 0.05) << c.what;
    EXPECT_NEAR(d.v[2], c.cy - 210 * std::sin(b), 0.05) << c.what;
    EXPECT_NEAR(d.u[3], c.cx + 210 * std::cos(b - kPi / 2), 0.05) << c.what;
    EXPECT_NEAR(d.v[3], c.cy - 210 * std::sin(b - kPi / 2), 0.05) << c.what;
    EXPECT_NEAR(d.u[4], c.cx - 210 * std::cos(b), 0.05) << c.what;
    EXPECT_NEAR(d.v[4], c.cy + 210 * std::sin(b), 0.05) << c.what;
    EXPECT_NEAR(d.dots[18].p[0], d.u[3], 0.05) << c.what << ": the 19th dot is the 90-degree mark";
    EXPECT_NEAR(d.dots[18].p[1], d.v[3], 0.05) << c.what;
    // the base diameter and the radius to the mark, colour 7 at pen width 3
    ASSERT_EQ(d.lines.size(), 2u) << c.what;
    EXPECT_EQ(d.lines[0].p, (std::vector<float>{d.u[2], d.v[2], d.u[4], d.v[4]})) << c.what;
    EXPECT_EQ(d.lines[1].p, (std::vector<float>{c.cx, c.cy, d.u[3], d.v[3]})) << c.what;
    for (const Op& l : d.lines) {
      EXPECT_EQ(l.colour, 7) << c.what;
      EXPECT_EQ(l.pen, 3) << c.what;
    }
    EXPECT_EQ(d.pen, 5) << c.what;
    EXPECT_EQ(d.ccc1, 3) << c.what;
  }
}

TEST(Protractor, LessonTwoFigures) {
  // base to the left: the upper half circle, the mark straight above the centre
  Drawn left = protractor(360, 500, 80, 500, 210);
  EXPECT_NEAR(left.u[2], 150, 0.01);
  EXPECT_NEAR(left.v[2], 500, 0.01);
  EXPECT_NEAR(left.u[3], 360, 0.01);
  EXPECT_NEAR(left.v[3], 290, 0.01);
  EXPECT_NEAR(left.u[4], 570, 0.01);
  EXPECT_NEAR(left.v[4], 500, 0.01);
  for (const Op& op : left.dots) EXPECT_LE(op.p[1], 500.01f) << "above the base";
  // base at 155 degrees: S at 25 degrees lies on the 27th dot, a small one
  const float pi = 3.14159f;
  float px = 960 + 280 * std::cos(155 * pi / 180), py = 360 - 280 * std::sin(155 * pi / 180);
  Drawn turned = protractor(960, 360, px, py, 210);
  EXPECT_NEAR(turned.u[2], 769.68, 0.02);
  EXPECT_NEAR(turned.v[2], 271.25, 0.02);
  EXPECT_NEAR(turned.u[4], 1150.32, 0.02);
  EXPECT_NEAR(turned.v[4], 448.75, 0.02);
  EXPECT_NEAR(turned.u[3], 1048.75, 0.02);
  EXPECT_NEAR(turned.v[3], 169.68, 0.02);
  const Op& s = turned.dots[26];
  EXPECT_NEAR(s.p[0], 960 + 210 * std::cos(25 * pi / 180), 0.05);
  EXPECT_NEAR(s.p[1], 360 - 210 * std::sin(25 * pi / 180), 0.05);
  EXPECT_EQ(s.p[2], 3);
}

TEST(Protractor, NinetyStandsInsideTheScaleTowardsTheCentre) {
  // base to the left: the label centred under the mark (360, 290), its top 10 lower
  Drawn d = protractor(360, 500, 80, 500, 210, 7);
  ASSERT_EQ(d.label.size(), 2u);
  EXPECT_EQ(d.label[0].text + d.label[1].text, "90");
  for (const Op& t : d.label) {
    EXPECT_EQ(t.colour, 3);
    EXPECT_NEAR(t.p[1], 300, 0.01);
  }
  float left = d.label[0].p[0], right = d.label[1].bx1;
  EXPECT_NEAR((left + right) / 2, 360, 2) << "centred on the mark";
  EXPECT_EQ(d.pen, 5) << "whatever the pen was before";
}
