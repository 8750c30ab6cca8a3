// Dotted half-ellipses over a chord: dot counts, heights, sides, parts, the label against the
// middle point, a step that does not advance, and the fold point that runs along the same arc.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/figure_vars.h"
#include "tests/support/harness.h"

using namespace cw;
using harness::Op;
using harness::OpKind;

namespace {

struct Pt {
  float x, y;
};

// The radius of 0.5 marks a dot of an arc. The order of drawing is kept, so front and back are the
// first and last dot of the run.
std::vector<Pt> dots_of(const harness::Run& r) {
  std::vector<Pt> out;
  for (const Op& op : r.ops())
    if (op.kind == OpKind::Sector && op.p[2] == 0.5f) out.push_back({op.p[0], op.p[1]});
  return out;
}

// Sets the ends A and B. Both draw_dotted_arc and fold_arc_point overwrite some of these
// registers, so the chord has to be set again before each call.
void chord(float ax, float ay, float bx, float by) {
  ZX0 = ax;
  ZY0 = ay;
  ZX1 = bx;
  ZY1 = by;
}

}  // namespace

TEST(DottedArc, DotsHeightsAndSides) {
  struct Case {
    const char* what;
    Pt a, b;
    // HOUKOU picks the side of the way from A to B, 1 for the right and -1 for the left. NAKA is
    // the part of the arc to draw in degrees, with 0 for all 180, and HABA is the step in degrees.
    float takasa, houkou, naka, haba;
    // The part divided by the step, rounded down, plus one: 60 / 10 + 1 = 7. A step of 7 gives 25
    // + 1 = 26 dots and stops at 175 degrees, short of B.
    size_t dots;
    // Heights of 2 and 15 are taken in steps of 16, giving 32 and 240, while 16 and more stay as
    // they are. A negative height is used in units without its sign. The register keeps the
    // result, so the height has to be set again before another arc.
    float takasa_after;
    // On the left side the run starts at B, so first and last change places. The middle is taken
    // at half the drawn part: for 60 degrees it lies at 30, which gives a y of 100 + 32 * 0.5 =
    // 116. It need not fall on a dot.
    Pt first, last, mid;
  };
  // clang-format off
  const Case cases[] = {
      {"right side, height in steps", {100, 100}, {300, 100}, 2, 1, 0, 10, 19, 32,
       {100, 100}, {300, 100}, {200, 132}},
      {"left side", {100, 100}, {300, 100}, 2, -1, 0, 10, 19, 32,
       {300, 100}, {100, 100}, {200, 68}},
      {"first 60 degrees", {100, 100}, {300, 100}, 2, 1, 60, 10, 7, 32,
       {100, 100}, {150, 100 + 32 * 0.8660254f}, {200 - 100 * 0.8660254f, 116}},
      {"left, first 90 degrees from B", {100, 100}, {300, 100}, 2, -1, 90, 10, 10, 32,
       {300, 100}, {200, 68}, {200 + 100 * 0.7071068f, 100 - 32 * 0.7071068f}},
      {"step 7 misses B", {100, 100}, {300, 100}, 40, 1, 0, 7, 26, 40,
       {100, 100}, {200 + 100 * 0.9961947f, 100 + 40 * 0.0871557f}, {200, 140}},
      {"15 is multiplied", {100, 100}, {300, 100}, 15, 1, 0, 90, 3, 240,
       {100, 100}, {300, 100}, {200, 340}},
      {"negative: a height in units", {100, 100}, {300, 100}, -15, 1, 0, 90, 3, 15,
       {100, 100}, {300, 100}, {200, 115}},
      {"16 stays", {100, 100}, {300, 100}, 16, 1, 0, 90, 3, 16,
       {100, 100}, {300, 100}, {200, 116}},
      {"0: a dotted segment", {100, 100}, {300, 100}, 0, 1, 0, 45, 5, 0,
       {100, 100}, {300, 100}, {200, 100}},
      {"B left of A bulges upwards", {300, 100}, {100, 100}, 30, 1, 0, 90, 3, 30,
       {300, 100}, {100, 100}, {200, 70}},
      {"downwards: the bulge to the left", {100, 100}, {100, 300}, 30, 1, 0, 90, 3, 30,
       {100, 100}, {100, 300}, {70, 200}},
  };
  // clang-format on
  for (const Case& c : cases) {
    float takasa = -1, naka = -1, zx0 = 0, zy0 = 0, zx1 = 0, zx2 = 0, zy2 = 0, zx = 0, zy = 0;
    auto r = harness::run_routine([&] {
      chord(c.a.x, c.a.y, c.b.x, c.b.y);
      TAKASA = c.takasa;
      HOUKOU = c.houkou;
      NAKA = c.naka;
      HABA = c.haba;
      CCC2 = 5;
      AAA_S = "";
      draw_dotted_arc();
      takasa = TAKASA, naka = NAKA, zx0 = ZX0, zy0 = ZY0, zx1 = ZX1, zx2 = ZX2, zy2 = ZY2;
      zx = ZX, zy = ZY;
    });
    ASSERT_EQ(r.status, 0) << c.what;
    auto dots = dots_of(r);
    ASSERT_EQ(dots.size(), c.dots) << c.what;
    EXPECT_NEAR(dots.front().x, c.first.x, 2e-3) << c.what;
    EXPECT_NEAR(dots.front().y, c.first.y, 2e-3) << c.what;
    EXPECT_NEAR(dots.back().x, c.last.x, 2e-3) << c.what;
    EXPECT_NEAR(dots.back().y, c.last.y, 2e-3) << c.what;
    for (const Op& op : r.ops()) {
      if (op.kind == OpKind::Sector) {
        EXPECT_EQ(op.colour, 5) << c.what;
      }
    }
    EXPECT_EQ(takasa, c.takasa_after) << c.what;
    EXPECT_EQ(naka, 0) << c.what;
    EXPECT_NEAR(zx0, c.mid.x, 2e-3) << c.what;
    EXPECT_NEAR(zy0, c.mid.y, 2e-3) << c.what;
    EXPECT_EQ(zx, zx0) << c.what;
    EXPECT_EQ(zy, zy0) << c.what;
    // The ends move up one place: A goes to ZX1 and B to ZX2, while ZX0 and ZY0 take the middle
    // point.
    EXPECT_EQ(zx1, c.a.x) << c.what;
    EXPECT_EQ(zx2, c.b.x) << c.what;
    EXPECT_EQ(zy2, c.b.y) << c.what;
  }
}

TEST(DottedArc, StepThatDoesNotAdvanceDrawsOneDot) {
  // With a step of 0 or less the angle would never reach the end of the arc, so the run has to
  // stop after the dot at A.
  for (float haba : {0.0f, -5.0f}) {
    float naka = -1, zx0 = 0;
    auto r = harness::run_routine([&] {
      chord(100, 100, 300, 100);
      TAKASA = 30;
      HOUKOU = 1;
      NAKA = 0;
      HABA = haba;
      draw_dotted_arc();
      naka = NAKA, zx0 = ZX0;
    });
    ASSERT_EQ(r.status, 0);
    auto dots = dots_of(r);
    ASSERT_EQ(dots.size(), 1u) << haba;
    EXPECT_NEAR(dots[0].x, 100, 1e-3);
    EXPECT_NEAR(dots[0].y, 100, 1e-3);
    EXPECT_EQ(naka, 0);
    EXPECT_NEAR(zx0, 200, 1e-3);  // the middle point as for any arc
  }
}

TEST(DottedArc, LabelOutsideTheBulge) {
  struct Case {
    float houkou, takasa;
    float mid_y;
    // The side alone decides this, even for a flat arc of height 0, where the middle point lies on
    // the chord.
    bool below;  // the label's box hangs below its point (else stands above it)
  };
  // clang-format off
  const Case cases[] = {{1, 2, 132, true}, {-1, 2, 68, false}, {1, 0, 100, true},
                        {-1, 0, 100, false}};
  // clang-format on
  for (const Case& c : cases) {
    float x = 0, y = 0, llt = 0, nagasa = -1, iti = -1, aaax = -1;
    std::string aaa = "?";
    auto r = harness::run_routine([&] {
      chord(100, 100, 300, 100);
      TAKASA = c.takasa;
      HOUKOU = c.houkou;
      NAKA = 0;
      HABA = 10;
      AAA_S = "5cm";
      AAAX = 0;
      AAAY = 0;
      CCC1 = 0;
      // A value other than 0, so that the reset checked below can be seen.
      NAGASA = 50;
      draw_dotted_arc();
      x = X, y = Y, llt = LLT, nagasa = NAGASA, iti = ITI, aaax = AAAX, aaa = AAA_S;
    });
    ASSERT_EQ(r.status, 0);
    bool drawn = false;
    // Measuring also records texts, so only an op without the measure flag proves that the label
    // was drawn.
    for (const Op& op : r.texts()) drawn = drawn || !op.measure;
    EXPECT_TRUE(drawn);
    // X is left at the right end of the label and LLT holds its width, so half the width back from
    // X is the centre.
    EXPECT_NEAR(x - llt / 2, 200, 0.01) << "centred on the middle point";
    // A label above the arc starts 44 higher than the middle point: for 68 that is 24.
    EXPECT_NEAR(y, c.below ? c.mid_y : c.mid_y - 44, 0.01) << c.houkou << " " << c.takasa;
    EXPECT_EQ(nagasa, 0);
    EXPECT_EQ(iti, 0);
    EXPECT_EQ(aaax, 0);
    EXPECT_EQ(aaa, "");
  }
}

TEST(DottedArc, CoincidentEndsDrawNothing) {
  float zx0 = 0, zy0 = 0, naka = -1;
  std::string aaa = "?";
  auto r = harness::run_routine([&] {
    chord(150, 150, 150, 150);
    TAKASA = 30;
    HOUKOU = 1;
    NAKA = 40;
    HABA = 10;
    AAA_S = "0cm";
    draw_dotted_arc();
    zx0 = ZX0, zy0 = ZY0, naka = NAKA, aaa = AAA_S;
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(dots_of(r).empty());
  for (const Op& op : r.texts()) EXPECT_TRUE(op.measure);
  // A chord without length has no direction to bulge in. The middle point is then the common end,
  // and the part and the label are still cleared as after a drawn arc.
  EXPECT_EQ(zx0, 150);
  EXPECT_EQ(zy0, 150);
  EXPECT_EQ(naka, 0);
  EXPECT_EQ(aaa, "");
}

TEST(FoldArcPoint, AlongTheArcWithTheHeightAsGiven) {
  struct Case {
    // The angle runs from 180 at A to 360 at B. On this chord the point is 200 + 100 cos across
    // and 100 - height * sin down, so 270 with height 30 gives 200, 130. An angle of 90 lands on
    // the other side, at 70.
    float kakudo, takasa;
    Pt want;
  };
  // clang-format off
  const Case cases[] = {
      {180, 30, {100, 100}}, {270, 30, {200, 130}}, {360, 30, {300, 100}},
      {270, 2, {200, 102}},  // not taken in 16-unit steps
      {270, -20, {200, 80}}, // the other side
      {90, 30, {200, 70}},
  };
  // clang-format on
  for (const Case& c : cases) {
    float zx = 0, zy = 0, zx0 = 0, zy0 = 0, zx1 = 0, zy1 = 0, zx2 = 0, zy2 = 0, takasa = 0;
    float kakudo = 0, pi = 0;
    harness::run_routine([&] {
      chord(100, 100, 300, 100);
      TAKASA = c.takasa;
      KAKUDO = c.kakudo;
      fold_arc_point();
      zx = ZX, zy = ZY, zx0 = ZX0, zy0 = ZY0, zx1 = ZX1, zy1 = ZY1, zx2 = ZX2, zy2 = ZY2;
      takasa = TAKASA, kakudo = KAKUDO, pi = PI;
    });
    EXPECT_NEAR(zx, c.want.x, 2e-3) << c.kakudo << " " << c.takasa;
    EXPECT_NEAR(zy, c.want.y, 2e-3) << c.kakudo << " " << c.takasa;
    // Unlike draw_dotted_arc, this leaves A in place. B is lost, as ZX1 and ZY1 take the point
    // before turning, and ZX2 and ZY2 take the middle of the chord.
    EXPECT_EQ(zx0, 100);
    EXPECT_EQ(zy0, 100);
    EXPECT_NEAR(zx1, c.want.x, 2e-3);  // the un-turned point: the chord is level here
    EXPECT_NEAR(zy1, c.want.y, 2e-3);
    EXPECT_EQ(zx2, 200);
    EXPECT_EQ(zy2, 100);
    EXPECT_EQ(takasa, c.takasa);
    EXPECT_EQ(kakudo, c.kakudo);
    EXPECT_EQ(pi, 3.14159f);
  }
}

TEST(FoldArcPoint, FollowsTheDottedTrailOnATurnedChord) {
  // the point of a fold and the dots of the trail drawn with HOUKOU = 1 coincide
  std::vector<Pt> folds;
  auto r = harness::run_routine([&] {
    for (float k = 180; k <= 360; k += 30) {
      chord(500, 200, 380, 360);
      // A height of 16 or more means the same to both routines. A smaller one, such as 2, would be
      // 32 for the trail and 2 for the fold.
      TAKASA = 50;
      KAKUDO = k;
      fold_arc_point();
      folds.push_back({ZX, ZY});
    }
    chord(500, 200, 380, 360);
    TAKASA = 50;
    HOUKOU = 1;
    NAKA = 0;
    // Steps of 30 over 180 degrees give 7 dots, one for each fold angle from 180 to 360.
    HABA = 30;
    draw_dotted_arc();
  });
  auto dots = dots_of(r);
  ASSERT_EQ(dots.size(), folds.size());
  for (size_t i = 0; i < dots.size(); ++i) {
    EXPECT_NEAR(dots[i].x, folds[i].x, 2e-3) << i;
    EXPECT_NEAR(dots[i].y, folds[i].y, 2e-3) << i;
  }
  EXPECT_NEAR(folds.front().x, 500, 2e-3);
  EXPECT_NEAR(folds.back().x, 380, 2e-3);
  EXPECT_NEAR(folds.back().y, 360, 2e-3);
  // the bulge is on the right-hand side of the way from A to B: for A to B down and to the
  // left, that is up and to the left of the chord
  Pt top = folds[3], mid = {440, 280};
  // folds[3] is the point at 270 degrees, the top of the bulge. The chord is 200 long and runs
  // along (-0.6, 0.8), so 50 to its right leads from 440, 280 to 400, 250.
  EXPECT_LT(top.x, mid.x);
  EXPECT_LT(top.y, mid.y);
}

TEST(FoldArcPoint, CoincidentEndsLeaveThePointInPlace) {
  float zx = 0, zy = 0;
  harness::run_routine([&] {
    chord(150, 150, 150, 150);
    TAKASA = 30;
    KAKUDO = 270;
    fold_arc_point();
    zx = ZX, zy = ZY;
  });
  // The height of 30 is not applied here, as a chord without length gives no side to move to.
  EXPECT_EQ(zx, 150);
  EXPECT_EQ(zy, 150);
}
