/*
 * Checks what draw_brace and draw_column_layout put on the drawing area, using the ops that a
 * harness run records. Inputs go in through global registers such as X, Y and HABA, and results
 * are copied out of them inside the routine. The brace is compared with literal points. The column
 * layout is compared op for op with what draw_rich_text draws at the expected places, so text
 * widths need no literals. A last case puts both in one picture and saves it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/graphs.h"
#include "tests/support/harness.h"

using namespace cw;
using harness::Op;
using harness::OpKind;

namespace {

// The ops of a run that are not measuring (which draws from y = 1800, below the drawing area).
std::vector<Op> visible(const harness::Run& r) {
  std::vector<Op> out;
  for (const Op& op : r.ops())
    if (op.by0 < 1700) out.push_back(op);
  return out;
}

// What draw_rich_text draws for `text` at (x, y) in colour `colour`, with the pen it leaves.
struct Drawn {
  std::vector<Op> ops;
  float end_x = 0;
};
// X is read straight after drawing, when it holds the place where the text ended. Subtracting the
// starting x from end_x therefore gives the drawn width.
Drawn rich(const std::string& text, float x, float y, float colour) {
  Drawn d;
  auto r = harness::run_routine([&] {
    CCC1 = colour;
    X = x;
    Y = y;
    AA_S = text;
    draw_rich_text();
    d.end_x = X;
  });
  d.ops = visible(r);
  return d;
}

// The sizes are asserted first because the loop indexes both lists by the size of got.
void expect_same_ops(const std::vector<Op>& got, const std::vector<Op>& want,
                     const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, want[i].kind) << what << " op " << i;
    EXPECT_EQ(got[i].text, want[i].text) << what << " op " << i;
    EXPECT_EQ(got[i].p, want[i].p) << what << " op " << i;
    EXPECT_EQ(got[i].colour, want[i].colour) << what << " op " << i;
  }
}

}  // namespace

TEST(Brace, PointsColourAndPenWidth) {
  struct Case {
    float x, y, h;
    // The ends lie at y + 5 and y + h - 10 with the tip halfway: for y = 200 and h = 105 that is
    // 205, 295 and a tip at 250. The stem stops 3 inside each end and 7 either side of the tip.
    // The x offsets 35, 23 and 8 do not change with h.
    std::vector<float> points;
  } cases[] = {
      {100, 200, 105, {135, 205, 123, 208, 123, 243, 108, 250, 123, 257, 123, 292, 135, 295}},
      {0, 0, 45, {35, 5, 23, 8, 23, 13, 8, 20, 23, 27, 23, 32, 35, 35}},
  };
  for (const Case& c : cases) {
    float x = 0, y = 0;
    std::vector<float> regs;
    int pen = 0;
    auto r = harness::run_routine([&] {
      ext_set_draw_width(0, 2);
      X = c.x;
      Y = c.y;
      HABA = c.h;
      CCC1 = 12;
      draw_brace();
      x = X;
      y = Y;
      pen = ext_get_draw_width(0);
      // X2 comes four times because the four corners of the stem share one x.
      regs = {X1, Y1, X2, Y2, X2, Y3, X3, Y4, X2, Y5, X2, Y6, X4, Y7};
    });
    ASSERT_EQ(r.status, 0);
    auto ops = r.ops();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, OpKind::Polyline);
    EXPECT_EQ(ops[0].p, c.points);
    EXPECT_EQ(ops[0].pen, 5);
    EXPECT_EQ(ops[0].colour, 12);
    EXPECT_EQ(regs, c.points);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    // The width was 2 on entry and the polyline uses 5, so the caller's width has been put back.
    EXPECT_EQ(pen, 2);
  }
}

TEST(ColumnLayout, PlacesOperandsSignRuleAndTextCursor) {
  // the wider operand above / below; a fraction operand
  struct Case {
    const char* a1;
    const char* a2;
    const char* sign;
  } cases[] = {{"1234", "56", "+"}, {"7", "-389", "*"}, {"ﾀ1/3ﾀ", "ﾀ12/5ﾀ", "-"}};
  for (const Case& c : cases) {
    const float x = 100, y = 300, takasa = 50, text_colour = 5, rule_colour = 13;
    // what the renderer itself draws at the layout's places
    Drawn first = rich(c.a1, x + 54, y, text_colour);
    // The sign sits 6 below the line of the second operand, at 356 against 350, and the
    // parenthesis starts where the sign ended.
    Drawn sign = rich(c.sign, x, y + takasa + 6, text_colour);
    Drawn paren = rich(")", sign.end_x, y + takasa + 6, text_colour);
    Drawn second = rich(c.a2, x + 54, y + takasa, text_colour);
    const float w1 = first.end_x - (x + 54), w2 = second.end_x - (x + 54);
    const float wide = w1 > w2 ? w1 : w2;

    float xi2 = 0, xi3 = 0, yi1 = 0, lt = 0, lt1 = 0, lt2 = 0, px = 0, py = 0, x1 = 0, y1 = 0;
    std::string a, aa;
    int pen = 0;
    auto r = harness::run_routine([&] {
      ext_set_draw_width(0, 2);
      X = x;
      Y = y;
      A1_S = c.a1;
      A2_S = c.a2;
      ENZAN_S = c.sign;
      TAKASA = takasa;
      CCC1 = text_colour;
      CCC2 = rule_colour;
      draw_column_layout();
      xi2 = XI2;
      xi3 = XI3;
      yi1 = YI1;
      lt = LT;
      lt1 = LT1;
      lt2 = LT2;
      px = X;
      py = Y;
      x1 = X1;
      y1 = Y1;
      a = A_S;
      aa = AA_S;
      pen = ext_get_draw_width(0);
    });
    ASSERT_EQ(r.status, 0) << c.a1;
    std::vector<Op> want;
    // This is the drawing order: first operand, sign, parenthesis, second operand. The rule must
    // come last, since it is taken off the back of the recorded list.
    for (const Drawn* d : {&first, &sign, &paren, &second})
      want.insert(want.end(), d->ops.begin(), d->ops.end());
    auto got = visible(r);
    ASSERT_FALSE(got.empty());
    // A copy, not a reference, because pop_back destroys the element.
    const Op rule = got.back();
    got.pop_back();
    expect_same_ops(got, want, c.a1);

    EXPECT_EQ(rule.kind, OpKind::Line);
    EXPECT_EQ(rule.p, (std::vector<float>{127, 400, 127 + wide + 30, 400})) << c.a1;
    EXPECT_EQ(rule.pen, 3);
    EXPECT_EQ(rule.colour, rule_colour);

    EXPECT_FLOAT_EQ(lt1, w1) << c.a1;
    EXPECT_FLOAT_EQ(lt2, w2) << c.a1;
    EXPECT_FLOAT_EQ(lt, wide) << c.a1;
    // the lesson goes on after the wider operand, on the second operand's line
    EXPECT_FLOAT_EQ(xi2, x + 54 + wide) << c.a1;
    EXPECT_FLOAT_EQ(yi1, 350);
    EXPECT_FLOAT_EQ(xi3, 154);
    EXPECT_FLOAT_EQ(px, second.end_x);
    EXPECT_FLOAT_EQ(py, 350);
    // X and Y have moved on to the end of the second operand, while X1 and Y1 still hold the place
    // given on entry.
    EXPECT_EQ(x1, 100);
    EXPECT_EQ(y1, 300);
    EXPECT_EQ(a, "");
    EXPECT_EQ(aa, "");
    EXPECT_EQ(pen, 2);
  }
}

TEST(GraphSnapshot, BraceAndColumnLayout) {
  const char* env = std::getenv("SHOTS_DIR");
  const std::string dir = env ? env : ::testing::TempDir();
  auto r = harness::run_routine([] {
    // a brace grouping three lines
    X = 100;
    Y = 100;
    HABA = 170;
    CCC1 = 4;
    draw_brace();
    const char* lines[] = {"2x+3y=12", "x-y=1", "y=2"};
    for (int i = 0; i < 3; ++i) {
      X = 150;
      // The lines start at y = 110, 165 and 220, within the brace, which runs from 105 to 260.
      Y = 110 + 55 * i;
      CCC1 = 0;
      AA_S = lines[i];
      draw_rich_text();
    }
    // a column layout, and the lesson's text going on after it
    X = 500;
    Y = 100;
    A1_S = "3.46";
    A2_S = "1.2";
    ENZAN_S = "*";
    TAKASA = 50;
    CCC1 = 0;
    CCC2 = 13;
    draw_column_layout();
    // XI2 is the right end of the wider operand, so the text clears both operands whichever is
    // longer.
    X = XI2 + 20;
    Y = YI1;
    CCC1 = 5;
    AA_S = "←ここ";
    draw_rich_text();
    X = 500;
    Y = 300;
    A1_S = "ﾀ3/4ﾀ";
    A2_S = "ﾀ1/6ﾀ";
    ENZAN_S = "+";
    TAKASA = 80;
    CCC1 = 0;
    CCC2 = 1;
    draw_column_layout();
  });
  ASSERT_EQ(r.status, 0);
  harness::snapshot(dir + "/graphs_brace_layout.png");
}
