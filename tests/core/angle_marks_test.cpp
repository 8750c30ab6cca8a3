// Ray directions in every quadrant and on the axes, the exchange of the rays, angle marks
// (arcs, sectors, an arc through +x), right-angle marks, label placement and the measured
// angle, with the registers that each routine leaves for the lessons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/figure_vars.h"
#include "tests/support/harness.h"
#include "tests/support/screen_shapes.h"

using namespace cw;
using harness::drawn;
using harness::Op;
using harness::OpKind;
using screen_shapes::sweep;

namespace {

// The routines leave this same short value in PI. Full-precision pi is about 2.7e-6 larger, more
// than the 2e-6 that the direction checks allow, so it cannot be used for the expected values.
constexpr float kPi = 3.14159f;

// Sets the vertex (point 0) and one point on each ray. The y axis points down the screen, so a ray
// point with a smaller y than the vertex lies above it.
void set_angle(float x0, float y0, float x1, float y1, float x2, float y2) {
  ZX0 = x0;
  ZY0 = y0;
  ZX1 = x1;
  ZY1 = y1;
  ZX2 = x2;
  ZY2 = y2;
}

}  // namespace

TEST(Directions, AllQuadrantsAndAxes) {
  struct Case {
    float x, y;     // the ray point, seen from (100, 100)
    float radians;  // HHP
    // The same direction as a fraction of a full turn, counted the other way round: 1 - radians /
    // (2 * kPi). Up is a quarter turn in radians, hence 0.75; the shallow ray is 1 - 5.819534 /
    // 6.28318 = 0.0737917.
    float turn;     // HH1
  };
  // clang-format off
  const Case cases[] = {
      {200, 100, 0, 1},                // right: the fraction is 1, not 0
      {100, 0, 1.570795f, 0.75f},      // up
      {0, 100, kPi, 0.5f},             // left
      {100, 200, 4.712385f, 0.25f},    // down
      {100, 100, kPi, 0.5f},           // no ray at all
      {200, 0, 0.785397f, 0.875f},     // up right
      {0, 0, 2.356193f, 0.625f},       // up left
      {0, 200, 3.926987f, 0.375f},     // down left
      {200, 200, 5.497783f, 0.125f},   // down right
      {300, 200, 5.819534f, 0.0737917f},  // shallow, down right
  };
  // clang-format on
  for (const Case& c : cases) {
    float hh1 = -1, hh3 = -1, pi = 0, seg = -1;
    auto r = harness::run_routine([&] {
      // Only the first ray varies; the second always points up. With ITI at 0 the rays are not
      // exchanged, so HH1 and HH3 belong to the first.
      set_angle(100, 100, c.x, c.y, 100, 0);
      ITI = 0;
      compute_angle_rays();
      hh1 = HH1;
      hh3 = HH3;
      pi = PI;
      // Works from points 0 and 1 alone and must agree with the direction that
      // compute_angle_rays() gave for the first ray.
      segment_direction();
      seg = HHP;
    });
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(pi, kPi);
    EXPECT_NEAR(hh3, c.radians, 2e-6) << c.x << "," << c.y;
    EXPECT_NEAR(seg, c.radians, 2e-6) << c.x << "," << c.y;
    EXPECT_NEAR(hh1, c.turn, 2e-7) << c.x << "," << c.y;
  }
}

TEST(Directions, AxesAreExactInSinglePrecision) {
  float right = 0, up = 0, left = 0, down = 0, deg = 0, hhp = 0;
  harness::run_routine([&] {
    set_angle(100, 100, 200, 100, 100, 0);
    compute_angle_rays();
    right = HH1;
    up = HH2;
    set_angle(100, 100, 0, 100, 100, 200);
    compute_angle_rays();
    left = HH1;
    down = HH4;
    // From (0, 0) to (10, 10) runs down and to the right, which is 315 degrees counted
    // counter-clockwise from the right.
    ZX0 = 0, ZY0 = 0, ZX1 = 10, ZY1 = 10;
    segment_direction();
    deg = HH;
    hhp = HHP;
  });
  // The axis directions are compared without a tolerance: a right-hand ray must be exactly 1,
  // neither 0 nor a value just beside it.
  EXPECT_EQ(right, 1.0f);
  EXPECT_EQ(up, 0.75f);
  EXPECT_EQ(left, 0.5f);
  EXPECT_EQ(down, 3 * kPi / 2);
  EXPECT_FLOAT_EQ(hhp, 5.497783f);
  EXPECT_EQ(deg, 315.00003f);  // single precision, as the lessons' texts show it
}

TEST(AngleRays, ExchangeWithItiMinusOne) {
  struct Case {
    float iti;
    float hh3, hh4, hh5, hh1, hh2;
  };
  // HH5 is the direction of the bisector. Exchanged, the angle runs from kPi / 2 on to a full
  // turn, so its middle is (kPi / 2 + 2 * kPi) / 2 = 5 * kPi / 4, opposite the unexchanged one.
  const Case cases[] = {
      {1, 0, kPi / 2, kPi / 4, 1, 0.75f},
      {0, 0, kPi / 2, kPi / 4, 1, 0.75f},
      {-1, kPi / 2, 0, 5 * kPi / 4, 0.75f, 1},
  };
  for (const Case& c : cases) {
    float v[7] = {};
    harness::run_routine([&] {
      set_angle(100, 100, 200, 100, 100, 0);
      ITI = c.iti;
      compute_angle_rays();
      v[0] = HH3, v[1] = HH4, v[2] = HH5, v[3] = HH1, v[4] = HH2, v[5] = HHP, v[6] = ITI;
    });
    EXPECT_FLOAT_EQ(v[0], c.hh3) << c.iti;
    EXPECT_FLOAT_EQ(v[1], c.hh4) << c.iti;
    EXPECT_FLOAT_EQ(v[2], c.hh5) << c.iti;
    EXPECT_FLOAT_EQ(v[3], c.hh1) << c.iti;
    EXPECT_FLOAT_EQ(v[4], c.hh2) << c.iti;
    EXPECT_FLOAT_EQ(v[5], kPi / 2) << c.iti;  // always the second point's direction
    EXPECT_EQ(v[6], c.iti) << "not reset";
  }
}

TEST(AngleMark, ArcsOverTheMarkedAngle) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2, iti;
    float start, end, sweep;
  };
  // The arc starts at the turn fraction of the second ray and ends at that of the first. When the
  // start is the larger, it passes through +x: from 0.875 to 0.125 is 0.125 - 0.875 + 1 = 0.25 of
  // a turn. Exchanging the rays turns a quarter into the other three quarters.
  const Case cases[] = {
      {"quarter, upper right", 200, 100, 100, 0, 1, 0.75f, 1, 0.25},
      {"the other three quarters", 200, 100, 100, 0, -1, 1, 0.75f, 0.75},
      {"through +x", 200, 200, 200, 0, 1, 0.875f, 0.125f, 0.25},
      {"through +x, exchanged", 200, 0, 200, 200, -1, 0.875f, 0.125f, 0.25},
      {"upper half", 200, 100, 0, 100, 1, 0.5f, 1, 0.5},
  };
  for (const Case& c : cases) {
    auto r = harness::run_routine([&] {
      set_angle(100, 100, c.x1, c.y1, c.x2, c.y2);
      ITI = c.iti;
      HONSU = 1;
      NAGASA = 50;
      CCC3 = 9;
      draw_angle_mark();
    });
    ASSERT_EQ(r.status, 0) << c.what;
    auto arcs = drawn(r.ops(), OpKind::Arc);
    ASSERT_EQ(arcs.size(), 1u) << c.what;
    EXPECT_NEAR(arcs[0].p[3], c.start, 2e-7) << c.what;
    EXPECT_NEAR(arcs[0].p[4], c.end, 2e-7) << c.what;
    // Start and end could both be right while the arc goes round the wrong side, so the swept part
    // is checked too.
    EXPECT_NEAR(sweep(arcs[0]), c.sweep, 1e-6) << c.what;
    EXPECT_EQ(arcs[0].colour, 9) << c.what;
  }
}

TEST(AngleMark, CountsRadiiAndResets) {
  struct Case {
    float honsu;
    // Each further arc is 8 smaller: 50 - 8 = 42, then 34, down to 50 - 48 = 2 for the sixth. A
    // seventh would have a negative radius.
    std::vector<float> radii;  // empty: a filled sector of radius NAGASA
    float honsu_after;
  };
  // clang-format off
  const Case cases[] = {
      {2, {42, 34}, 2},
      {6, {42, 34, 26, 18, 10, 2}, 6},
      {7, {42}, 1},  // above 6 counts as one, and is stored back
      {0, {}, 0},
      {-3, {}, -3},
  };
  // clang-format on
  for (const Case& c : cases) {
    // These start at values that the checks do not expect, so a body that never ran cannot pass.
    float honsu = -9, nagasa = -9, iti = -9, aaax = -9, aaay = -9, zx1 = 0, ccc1 = 0;
    std::string aaa = "?";
    auto r = harness::run_routine([&] {
      set_angle(300, 300, 400, 300, 300, 200);
      ITI = 1;
      HONSU = c.honsu;
      NAGASA = 50;
      CCC2 = 0;
      CCC3 = 13;
      CCC1 = 3;
      // With no label to draw, the offsets AAAX and AAAY must still be cleared.
      AAA_S = "";
      AAAX = 5;
      AAAY = 7;
      draw_angle_mark();
      honsu = HONSU, nagasa = NAGASA, iti = ITI, aaax = AAAX, aaay = AAAY, aaa = AAA_S;
      zx1 = ZX1, ccc1 = CCC1;
    });
    ASSERT_EQ(r.status, 0);
    auto arcs = drawn(r.ops(), OpKind::Arc);
    auto sectors = drawn(r.ops(), OpKind::Sector);
    if (c.radii.empty()) {
      EXPECT_TRUE(arcs.empty()) << c.honsu;
      ASSERT_EQ(sectors.size(), 1u) << c.honsu;
      EXPECT_EQ(sectors[0].p[2], 50);
      EXPECT_EQ(sectors[0].colour, 0);  // border CCC2
      EXPECT_EQ(sectors[0].fill, 13);   // fill CCC3
    } else {
      EXPECT_TRUE(sectors.empty()) << c.honsu;
      ASSERT_EQ(arcs.size(), c.radii.size()) << c.honsu;
      for (size_t i = 0; i < arcs.size(); ++i) EXPECT_EQ(arcs[i].p[2], c.radii[i]) << c.honsu;
    }
    EXPECT_EQ(honsu, c.honsu_after);
    // The mark clears its length, exchange and label settings, so that they do not carry over to
    // the next one. HONSU keeps its value, apart from the correction to 1.
    EXPECT_EQ(nagasa, 0);
    EXPECT_EQ(iti, 0);
    EXPECT_EQ(aaax, 0);
    EXPECT_EQ(aaay, 0);
    EXPECT_EQ(aaa, "");
    EXPECT_EQ(zx1, 400);  // the rays stay for a label of its own
    EXPECT_EQ(ccc1, 3);
  }
}

TEST(RightAngleMark, SquareCornerWhateverIti) {
  // Exchanging the rays only swaps the two ends of the mark; the corner stays where it is.
  for (float iti : {1.0f, -1.0f}) {
    float nagasa = 0, iti_after = 0, zx5 = 0, zy5 = 0;
    std::string aaa;
    auto r = harness::run_routine([&] {
      set_angle(100, 100, 200, 100, 100, 0);
      ITI = iti;
      NAGASA = 20;
      CCC2 = 5;
      AAA_S = "x";
      draw_right_angle_mark();
      nagasa = NAGASA, iti_after = ITI, zx5 = ZX5, zy5 = ZY5, aaa = AAA_S;
    });
    auto lines = drawn(r.ops(), OpKind::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    const auto& p = lines[0].p;
    // Three points as x, y pairs: one end, the corner, the other end.
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(lines[0].colour, 5);
    // P3 - P5 - P4: the ends on the rays, the corner 20 out on both
    EXPECT_NEAR(p[2], 120, 1e-3);
    EXPECT_NEAR(p[3], 80, 1e-3);
    // The order of the two ends depends on ITI, so they are compared as smallest and largest: the
    // ends are (120, 100) and (100, 80).
    EXPECT_NEAR(std::min(p[0], p[4]), 100, 1e-3);
    EXPECT_NEAR(std::max(p[0], p[4]), 120, 1e-3);
    EXPECT_NEAR(std::min(p[1], p[5]), 80, 1e-3);
    EXPECT_NEAR(std::max(p[1], p[5]), 100, 1e-3);
    EXPECT_NEAR(zx5, 120, 1e-3);
    EXPECT_NEAR(zy5, 80, 1e-3);
    EXPECT_EQ(nagasa, 20);  // nothing is reset
    EXPECT_EQ(iti_after, iti);
    EXPECT_EQ(aaa, "x");
  }
}

// The label's box touches the point NAGASA out from the vertex along the bisector, with the side
// that faces the vertex. To the right, its left edge is at 300 + 30 and it is centred in height,
// top 300 - 22; upwards, its bottom is at 270, so a box 44 high has its top at 226. AAAX and AAAY
// then shift it.
TEST(AngleLabel, BoxStandsOutsideOnTheBisector) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2;  // rays from (300, 300), ITI = 1
    std::string label;
    float nagasa, aaax, aaay;
    // expected top-left as a function of the label's width w: left = a + b * w, top
    float a, b, top;
  };
  const Case cases[] = {
      {"down, at the vertex", 200, 400, 400, 400, "45%", 0, 0, 0, 300, -0.5f, 300},
      {"right", 400, 400, 400, 200, "45%", 30, 0, 0, 330, 0, 300 - 22},
      {"up", 400, 200, 200, 200, "45%", 30, 0, 0, 300, -0.5f, 300 - 30 - 44},
      {"left", 200, 200, 200, 400, "b", 30, 0, 0, 270, -1, 300 - 22},
      {"up, a fraction", 400, 200, 200, 200, "ﾀ1/3ﾀ", 30, 0, 0, 300, -0.5f, 300 - 30 - 80},
      {"right, offset", 400, 400, 400, 200, "a", 30, 10, -5, 340, 0, 300 - 22 - 5},
  };
  for (const Case& c : cases) {
    float x = 0, y = 0, llt = -1, dy = 0, nagasa = -1, iti = -1, aaax = -1;
    std::string aaa = "?", aa = "?";
    auto r = harness::run_routine([&] {
      set_angle(300, 300, c.x1, c.y1, c.x2, c.y2);
      ITI = 1;
      NAGASA = c.nagasa;
      AAA_S = c.label;
      AAAX = c.aaax;
      AAAY = c.aaay;
      CCC1 = 3;
      place_angle_label();
      x = X, y = Y, llt = LLT, dy = DY, nagasa = NAGASA, iti = ITI, aaax = AAAX;
      aaa = AAA_S, aa = AA_S;
    });
    ASSERT_EQ(r.status, 0) << c.what;
    EXPECT_GT(llt, 0) << c.what;
    // The expected left edge is built from the width that the routine itself reports, so the test
    // holds no font measurements.
    float left = c.a + c.b * llt;
    EXPECT_NEAR(x, left + llt, 1e-3) << c.what;  // X ends just after the drawn label
    EXPECT_NEAR(y, c.top, 1e-3) << c.what;
    // Half the height of the box: 22 for a plain label and 40 for one with a fraction, which
    // explains the 44 and 80 in the table. The line routines use this same variable for the y of
    // point D.
    EXPECT_EQ(dy, c.label.find("ﾀ") != std::string::npos ? 40 : 22) << c.what;
    auto texts = drawn(r.ops(), OpKind::Text);
    ASSERT_FALSE(texts.empty()) << c.what;
    for (const Op& t : texts) EXPECT_EQ(t.colour, 3) << c.what;
    EXPECT_EQ(nagasa, 0);
    EXPECT_EQ(iti, 0);
    EXPECT_EQ(aaax, 0);
    EXPECT_EQ(aaa, "");
    EXPECT_EQ(aa, "");
  }
}

// An empty label has width 0 but still counts as 44 high, so the position is worked out as usual:
// 300 - 40 - 44 + 3 = 219. The rays alone would give a bisector pointing down; ITI = -1 turns it
// up.
TEST(AngleLabel, EmptyLabelDrawsNothingAndStillResets) {
  float x = 0, y = 0, llt = -1, nagasa = -1, iti = -1, aaay = -1;
  auto r = harness::run_routine([&] {
    set_angle(300, 300, 200, 400, 400, 400);  // bisector down
    ITI = -1;                                 // exchanged: bisector up
    NAGASA = 40;
    AAA_S = "";
    AAAY = 3;
    place_angle_label();
    x = X, y = Y, llt = LLT, nagasa = NAGASA, iti = ITI, aaay = AAAY;
  });
  EXPECT_TRUE(drawn(r.ops(), OpKind::Text).empty());
  EXPECT_EQ(llt, 0);
  EXPECT_NEAR(x, 300, 1e-3);
  EXPECT_NEAR(y, 300 - 40 - 44 + 3, 1e-3);
  EXPECT_EQ(nagasa, 0);
  EXPECT_EQ(iti, 0);
  EXPECT_EQ(aaay, 0);
}

TEST(AngleMark, LabelGoesOnTheMarkedAngle) {
  // the label of the three-quarter mark stands down left, of the quarter up right
  for (float iti : {1.0f, -1.0f}) {
    float x = 0, y = 0;
    harness::run_routine([&] {
      set_angle(300, 300, 400, 300, 300, 200);
      ITI = iti;
      HONSU = 1;
      NAGASA = 60;
      AAA_S = "45%";
      draw_angle_mark();
      x = X, y = Y;
    });
    // X is left at the end of the drawn label, so X below 300 in the exchanged case means that the
    // whole label stands left of the vertex.
    if (iti == 1) {
      EXPECT_GT(x, 300);
      EXPECT_LT(y, 300);
    } else {
      EXPECT_LT(x, 300);
      EXPECT_GT(y, 300);
    }
  }
}

TEST(MeasureAngle, DegreesAndText) {
  struct Case {
    float x1, y1, x2, y2, iti;
    float degrees;
    std::string text;
  };
  // A ray point 22.5 degrees above the right-hand direction, at distance 100. The sine is
  // subtracted in the next line because y grows downwards.
  const float c225 = 100 + 100 * std::cos(22.5f * kPi / 180);
  const float s225 = 100 - 100 * std::sin(22.5f * kPi / 180);
  // clang-format off
  const Case cases[] = {
      {200, 100, 100, 0, 1, 90, "90"},
      {200, 100, 100, 0, -1, 270, "270"},
      {200, 100, 200, 0, 1, 45, "45"},
      {200, 100, c225, s225, 1, 22.5f, "22.5"},
      {200, 0, 200, 200, 1, 270, "270"},
      {200, 200, 200, 0, 1, 90, "90"},  // through +x
  };
  // clang-format on
  for (const Case& c : cases) {
    float hh = 0, hh5 = 0, hh3 = 0, hh4 = 0;
    std::string text;
    harness::run_routine([&] {
      set_angle(100, 100, c.x1, c.y1, c.x2, c.y2);
      // The angle runs counter-clockwise from the first ray to the second, so swapping the ray
      // points gives 270 instead of 90. ITI = -1 has the same effect.
      ITI = c.iti;
      measure_angle();
      hh = HH, hh5 = HH5, hh3 = HH3, hh4 = HH4, text = KAKUDO_S;
    });
    EXPECT_NEAR(hh, c.degrees, 1e-3) << c.text;
    // Here HH5 is the size of the angle in radians, not the bisector that compute_angle_rays()
    // leaves in it.
    EXPECT_NEAR(hh5, c.degrees * kPi / 180, 1e-5) << c.text;
    // An angle through +x starts at 315 degrees and ends at 45, yet the end must not be below the
    // start; only then is their difference the 90 degrees expected.
    EXPECT_GE(hh4, hh3) << c.text;
    // The text has neither a leading space nor trailing zeros, unlike the " 90" that rt_str gives
    // for a positive number.
    EXPECT_EQ(text, c.text);
  }
}
