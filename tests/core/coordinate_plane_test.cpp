/*
 * Checks the coordinate plane, its axis numbers, plotted points and graphs from the ops that a
 * harness run records. Data passes through global registers: draw_coordinate_plane turns the
 * corner, cell size and ranges into the origin GX0, GY0 and the frame edges. plot_point and
 * draw_graph place their figures from that origin, so a case draws the plane first or sets the
 * origin by hand. Expected positions are worked out from the origin at SIZE units a cell, with y
 * growing downwards. Label offsets last for one figure, as both calls set them back to 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/core.h"
#include "core/graphs.h"
#include "platform/runtime.h"
#include "tests/support/harness.h"

using namespace cw;
using harness::of_kind;
using harness::Op;
using harness::OpKind;

namespace {

// The plane of most cases: corner defaulted, cells of 30, x -5..10, y -5..5, scale 1.
void standard_plane(float grid = 1) {
  // A corner of 0, 0 is taken as 640, 180. The origin is then 640 + 5 * 30 = 790 across and 180 +
  // 5 * 30 = 330 down, and the frame ends at 1090 and 480. Many expected numbers below rest on
  // these. NASI is not set here, so a caller that cares about the axis numbers sets it first.
  GGX = 0;
  GGY = 0;
  SIZE = 30;
  AA1 = -5;
  AA2 = 10;
  BB1 = -5;
  BB2 = 5;
  CCC2 = grid;
  draw_coordinate_plane();
}

// Texts that are not measuring (which draws from y = 1800, below the drawing area).
bool shown(const Op& op) { return op.by0 < 1700; }

std::vector<Op> visible_texts(const harness::Run& r) {
  std::vector<Op> out;
  for (const Op& op : r.texts())
    if (shown(op)) out.push_back(op);
  return out;
}

// The pointer leads into the caller's vector, so that vector must outlive it and stay unchanged. A
// text that was not drawn gives null.
const Op* text_at(const std::vector<Op>& texts, const std::string& t) {
  for (const Op& op : texts)
    if (op.text == t) return &op;
  return nullptr;
}

}  // namespace

// ---- the plane ------------------------------------------------------------------------------

TEST(CoordinatePlane, CornerOriginEdgesAndLetteringSize) {
  // The origin is the corner plus the cells left of and above it: for the corner 100, 50 with
  // cells of 40 it is 100 + 2 * 40 = 180 and 50 + 4 * 40 = 210. Only a corner with both
  // coordinates 0 is defaulted. A scale of 0 becomes 1 and a negative one loses its sign. The
  // ranges are divided by the scale, so -10..10 at 2 comes back as -5..5 and -2..2 at -0.5 as
  // -4..4.
  struct Case {
    const char* name;
    float ggx, ggy, size, aa1, aa2, bb1, bb2, baix, baiy;
    // results
    float gx1, gy1, gx0, gy0, gx2, gy2, size1, aa1c, aa2c, bb1c, bb2c, baix_n, baiy_n;
  } cases[] = {
      {"defaulted corner",
       0,
       0,
       30,
       -5,
       10,
       -5,
       5,
       1,
       1,
       640,
       180,
       790,
       330,
       1090,
       480,
       26,
       -5,
       10,
       -5,
       5,
       1,
       1},
      {"given corner, big cells",
       100,
       50,
       40,
       -2,
       3,
       -1,
       4,
       0,
       0,
       100,
       50,
       180,
       210,
       300,
       250,
       30,
       -2,
       3,
       -1,
       4,
       1,
       1},
      {"one coordinate 0 is no default",
       0,
       100,
       20,
       -3,
       3,
       -3,
       3,
       1,
       1,
       0,
       100,
       60,
       160,
       120,
       220,
       26,
       -3,
       3,
       -3,
       3,
       1,
       1},
      {"scaled ranges kept in cells",
       0,
       0,
       30,
       -10,
       10,
       -2,
       2,
       2,
       -0.5f,
       640,
       180,
       790,
       300,
       940,
       420,
       26,
       -5,
       5,
       -4,
       4,
       2,
       0.5f},
  };
  for (const Case& c : cases) {
    float got[13] = {};
    int pen = 0;
    // These start at values the checks below reject, so a result that is never copied out cannot
    // pass.
    float nasi = -9;
    bool bold = true, italic = true;
    float font_size = 0;
    std::string font;
    auto r = harness::run_routine([&] {
      ext_set_draw_width(0, 2);
      GGX = c.ggx;
      GGY = c.ggy;
      SIZE = c.size;
      AA1 = c.aa1;
      AA2 = c.aa2;
      BB1 = c.bb1;
      BB2 = c.bb2;
      BAIX = c.baix;
      BAIY = c.baiy;
      CCC2 = 1;
      NASI = -1;
      draw_coordinate_plane();
      // The order here must match want and names below, as the three arrays are compared by index.
      float g[13] = {GX1, GY1, GX0, GY0, GX2, GY2, SIZE1, AA1, AA2, BB1, BB2, BAIX, BAIY};
      std::copy(g, g + 13, got);
      pen = ext_get_draw_width(0);
      nasi = NASI;
      const auto& rt = platform::rt();
      bold = rt.bold;
      italic = rt.italic;
      font_size = rt.font_size;
      font = rt.font_name;
    });
    ASSERT_EQ(r.status, 0) << c.name;
    // clang-format off
    const float want[13] = {c.gx1, c.gy1, c.gx0, c.gy0, c.gx2, c.gy2, c.size1, c.aa1c,
                            c.aa2c, c.bb1c, c.bb2c, c.baix_n, c.baiy_n};
    // clang-format on
    // clang-format off
    const char* names[13] = {"GX1", "GY1", "GX0", "GY0", "GX2", "GY2", "SIZE1", "AA1",
                             "AA2", "BB1", "BB2", "BAIX", "BAIY"};
    // clang-format on
    for (int i = 0; i < 13; ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << c.name << " " << names[i];
    EXPECT_EQ(pen, 2) << c.name;
    // NASI was -1 on entry, so the request to leave out the numbers holds for one plane and has to
    // be repeated for the next.
    EXPECT_EQ(nasi, 0) << c.name;
    EXPECT_FALSE(bold) << c.name;
    EXPECT_FALSE(italic) << c.name;
    EXPECT_EQ(font_size, 16) << c.name;
    EXPECT_EQ(font, "ゴシック") << c.name;
  }
}

TEST(CoordinatePlane, GridNumbersAndLetters) {
  // grid on and numbered / grid on without numbers / no grid
  struct Case {
    float grid, nasi;
    // A thin line is drawn at each whole cell, both ends included: 16 for x -5..10 and 11 for y
    // -5..5. The heavier lines at multiples of five come on top of these, at -5, 0, 5, 10 and at
    // -5, 0, 5, so a fifth position counts in both columns.
    size_t thin, fifth;
    bool numbers;
  } cases[] = {{1, 0, 16 + 11, 4 + 3, true}, {1, -1, 16 + 11, 4 + 3, false}, {0, 0, 0, 0, false}};
  for (const Case& c : cases) {
    auto r = harness::run_routine([&] {
      NASI = c.nasi;
      standard_plane(c.grid);
    });
    ASSERT_EQ(r.status, 0);
    auto lines = of_kind(r.ops(), OpKind::Line);
    size_t thin = 0, fifth = 0, axes = 0;
    // The pen width alone tells the kinds of line apart: 1 for the thin grid, 3 for the fifths and
    // 4 for the axes.
    for (const Op& l : lines) {
      if (l.pen == 1) {
        ++thin;
        EXPECT_EQ(l.colour, 0);
        // half a unit left of / above the exact grid position
        float off = l.p[0] == l.p[2] ? l.p[0] - 790 : l.p[1] - 330;
        // Taking away the nearest multiple of the cell leaves the shift. The line at x = -2 is
        // drawn at 729.5, so off is -60.5, the nearest multiple is -60 and -0.5 remains.
        EXPECT_FLOAT_EQ(off - 30 * std::round(off / 30), -0.5f);
      } else if (l.pen == 3) {
        ++fifth;
        EXPECT_EQ(l.colour, 1);
      } else if (l.pen == 4) {
        ++axes;
      }
    }
    EXPECT_EQ(thin, c.thin) << c.grid << "," << c.nasi;
    EXPECT_EQ(fifth, c.fifth);
    EXPECT_EQ(axes, 2u);
    ASSERT_GE(lines.size(), 2u);
    // the axes: the vertical one first, then the horizontal one
    const Op& v = lines[lines.size() - 2];
    // Both axes are expected at the end of the line list, so they are drawn over the grid.
    const Op& h = lines.back();
    EXPECT_EQ(v.p, (std::vector<float>{790, 180, 790, 480}));
    EXPECT_EQ(h.p, (std::vector<float>{640, 330, 1090, 330}));

    auto texts = visible_texts(r);
    std::vector<std::string> numbers;
    // The origin's 0 is a letter here, drawn whether or not the axes are numbered, so it is left
    // out together with x and y.
    for (const Op& t : texts)
      if (t.text != "x" && t.text != "y" && t.text != "0") numbers.push_back(t.text);
    if (c.numbers) {
      // x: -5, 5, 10 (none at 0); y: 5, -5 in the order drawn
      EXPECT_EQ(numbers, (std::vector<std::string>{"-5", "5", "10", "-5", "5"}));
      // The pointer is asserted before use, as text_at gives null when the text is missing.
      const Op* ten = text_at(texts, "10");
      ASSERT_NE(ten, nullptr);
      EXPECT_FLOAT_EQ(ten->p[0], 790 + 300 - 26);  // centred: 2 characters of 26
      EXPECT_FLOAT_EQ(ten->p[1], 330);
      EXPECT_EQ(ten->h, 2);
      EXPECT_EQ(ten->v, 1);
      EXPECT_EQ(ten->size, 26);
      EXPECT_EQ(ten->colour, 0);
      // This indexes all visible texts, not the filtered numbers. It works because the five
      // numbers come before the letters: 0 to 2 belong to the x axis, 3 is the -5 of the y axis
      // and 4 its 5.
      const Op& y5 = texts[4];  // y = -5 comes first, then 5
      EXPECT_EQ(y5.text, "5");
      EXPECT_FLOAT_EQ(y5.p[0], 790 - 26);
      // The grid line of 5 is at 330 - 150 = 180. Half the lettering size, 13, centres the number
      // on it and 4 more lifts it, which gives 163.
      EXPECT_FLOAT_EQ(y5.p[1], 330 - 150 - 13 - 4);
    } else {
      EXPECT_TRUE(numbers.empty());
    }
    // the letters, always
    const Op* x = text_at(texts, "x");
    const Op* zero = text_at(texts, "0");
    const Op* y = text_at(texts, "y");
    ASSERT_TRUE(x && zero && y);
    // The places follow from the lettering size 26. The x is 0.8 of that size and starts its own
    // width left of the frame's right edge, one and a half sizes above the axis. The 0 starts 26
    // left of the origin, and the y half a size above the top edge, at 180 - 13 = 167.
    EXPECT_FLOAT_EQ(x->p[0], 1090 - 26 * 0.8f);
    EXPECT_FLOAT_EQ(x->p[1], 330 - 39);
    EXPECT_EQ(x->font, "Times New Roman");
    EXPECT_FLOAT_EQ(x->size, 26 * 0.8f);
    EXPECT_TRUE(x->italic && x->bold);
    EXPECT_EQ(x->h, 3);
    EXPECT_EQ(x->v, 2);
    EXPECT_EQ(zero->p, (std::vector<float>{764, 330}));
    EXPECT_EQ(y->p, (std::vector<float>{790, 167}));
    EXPECT_EQ(y->font, "ゴシック");
    EXPECT_FALSE(y->italic);
    EXPECT_TRUE(y->bold);
  }
}

// ---- scaled axis numbers ----------------------------------------------------------------------

TEST(AxisDecimals, WholeAndDecimalValues) {
  struct Case {
    // The digits are drawn without the decimal point, which is a text of its own. At scale 0.5 the
    // line -5 stands for -2.5, so the digits are "-25" and a "." is placed among them. At scale 2
    // it stands for -10, a whole number, and no point is drawn.
    float scale;
    const char* low;   // text drawn at grid line -5
    const char* high;  // text drawn at grid line 5
    bool point;        // a "." is drawn for each
  } cases[] = {
      {1, "-5", "5", false},     {0.5f, "-25", "25", true},  // -2.5 and 2.5
      {0.1f, "-05", "05", true},  // -0.5 keeps its sign although its whole part is 0
      {0.7f, "-35", "35", true}, {2, "-10", "10", false},
  };
  for (const Case& c : cases) {
    auto r = harness::run_routine([&] {
      // The routine is called without a plane, so the origin and lettering size that
      // draw_coordinate_plane would work out are set by hand. The ranges are in cells, not in
      // scaled values.
      GX0 = 790;
      GY0 = 330;
      SIZE = 30;
      SIZE1 = 26;
      AA1 = -5;
      AA2 = 5;
      BB1 = -5;
      BB2 = 5;
      BAIX = c.scale;
      BAIY = c.scale;
      label_axis_decimals();
    });
    ASSERT_EQ(r.status, 0);
    auto texts = visible_texts(r);
    std::vector<Op> digits, points;
    // Both lists keep the drawing order, so points[i] belongs to digits[i]. The checks on
    // points[0] and points[3] rely on this.
    for (const Op& t : texts) (t.text == "." ? points : digits).push_back(t);
    ASSERT_EQ(digits.size(), 4u) << c.scale;  // x: -5, 5; y: -5, 5
    EXPECT_EQ(points.size(), c.point ? 4u : 0u) << c.scale;
    std::vector<std::string> got;
    for (const Op& t : digits) got.push_back(t.text);
    EXPECT_EQ(got, (std::vector<std::string>{c.low, c.high, c.low, c.high})) << c.scale;
    for (const Op& t : texts) {
      EXPECT_EQ(t.h, 2);
      EXPECT_EQ(t.v, 1);
      EXPECT_EQ(t.size, 26);
      EXPECT_EQ(t.colour, 0);
    }
    // x axis: centred under the line at GY0 + 4; y axis: right-aligned at GX0
    const Op& xl = digits[0];
    const Op& yh = digits[3];
    // The length counts the minus sign as one character of width 26. For "-25" the x label starts
    // at 790 - 150 - 39 = 601.
    float len = static_cast<float>(std::string(c.low).size());
    EXPECT_FLOAT_EQ(xl.p[0], 790 - 150 - 26 * len / 2) << c.scale;
    EXPECT_FLOAT_EQ(xl.p[1], 334);
    float hlen = static_cast<float>(std::string(c.high).size());
    EXPECT_FLOAT_EQ(yh.p[0], 790 - 26 * hlen);
    // Whole numbers drawn with the plane sit 4 higher than these on both axes: 330 against 334
    // under the x axis, and 163 against 167 beside the y axis.
    EXPECT_FLOAT_EQ(yh.p[1], 330 - 150 - 13);
    if (c.point) {
      // after the whole part (with its sign), 4 units below the digits
      float whole = len - 1;
      // There is one digit after the point, so the whole part is one character shorter than the
      // text. For "-25" it is 2 characters, which puts the point at 601 + 52 - 6 = 647.
      EXPECT_FLOAT_EQ(points[0].p[0], xl.p[0] + 26 * whole - 6) << c.scale;
      EXPECT_FLOAT_EQ(points[0].p[1], 338);
      EXPECT_FLOAT_EQ(points[3].p[0], yh.p[0] + 26 * (hlen - 1) - 6);
      EXPECT_FLOAT_EQ(points[3].p[1], yh.p[1] + 4);
    }
  }
}

// ---- points -----------------------------------------------------------------------------------

TEST(PlotPoint, ScreenPointDotLabelAndResets) {
  struct Case {
    // The coordinates are divided by the scale before they are counted in cells. With scales 2 and
    // 0.5 the point (4, 1) lies 2 cells right and 2 cells up, at 790 + 60 = 850 and 330 - 60 =
    // 270. A scale of 0 counts as 1, so (2, 3) in the first case gives 850 and 240.
    float baix, baiy, xg, yg, gx, gy;
  } cases[] = {{0, 0, 2, 3, 850, 240}, {2, 0.5f, 4, 1, 850, 270}};
  for (const Case& c : cases) {
    float gx = 0, gy = 0, kx = -1, ky = -1, bx = 0, by = 0, ccc1 = 0;
    std::string label;
    auto r = harness::run_routine([&] {
      GX0 = 790;
      GY0 = 330;
      SIZE = 30;
      BAIX = c.baix;
      BAIY = c.baiy;
      XG = c.xg;
      YG = c.yg;
      R = 6;
      CCC3 = 9;
      AAA_S = "P";
      KASANARIX = 5;
      KASANARIY = -7;
      plot_point();
      gx = GX;
      gy = GY;
      kx = KASANARIX;
      ky = KASANARIY;
      bx = BAIX;
      by = BAIY;
      ccc1 = CCC1;
      label = AAA_S;
    });
    ASSERT_EQ(r.status, 0);
    EXPECT_FLOAT_EQ(gx, c.gx);
    EXPECT_FLOAT_EQ(gy, c.gy);
    auto dots = of_kind(r.ops(), OpKind::Sector);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].p, (std::vector<float>{c.gx, c.gy, 6, 0, 0}));
    EXPECT_EQ(dots[0].colour, 9);
    EXPECT_EQ(dots[0].fill, 9);
    auto texts = visible_texts(r);
    ASSERT_FALSE(texts.empty());
    // Without an offset the label would start 20 left of the point. KASANARIX moves it by 5.
    EXPECT_FLOAT_EQ(texts[0].p[0], c.gx - 20 + 5);
    EXPECT_EQ(texts[0].colour, 9);
    EXPECT_EQ(kx, 0);
    EXPECT_EQ(ky, 0);
    // The scales go back to 1 even when they came in as 2 and 0.5, so a caller with a scaled plane
    // has to set them again before each point.
    EXPECT_EQ(bx, 1);
    EXPECT_EQ(by, 1);
    // The text colour register is left at the colour of the dot, so a caller has to set CCC1
    // before it draws other text.
    EXPECT_EQ(ccc1, 9);
    EXPECT_EQ(label, "P");
  }
}

// ---- graphs -----------------------------------------------------------------------------------

namespace {

// Registers are copied here while the routine still runs, so the checks can look at the state
// draw_graph left behind together with the recorded ops.
struct GraphRun {
  harness::Run run;
  std::vector<Op> dots;  // the graph's dots (filled radius 1)
  float gx0 = 0, y = 0, haba = 0, baix = 0, baiy = 0, kx = 0, ky = 0;
  float iroiro = 0, aa = 0, bb = 0, cc = 0;
  int pen = 0;
};

// Draws the plane (x aa1..aa2, y -5..5, scale as given), then the graph.
GraphRun graph(float kind, float a, float b, float c, float aa1 = -5, float aa2 = 10,
               float scale = 1, const std::string& label = "") {
  GraphRun g;
  g.run = harness::run_routine([&] {
    GGX = 0;
    GGY = 0;
    SIZE = 30;
    AA1 = aa1;
    AA2 = aa2;
    // The y range grows with the scale, so the plane stays 5 cells high each way and the frame
    // stays at 180..480. The x range is passed on as given, in axis units.
    BB1 = -5 * scale;
    BB2 = 5 * scale;
    BAIX = scale;
    BAIY = scale;
    CCC2 = 0;
    draw_coordinate_plane();
    // The width is set after the plane is drawn, so a pen of 2 at the end speaks for draw_graph
    // alone.
    ext_set_draw_width(0, 2);
    IROIRO = kind;
    AA = a;
    BB = b;
    CC = c;
    BAIX = scale;
    BAIY = scale;
    CCC3 = 4;
    AAA_S = label;
    KASANARIX = 3;
    KASANARIY = -2;
    // The pen is parked far outside the plane, so a Y that ends on the curve must have been set by
    // draw_graph.
    X = -1000;
    Y = -1000;
    draw_graph();
    g.gx0 = GX0;
    g.y = Y;
    g.haba = HABA;
    g.baix = BAIX;
    g.baiy = BAIY;
    g.kx = KASANARIX;
    g.ky = KASANARIY;
    g.iroiro = IROIRO;
    g.aa = AA;
    g.bb = BB;
    g.cc = CC;
    g.pen = ext_get_draw_width(0);
  });
  // The radius of 1 picks out the dots of the curve. An equation drawn as a straight line has none
  // and is looked up by its pen width.
  for (const Op& op : g.run.ops())
    if (op.kind == OpKind::Sector && op.p[2] == 1) g.dots.push_back(op);
  return g;
}

// The first visible text op that holds `text`.
std::optional<Op> graph_label(const GraphRun& g, const std::string& text) {
  // Measuring ops are skipped, as their position says nothing about where the label stands.
  for (const Op& op : g.run.texts())
    if (shown(op) && op.text.find(text) != std::string::npos) return op;
  return std::nullopt;
}

}  // namespace

TEST(Graph, DotsStayInsideThePlaneAndTheLabelFollowsTheLastDot) {
  // y = 2x + 1 / y = 0.5 x^2 / y = 4 / x, over x -5..10, y -5..5 (frame y 180..480)
  struct Case {
    // The kinds are 1 for y = a / x, 2 for y = a x^2, 3 for y = a x + b and 4 for a x + b y = c.
    float kind, a, b;
  } cases[] = {{3, 2, 1}, {2, 0.5f, 0}, {1, 4, 0}};
  for (const Case& c : cases) {
    GraphRun g = graph(c.kind, c.a, c.b, 0, -5, 10, 1, "G");
    ASSERT_EQ(g.run.status, 0) << c.kind;
    ASSERT_FALSE(g.dots.empty()) << c.kind;
    // A run makes 5000 steps and draws at both ends, so 5001 is the most. Dots outside the frame
    // are left out, which makes these curves shorter.
    EXPECT_LE(g.dots.size(), 5001u);
    for (const Op& d : g.dots) {
      ASSERT_GE(d.p[1], 180) << c.kind;
      ASSERT_LE(d.p[1], 480) << c.kind;
      ASSERT_GE(d.p[0], 640 - 0.1f);
      ASSERT_LE(d.p[0], 1090 + 0.1f);
      EXPECT_EQ(d.colour, 4);
      // on the curve
      float x = (d.p[0] - 790) / 30;
      float y = c.kind == 1 ? c.a / x : c.kind == 2 ? c.a * x * x : c.a * x + c.b;
      // The allowed error grows with the value once |y| passes 1.
      ASSERT_NEAR((330 - d.p[1]) / 30, y, 2e-3 * std::max(1.0f, std::fabs(y))) << c.kind;
    }
    // The last dot is the last one inside the frame, not the one at the right edge. For y = 2x + 1
    // the curve leaves the top at x = 2, so the label stands near there.
    auto label = graph_label(g, "G");
    ASSERT_TRUE(label);
    EXPECT_FLOAT_EQ(label->p[0], g.dots.back().p[0] + 3);
    EXPECT_FLOAT_EQ(label->p[1], g.dots.back().p[1] - 2);
    EXPECT_FLOAT_EQ(g.y, g.dots.back().p[1] - 2);  // the renderer keeps the label's line
    EXPECT_EQ(g.haba, 5000);
    EXPECT_EQ(g.baix, 1);
    EXPECT_EQ(g.baiy, 1);
    EXPECT_EQ(g.kx, 0);
    EXPECT_EQ(g.ky, 0);
    EXPECT_EQ(g.pen, 2);
  }
  // a line wholly in the frame: all 5001 dots, from the left edge to the right edge
  GraphRun flat = graph(3, 0.1f, 0, 0);
  ASSERT_EQ(flat.dots.size(), 5001u);
  EXPECT_NEAR(flat.dots.front().p[0], 640, 1e-3);
  // One step is 15 / 5000 cells, or 0.09 on screen. The tolerance of 0.05 is smaller, so a run
  // that ends one step early still fails.
  EXPECT_NEAR(flat.dots.back().p[0], 1090, 0.05);
}

TEST(Graph, XOfExactlyZeroIsSkippedForInverseAndSquare) {
  // 5000 steps of 2^-9 from -4.8828125: the run meets x = 0 exactly at step 2500
  const float half = 5000.0f / 1024 / 2;
  // The range is 5000 / 1024 wide, so a step is exactly 1 / 1024. Binary floats hold that without
  // rounding, and the run from -2.44140625 reaches 0 exactly after 2500 steps.
  struct Case {
    float kind;
    bool dot_on_the_axis;
  } cases[] = {{2, false}, {1, false}, {3, true}};
  for (const Case& c : cases) {
    GraphRun g = graph(c.kind, 0.01f, 0, 0, -half, half);
    ASSERT_EQ(g.run.status, 0);
    bool on_axis = false;
    for (const Op& d : g.dots) {
      ASSERT_TRUE(std::isfinite(d.p[1]));
      on_axis |= d.p[0] == g.gx0;
    }
    EXPECT_EQ(on_axis, c.dot_on_the_axis) << c.kind;
    // The square still has its full count, so the step at x = 0 gives a dot beside the axis
    // instead of none. The inverse is not counted, because 0.01 / x passes 5 close to the axis and
    // those dots fall outside the frame.
    if (c.kind == 2) {
      EXPECT_EQ(g.dots.size(), 5001u);
    }
  }
  // a range that starts at 0: the first x is 0.002
  GraphRun g = graph(2, 0.01f, 0, 0, 0, 10);
  ASSERT_FALSE(g.dots.empty());
  // One step of this range is 10 / 5000 = 0.002, so the first dot lies one step right of the axis.
  EXPECT_FLOAT_EQ(g.dots.front().p[0], g.gx0 + 30 * 0.002f);
}

TEST(Graph, ZeroRangeAndEmptyEquationDrawNoFaultyFigure) {
  // a plane of no width: every dot at one place, none a division by zero
  for (float kind : {1.0f, 2.0f, 3.0f}) {
    GraphRun g = graph(kind, 1, 1, 0, 0, 0);
    ASSERT_EQ(g.run.status, 0) << kind;
    // These checks hold for each dot that is drawn, and a run without dots passes too.
    for (const Op& d : g.dots) {
      ASSERT_TRUE(std::isfinite(d.p[0]) && std::isfinite(d.p[1]));
      ASSERT_NEAR(d.p[0], g.gx0, 0.1f);
    }
  }
  // 0 x + 0 y = 3: nothing drawn, no label, no error
  GraphRun none = graph(4, 0, 0, 3, -5, 10, 1, "L");
  ASSERT_EQ(none.run.status, 0);
  EXPECT_TRUE(none.dots.empty());
  EXPECT_FALSE(graph_label(none, "L"));
  EXPECT_EQ(none.pen, 2);
  // a curve wholly outside the frame: no dot and no stray label
  GraphRun off = graph(3, 0, 100, 0, -5, 10, 1, "M");
  // The line y = 100 is far above the frame. The label is placed from the last dot, so without
  // dots it has no place and is left out.
  EXPECT_TRUE(off.dots.empty());
  EXPECT_FALSE(graph_label(off, "M"));
}

TEST(Graph, LinearEquation) {
  // 2x + 0y = 6: the vertical line x = 3, pen 5, over the plane's height; label 10 right of
  // its top end
  GraphRun v = graph(4, 2, 0, 6, -5, 10, 1, "V");
  ASSERT_EQ(v.run.status, 0);
  std::vector<Op> thick;
  // Width 5 belongs to the equation's line alone, as the plane uses 1, 3 and 4.
  for (const Op& op : v.run.ops())
    if (op.kind == OpKind::Line && op.pen == 5) thick.push_back(op);
  ASSERT_EQ(thick.size(), 1u);
  EXPECT_EQ(thick[0].p, (std::vector<float>{880, 480, 880, 180}));
  EXPECT_EQ(thick[0].colour, 4);
  // CC is overwritten with c / a = 6 / 2, so a caller has to set it again before using the same
  // equation twice.
  EXPECT_FLOAT_EQ(v.cc, 3);
  auto label = graph_label(v, "V");
  ASSERT_TRUE(label);
  EXPECT_FLOAT_EQ(label->p[0], 890 + 3);
  EXPECT_FLOAT_EQ(label->p[1], 180 - 2);
  EXPECT_EQ(v.pen, 2);  // the width on entry, not the line's 5

  // x + 2y = 4 becomes y = -0.5 x + 2
  GraphRun s = graph(4, 1, 2, 4);
  // The kind and both coefficients are rewritten in the registers: -1 / 2 = -0.5 for the slope and
  // 4 / 2 = 2 for the constant. A later call would therefore draw kind 3 unless IROIRO is set
  // again.
  EXPECT_EQ(s.iroiro, 3);
  EXPECT_FLOAT_EQ(s.aa, -0.5f);
  EXPECT_FLOAT_EQ(s.bb, 2);
  ASSERT_FALSE(s.dots.empty());
  for (const Op& d : s.dots) {
    float x = (d.p[0] - 790) / 30;
    ASSERT_NEAR((330 - d.p[1]) / 30, -0.5f * x + 2, 1e-3);
  }
}

TEST(Graph, ScaledPlaneIsCoveredOnceInAxisUnits) {
  // x and y from -10 to 10 at 2 units a cell: cells -5..5 (x 640..940, y 180..480)
  // y = x / 2 from (-10, -5) to (10, 5)
  GraphRun g = graph(3, 0.5f, 0, 0, -10, 10, 2);
  ASSERT_EQ(g.run.status, 0);
  // The plane has already turned AA1 and AA2 into cells, -5..5, when draw_graph starts. The dots
  // must still run from -10 to 10 in axis units, once across the frame.
  ASSERT_EQ(g.dots.size(), 5001u);
  EXPECT_NEAR(g.dots.front().p[0], 640, 1e-3);
  EXPECT_NEAR(g.dots.front().p[1], 405, 1e-3);
  EXPECT_NEAR(g.dots.back().p[0], 940, 0.05);
  EXPECT_NEAR(g.dots.back().p[1], 255, 0.05);
  // x = 4 at the same scale: 2 cells right of the origin, over the whole height
  GraphRun v = graph(4, 1, 0, 4, -10, 10, 2);
  for (const Op& op : v.run.ops())
    if (op.kind == OpKind::Line && op.pen == 5) {
      EXPECT_EQ(op.p, (std::vector<float>{850, 480, 850, 180}));
    }
}

TEST(GraphSnapshot, CoordinatePlaneWithPointsAndGraphs) {
  const char* env = std::getenv("SHOTS_DIR");
  const std::string dir = env ? env : ::testing::TempDir();
  auto r = harness::run_routine([] {
    standard_plane(1);
    // The colour, radius and label are set again for each point, so no pass depends on what
    // plot_point leaves behind.
    for (auto [x, y, name] : {std::tuple{2.0f, 3.0f, "A"}, {-3.0f, -2.0f, "B"}, {6, 1, "C"}}) {
      XG = x;
      YG = y;
      R = 6;
      CCC3 = 4;
      AAA_S = name;
      plot_point();
    }
    IROIRO = 3;
    AA = 0.5f;
    BB = -1;
    CCC3 = 13;
    AAA_S = "y=ﾀ1/2ﾀx-1";
    KASANARIX = 10;
    KASANARIY = -20;
    draw_graph();
    IROIRO = 1;
    AA = 6;
    CCC3 = 12;
    AAA_S = "y=ﾀ6/xﾀ";
    KASANARIX = 10;
    KASANARIY = 20;
    draw_graph();
    IROIRO = 4;
    AA = 2;
    BB = 0;
    CC = 14;
    CCC3 = 5;
    // No offset is set here, because the graph before has put both back to 0. The equation 2x + 0y
    // = 14 gives the vertical line x = 7.
    AAA_S = "x=7";
    draw_graph();
  });
  ASSERT_EQ(r.status, 0);
  harness::snapshot(dir + "/graphs_coordinate_plane.png");
}
