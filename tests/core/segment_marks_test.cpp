// Chevrons, equal-length ticks, arrows and the shift arrows: where each stroke lies, the
// registers the lessons rely on afterwards (AIDA that grows, MUKI reset, the exchanged arrow
// ends, pen width 4), and segments of length 0, which draw nothing and raise no error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "core/figure_vars.h"
#include "tests/support/harness.h"

using namespace cw;
using harness::Op;
using harness::OpKind;

namespace {

// A stroke with its two ends in drawing order. Start is compared with start, so a stroke in the
// right place but drawn from its other end fails.
struct Seg {
  float x0, y0, x1, y1;
};

// Keeps the strokes in drawing order, which the tests index by. Ops of other kinds drop out
// unnoticed, so a test that allows no drawing at all looks at r.ops() itself.
std::vector<Seg> lines_of(const harness::Run& r) {
  std::vector<Seg> out;
  for (const Op& op : r.ops())
    if (op.kind == OpKind::Line) out.push_back({op.p[0], op.p[1], op.p[2], op.p[3]});
  return out;
}

void expect_seg(const Seg& s, Seg want, const std::string& what) {
  EXPECT_NEAR(s.x0, want.x0, 1e-3) << what;
  EXPECT_NEAR(s.y0, want.y0, 1e-3) << what;
  EXPECT_NEAR(s.x1, want.x1, 1e-3) << what;
  EXPECT_NEAR(s.y1, want.y1, 1e-3) << what;
}

void segment(float ax, float ay, float bx, float by) {
  AX = ax;
  AY = ay;
  BX = bx;
  BY = by;
}

}  // namespace

// A : B = 1 : 3 on a segment from x = 100 to 300 gives the point 100 + 200 * 1 / 4 = 150. The
// first tip lies 16 beyond it, at 166, and a second one another 16 on, at 182. The counts 0, 7 and
// -2 each draw one chevron and leave HONSU at 1.
TEST(ParallelMark, ChevronsFromTheRatioPoint) {
  struct Case {
    float honsu;
    std::vector<float> tips;  // x of each tip on y = 100
    float honsu_after;
  };
  // clang-format off
  const Case cases[] = {
      {1, {166}, 1},
      {2, {166, 182}, 2},
      {0, {166}, 1},
      {7, {166}, 1},
      {-2, {166}, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    float honsu = 0, bx1 = 0;
    auto r = harness::run_routine([&] {
      segment(100, 100, 300, 100);
      A = 1;
      B = 3;
      NAGASA = 25;
      HONSU = c.honsu;
      CCC2 = 5;
      draw_parallel_mark();
      honsu = HONSU, bx1 = BX1;
    });
    ASSERT_EQ(r.status, 0);
    auto lines = lines_of(r);
    ASSERT_EQ(lines.size(), 2 * c.tips.size()) << c.honsu;
    for (size_t k = 0; k < c.tips.size(); ++k) {
      float t = c.tips[k];
      // the arm on the +n side first, then the other, both to the tip
      expect_seg(lines[2 * k], {t - 25, 112.5f, t, 100}, "chevron " + std::to_string(k));
      expect_seg(lines[2 * k + 1], {t - 25, 87.5f, t, 100}, "chevron " + std::to_string(k));
    }
    for (const Op& op : r.ops()) EXPECT_EQ(op.colour, 5);
    EXPECT_EQ(honsu, c.honsu_after);
    EXPECT_NEAR(bx1, c.tips.back(), 1e-3);
  }
}

TEST(ParallelMark, PointsTowardsBOnASlantingSegment) {
  auto r = harness::run_routine([] {
    segment(0, 0, 300, 400);  // u = (0.6, 0.8)
    A = 1;
    B = 1;
    NAGASA = 20;
    HONSU = 1;
    draw_parallel_mark();
  });
  auto lines = lines_of(r);
  ASSERT_EQ(lines.size(), 2u);
  // tip 16 beyond the midpoint (150, 200); arm ends 20 back and 10 to either side
  expect_seg(lines[0],
             {150 + 16 * 0.6f - 20 * 0.6f - 10 * 0.8f, 200 + 16 * 0.8f - 20 * 0.8f + 10 * 0.6f,
              159.6f, 212.8f},
             "+n arm");
  // From the tip, 20 back along u is (-12, -16) and 10 against n = (-0.8, 0.6) is (8, -6), so this
  // arm starts at (155.6, 190.8).
  expect_seg(lines[1],
             {150 + 16 * 0.6f - 20 * 0.6f + 10 * 0.8f, 200 + 16 * 0.8f - 20 * 0.8f - 10 * 0.6f,
              159.6f, 212.8f},
             "-n arm");
}

// The first tick stands at ITI + AIDA from the midpoint and each further one AIDA beyond the last:
// -20 + 8 = -12, then -4 and 4. Afterwards AIDA has grown to the spacing times one more than the
// number of ticks, 8 * 4 = 32 for three.
TEST(EqualLengthTicks, RowsAndSpacing) {
  struct Case {
    const char* what;
    float honsu, aida, iti;
    std::vector<float> at;  // tick positions along AB from the midpoint
    // HONSU 0 draws one tick yet stays 0, while -1 and 7 are replaced by 1.
    float aida_after, honsu_after;
  };
  const Case cases[] = {
      {"one tick on the midpoint", 1, 8, -8, {0}, 16, 1},
      {"three ticks", 3, 8, -20, {-12, -4, 4}, 32, 3},
      {"HONSU 0 still one tick", 0, 8, 0, {8}, 16, 0},
      {"HONSU negative", -1, 8, 0, {8}, 16, 1},
      {"HONSU 7", 7, 8, 0, {8}, 16, 1},
      {"AIDA 0 counts as 8", 2, 0, 0, {8, 16}, 24, 2},
      {"AIDA above 30 counts as 8", 1, 31, 10, {18}, 16, 1},
      {"AIDA 30 is kept", 1, 30, -30, {0}, 60, 1},
  };
  for (const Case& c : cases) {
    float aida = 0, honsu = 0, aida1 = 0, iti = 0;
    auto r = harness::run_routine([&] {
      segment(100, 100, 300, 100);
      HONSU = c.honsu;
      AIDA = c.aida;
      ITI = c.iti;
      NAGASA = 15;
      CCC2 = 3;
      draw_equal_length_ticks();
      aida = AIDA, honsu = HONSU, aida1 = AIDA1, iti = ITI;
    });
    ASSERT_EQ(r.status, 0) << c.what;
    auto lines = lines_of(r);
    ASSERT_EQ(lines.size(), c.at.size()) << c.what;
    // NAGASA is the reach to each side of AB, not the whole tick: 100 - 15 = 85 to 100 + 15 = 115.
    for (size_t k = 0; k < lines.size(); ++k)
      expect_seg(lines[k], {200 + c.at[k], 85, 200 + c.at[k], 115}, c.what);
    EXPECT_EQ(aida, c.aida_after) << c.what;
    EXPECT_EQ(honsu, c.honsu_after) << c.what;
    EXPECT_EQ(iti, c.iti) << c.what << ": ITI is not reset";
    // AIDA1 holds the spacing the row was drawn with, after the replacement by 8 but before the
    // growth: 30 for 30, 8 for 31.
    EXPECT_EQ(aida1, c.aida == 0 || c.aida > 30 ? 8 : c.aida) << c.what;
  }
}

TEST(EqualLengthTicks, ThreeCallsWithAidaSetOnce) {
  auto r = harness::run_routine([] {
    // This has to stay outside the loop: set again in each pass, AIDA would start at 8 every time
    // and the second tick would not move to 208.
    AIDA = 8;
    for (int i = 0; i < 3; ++i) {
      segment(100, 100, 300, 100);
      HONSU = 1;
      ITI = -8;
      NAGASA = 15;
      draw_equal_length_ticks();
    }
  });
  auto lines = lines_of(r);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NEAR(lines[0].x0, 200, 1e-3);  // ITI + 8
  EXPECT_NEAR(lines[1].x0, 208, 1e-3);  // ITI + 16: the spacing the first call left
  EXPECT_NEAR(lines[2].x0, 200, 1e-3);  // AIDA 32 counts as 8 again
  // The third call counted from 8 again, so its one tick leaves 8 * 2 = 16.
  EXPECT_EQ(AIDA, 16);
}

TEST(EqualLengthTicks, AcrossASlantingSegment) {
  auto r = harness::run_routine([] {
    segment(0, 0, 300, 400);  // u = (0.6, 0.8)
    HONSU = 1;
    AIDA = 8;
    ITI = -8;
    NAGASA = 10;
    draw_equal_length_ticks();
  });
  auto lines = lines_of(r);
  ASSERT_EQ(lines.size(), 1u);
  // With n = (-0.8, 0.6) and 10 to each side, the stroke runs from (150 + 8, 200 - 6) to (150 - 8,
  // 200 + 6), the -n end first.
  expect_seg(lines[0], {158, 194, 142, 206}, "perpendicular through the midpoint");
}

// The shaft comes first, then two arms for each head, their ends NAGASA = 16 back from the tip and
// 8 to either side. MUKI -1 draws the shaft from the other end. With YA 2 the shaft is still drawn
// once and a second pair of arms follows at the start, five strokes in all. One head with MUKI 1
// leaves the two ends exchanged; the other two cases leave them as they were set.
TEST(Arrow, HeadEndsAndRegisters) {
  struct Case {
    const char* what;
    float muki, ya;
    std::vector<Seg> lines;
    float zx0, zy0, zx, zy, ya_after;
  };
  // clang-format off
  const Case cases[] = {
      {"head at the end", 1, 0,
       {{100, 100, 100, 200}, {92, 184, 100, 200}, {108, 184, 100, 200}},
       100, 200, 100, 100, 0},
      {"head at the start", -1, 1,
       {{100, 200, 100, 100}, {108, 116, 100, 100}, {92, 116, 100, 100}},
       100, 100, 100, 200, 1},
      {"two heads", 1, 2,
       {{100, 100, 100, 200}, {92, 184, 100, 200}, {108, 184, 100, 200},
        {108, 116, 100, 100}, {92, 116, 100, 100}},
       100, 100, 100, 200, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    float v[8] = {};
    auto r = harness::run_routine([&] {
      ZX0 = 100;
      ZY0 = 100;
      ZX = 100;
      ZY = 200;
      MUKI = c.muki;
      YA = c.ya;
      NAGASA = 16;
      CCC2 = 9;
      draw_arrow();
      v[0] = ZX0, v[1] = ZY0, v[2] = ZX, v[3] = ZY, v[4] = MUKI, v[5] = YA, v[6] = NAGASA;
      v[7] = CCC2;
    });
    auto lines = lines_of(r);
    ASSERT_EQ(lines.size(), c.lines.size()) << c.what;
    for (size_t i = 0; i < lines.size(); ++i) expect_seg(lines[i], c.lines[i], c.what);
    EXPECT_EQ(v[0], c.zx0) << c.what;
    EXPECT_EQ(v[1], c.zy0) << c.what;
    EXPECT_EQ(v[2], c.zx) << c.what;
    EXPECT_EQ(v[3], c.zy) << c.what;
    EXPECT_EQ(v[4], 0) << c.what;
    EXPECT_EQ(v[5], c.ya_after) << c.what;
    EXPECT_EQ(v[6], 16) << c.what;
    EXPECT_EQ(v[7], 9) << c.what;
  }
}

TEST(ZeroLength, MarksAndArrowsDrawNothingAndGoOn) {
  struct Case {
    const char* what;
    void (*routine)();
  };
  const Case cases[] = {
      {"ticks", draw_equal_length_ticks},
      {"chevrons", draw_parallel_mark},
      {"arrow", draw_arrow},
      {"arrow, two heads", draw_arrow},
  };
  for (const Case& c : cases) {
    // Each start value differs from the one expected below, so a body that broke off before the
    // copies cannot pass.
    float dx = 1, dy = 1, muki = 1, ya = 1, aida = 0;
    bool went_on = false;
    auto r = harness::run_routine([&] {
      segment(250, 250, 250, 250);
      ZX0 = ZX = 250;
      ZY0 = ZY = 250;
      A = 1;
      B = 1;
      HONSU = 2;
      NAGASA = 20;
      AIDA = 8;
      MUKI = 1;
      // The case's name picks the number of heads: only a name with "two" in it sets YA to 2, so
      // renaming that case changes what is tested.
      YA = std::string(c.what).find("two") != std::string::npos ? 2 : 0;
      c.routine();
      dx = DX, dy = DY, muki = MUKI, ya = YA, aida = AIDA;
      went_on = true;
    });
    EXPECT_EQ(r.status, 0) << c.what;
    EXPECT_TRUE(went_on) << c.what;
    EXPECT_TRUE(r.ops().empty()) << c.what;
    EXPECT_EQ(dx, 0) << c.what;
    EXPECT_EQ(dy, 0) << c.what;
    if (c.routine == draw_arrow) {
      EXPECT_EQ(muki, 0) << c.what;
      EXPECT_EQ(ya, 0) << c.what;
    }
    if (c.routine == draw_equal_length_ticks) {
      // AIDA grows although nothing is drawn: 8 * (2 + 1) = 24.
      EXPECT_EQ(aida, 24) << "spacing as after a drawn row";
    }
  }
  // chevrons with A + B = 0 have no starting point either
  auto r = harness::run_routine([] {
    // The segment has a length here, so it is the ratio's sum of 0 that stops the drawing.
    segment(100, 100, 300, 100);
    A = 1;
    B = -1;
    HONSU = 1;
    NAGASA = 20;
    draw_parallel_mark();
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.ops().empty());
}

// Lengths count in units of SIZE = 30, and y grows down the screen, so a rise is positive: (420 -
// 300) / 30 = 4, while 15 downwards gives -0.5. The horizontal arrow starts at the left point and
// keeps its height; the vertical one goes on from its right end to the other point. X_S and Y_S
// are filled in for "nn" as well.
TEST(ShiftArrows, ArrowsLengthsAndLabels) {
  struct Case {
    float gx3, gy3, gx4, gy4;
    std::string hyouji;
    std::string x_text, y_text;
    std::vector<Seg> shafts;  // horizontal, then vertical
  };
  const Case cases[] = {
      {400, 300, 340, 420, "yy", "2", "4", {{340, 420, 400, 420}, {400, 420, 400, 300}}},
      {100, 400, 160, 385, "nn", "2", "0.5", {{100, 400, 160, 400}, {160, 400, 160, 385}}},
      {100, 400, 160, 415, "nn", "2", "-0.5", {{100, 400, 160, 400}, {160, 400, 160, 415}}},
      {100, 400, 190, 400, "yy", "3", "0", {{100, 400, 190, 400}}},  // no vertical arrow
  };
  for (const Case& c : cases) {
    float pen = 0, ccc2 = 0, nagasa = 0, muki = -9, gx3 = 0;
    std::string xs, ys;
    auto r = harness::run_routine([&] {
      GX3 = c.gx3;
      GY3 = c.gy3;
      GX4 = c.gx4;
      GY4 = c.gy4;
      SIZE = 30;
      HYOUJI_S = c.hyouji;
      draw_shift_arrows();
      pen = ext_get_draw_width(0), ccc2 = CCC2, nagasa = NAGASA, muki = MUKI, gx3 = GX3;
      xs = X_S, ys = Y_S;
    });
    ASSERT_EQ(r.status, 0) << c.x_text << "/" << c.y_text;
    EXPECT_EQ(xs, c.x_text);
    EXPECT_EQ(ys, c.y_text);
    EXPECT_EQ(pen, 4);  // left for the caller
    EXPECT_EQ(ccc2, 3);
    EXPECT_EQ(nagasa, 16);
    EXPECT_EQ(muki, 0);
    // GX3 comes back with the smaller x, so the first case leaves 340 where 400 was set.
    EXPECT_EQ(gx3, std::min(c.gx3, c.gx4));
    std::vector<Op> shafts;
    for (const Op& op : r.ops())
      if (op.kind == OpKind::Line && (op.p[0] == op.p[2] || op.p[1] == op.p[3]))
        shafts.push_back(op);  // the heads' arms are never level or upright here
    // A vertical shaft of length 0 would pass the filter above and be counted, so the last case
    // fails if one is drawn.
    ASSERT_EQ(shafts.size(), c.shafts.size());
    for (size_t i = 0; i < shafts.size(); ++i) {
      expect_seg({shafts[i].p[0], shafts[i].p[1], shafts[i].p[2], shafts[i].p[3]}, c.shafts[i],
                 "shaft");
      EXPECT_EQ(shafts[i].colour, i == 0 ? 7 : 3);
      EXPECT_EQ(shafts[i].pen, 4);
    }
  }
}

TEST(ShiftArrows, LabelsStandBesideTheArrows) {
  float x = 0, y = 0, ccc1 = 0;
  auto r = harness::run_routine([&] {
    GX3 = 400;
    GY3 = 300;
    GX4 = 340;
    GY4 = 420;
    SIZE = 30;
    HYOUJI_S = "yy";
    draw_shift_arrows();
    x = X, y = Y, ccc1 = CCC1;
  });
  std::vector<Op> texts;
  for (const Op& op : r.texts())
    if (!op.measure) texts.push_back(op);
  ASSERT_EQ(texts.size(), 2u);
  // "2" under the horizontal arrow (the vertical one goes up from its right end)
  EXPECT_NE(texts[0].text.find("2"), std::string::npos);
  EXPECT_EQ(texts[0].colour, 7);
  EXPECT_NEAR(texts[0].p[0], 370 - 14, 4);
  EXPECT_NEAR(texts[0].p[1], 420 - 44, 6);
  // "4" right of the vertical arrow, about its middle
  EXPECT_NE(texts[1].text.find("4"), std::string::npos);
  EXPECT_EQ(texts[1].colour, 3);
  EXPECT_NEAR(texts[1].p[0], 400, 4);
  EXPECT_NEAR(texts[1].p[1], 360 - 16, 6);
  EXPECT_EQ(y, 360 - 16);
  EXPECT_GT(x, 400);
  EXPECT_EQ(ccc1, 3);
  // a move downwards: the horizontal label goes below its arrow, towards the vertical one
  float y_down = 0;
  harness::run_routine([&] {
    GX3 = 100;
    GY3 = 200;
    GX4 = 160;
    GY4 = 290;
    SIZE = 30;
    // With "n" as the second letter, Y still holds the line of the horizontal label. A vertical
    // label would have moved it to about (200 + 290) / 2 - 16 = 229.
    HYOUJI_S = "yn";
    draw_shift_arrows();
    y_down = Y;
  });
  EXPECT_EQ(y_down, 200);
}
