// Feet of perpendiculars, crossings of lines and points on a line: slanting, vertical and
// level lines, the program's own dot at a foot, parallel lines that leave the results alone, a
// slope of exactly 1000 that is no vertical line, and two steep lines whose crossing single
// precision would put visibly off.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/core.h"
#include "core/figure_vars.h"
#include "programs/programs.h"
#include "tests/support/harness.h"

using namespace cw;
using harness::Op;
using harness::OpKind;

namespace {

// The routines under test take no parameters: they read the points from these shared variables and
// leave their results in others, so each test sets the inputs just before the call.
void line_ab(float ax, float ay, float bx, float by) {
  AX = ax;
  AY = ay;
  BX = bx;
  BY = by;
}

void line_cd(float cx, float cy, float dx, float dy) {
  CX = cx;
  CY = cy;
  DX = dx;
  DY = dy;
}

// What body_menu runs when it serves as a program's main menu. It must be assigned before the
// program starts, since calling an empty std::function throws.
std::function<void()> menu_body;
void body_menu() { menu_body(); }

}  // namespace

TEST(PerpendicularFoot, SlantingVerticalAndLevelLines) {
  struct Case {
    const char* what;
    float ax, ay, bx, by, cx, cy;
    float ex, ey;
    bool slopes;  // AA1 .. BB2 written
  };
  // For "shallow", C - A is (100, 100) and AB is (200, 100), so the foot lies 30000 / 50000 = 0.6
  // of the way along AB, at (120, 60). A vertical or level line needs no slope: the foot takes one
  // coordinate from the line and the other from C.
  const Case cases[] = {
      {"vertical", 100, 0, 100, 200, 50, 80, 100, 80, false},
      {"level", 0, 30, 200, 30, 50, 80, 50, 30, false},
      {"diagonal", 0, 0, 100, 100, 0, 100, 50, 50, true},
      {"shallow", 0, 0, 200, 100, 100, 100, 120, 60, true},
      {"steep", 300, 0, 310, 200, 400, 100, 305.2369f, 104.7382f, true},
      {"A = B counts as vertical", 70, 70, 70, 70, 10, 20, 70, 20, false},
  };
  for (const Case& c : cases) {
    float ex = 0, ey = 0, aa1 = 0, bb2 = 0;
    auto r = harness::run_routine([&] {
      line_ab(c.ax, c.ay, c.bx, c.by);
      CX = c.cx;
      CY = c.cy;
      // -7 marks the variables as not yet written. A different value afterwards shows that the
      // routine went through its slope calculation.
      AA1 = BB1 = AA2 = BB2 = -7;
      perpendicular_foot();
      // The results are copied inside the body, so the checks do not depend on what the shared
      // variables hold once the run is over.
      ex = EX, ey = EY, aa1 = AA1, bb2 = BB2;
    });
    ASSERT_EQ(r.status, 0) << c.what;
    EXPECT_NEAR(ex, c.ex, 1e-3) << c.what;
    EXPECT_NEAR(ey, c.ey, 1e-3) << c.what;
    EXPECT_EQ(aa1 != -7, c.slopes) << c.what;
    EXPECT_EQ(bb2 != -7, c.slopes) << c.what;
  }
}

TEST(PerpendicularFoot, TheProgramsDot) {
  // lines_moves: a background-coloured dot of radius 2; chapter_review: a black one of 0.1
  struct Case {
    float radius;
    int colour;
  };
  for (Case c : {Case{2, 15}, Case{0.1f, 0}}) {
    // Works on a copy, so the dot and the menu can be replaced while the program's own settings
    // stay as they are for the checks at the end.
    Program p = programs::lines_moves;
    p.foot_dot_radius = c.radius;
    p.foot_dot_colour = c.colour;
    p.main_menu = body_menu;
    menu_body = [] {
      line_ab(0, 0, 100, 100);
      CX = 0;
      CY = 100;
      // The pen width is set apart from the dot's radius and colour, to show that drawing the dot
      // leaves it in force.
      ext_set_draw_width(0, 5);
      perpendicular_foot();
    };
    auto r = harness::run_program(p, "");
    ASSERT_EQ(r.status, 0);
    auto ops = r.ops();
    // Has to stop the test when it fails, because the checks below index ops[0].
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, OpKind::Sector);
    EXPECT_TRUE(ops[0].full);
    EXPECT_NEAR(ops[0].p[0], 50, 1e-3);
    EXPECT_NEAR(ops[0].p[1], 50, 1e-3);
    EXPECT_FLOAT_EQ(ops[0].p[2], c.radius);
    EXPECT_EQ(ops[0].colour, c.colour);
    EXPECT_EQ(ops[0].fill, c.colour);
    EXPECT_EQ(ops[0].pen, 5);  // the pen width in force
  }
  // Ties the first case above to the settings that the two programs really have.
  EXPECT_EQ(programs::lines_moves.foot_dot_radius, 2);
  EXPECT_EQ(programs::lines_moves.foot_dot_colour, 15);
  EXPECT_EQ(programs::figures_sampler.foot_dot_radius, 2);
  EXPECT_EQ(programs::figures_sampler.foot_dot_colour, 15);
}

TEST(LineIntersection, CrossingsAndParallels) {
  struct Case {
    const char* what;
    float ab[4], cd[4];
    float ax2, ay2;  // -99: left as it was
    // Expected slopes of AB and CD, where a vertical line is reported as 1000. A line that really
    // has slope 1000 gives the same number, so the number alone cannot tell the two apart; the
    // cases with such lines check that they are still crossed correctly.
    float a1, a2;
  };
  // clang-format off
  const Case cases[] = {
      {"diagonals", {0, 0, 100, 100}, {0, 100, 100, 0}, 50, 50, 1, -1},
      {"AB vertical", {40, 0, 40, 200}, {0, 10, 100, 60}, 40, 30, 1000, 0.5f},
      {"CD vertical", {0, 10, 100, 60}, {40, 0, 40, 200}, 40, 30, 0.5f, 1000},
      {"level with vertical", {0, 30, 200, 30}, {70, 0, 70, 100}, 70, 30, 0, 1000},
      {"vertical with level", {70, 0, 70, 100}, {0, 30, 200, 30}, 70, 30, 1000, 0},
      {"level with slanting", {0, 30, 200, 30}, {0, 0, 100, 100}, 30, 30, 0, 1},
      {"slope exactly 1000 with a vertical line", {0, 0, 1, 1000}, {0.5f, 0, 0.5f, 900},
       0.5f, 500, 1000, 1000},
      {"two level lines", {0, 30, 200, 30}, {0, 80, 200, 80}, -99, -99, 0, 0},
      {"A = B counts as level", {5, 5, 5, 5}, {0, 80, 200, 80}, -99, -99, 0, 0},
      {"two vertical lines", {40, 0, 40, 200}, {90, 0, 90, 200}, 90, -99, 1000, 1000},
      {"two slanting parallels", {0, 0, 100, 50}, {0, 20, 100, 70}, -99, -99, 0.5f, 0.5f},
      {"two slopes of 1000", {0, 0, 1, 1000}, {5, 0, 6, 1000}, -99, -99, 1000, 1000},
  };
  // clang-format on
  for (const Case& c : cases) {
    float ax2 = 0, ay2 = 0, a1 = 0, a2 = 0;
    auto r = harness::run_routine([&] {
      line_ab(c.ab[0], c.ab[1], c.ab[2], c.ab[3]);
      line_cd(c.cd[0], c.cd[1], c.cd[2], c.cd[3]);
      // Parallel lines must leave both values alone. Two vertical lines are the exception: AX2
      // then takes the x of CD, 90 in the table, and only AY2 keeps -99.
      AX2 = AY2 = -99;
      line_intersection();
      ax2 = AX2, ay2 = AY2, a1 = A1, a2 = A2;
    });
    ASSERT_EQ(r.status, 0) << c.what;
    // The routine only calculates; it must draw nothing.
    EXPECT_TRUE(r.ops().empty()) << c.what;
    EXPECT_NEAR(ax2, c.ax2, 1e-3) << c.what;
    EXPECT_NEAR(ay2, c.ay2, 1e-3) << c.what;
    EXPECT_FLOAT_EQ(a1, c.a1) << c.what;
    EXPECT_FLOAT_EQ(a2, c.a2) << c.what;
  }
}

TEST(LineIntersection, InterceptsOnlyForLinesThatAreNotVertical) {
  float b1 = 0, b2 = 0;
  harness::run_routine([&] {
    line_ab(40, 0, 40, 200);
    line_cd(0, 10, 100, 60);
    // AB is vertical and has no intercept, so B1 has to keep its -7. CD passes through (0, 10),
    // which makes B2 10.
    B1 = B2 = -7;
    line_intersection();
    b1 = B1, b2 = B2;
  });
  EXPECT_EQ(b1, -7);
  EXPECT_EQ(b2, 10);
}

TEST(LineIntersection, TwoSteepLinesCrossWhereTheyShould) {
  // Lines through (500, 0)-(500.001, 900) and (500.002, 0)-(499.999, 900): slopes near 9e5
  // and -3e5. Worked out in single precision the crossing's y comes out near 422.
  struct Case {
    float ab[4], cd[4];
  };
  // The second pair leans symmetrically about x = 500, so it crosses halfway up. In the third, a
  // level line at y = 350 cuts a steep one halfway between y = 100 and 600, near x = 700.005.
  const Case cases[] = {
      {{500, 0, 500.001f, 900}, {500.002f, 0, 499.999f, 900}},
      {{499.995f, 0, 500.005f, 900}, {500.005f, 0, 499.995f, 900}},
      {{700, 100, 700.01f, 600}, {600, 350, 800, 350}},
  };
  for (const Case& c : cases) {
    float ax2 = 0, ay2 = 0;
    harness::run_routine([&] {
      line_ab(c.ab[0], c.ab[1], c.ab[2], c.ab[3]);
      line_cd(c.cd[0], c.cd[1], c.cd[2], c.cd[3]);
      line_intersection();
      ax2 = AX2, ay2 = AY2;
    });
    // the exact crossing of the lines through the given (float) points
    long double x0 = c.ab[0], y0 = c.ab[1], x1 = c.ab[2], y1 = c.ab[3];
    // The expected crossing starts from the same rounded floats that the routine receives. With
    // slopes this steep, the decimal values in the table would give a visibly different y.
    long double x2 = c.cd[0], y2 = c.cd[1], x3 = c.cd[2], y3 = c.cd[3];
    // The cross product of the two directions. It is zero only for parallel lines, and none of the
    // cases has any.
    long double den = (x0 - x1) * (y2 - y3) - (y0 - y1) * (x2 - x3);
    long double p = x0 * y1 - y0 * x1, q = x2 * y3 - y2 * x3;
    long double wx = (p * (x2 - x3) - (x0 - x1) * q) / den;
    long double wy = (p * (y2 - y3) - (y0 - y1) * q) / den;
    EXPECT_NEAR(ax2, static_cast<double>(wx), 1e-3);
    // y is allowed ten times the error of x, because on a nearly vertical line a tiny shift in x
    // is a large one in y.
    EXPECT_NEAR(ay2, static_cast<double>(wy), 1e-2);
  }
}

// A coordinate of -1 asks for the point on AB at the other coordinate. On the line of slope 0.5, y
// = 25 gives x = 50, and x = 40 gives y = 20. When neither is -1, no point is written, though the
// slope still is.
TEST(PointOnLine, AtAGivenXOrY) {
  struct Case {
    const char* what;
    float ab[4];
    float cx, cy;
    float x1, y1;  // -99: left as it was
    bool slope;
  };
  const Case cases[] = {
      {"at y", {0, 0, 100, 50}, -1, 25, 50, 25, true},
      {"at x", {0, 0, 100, 50}, 40, -1, 40, 20, true},
      {"neither asked", {0, 0, 100, 50}, 40, 25, -99, -99, true},
      {"vertical", {60, 0, 60, 100}, -1, 25, 60, 25, false},
      {"level", {0, 45, 100, 45}, 30, -1, 30, 45, false},
  };
  for (const Case& c : cases) {
    float x1 = 0, y1 = 0, a = 0;
    harness::run_routine([&] {
      line_ab(c.ab[0], c.ab[1], c.ab[2], c.ab[3]);
      CX = c.cx;
      CY = c.cy;
      X1 = Y1 = -99;
      // Vertical and level lines are answered without a slope, so A must still be -7 after them.
      A = -7;
      point_on_line();
      x1 = X1, y1 = Y1, a = A;
    });
    EXPECT_NEAR(x1, c.x1, 1e-4) << c.what;
    EXPECT_NEAR(y1, c.y1, 1e-4) << c.what;
    EXPECT_EQ(a != -7, c.slope) << c.what;
  }
}
