// Lesson 5, items ③ and ④: 75° as 45° + 30° and as 60° + 15°, one step per key.
#include <gtest/gtest.h>

#include "lessons/ruler_compass/ruler_compass.h"
#include "tests/lessons/ruler_compass/angle_construction_checks.h"

using namespace angle_checks;

namespace {

// Plays two items of the lesson with scripted keys and then searches the drawing operations on the
// screen for the expected lines, arcs, dots and labels. A test that plays the program reads the
// screen after its own run, since the state checked is what that run left. Arc ends are fractions
// of a turn, clockwise from the right, so a direction of d degrees counter-clockwise is 1 - d/360:
// 45° is 0.875 and 105° is 0.70833. The point table of the second item is checked apart, by
// calling its routine directly.
constexpr float kOx = 320, kOy = 520;  // O in both items

// The label texts (their first character) drawn in this colour near O.
bool label_near_o(const std::vector<Op>& ops, const std::string& first, int colour, float d,
                  float degrees) {
  // Degrees run counter-clockwise while screen y grows downwards, hence the minus in py. For d =
  // 50 at 75° the box of 45 units each way is centred on about (333, 472). The character is
  // compared with an op's whole text, so labels must be drawn one character at a time to match.
  const float t = degrees * 3.14159265f / 180;
  const float px = kOx + d * std::cos(t), py = kOy - d * std::sin(t);
  for (const Op& op : ops)
    if (op.kind == OpKind::Text && op.text == first && op.colour == colour &&
        std::fabs(op.p[0] - px) < 45 && std::fabs(op.p[1] - py) < 45)
      return true;
  return false;
}

}  // namespace

TEST(AngleConstruction75By45_30, FourteenStepsAndThreeMarks) {
  auto r = run("3{enter}" + presses(14));
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 14);
  EXPECT_EQ(menu_asks(r), 2);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 7), "話しあおう");
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 0), "75°の角を作図するには?");
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "(45°30°を作図する)") << "the + is a stroke";
  EXPECT_TRUE(has_dot(s, kOx, kOy, 6, 7)) << "O, under the last compass centre there";
  EXPECT_EQ(lines(s, 0, 80, 520, 620, 520), 1);
  EXPECT_EQ(lines(s, 0, kOx, kOy, 320, 160), 1) << "the perpendicular";
  EXPECT_EQ(lines(s, 3, kOx, kOy, 620, 220), 1) << "the 45° ray";
  // Ray ends lie whole cells of 60 from O. This one is 5 cells long, 320 + 300 cos 105° = 242.355,
  // and the 75° ray below is 6 cells long, 320 + 360 cos 75° = 413.175.
  EXPECT_EQ(lines(s, 0, kOx, kOy, 242.355f, 230.222f, 0.001f), 1) << "the 105° ray";
  EXPECT_EQ(lines(s, 5, kOx, kOy, 413.175f, 172.267f, 0.001f), 1) << "the 75° ray";
  int polylines = 0;
  for (const Op& op : s) polylines += op.kind == OpKind::Polyline;
  EXPECT_EQ(polylines, 0) << "no right-angle mark on this screen";
  // the marks: 45° and 60° adjacent at radius 42, 30° at 112
  auto small = arcs(s, kOx, kOy, 42, 3);
  // Both marks share centre, radius and colour, so the checks by index depend on the drawing
  // order: 45° first, then 60°, which spans from the 105° ray to the 45° ray.
  ASSERT_EQ(small.size(), 2u);
  EXPECT_NEAR(small[0].p[3], 0.875f, 1e-5);
  // This mark ends on the line to the right, where a turn fraction may be 0 or 1, so its sweep is
  // compared and not its end.
  EXPECT_NEAR(sweep(small[0]), 0.125, 1e-5);
  EXPECT_NEAR(small[1].p[3], 0.70833f, 1e-5);
  EXPECT_NEAR(small[1].p[4], 0.875f, 1e-5);
  auto big = arcs(s, kOx, kOy, 112, 5);
  ASSERT_EQ(big.size(), 1u);
  // From the 75° ray, 1 - 75/360 = 0.79167, to the 45° ray at 0.875.
  EXPECT_NEAR(big[0].p[3], 0.79167f, 1e-5);
  EXPECT_NEAR(big[0].p[4], 0.875f, 1e-5);
  EXPECT_TRUE(label_near_o(s, "4", 3, 50, 22.5f));
  EXPECT_TRUE(label_near_o(s, "6", 3, 50, 75));
  EXPECT_TRUE(label_near_o(s, "3", 5, 120, 60));
}

TEST(AngleConstruction75By45_30, TheEquilateralTriangleArcs) {
  run("3{enter}" + presses(14));
  const auto& s = harness::screen();
  auto first = arcs(s, kOx, kOy, 240, 7);
  // The second centre is 4 cells along the 45° ray: 320 + 240 cos 45° = 489.706.
  auto second = arcs(s, 489.706f, 350.294f, 240, 7, 0.001f);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  // The arc overshoots both crossing points by 0.02 of a turn: 0.70833 - 0.02 at the 105° side and
  // 0.875 + 0.02 at the 45° side.
  EXPECT_NEAR(first[0].p[3], 0.68833f, 1e-5);
  EXPECT_NEAR(first[0].p[4], 0.895f, 1e-5);
  // Seen from this centre O lies at 225°, or 0.375, and the third corner at 165°, or 0.54167; the
  // same 0.02 is added beyond each.
  EXPECT_NEAR(second[0].p[3], 0.355f, 1e-5) << "below-left of 11, through O";
  EXPECT_NEAR(second[0].p[4], 0.56167f, 1e-5) << "above-left, through 12";
  // the half circle of 3 cells, across 1 -> 0
  auto half = arcs(s, kOx, kOy, 180, 9);
  ASSERT_EQ(half.size(), 1u);
  EXPECT_NEAR(sweep(half[0]), 0.54, 1e-5);
}

TEST(AngleConstruction75By45_30, HeadingNoteWaitsForTheFirstKey) {
  run("3{enter}");
  EXPECT_EQ(line_text(harness::screen(), 30, 0, 1e9f, 3), "");
  run("3{enter}" + presses(1));
  const Op* open = nullptr;
  for (const Op& op : harness::screen())
    if (op.kind == OpKind::Text && op.text == "(" && op.colour == 3) open = &op;
  ASSERT_NE(open, nullptr);
  float end = 0;  // the end of the heading line
  // The furthest right edge on the row counts, so the heading may be drawn in any number of
  // pieces.
  for (const Op& op : harness::screen())
    if (op.kind == OpKind::Text && op.colour == 0 && op.p[1] == 30) end = std::max(end, op.bx1);
  EXPECT_GT(open->p[0], end + 30) << "40 units after the heading";
  EXPECT_LT(open->p[0], end + 50);
}

TEST(AngleConstruction75By60_15, PointTable) {
  using namespace cw;
  // The frame must be set before the points, as they are placed in its cells. Its left edge is 80
  // and its cells are 60 wide, so O at x = 320 is 4 cells in.
  harness::run_routine([] {
    lessons::set_figure_frame(80, 100, 9, 8, 60);
    ruler_compass::set_points_60_15();
  });
  struct P {
    int n;
    float x, y;
  };
  // Points 2 and 3 are 240 from O at 60° and 120°, points 4 and 5 are 120 from O in the same
  // directions, and 9 and 10 lie on the 75° ray at 300 and 360.
  for (const P& p : {P{0, 320, 520}, P{1, 560, 520}, P{2, 440, 312.154f}, P{3, 200, 312.154f},
                     P{4, 380, 416.077f}, P{5, 260, 416.077f}, P{6, 320, 220}, P{7, 320, 160},
                     P{8, 320, 400}, P{9, 397.646f, 230.222f}, P{10, 413.175f, 172.267f}}) {
    EXPECT_NEAR(X_A(p.n), p.x, 0.001f) << p.n;
    EXPECT_NEAR(Y_A(p.n), p.y, 0.001f) << p.n;
  }
}

TEST(AngleConstruction75By60_15, FourteenStepsAndFourMarks) {
  auto r = run("4{enter}" + presses(14));
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 14);
  EXPECT_EQ(menu_asks(r), 2);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 0), "(2)75°");
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "(60°15°)") << "the + is a stroke";
  EXPECT_EQ(lines(s, 0, kOx, kOy, 620, 520), 1) << "the given ray to the frame's edge";
  EXPECT_EQ(lines(s, 0, kOx, kOy, 440, 312.154f, 0.001f), 1);
  EXPECT_EQ(lines(s, 0, kOx, kOy, 200, 312.154f, 0.001f), 1);
  EXPECT_EQ(lines(s, 3, kOx, kOy, 320, 160, 0.001f), 1) << "the 90° ray";
  EXPECT_EQ(lines(s, 5, kOx, kOy, 413.175f, 172.267f, 0.001f), 1) << "the 75° ray";
  struct Mark {
    float r;
    int c;
    float start, end;
  };
  // The last three marks all end on the 60° ray (0.83333) or start from it, and the narrower ones
  // get larger radii so that they do not overlap: 30° reaches back to 0.75 and 15° to 0.79167.
  for (const Mark& m : {Mark{42, 3, 0.83333f, 1}, Mark{42, 3, 0.66667f, 0.83333f},
                        Mark{102, 3, 0.75f, 0.83333f}, Mark{172, 5, 0.79167f, 0.83333f}}) {
    bool seen = false;
    // Two of the marks share radius 42 and colour 3, so each is looked up by its ends, whatever
    // the drawing order.
    for (const Op& a : arcs(s, kOx, kOy, m.r, m.c))
      seen |= std::fabs(a.p[3] - m.start) < 1e-4f && std::fabs(a.p[4] - m.end) < 1e-4f;
    EXPECT_TRUE(seen) << m.r << " " << m.start;
  }
  EXPECT_TRUE(label_near_o(s, "6", 5, 50, 30)) << "the first 60° label in colour 5";
}

// The four labels at O: nothing drawn before or after them crosses or touches them. The second
// "60°" stays in its angle, on the far side of the 90° ray that halves it later; "30°" and
// "15°", whose angles are too narrow, stand right of the 60° ray beside their arcs' ends.
TEST(AngleConstruction75By60_15, EachMarkLabelStandsClear) {
  run("4{enter}" + presses(14));
  const auto& s = harness::screen();
  // Labels come back in the drawing order of their arcs, which the table below follows. A label's
  // colour may differ from its arc's: the first 60° arc is in colour 3, its label in 5.
  const auto labels = mark_labels(s, kOx, kOy, {42, 102, 172});
  ASSERT_EQ(labels.size(), 4u);
  const struct {
    const char* text;
    int colour;
  } want[] = {{"60°", 5}, {"60°", 3}, {"30°", 3}, {"15°", 5}};
  for (size_t i = 0; i < 4; ++i) {
    const MarkLabel& l = labels[i];
    ASSERT_EQ(l.text(), want[i].text) << i;
    EXPECT_EQ(l.texts[0].colour, want[i].colour) << i;
    EXPECT_EQ(ink_shared_with_rest(s, l.texts), 0) << i << " " << l.text();
    const harness::Ink c = ink_centre(l.texts);
    const float turn = std::atan2(kOy - c.y, c.x - kOx) * 180 / 3.14159265f;
    if (i == 1) {
      EXPECT_GT(turn, 90) << "beyond the 90° ray";
      EXPECT_LT(turn, 120) << "inside its angle";
    }
    if (i >= 2) {
      EXPECT_LT(turn, 60) << l.text() << " right of the 60° ray";
      // beside the end of its arc on the 60° ray
      const float r = l.arc.p[2], ex = kOx + r / 2, ey = kOy - r * std::sqrt(3.0f) / 2;
      // The arc's end on the 60° ray is (r/2, r√3/2) from O; for radius 102 that is about (371,
      // 432) on the screen.
      EXPECT_LT(std::hypot(c.x - ex, c.y - ey), 70) << l.text();
    }
  }
}

TEST(AngleConstruction75By60_15, CompassArcs) {
  run("4{enter}" + presses(14));
  const auto& s = harness::screen();
  auto at_o = arcs(s, kOx, kOy, 240, 7);
  ASSERT_EQ(at_o.size(), 2u);
  // The first arc runs from 0.02 before the 60° ray, 0.83333 - 0.02, across the 1 -> 0 boundary to
  // 0.02 past the given ray.
  EXPECT_NEAR(at_o[0].p[3], 0.81333f, 1e-5);
  EXPECT_FLOAT_EQ(at_o[0].p[4], 0.02f);
  EXPECT_NEAR(sweep(at_o[0]), 0.20667, 1e-5) << "clockwise through the ray's direction";
  // An overshoot of 0.02 of a turn is 7.2°, so a probe at 3° below the ray still falls on the arc.
  EXPECT_EQ(colour_at(kOx, kOy, 240, -3), 7) << "just below the ray";
  EXPECT_NEAR(at_o[1].p[3], 0.64667f, 1e-5);
  EXPECT_NEAR(at_o[1].p[4], 0.85333f, 1e-5);
  auto at_1 = arcs(s, 560, kOy, 240, 7);
  ASSERT_EQ(at_1.size(), 1u);
  // From point 1, O lies at 180° (0.5) and point 2 at 120° (0.66667), each passed by 0.02.
  EXPECT_NEAR(at_1[0].p[3], 0.48f, 1e-5);
  EXPECT_NEAR(at_1[0].p[4], 0.68667f, 1e-5);
  auto at_2 = arcs(s, 440, 312.154f, 240, 7, 0.001f);
  ASSERT_EQ(at_2.size(), 1u);
  // From point 2, O lies at 240° (0.33333) and point 3 at 180° (0.5).
  EXPECT_NEAR(at_2[0].p[3], 0.31333f, 1e-5);
  EXPECT_NEAR(at_2[0].p[4], 0.52f, 1e-5);
  auto small = arcs(s, kOx, kOy, 120, 9);
  ASSERT_EQ(small.size(), 1u);
  // The same ends as the second large arc, at half its radius, so it crosses the 60° and 120° rays
  // at points 4 and 5.
  EXPECT_NEAR(small[0].p[3], 0.64667f, 1e-5);
  EXPECT_NEAR(small[0].p[4], 0.85333f, 1e-5);
}
