// Text cells of the rich renderer and the small renderer with its cells: where the box and the
// text go, and where the pen is left for the next cell.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/figure_vars.h"
#include "platform/runtime.h"
#include "tests/support/harness.h"

using namespace cw;
using harness::Op;
using harness::OpKind;

namespace {

// The visible ops that `body` drew (measuring draws below the visible area).
std::vector<Op> visible(const std::function<void()>& body) {
  auto r = harness::run_routine(body);
  EXPECT_EQ(r.status, 0);
  std::vector<Op> out;
  for (const Op& op : r.ops())
    if (op.p[1] < 1000) out.push_back(op);
  return out;
}

std::vector<float> box(float x1, float y1, float x2, float y2) { return {x1, y1, x2, y2}; }
std::vector<float> at(float x, float y) { return {x, y}; }

}  // namespace

TEST(TextCell, PlacementsOfBoxAndText) {
  struct Case {
    std::string text;
    float x, y, haba, tate;
    std::vector<float> box, text_at;  // text_at: the first glyph's place
  };
  const Case cases[] = {
      // "駅" is 34 wide: centred 63 in from the left, INT((50 - 44) / 2) = 3 below the top
      {"駅", 40, 100, 160, 50, box(40, 100, 200, 150), at(103, 103)},
      // a fraction makes the line 50 high: INT(30 / 2) = 15 below the top, not 18
      {"ﾀ1/3ﾀ倍", 40, 100, 160, 80, box(40, 100, 200, 180), at(40 + (160 - 66) / 2, 115 + 28)},
      // a text wider than the cell starts at its left edge
      {"ABCDEFGH", 40, 100, 120, 50, box(40, 100, 160, 150), at(40, 103)},
      // the inset is not rounded; an odd height rounds the offset down
      {"A", 0, 0, 40, 47, box(0, 0, 40, 47), at(6.5f, 1)},
  };
  for (const Case& c : cases) {
    float x = 0, y = 0, llt = 0, n1 = -1;
    std::string aa = "?";
    auto ops = visible([&] {
      X = c.x;
      Y = c.y;
      HABA = c.haba;
      TATE = c.tate;
      CCC1 = 0;
      CCC2 = 5;
      CCC3 = 15;
      A_S = c.text;
      draw_text_cell();
      x = X;
      y = Y;
      llt = LLT;
      aa = AA_S;
      n1 = N1;
    });
    ASSERT_GE(ops.size(), 2u) << c.text;
    EXPECT_EQ(ops[0].kind, OpKind::FilledBox) << c.text;
    EXPECT_EQ(ops[0].p, c.box) << c.text;
    EXPECT_EQ(ops[0].colour, 5);
    EXPECT_EQ(ops[0].fill, 15);
    EXPECT_EQ(ops[1].kind, c.text[0] == '\xef' ? OpKind::Line : OpKind::Text) << c.text;
    // the fraction's first op is its bar; its denominator comes next
    const Op& first = ops[1].kind == OpKind::Line ? ops[2] : ops[1];
    EXPECT_EQ(first.p, c.text_at) << c.text;
    EXPECT_EQ(x, c.x + c.haba) << c.text;
    EXPECT_EQ(y, c.y) << c.text;
    EXPECT_EQ(aa, "");
    EXPECT_GT(llt, 0);
    EXPECT_EQ(n1, c.text.find("ﾀ") == 0 ? 1 : 0) << c.text;
  }
}

TEST(TextCell, EmptyCellAndARowOfCells) {
  float x = 0;
  auto ops = visible([&] {
    X = 40;
    Y = 100;
    HABA = 120;
    TATE = 50;
    CCC2 = 0;
    CCC3 = 15;
    A_S = "";
    draw_text_cell();
    x = X;
  });
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].p, box(40, 100, 160, 150));
  EXPECT_EQ(x, 160);

  // Four calls in a row draw four touching cells 120 apart.
  ops = visible([&] {
    X = 40;
    Y = 100;
    HABA = 120;
    TATE = 50;
    const char* texts[] = {"1", "2", "ﾀ1/3ﾀ", "4"};
    for (const char* t : texts) {
      A_S = t;
      draw_text_cell();
    }
  });
  std::vector<float> lefts;
  for (const Op& op : ops)
    if (op.kind == OpKind::FilledBox) lefts.push_back(op.p[0]);
  EXPECT_EQ(lefts, (std::vector<float>{40, 160, 280, 400}));
}

TEST(TextCell, MeasuringDoesNotUseUpTheTallBrackets) {
  float kakko = -1;
  auto ops = visible([&] {
    X = 0;
    Y = 100;
    HABA = 200;
    TATE = 60;
    KAKKO = 1;
    A_S = "(2)";
    draw_text_cell();
    kakko = KAKKO;
  });
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[1].text, "(");
  EXPECT_EQ(ops[1].v, 4);  // drawn tall: measuring gave the flag back
  EXPECT_EQ(ops[3].text, ")");
  EXPECT_EQ(ops[3].v, 4);
  EXPECT_EQ(kakko, 0);  // the drawn ")" used it up
}

TEST(TextCell, OnTheTextLine) {
  float x = 0, y = 0;
  for (const std::string text : {"駅", "ﾀ1/3ﾀ"}) {
    auto ops = visible([&] {
      X = 40;
      Y = 100;
      HABA = 160;
      TATE = 60;
      A_S = text;
      draw_text_cell_on_line();
      x = X;
      y = Y;
    });
    ASSERT_GE(ops.size(), 2u);
    // INT((60 - 44) / 2) = 8: the box moves up around the line, a fraction or not
    EXPECT_EQ(ops[0].p, box(40, 92, 200, 152)) << text;
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 100);
  }
  auto ops = visible([&] {
    X = 40;
    Y = 100;
    HABA = 160;
    TATE = 60;
    A_S = "駅";
    draw_text_cell_on_line();
  });
  EXPECT_EQ(ops[1].p, at(103, 100));  // the text's top is the line's own
}

TEST(TextCell, TwoLines) {
  struct Case {
    std::string a1, a2;
    float tate;
    std::vector<float> tops;  // of the glyphs in drawing order (a denominator before its numerator)
  };
  const Case cases[] = {
      {"上", "下", 100, {103, 147}},  // INT((50 - 44) / 2) = 3 below the top, then 44 lower
      {"上", "", 100, {128}},         // a lone line goes 25 lower
      // a fraction line is 50 high: its top INT((60 - 50) / 2) = 5 below the cell's, the
      // second line 44 + INT((60 - 44) / 2) = 52 below it
      {"ﾀ1/3ﾀ", "下", 120, {105 + 28, 105 - 10, 152}},
      {"上", "ﾀ1/3ﾀ", 120, {108, 155 + 28, 155 - 10}},
  };
  for (const Case& c : cases) {
    float x = 0, y = 0;
    auto ops = visible([&] {
      X = 40;
      Y = 100;
      HABA = 200;
      TATE = c.tate;
      A1_S = c.a1;
      A2_S = c.a2;
      draw_two_line_cell();
      x = X;
      y = Y;
    });
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[0].p, box(40, 100, 240, 100 + c.tate)) << c.a1 << c.a2;
    std::vector<float> tops;
    for (const Op& op : ops)
      if (op.kind == OpKind::Text) tops.push_back(op.p[1]);
    EXPECT_EQ(tops, c.tops) << c.a1 << c.a2;
    EXPECT_EQ(x, 240);
    EXPECT_EQ(y, 100);
  }
}

TEST(SmallText, GlyphsAndAdvances) {
  struct Glyph {
    std::string text;
    float dx, dy, h, v;
    std::string font = "ゴシック";
    float size = 15;
    bool italic = false;
  };
  struct Case {
    std::string aa;
    std::vector<Glyph> glyphs;
    float advance;
  };
  // clang-format off
  const Case cases[] = {
      {"(5)", {{"(", -8, 0, 3, 2}, {"5", 12, 0, 3, 2}, {")", 32, 0, 3, 2}}, 40},
      {"y=x", {{"y", 0, -6, 3, 2}, {"=", 20, 0, 3, 2}, {"x", 44, -12, 7, 4, "Times New Roman", 8, true}}, 60},
      {"1.5,角", {{"1", 0, 0, 3, 2}, {".", 20, 0, 3, 2}, {"5", 28, 0, 3, 2}, {",", 48, 0, 3, 2},
                  {"角", 56, 0, 2, 2}}, 86},
      {"a b", {{"a", 4, -12, 7, 4, "Times New Roman", 8, true}, {"b", 40, 0, 3, 2}}, 60},
  };
  // clang-format on
  for (const Case& c : cases) {
    float x = 0, y = 0, size = 0, pen = 0;
    bool bold = true;
    std::string aa = "?";
    auto r = harness::run_routine([&] {
      ext_set_draw_width(0, 2);
      ext_set_font_name(0, "ゴシック");  // as any rich text leaves it
      X = 100;
      Y = 200;
      AA_S = c.aa;
      draw_small_text();
      x = X;
      y = Y;
      aa = AA_S;
      size = platform::rt().font_size;
      bold = platform::rt().bold;
      pen = platform::rt().pen;
    });
    ASSERT_EQ(r.status, 0);
    auto texts = r.texts();
    ASSERT_EQ(texts.size(), c.glyphs.size()) << c.aa;
    for (size_t i = 0; i < texts.size(); ++i) {
      const Glyph& g = c.glyphs[i];
      EXPECT_EQ(texts[i].text, g.text) << c.aa;
      EXPECT_EQ(texts[i].p, at(100 + g.dx, 200 + g.dy)) << c.aa << " " << g.text;
      EXPECT_EQ(texts[i].h, g.h) << c.aa << " " << g.text;
      EXPECT_EQ(texts[i].v, g.v) << c.aa << " " << g.text;
      EXPECT_EQ(texts[i].font, g.font) << c.aa << " " << g.text;
      EXPECT_EQ(texts[i].size, g.size) << c.aa << " " << g.text;
      EXPECT_TRUE(texts[i].bold);
      EXPECT_EQ(texts[i].italic, g.italic);
    }
    EXPECT_EQ(x - 100, c.advance) << c.aa;
    EXPECT_EQ(y, 200);
    EXPECT_EQ(aa, "");
    EXPECT_EQ(size, 16);
    EXPECT_FALSE(bold);
    EXPECT_EQ(pen, 2);
  }
}

TEST(SmallText, EmptyTextMeasureAndCells) {
  float llt = -1, x = 0, y = 0, size = 0;
  bool bold = true;
  auto r = harness::run_routine([&] {
    ext_set_font_bold(0, -1);
    ext_set_font_size(0, 30);
    AA_S = "";
    draw_small_text();
    size = platform::rt().font_size;
    bold = platform::rt().bold;
    X = 5;
    Y = 6;
    A_S = "(5)";
    measure_small_text();
    llt = LLT;
    x = X;
    y = Y;
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(size, 16);
  EXPECT_FALSE(bold);
  EXPECT_EQ(llt, 40);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
  EXPECT_EQ(harness::screen().size(), 0u);

  // One-line cell: centred, INT((TATE - 26) / 2) below the top; the pen at the next cell.
  auto ops = visible([&] {
    X = 40;
    Y = 100;
    HABA = 100;
    TATE = 51;
    A_S = "(5)";
    draw_small_text_cell();
    x = X;
    y = Y;
  });
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].p, box(40, 100, 140, 151));
  EXPECT_EQ(ops[2].p, at(40 + 30 + 12, 112));
  EXPECT_EQ(x, 140);
  EXPECT_EQ(y, 100);

  // Two-line cell: the first line INT((TATE / 2 - 26) / 2) below the top, the second 30
  // below it; a lone line 15 lower.
  ops = visible([&] {
    X = 40;
    Y = 100;
    HABA = 100;
    TATE = 80;
    A1_S = "1";
    A2_S = "22";
    draw_small_two_line_cell();
  });
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].p, box(40, 100, 140, 180));
  EXPECT_EQ(ops[1].p, at(80, 107));
  EXPECT_EQ(ops[2].p, at(70, 137));
  ops = visible([&] {
    X = 40;
    Y = 100;
    HABA = 100;
    TATE = 80;
    A1_S = "1";
    A2_S = "";
    draw_small_two_line_cell();
  });
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[1].p, at(80, 122));
}
