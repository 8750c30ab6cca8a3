// The set squares: corners and windows at known places for both turns, the shape of every
// member laid in any direction (steep ones included), what a call leaves in the shared
// variables, and the opaque square and window over what was drawn before.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/figure_vars.h"
#include "lessons/lines_moves/drawing_tools.h"
#include "platform/palette.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

using Routine = void (*)();

struct Pt {
  double x, y;
};

struct Square {
  Pt c[4];     // corners 1..3 (index 0 unused)
  Pt hole[3];  // window corners U(11..13)
  float r1_after = 0, r2 = 0;
  std::vector<Op> ops;
};

// One set square with corner 1 at (x, y), laid towards (dx, dy).
Square lay(Routine draw, float x, float y, float dx, float dy, float r1, float muki) {
  Square s;
  auto run = harness::run_routine([&] {
    ext_set_draw_width(0, 5);
    cw::U_A(1) = x;
    cw::V_A(1) = y;
    cw::U_A(31) = dx;
    cw::V_A(31) = dy;
    lines_moves::R1 = r1;
    cw::MUKI = muki;
    draw();
    for (int i = 1; i <= 3; ++i) s.c[i] = {cw::U_A(i), cw::V_A(i)};
    for (int i = 0; i < 3; ++i) s.hole[i] = {cw::U_A(11 + i), cw::V_A(11 + i)};
    s.r1_after = lines_moves::R1;
    s.r2 = lines_moves::R2;
  });
  EXPECT_EQ(run.status, 0);
  s.ops = run.ops();
  return s;
}

void expect_near(Pt got, Pt want, double tol, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, tol) << what << " x";
  EXPECT_NEAR(got.y, want.y, tol) << what << " y";
}

// Distance of p from the line through a and b.
double distance(Pt p, Pt a, Pt b) {
  double ux = b.x - a.x, uy = b.y - a.y;
  return std::fabs((p.x - a.x) * uy - (p.y - a.y) * ux) / std::hypot(ux, uy);
}
double length(Pt a, Pt b) { return std::hypot(b.x - a.x, b.y - a.y); }
// The turn from a->b to a->c as seen on the screen: positive counter-clockwise.
double turn(Pt a, Pt b, Pt c) {
  return ((b.x - a.x) * -(c.y - a.y) - -(b.y - a.y) * (c.x - a.x)) / (length(a, b) * length(a, c));
}

const double kSqrt3 = std::sqrt(3.0), kSqrt2 = std::sqrt(2.0);

}  // namespace

// The places stated for the 30-60-90 square on its long leg and the 45-45-90 square on a leg:
// corner 1 at (100, 500), laid to the right, R1 = 100.
TEST(SetSquares, CornersAndWindowAtTheirPlaces) {
  using namespace lines_moves;
  const struct {
    const char* what;
    Routine draw;
    float muki;
    Pt c2, c3, h11, h12, h13;
    float r1_after;
  } cases[] = {
      {"30 long, +1",
       draw_set_square_30_long,
       1,
       {273.2, 500},
       {100, 400},
       {120, 480},
       {198.6, 480},
       {120, 434.6},
       100},
      {"30 long, -1",
       draw_set_square_30_long,
       -1,
       {273.2, 500},
       {100, 600},
       {120, 520},
       {198.6, 520},
       {120, 565.4},
       100},
      {"45 leg, +1",
       draw_set_square_45_leg,
       1,
       {222.5, 500},
       {100, 377.5},
       {120.4, 479.6},
       {120.4, 426.8},
       {173.2, 479.6},
       122.47f},
      // the same square turned the other way: the mirror image in the line y = 500
      {"45 leg, -1",
       draw_set_square_45_leg,
       -1,
       {222.5, 500},
       {100, 622.5},
       {120.4, 520.4},
       {120.4, 573.2},
       {173.2, 520.4},
       122.47f},
  };
  for (const auto& c : cases) {
    Square s = lay(c.draw, 100, 500, 400, 500, 100, c.muki);
    expect_near(s.c[1], {100, 500}, 0, std::string(c.what) + " corner 1");
    expect_near(s.c[2], c.c2, 0.05, std::string(c.what) + " corner 2");
    expect_near(s.c[3], c.c3, 0.05, std::string(c.what) + " corner 3");
    expect_near(s.hole[0], c.h11, 0.05, std::string(c.what) + " window 11");
    expect_near(s.hole[1], c.h12, 0.05, std::string(c.what) + " window 12");
    expect_near(s.hole[2], c.h13, 0.05, std::string(c.what) + " window 13");
    EXPECT_NEAR(s.r1_after, c.r1_after, 0.01) << c.what;
    // drawn: the square, then its window, both filled and outlined in colour 0
    ASSERT_EQ(s.ops.size(), 2u) << c.what;
    const int fill = c.draw == draw_set_square_30_long ? 13 : 11;
    EXPECT_EQ(s.ops[0].kind, OpKind::Polygon);
    EXPECT_EQ(s.ops[0].colour, 0);
    EXPECT_EQ(s.ops[0].fill, fill);
    EXPECT_EQ(s.ops[0].pen, 5);
    EXPECT_EQ(s.ops[0].p.size(), 8u);
    EXPECT_EQ(s.ops[1].kind, OpKind::Polygon);
    EXPECT_EQ(s.ops[1].colour, 0);
    EXPECT_EQ(s.ops[1].fill, 15);
    EXPECT_EQ(s.ops[1].p.size(), 8u);
    EXPECT_FLOAT_EQ(s.ops[1].p[4], static_cast<float>(s.hole[2].x));
  }
}

// Every member in every turn and in directions level, slanting and steep: the corner on the
// point, the side along the direction, the sides' lengths, the turn, and the window whose
// corners lie at the inset from two sides. A window corner taken in single precision from two
// steep lines is off by whole units; these are held to a hundredth.
TEST(SetSquares, ShapeOfEveryMemberInAnyDirection) {
  using namespace lines_moves;
  const double r1 = 160, r2 = r1 * kSqrt3, leg = r2 / kSqrt2;
  const struct {
    const char* what;
    Routine draw;
    double side1, side2, turn_deg;  // |c1 c2|, |c1 c3|, the angle at corner 1
    int right_angle;                // the corner that is the right angle
    double inset;
  } members[] = {
      {"30 long", draw_set_square_30_long, r2, r1, 90, 1, r1 / 5},
      {"30 short", draw_set_square_30_short, r1, r2, 90, 1, r1 / 5},
      {"30 hyp", draw_set_square_30_hyp, 2 * r1, r2, 30, 3, r1 / 5},
      {"45 hyp", draw_set_square_45_hyp, r2, leg, 45, 3, leg / 6},
      {"45 leg", draw_set_square_45_leg, leg, leg, 90, 1, leg / 6},
  };
  const Pt corner{360, 270};
  // clang-format off
  const Pt towards[] = {
      {560, 270},      // level, to the right
      {560, 550},      // slanting down (line m of lesson 3)
      {360, 700},      // straight down
      {360.5, 20},     // a hair off straight up
      {100, 270.3},    // a hair off level, to the left
  };
  // clang-format on
  for (const auto& m : members)
    for (float muki : {1.0f, -1.0f})
      for (const Pt& t : towards) {
        const std::string what = std::string(m.what) + " MUKI " + std::to_string(muki) + " to " +
                                 std::to_string(t.x) + "," + std::to_string(t.y);
        Square s =
            lay(m.draw, static_cast<float>(corner.x), static_cast<float>(corner.y),
                static_cast<float>(t.x), static_cast<float>(t.y), static_cast<float>(r1), muki);
        expect_near(s.c[1], corner, 0, what);
        EXPECT_NEAR(length(s.c[1], s.c[2]), m.side1, 0.01) << what;
        EXPECT_NEAR(length(s.c[1], s.c[3]), m.side2, 0.01) << what;
        // the first side lies along the direction
        EXPECT_NEAR(turn(s.c[1], t, s.c[2]), 0, 1e-5) << what;
        EXPECT_GT(
            (s.c[2].x - corner.x) * (t.x - corner.x) + (s.c[2].y - corner.y) * (t.y - corner.y), 0)
            << what;
        // the second side turned MUKI times the corner's angle
        EXPECT_NEAR(turn(s.c[1], s.c[2], s.c[3]), muki * std::sin(m.turn_deg * M_PI / 180), 1e-5)
            << what;
        const Pt& ra = s.c[m.right_angle];
        const Pt& o1 = s.c[m.right_angle == 1 ? 2 : 1];
        const Pt& o2 = s.c[m.right_angle == 1 ? 3 : 2];
        EXPECT_NEAR(turn(ra, o1, o2) * turn(ra, o1, o2), 1, 1e-5) << what << ": right angle";
        // each window corner lies the inset inside two sides and further inside the third
        for (int k = 0; k < 3; ++k) {
          std::array<double, 3> d = {distance(s.hole[k], s.c[1], s.c[2]),
                                     distance(s.hole[k], s.c[2], s.c[3]),
                                     distance(s.hole[k], s.c[3], s.c[1])};
          std::sort(d.begin(), d.end());
          EXPECT_NEAR(d[0], m.inset, 0.01) << what << " window " << 11 + k;
          EXPECT_NEAR(d[1], m.inset, 0.01) << what << " window " << 11 + k;
          EXPECT_GT(d[2], m.inset + 1) << what << " window " << 11 + k;
        }
        // the window inside the square: the same turn for each of its corners
        for (int k = 0; k < 3; ++k)
          EXPECT_GT(turn(s.c[1], s.c[2], s.hole[k]) * turn(s.c[1], s.c[2], s.c[3]), 0) << what;
      }
}

TEST(SetSquares, OnlyTheDirectionOfTheDirectionPointCounts) {
  using namespace lines_moves;
  for (Routine draw : {draw_set_square_30_long, draw_set_square_30_short, draw_set_square_30_hyp,
                       draw_set_square_45_hyp, draw_set_square_45_leg}) {
    Square near = lay(draw, 100, 500, 400, 500, 100, 1);
    Square far = lay(draw, 100, 500, 1000, 500, 100, 1);
    EXPECT_EQ(near.ops[0].p, far.ops[0].p);
    EXPECT_EQ(near.ops[1].p, far.ops[1].p);
  }
  // a direction point on corner 1 lays the first side to the left
  Square on = lay(draw_set_square_30_long, 100, 500, 100, 500, 100, 1);
  expect_near(on.c[2], {100 - 100 * kSqrt3, 500}, 0.05, "to the left");
  expect_near(on.c[3], {100, 600}, 0.05, "turned counter-clockwise from the left");
}

TEST(SetSquares, WhatACallLeaves) {
  using namespace lines_moves;
  for (Routine draw : {draw_set_square_30_long, draw_set_square_30_hyp, draw_set_square_45_hyp}) {
    harness::run_routine([&] {
      for (int i = 0; i <= 40; ++i) cw::U_A(i) = cw::V_A(i) = 1000 + i;
      ext_set_draw_width(0, 5);
      cw::CCC1 = 4;
      cw::CCC2 = 5;
      cw::CCC3 = 7;
      cw::U_A(1) = 360;
      cw::V_A(1) = 270;
      cw::U_A(31) = 560;
      cw::V_A(31) = 550;
      R1 = 160;
      cw::MUKI = 1;
      draw();
      for (int i : {0, 4, 5, 10, 14, 20, 27, 30, 31, 32, 40}) {
        const float was = i == 31 ? 560 : 1000.0f + i;
        EXPECT_EQ(cw::U_A(i), was) << i;
      }
      EXPECT_EQ(M, 13);
      EXPECT_EQ(cw::A, 25);
      EXPECT_EQ(cw::B, 26);
      EXPECT_EQ(C, 23);
      EXPECT_EQ(cw::D, 24);
      EXPECT_EQ(cw::AX2, cw::U_A(13));
      EXPECT_EQ(cw::AY2, cw::V_A(13));
      EXPECT_FLOAT_EQ(R2, 160 * std::sqrt(3.0f));
      EXPECT_EQ(cw::PI, 3.14159f);
      EXPECT_EQ(ext_get_draw_width(0), 5);
      EXPECT_EQ(cw::CCC1, 4);
      EXPECT_EQ(cw::CCC2, 5);
      EXPECT_EQ(cw::CCC3, 7);
    });
  }
  // the right angle is corner 3 of the 30-degree-corner square: the window's directions are
  // from corner 3 towards corner 2 and towards corner 1, and the last direction call is the
  // one towards corner 1
  harness::run_routine([] {
    cw::U_A(1) = 100;
    cw::V_A(1) = 500;
    cw::U_A(31) = 400;
    cw::V_A(31) = 500;
    R1 = 100;
    cw::MUKI = 1;
    draw_set_square_30_hyp();
    EXPECT_NEAR(HHP1, -cw::PI / 3 + 2 * cw::PI, 1e-4);  // down and to the right
    EXPECT_NEAR(HHP2, cw::PI + cw::PI / 6, 1e-4);
    EXPECT_EQ(cw::ZX0, cw::U_A(3));
    EXPECT_EQ(cw::ZX1, cw::U_A(1));
  });
}

// The square hides the line under it, also in its window; a second square covers the first,
// its window showing the background, not the first square.
TEST(SetSquares, OpaqueSquareAndWindow) {
  using namespace lines_moves;
  using platform::palette_value;
  harness::run_routine([] {
    ext_set_draw_width(0, 5);
    rt_line(40, 450, 400, 450, false, 5);  // through the window of the first square
    cw::U_A(1) = 100;
    cw::V_A(1) = 500;
    cw::U_A(31) = 400;
    cw::V_A(31) = 500;
    R1 = 100;
    cw::MUKI = 1;
    draw_set_square_30_long();
  });
  EXPECT_EQ(harness::pixel_at(60, 450), palette_value(5)) << "the line outside the square";
  EXPECT_EQ(harness::pixel_at(110, 450), palette_value(13)) << "the square over the line";
  EXPECT_EQ(harness::pixel_at(135, 450), palette_value(15)) << "the window over the line";
  harness::run_routine([] {
    ext_set_draw_width(0, 5);
    cw::U_A(1) = 100;
    cw::V_A(1) = 500;
    cw::U_A(31) = 400;
    cw::V_A(31) = 500;
    R1 = 100;
    cw::MUKI = 1;
    draw_set_square_30_long();
    cw::U_A(1) = 110;  // the second square: its body over the first one's window
    cw::V_A(1) = 490;
    cw::U_A(31) = 400;
    cw::V_A(31) = 490;
    R1 = 100;
    draw_set_square_45_leg();
  });
  EXPECT_EQ(harness::pixel_at(124, 470), palette_value(11))
      << "the second square over the first's window";
  EXPECT_EQ(harness::pixel_at(150, 450), palette_value(15))
      << "the second's window over the first square";
  EXPECT_EQ(harness::pixel_at(240, 495), palette_value(13)) << "the first square beside the second";
}

// All five members in both turns on one screen, over a ruled background: each one's body in
// its colour and its window in the background colour, whatever was under it.
TEST(SetSquares, EveryMemberOpaqueInBothTurns) {
  using namespace lines_moves;
  using platform::palette_value;
  // clang-format off
  const Routine members[] = {draw_set_square_30_long, draw_set_square_30_short, draw_set_square_30_hyp,
                             draw_set_square_45_hyp, draw_set_square_45_leg};
  // clang-format on
  struct Drawn {
    Pt c[4];
    double inset;
    int fill;
  };
  std::vector<Drawn> drawn;
  harness::run_routine([&] {
    ext_set_draw_width(0, 1);
    for (float y = 100; y <= 700; y += 8) rt_line(0, y, 1440, y, false, 5);
    ext_set_draw_width(0, 5);
    for (int k = 0; k < 5; ++k)
      for (float muki : {1.0f, -1.0f}) {
        cw::U_A(1) = 40 + 270.0f * k;
        cw::V_A(1) = muki > 0 ? 320 : 480;
        cw::U_A(31) = cw::U_A(1) + 300;
        cw::V_A(31) = cw::V_A(1) - 60 * muki;  // a little turned
        R1 = 100;
        cw::MUKI = muki;
        members[k]();
        Drawn d;
        for (int i = 1; i <= 3; ++i) d.c[i] = {cw::U_A(i), cw::V_A(i)};
        d.inset = k < 3 ? 20 : R1 / 6;
        d.fill = k < 3 ? 13 : 11;
        drawn.push_back(d);
      }
  });
  harness::shot("set_squares.png");
  for (size_t n = 0; n < drawn.size(); ++n) {
    const Drawn& d = drawn[n];
    const double a = length(d.c[2], d.c[3]), b = length(d.c[3], d.c[1]), c = length(d.c[1], d.c[2]);
    // the centre of the inscribed circle is the window's centre too
    const Pt in{(a * d.c[1].x + b * d.c[2].x + c * d.c[3].x) / (a + b + c),
                (a * d.c[1].y + b * d.c[2].y + c * d.c[3].y) / (a + b + c)};
    // half the inset inside side 1-2, at its middle
    const Pt mid{(d.c[1].x + d.c[2].x) / 2, (d.c[1].y + d.c[2].y) / 2};
    Pt normal{-(d.c[2].y - d.c[1].y) / c, (d.c[2].x - d.c[1].x) / c};
    if (normal.x * (d.c[3].x - mid.x) + normal.y * (d.c[3].y - mid.y) < 0)
      normal = {-normal.x, -normal.y};
    const Pt body{mid.x + normal.x * d.inset / 2, mid.y + normal.y * d.inset / 2};
    EXPECT_EQ(harness::pixel_at(static_cast<float>(in.x), static_cast<float>(in.y)),
              palette_value(15))
        << n;
    EXPECT_EQ(harness::pixel_at(static_cast<float>(body.x), static_cast<float>(body.y)),
              palette_value(d.fill))
        << n;
  }
}
