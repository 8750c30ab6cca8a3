// The lessons' figure words: points placed towards a direction in radians, the ends of a
// compass arc worked out from the rays at its centre, the keys of a run of compass steps, the
// colours an angle mark leaves alone, and the pen and font that come back after a helper.
#include <gtest/gtest.h>

#include "lessons/common/patterns.h"
#include "tests/support/screen_text.h"

using namespace lessons;
using namespace screen_text;

namespace {

// O = point 0 at (500, 500), point 1 level to its right (turn fraction 1), point 2 straight
// above it (0.75); PI as the frame and direction routines leave it.
void set_o_right_up() {
  // Turn fractions grow clockwise on the screen while radians grow counter-clockwise, so straight
  // up is 0.75 here but radians(90) for point_towards. The two rays stand a quarter turn apart,
  // from 0.75 to 1.
  PI = 3.14159f;
  X_A(0) = 500, Y_A(0) = 500;
  X_A(1) = 600, Y_A(1) = 500;
  X_A(2) = 500, Y_A(2) = 400;
}

}  // namespace

TEST(Figures, PointsTowardsADirectionInRadiansOnEitherTable) {
  auto r = harness::run_routine([] {
    set_o_right_up();
    // Screen y runs downwards, so a distance of 100 at 90 degrees takes y from 500 to 400 and
    // leaves x at 500.
    point_towards(3, 0, 100, radians(90));
    EXPECT_NEAR(X_A(3), 500, 0.01);
    EXPECT_NEAR(Y_A(3), 400, 0.01) << "up the screen";
    EXPECT_NEAR(direction(0, 3), PI / 2, 1e-5);
    EXPECT_FLOAT_EQ(distance(0, 3), distance(3, 0));
    EXPECT_NEAR(distance(0, 3), 100, 0.01);

    U_A(0) = 100, V_A(0) = 100;
    // On the work table 180 degrees gives (100 - 50, 100) = (50, 100). Point 1 also exists in the
    // figure's table, so a write to the wrong table would move its x from 600.
    point_towards(1, 0, 50, radians(180), Table::work);
    EXPECT_NEAR(U_A(1), 50, 0.01);
    EXPECT_NEAR(V_A(1), 100, 0.01);
    EXPECT_NEAR(direction(0, 1, Table::work), PI, 1e-5);
    EXPECT_EQ(X_A(1), 600) << "the figure's table is left alone";
  });
  EXPECT_EQ(r.status, 0);
}

TEST(Figures, CompassArcEndsFromTheRaysAtItsCentre) {
  // Without a span the arc runs 0.03 past each ray: 0.75 - 0.03 = 0.72 and 1 + 0.03 = 1.03.
  // into_turn takes the whole turn off the end, giving 0.03, and past_ray1 with -1 reaches the
  // same value through the span. A third ray value of -1 swaps the rays, so the arc goes from 1 -
  // 0.03 = 0.97 round to 0.75 + 0.03 = 0.78. Fixed fractions need no rays.
  const struct {
    const char* what;
    CompassStep step;
    float start, end;
  } cases[] = {
      {"a little past both rays",
       {.centre = 0, .radius = 80, .colour = 7, .rays = {1, 2}},
       0.72f,
       1.03f},
      {"brought into the turn",
       {.centre = 0, .radius = 80, .colour = 7, .rays = {1, 2}, .into_turn = true},
       0.72f,
       0.03f},
      {"about the second ray",
       {.centre = 0, .radius = 80, .colour = 7, .rays = {1, 2}, .span = around_ray2(0.05f)},
       0.70f,
       0.80f},
      {"an end carried back a turn",
       {.centre = 0,
        .radius = 80,
        .colour = 7,
        .rays = {1, 2},
        .span = {before_ray2(0.03f), past_ray1(0.03f, -1)}},
       0.72f,
       0.03f},
      {"the other angle at the centre",
       {.centre = 0, .radius = 80, .colour = 7, .rays = {1, 2, -1}},
       0.97f,
       0.78f},
      {"fixed ends",
       {.centre = 0, .radius = 80, .colour = 7, .span = {at_fraction(0.5f), at_fraction(0)}},
       0.5f,
       0},
  };
  for (const auto& c : cases) {
    auto r = harness::run_routine([&] {
      set_o_right_up();
      compass_step(c.step);
    });
    ASSERT_EQ(r.status, 0) << c.what;
    const auto arcs = harness::drawn(r.ops(), OpKind::Arc);
    // Exactly one arc must exist before arcs[0] is read; its p holds the radius at 2 and the start
    // and end fractions at 3 and 4.
    ASSERT_EQ(arcs.size(), 1u) << c.what;
    EXPECT_EQ(arcs[0].colour, 7) << c.what;
    EXPECT_EQ(arcs[0].p[2], 80) << c.what;
    EXPECT_NEAR(arcs[0].p[3], c.start, 1e-5) << c.what;
    EXPECT_NEAR(arcs[0].p[4], c.end, 1e-5) << c.what;
    // No dot is given in these cases, so the default applies: radius 6 in the arc's own colour.
    EXPECT_TRUE(has_dot(r.ops(), 500, 500, 6, 7)) << c.what << ": the compass point";
  }
}

TEST(Figures, CompassStepsWaitForAKeyAfterEachAndTheDotCanGo) {
  auto r = harness::run_routine(
      [] {
        set_o_right_up();
        compass_steps({
            {.centre = 0, .radius = 80, .colour = 7, .rays = {1, 2}, .dot = 0},
            {.centre = 1, .radius = 80, .colour = 9, .rays = {0, 2}, .dot = 8, .dot_colour = 3},
        });
      },
      "ab");
  EXPECT_EQ(r.status, 0);
  // Two keys are supplied for two steps: a third wait would run out of keys, and a missing one
  // would leave the count below 2.
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(r.keys_taken(), 2);
  EXPECT_EQ(pauses(r), 2);
  EXPECT_EQ(harness::drawn(r.ops(), OpKind::Arc).size(), 2u);
  // A dot of 0 suppresses the mark, whereas leaving the field out would draw the default one
  // looked for here.
  EXPECT_FALSE(has_dot(r.ops(), 500, 500, 6, 7)) << "no dot at O";
  EXPECT_TRUE(has_dot(r.ops(), 600, 500, 8, 3));
}

TEST(Figures, AngleMarkLeavesTheColoursItIsNotGiven) {
  auto r = harness::run_routine([] {
    set_o_right_up();
    CCC1 = 9;
    CCC2 = 11;
    // Only the fill is given, so CCC3 changes while CCC1 and CCC2 keep the values set just above.
    angle_mark(0, 1, 2, {.arcs = 1, .size = 40, .fill = 5});
    EXPECT_EQ(CCC1, 9);
    EXPECT_EQ(CCC2, 11);
    EXPECT_EQ(CCC3, 5);
    // The label colour goes to CCC1 and the border to CCC2. Colour 0 counts as given, so it must
    // replace the 11 and not be taken for an absent field.
    angle_mark(0, 1, 2, {.arcs = 0, .size = 40, .border = 0, .fill = 5, .label_colour = 3});
    EXPECT_EQ(CCC1, 3);
    EXPECT_EQ(CCC2, 0);
  });
  EXPECT_EQ(r.status, 0);
}

TEST(Figures, TheDrawingStateComesBackToThePenAndFontBeforeIt) {
  auto r = harness::run_routine([] {
    ext_set_draw_width(0, 7);
    ext_set_font_size(0, 20);
    {
      // The scopes nest, and each puts back what stood when it was opened: wide returns the pen to
      // 3, and thin returns it to 7.
      DrawingState thin({.pen = 3});
      rt_line(0, 0, 10, 0, false, 0);
      {
        DrawingState wide({.pen = 20, .font_size = 48});
        rt_line(0, 10, 10, 10, false, 0);
        rt_symbol(0, 100, "5", 1, 1, 0);
        ext_set_draw_width(0, 9);  // set by hand inside: the scope still restores
      }
      rt_line(0, 20, 10, 20, false, 0);
      rt_symbol(0, 200, "5", 1, 1, 0);
      {
        DrawingState big({.font_size = 30});
        ext_set_draw_width(0, 2);  // a pen it was not given stays as set
      }
      // Closing big restores the font size alone, so the 2 set inside it survives until thin
      // closes.
      EXPECT_EQ(ext_get_draw_width(0), 2);
    }
    rt_line(0, 30, 10, 30, false, 0);
    EXPECT_EQ(ext_get_draw_width(0), 7);
    EXPECT_EQ(ext_get_font_size(0), 20);
  });
  EXPECT_EQ(r.status, 0);
  const auto lines = harness::drawn(r.ops(), OpKind::Line);
  // The four lines follow the scopes in drawing order: inside thin, inside wide, back in thin, and
  // after both.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].pen, 3);
  EXPECT_EQ(lines[1].pen, 20);
  EXPECT_EQ(lines[2].pen, 3);
  EXPECT_EQ(lines[3].pen, 7) << "the width before, not a fixed one";
  const auto texts = harness::drawn(r.ops(), OpKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].size, 48);
  EXPECT_EQ(texts[1].size, 20) << "the size before, not the base 16";
}
