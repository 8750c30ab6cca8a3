// The rich renderer: every character rule with its placement, magnification, font and
// advance; the flags that outlive a call; stacked fractions, the big root and measuring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "platform/runtime.h"
#include "tests/support/harness.h"

using namespace cw;
using harness::Op;
using harness::OpKind;

namespace {

// Flags going into a call and coming out of it.
struct Flags {
  float bun = 0, jyou = 0, jyouk = 0, kakko = 0, hroot = 0;
};

// One expected op, with points relative to the pen at entry.
struct Expect {
  OpKind kind;
  std::string text;        // Text
  std::vector<float> pts;  // Text: top-left; strokes: every point
  float h = 0, v = 0;
  std::string font;
  float size = 0;
  bool bold = false, italic = false;
  float pen = 0;  // strokes
};

Expect glyph(std::string t, float dx, float dy, float h, float v, float size = 16,
             std::string font = "ゴシック", bool bold = true, bool italic = false) {
  return {OpKind::Text, std::move(t), {dx, dy}, h, v, std::move(font), size, bold, italic, 0};
}
Expect line(float x1, float y1, float x2, float y2) {
  return {OpKind::Line, "", {x1, y1, x2, y2}, 0, 0, "", 0, false, false, 5};
}
Expect polyline(std::vector<float> pts, float pen) {
  return {OpKind::Polyline, "", std::move(pts), 0, 0, "", 0, false, false, pen};
}

constexpr float kX = 100, kY = 200;

// Runs draw_rich_chars on `chars` at (kX, kY) with the given flags; the ops it drew, the
// pen after it and the flags it left.
struct Drawn {
  std::vector<Op> ops;
  float x = 0, y = 0, txm = 0;
  Flags out;
  std::string font;
  float size = 0, pen = 0;
  bool bold = true, italic = true;
};

Drawn draw_chars(const std::string& chars, Flags in) {
  Drawn d;
  auto r = harness::run_routine([&] {
    ext_set_draw_width(0, 2);
    X = kX;
    Y = kY;
    CCC1 = 0;
    A_S = chars;
    BUN = in.bun;
    JYOU = in.jyou;
    JYOUK = in.jyouk;
    KAKKO = in.kakko;
    HROOT = in.hroot;
    TXM = kX;
    draw_rich_chars();
    d.x = X;
    d.y = Y;
    d.txm = TXM;
    d.out = {BUN, JYOU, JYOUK, KAKKO, HROOT};
    auto& rt = platform::rt();
    d.font = rt.font_name;
    d.size = rt.font_size;
    d.bold = rt.bold;
    d.italic = rt.italic;
    d.pen = rt.pen;
  });
  EXPECT_EQ(r.status, 0);
  d.ops = r.ops();
  return d;
}

void expect_ops(const std::vector<Op>& ops, const std::vector<Expect>& want, float ox, float oy,
                const std::string& what) {
  ASSERT_EQ(ops.size(), want.size()) << what;
  for (size_t i = 0; i < ops.size(); ++i) {
    const Op& op = ops[i];
    const Expect& w = want[i];
    SCOPED_TRACE(what + " op " + std::to_string(i));
    ASSERT_EQ(op.kind, w.kind);
    ASSERT_EQ(op.p.size(), w.pts.size());
    for (size_t k = 0; k < w.pts.size(); ++k) EXPECT_EQ(op.p[k], w.pts[k] + (k % 2 ? oy : ox)) << k;
    EXPECT_EQ(op.colour, 0);
    if (w.kind == OpKind::Text) {
      EXPECT_EQ(op.text, w.text);
      EXPECT_EQ(op.h, w.h);
      EXPECT_EQ(op.v, w.v);
      EXPECT_EQ(op.font, w.font);
      EXPECT_EQ(op.size, w.size);
      EXPECT_EQ(op.bold, w.bold);
      EXPECT_EQ(op.italic, w.italic);
    } else {
      EXPECT_EQ(op.pen, w.pen);
    }
  }
}

}  // namespace

TEST(RichChars, OneRowPerRule) {
  struct Row {
    int rule;
    std::string chars;
    Flags in;
    std::vector<Expect> ops;
    float advance;
    Flags out;
  };
  const Flags none;
  const Flags bun{1};
  const Flags jyou{0, 1};
  const Row rows[] = {
      {1, "^", none, {}, 0, {0, 1}},
      {2, "\\", none, {}, 0, {0, 0, 1}},
      {3, "ﾝ", {0, 0, 0, 0, 1}, {}, 0, none},
      {4, "√", bun, {polyline({4, 24, 8, 13, 16, 29, 24, -6, 26, -6}, 3)}, 26, {1, 0, 0, 0, 11}},
      {5, "√", none, {polyline({4, 36, 8, 24, 16, 40, 24, -4, 32, -4}, 3)}, 28, {0, 0, 0, 0, 1}},
      {5, "!", none, {polyline({4, 36, 8, 24, 16, 40, 24, -4, 32, -4}, 3)}, 28, {0, 0, 0, 0, 1}},
      {6, "&", none, {polyline({4, 40, 25, 40, 32, 8, 11, 8, 4, 40}, 5)}, 36, none},
      {7, "＃", none, {polyline({10, 8, 4, 36, 26, 36, 32, 8, 10, 8}, 5)}, 36, none},
      {8, ".", none, {glyph(".", -3, 14, 3, 2)}, 8, none},
      {8, ".", jyou, {glyph(".", -3, 14, 3, 2)}, 8, jyou},  // the exponent waits for the next
      {9, "ﾟ", none, {glyph("ﾟ", -3, 0, 3, 3)}, 8, none},
      {9, "ﾞ", none, {glyph("ﾞ", -3, 0, 3, 3)}, 8, none},
      {10, "'", none, {glyph("'", 0, 0, 3, 3)}, 12, none},
      {10, "%", none, {glyph("°", 0, 0, 3, 3)}, 12, none},
      {11, "(", {0, 0, 0, 1}, {glyph("(", -4, -6, 3, 4)}, 27, {0, 0, 0, 1}},
      {12, ")", {0, 0, 0, 1}, {glyph(")", 6, -6, 3, 4)}, 27, none},
      {13, "=", none, {glyph("=", 4, 0, 3, 3, 14)}, 32, none},
      {13, "=", jyou, {glyph("=", 4, 0, 3, 3, 14)}, 32, jyou},
      {14, "5", {0, 0, 1}, {glyph("5", 0, -10, 6, 3, 8)}, 24, none},
      {15, "2", {1, 1}, {glyph("2", 0, -4, 6, 3, 8)}, 24, bun},
      {16, "2", jyou, {glyph("2", 0, 0, 3, 2)}, 24, none},
      {16, "x", jyou, {glyph("x", 0, 0, 3, 2)}, 24, none},  // an exponent x is not italic
      {16, "-", jyou, {glyph("-", 0, 0, 3, 2)}, 24, none},  // an exponent sign is a glyph
      {16, "", jyou, {}, 24, none},
      {17, "a", bun, {glyph("a", 4, -16, 12, 5, 8, "Times New Roman", true, true)}, 32, bun},
      {18, "x", none, {glyph("x", 4, -22, 10, 7, 8, "Times New Roman", true, true)}, 27, none},
      {18, "c", none, {glyph("c", 4, -22, 10, 7, 8, "Times New Roman", true, true)}, 27, none},
      {19, "l", bun, {glyph("l", 0, 0, 3, 1, 38, "MT Extra")}, 32, bun},
      {20, "l", none, {glyph("l", 4, 0, 1, 1, 56, "MT Extra")}, 32, none},
      {21, "-", bun, {line(6, 14, 26, 14)}, 32, bun},
      {22, "+", bun, {line(6, 14, 26, 14), line(16, 4, 16, 24)}, 32, bun},
      {23, "-", none, {line(4, 20, 23, 20)}, 27, none},
      {24, "+", none, {line(4, 22, 23, 22), line(13, 10, 13, 34)}, 27, none},
      {25, "*", none, {glyph("×", -4, 0, 2, 3)}, 27, none},
      {25, "/", none, {glyph("÷", -4, 0, 2, 3)}, 27, none},
      {25, "@", none, {glyph("±", -4, 0, 2, 3)}, 27, none},
      {26, " ", none, {}, 27, none},
      {26, " ", bun, {}, 27, bun},
      {27, "駅", bun, {glyph("駅", 0, 0, 3, 3, 11)}, 38, bun},
      {27, "*", bun, {glyph("×", 0, 0, 3, 3, 11)}, 38, bun},
      {28, "駅", none, {glyph("駅", 0, 0, 2, 3)}, 34, none},
      {28, "　", none, {glyph("　", 0, 0, 2, 3)}, 34, none},
      {29, "7", bun, {glyph("7", 0, 0, 4, 2)}, 32, bun},
      {29, "", bun, {}, 32, bun},
      {30, "7", none, {glyph("7", 0, 0, 3, 3)}, 27, none},
      {30, "ﾀ", none, {glyph("ﾀ", 0, 0, 3, 3)}, 27, none},
      {30, "", none, {}, 27, none},
  };
  for (const Row& row : rows) {
    const std::string what = "rule " + std::to_string(row.rule) + " \"" + row.chars + "\"";
    Drawn d = draw_chars(row.chars, row.in);
    expect_ops(d.ops, row.ops, kX, kY, what);
    EXPECT_EQ(d.x - kX, row.advance) << what;
    EXPECT_EQ(d.y, kY) << what;
    EXPECT_EQ(d.out.bun, row.out.bun) << what;
    EXPECT_EQ(d.out.jyou, row.out.jyou) << what;
    EXPECT_EQ(d.out.jyouk, row.out.jyouk) << what;
    EXPECT_EQ(d.out.kakko, row.out.kakko) << what;
    EXPECT_EQ(d.out.hroot, row.out.hroot) << what;
    // Every rule but "^", "\" and "ﾝ" leaves TXM at the pen when no overline runs.
    if (row.rule > 3) {
      EXPECT_EQ(d.txm, d.x) << what;
    }
    // The renderer's own state is given back: Gothic 16, bold and italic off, the pen.
    EXPECT_EQ(d.font, "ゴシック") << what;
    EXPECT_EQ(d.size, 16) << what;
    EXPECT_FALSE(d.bold) << what;
    EXPECT_FALSE(d.italic) << what;
    EXPECT_EQ(d.pen, 2) << what;
  }
}

TEST(RichChars, SeveralCharactersInOneCall) {
  // "x", "^", "2": an italic x, then a raised 2 at 3 by 2 advancing 24.
  Drawn d = draw_chars("x^2", {});
  expect_ops(d.ops,
             {glyph("x", 4, -22, 10, 7, 8, "Times New Roman", true, true), glyph("2", 27, 0, 3, 2)},
             kX, kY, "x^2");
  EXPECT_EQ(d.x - kX, 27 + 24);

  // After "l" the rest of the same call is drawn without bold.
  d = draw_chars("l7", {});
  expect_ops(
      d.ops,
      {glyph("l", 4, 0, 1, 1, 56, "MT Extra"), glyph("7", 32, 0, 3, 3, 16, "ゴシック", false)}, kX,
      kY, "l7");

  // A digit then "%": the digit and a degree sign 12 wide.
  d = draw_chars("5%", {});
  expect_ops(d.ops, {glyph("5", 0, 0, 3, 3), glyph("°", 27, 0, 3, 3)}, kX, kY, "5%");
  EXPECT_EQ(d.x - kX, 39);
}

TEST(RichChars, RootOverlineRunsUntilTheClosingMark) {
  // Root sign, "2" under an overline at Y - 4 from the end of the sign, then no more overline.
  std::vector<Op> ops;
  float x_end = 0;
  auto r = harness::run_routine([&] {
    X = kX;
    Y = kY;
    CCC1 = 0;
    AA_S = "!2ﾝ3";
    draw_rich_text();
    x_end = X;
  });
  ASSERT_EQ(r.status, 0);
  ops = r.ops();
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].kind, OpKind::Polyline);
  EXPECT_EQ(ops[1].text, "2");
  ASSERT_EQ(ops[2].kind, OpKind::Line);
  EXPECT_EQ(ops[2].p, (std::vector<float>{kX + 28, kY - 4, kX + 55, kY - 4}));
  EXPECT_EQ(ops[2].pen, 3);
  EXPECT_EQ(ops[3].text, "3");  // after "ﾝ": a glyph and no line
  EXPECT_EQ(x_end, kX + 28 + 27 + 27);

  // Without "ﾝ" the overline outlives the text: a later text, at its own Y, extends a line
  // from the old TXM.
  r = harness::run_routine([&] {
    X = kX;
    Y = kY;
    CCC1 = 0;
    AA_S = "!2";
    draw_rich_text();
    X = 400;
    Y = 300;
    AA_S = "7";
    draw_rich_text();
  });
  ops = r.ops();
  ASSERT_EQ(ops.size(), 5u);
  EXPECT_EQ(ops[4].kind, OpKind::Line);
  EXPECT_EQ(ops[4].p, (std::vector<float>{kX + 28, 296, 427, 296}));

  // Inside a fraction a root draws its overline 6 above the part's top.
  Drawn d = draw_chars("√2", {1});
  ASSERT_EQ(d.ops.size(), 3u);
  EXPECT_EQ(d.ops[2].p, (std::vector<float>{kX + 26, kY - 6, kX + 58, kY - 6}));
  // Under the big root a part of a fraction draws no overline, and TXM follows the pen.
  d = draw_chars("2", {1, 0, 0, 0, 22});
  EXPECT_EQ(d.ops.size(), 1u);
  EXPECT_EQ(d.txm, kX + 32);
  EXPECT_EQ(d.out.hroot, 22);
}

TEST(RichChars, TrailingExponentMarkRaisesTheNextText) {
  float jyou = 0;
  std::vector<Op> ops;
  auto r = harness::run_routine([&] {
    X = kX;
    Y = kY;
    AA_S = "^";
    draw_rich_text();
    jyou = JYOU;
    AA_S = "2";
    draw_rich_text();
  });
  EXPECT_EQ(jyou, 1);
  ops = r.ops();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].h, 3);
  EXPECT_EQ(ops[0].v, 2);
}

namespace {

// Draws `aa` with draw_rich_text at (kX, kY); the visible ops (not those of measuring).
struct Walk {
  std::vector<Op> ops;
  float x = 0, y = 0, bun = -1, pen = 0;
  std::string aa = "?";
};

Walk walk(const std::string& aa) {
  Walk w;
  auto r = harness::run_routine([&] {
    ext_set_draw_width(0, 2);
    X = kX;
    Y = kY;
    CCC1 = 0;
    AA_S = aa;
    draw_rich_text();
    w.x = X;
    w.y = Y;
    w.bun = BUN;
    w.aa = AA_S;
    w.pen = platform::rt().pen;
  });
  EXPECT_EQ(r.status, 0);
  for (const Op& op : r.ops())
    if (op.p.size() > 1 && op.p[1] < 1000) w.ops.push_back(op);
  return w;
}

}  // namespace

// A name drawn as typed: no letter rule, substitution or mark-up; the flags pass through.
TEST(TextAsTyped, EveryCharacterUprightInTheBaseFont) {
  Flags out;
  float x_end = 0, pen = 0;
  bool bold = true;
  std::string aa = "?";
  auto r = harness::run_routine([&] {
    ext_set_draw_width(0, 2);
    X = kX;
    Y = kY;
    CCC1 = 0;
    BUN = 1;
    JYOU = 1;
    JYOUK = 1;
    AA_S = "la c%/^ﾀ＜";
    draw_text_as_typed();
    x_end = X;
    aa = AA_S;
    out = {BUN, JYOU, JYOUK, KAKKO, HROOT};
    pen = platform::rt().pen;
    bold = platform::rt().bold;
  });
  ASSERT_EQ(r.status, 0);
  expect_ops(r.ops(),
             {glyph("l", 0, 0, 3, 3), glyph("a", 27, 0, 3, 3), glyph("c", 81, 0, 3, 3),
              glyph("%", 108, 0, 3, 3), glyph("/", 135, 0, 3, 3), glyph("^", 162, 0, 3, 3),
              glyph("ﾀ", 189, 0, 3, 3), glyph("＜", 216, 0, 2, 3)},
             kX, kY, "as typed");
  EXPECT_EQ(x_end, kX + 250);
  EXPECT_EQ(aa, "");
  EXPECT_EQ(out.bun, 1);
  EXPECT_EQ(out.jyou, 1);
  EXPECT_EQ(out.jyouk, 1);
  EXPECT_EQ(pen, 2);
  EXPECT_FALSE(bold);

  // an open root's overline runs on over the name, as over any drawn character
  r = harness::run_routine([] {
    X = kX;
    Y = kY;
    CCC1 = 0;
    HROOT = 1;
    TXM = kX;
    AA_S = "ab";
    draw_text_as_typed();
  });
  const auto ops = r.ops();
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[1].p, (std::vector<float>{kX, kY - 4, kX + 27, kY - 4}));
  EXPECT_EQ(ops[3].p, (std::vector<float>{kX, kY - 4, kX + 54, kY - 4}));
}

TEST(RichText, StackedFractions) {
  // One digit over one digit: the bar at Y + 25 over 32 units, "1" at Y - 10, "3" at Y + 28.
  Walk w = walk("ﾀ1/3ﾀ");
  ASSERT_EQ(w.ops.size(), 3u);
  EXPECT_EQ(w.ops[0].kind, OpKind::Line);
  EXPECT_EQ(w.ops[0].p, (std::vector<float>{kX, kY + 25, kX + 32, kY + 25}));
  EXPECT_EQ(w.ops[0].pen, 4);
  EXPECT_EQ(w.ops[1].text, "3");  // the denominator is drawn first
  EXPECT_EQ(w.ops[1].p, (std::vector<float>{kX, kY + 28}));
  EXPECT_EQ(w.ops[1].h, 4);
  EXPECT_EQ(w.ops[1].v, 2);
  EXPECT_EQ(w.ops[2].text, "1");
  EXPECT_EQ(w.ops[2].p, (std::vector<float>{kX, kY - 10}));
  EXPECT_EQ(w.x, kX + 32);
  EXPECT_EQ(w.y, kY);
  EXPECT_EQ(w.bun, 0);
  EXPECT_EQ(w.aa, "");
  EXPECT_EQ(w.pen, 2);

  // Two digits over one: a bar 64 long, the denominator centred 16 to the right.
  w = walk("ﾀ12/3ﾀ倍");
  ASSERT_EQ(w.ops.size(), 5u);
  EXPECT_EQ(w.ops[0].p, (std::vector<float>{kX, kY + 25, kX + 64, kY + 25}));
  EXPECT_EQ(w.ops[1].p, (std::vector<float>{kX + 16, kY + 28}));
  EXPECT_EQ(w.ops[2].p, (std::vector<float>{kX, kY - 10}));
  EXPECT_EQ(w.ops[3].p, (std::vector<float>{kX + 32, kY - 10}));
  EXPECT_EQ(w.ops[4].text, "倍");  // the text goes on after the fraction
  EXPECT_EQ(w.ops[4].p, (std::vector<float>{kX + 64, kY}));
  EXPECT_EQ(w.x, kX + 64 + 34);
}

TEST(RichText, DenominatorPlaces) {
  struct Case {
    std::string aa;
    float den_y;
  };
  // clang-format off
  const Case cases[] = {
      {"ﾀ1/3ﾀ", 28},
      {"ﾀ1/2^2ﾀ", 36},    // an exponent in the denominator
      {"ﾀ!2ﾝ/2ﾀ", 36},    // a root anywhere in the fraction
      {"ﾀ1/3!2ﾝﾀ", 36},   // "!" is not yet "√" when the denominator is tested
      {"ﾀ1/3√2ﾝﾀ", 44},   // both
  };
  // clang-format on
  for (const Case& c : cases) {
    Walk w = walk(c.aa);
    ASSERT_GE(w.ops.size(), 2u) << c.aa;
    // the op after the bar is the denominator's first
    EXPECT_EQ(w.ops[1].p[1], kY + c.den_y) << c.aa;
  }
}

TEST(RichText, UnpairedFractionMarkIsDropped) {
  Walk w = walk("ﾀ12");
  ASSERT_EQ(w.ops.size(), 2u);
  EXPECT_EQ(w.ops[0].text, "1");
  EXPECT_EQ(w.ops[0].p, (std::vector<float>{kX, kY}));
  EXPECT_EQ(w.ops[1].p, (std::vector<float>{kX + 27, kY}));
  EXPECT_EQ(w.x, kX + 54);
}

TEST(RichText, BigRootOverAFraction) {
  Walk w = walk("#ﾀ1/2ﾀﾝ3");
  ASSERT_EQ(w.ops.size(), 6u);
  EXPECT_EQ(w.ops[0].kind, OpKind::Polyline);
  EXPECT_EQ(w.ops[0].p, (std::vector<float>{kX + 4, kY + 36, kX + 8, kY + 24, kX + 16, kY + 60,
                                            kX + 30, kY - 14, kX + 38, kY - 14}));
  EXPECT_EQ(w.ops[0].pen, 3);
  // the bar, then the fraction's own overline at Y - 14 over the bar's length
  EXPECT_EQ(w.ops[1].p, (std::vector<float>{kX + 32, kY + 25, kX + 64, kY + 25}));
  EXPECT_EQ(w.ops[2].p, (std::vector<float>{kX + 32, kY - 14, kX + 64, kY - 14}));
  EXPECT_EQ(w.ops[2].pen, 3);
  EXPECT_EQ(w.ops[3].text, "2");
  EXPECT_EQ(w.ops[4].text, "1");
  EXPECT_EQ(w.ops[5].text, "3");  // no overline after "ﾝ"
  EXPECT_EQ(w.x, kX + 32 + 32 + 27);
  EXPECT_EQ(w.pen, 2);
}

TEST(RichText, OnlyExponentMarksAndEmptyText) {
  Walk w = walk("^");
  EXPECT_TRUE(w.ops.empty());
  EXPECT_EQ(w.x, kX);
  w = walk("");
  EXPECT_TRUE(w.ops.empty());
  EXPECT_EQ(w.x, kX);
}

TEST(MeasureRichText, WidthsAndWhatComesBack) {
  struct Case {
    std::string text;
    float width;
  };
  const Case cases[] = {{"", 0}, {"ﾀ1/3ﾀ", 32}, {"AB", 54}, {"∠ABC=45%", 34 + 81 + 32 + 54 + 12}};
  for (const Case& c : cases) {
    float llt = -1, x = 0, y = 0;
    std::string a, aa = "?";
    size_t shown = 99;
    auto r = harness::run_routine([&] {
      X = 123;
      Y = 456;
      A_S = c.text;
      AA_S = "left over";
      measure_rich_text();
      llt = LLT;
      x = X;
      y = Y;
      a = A_S;
      aa = AA_S;
      shown = harness::screen().size();
    });
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(llt, c.width) << c.text;
    EXPECT_EQ(x, 123) << c.text;
    EXPECT_EQ(y, 456) << c.text;
    EXPECT_EQ(a, c.text);
    EXPECT_EQ(aa, "");
    EXPECT_EQ(shown, 0u) << c.text;  // measuring never shows
    for (const Op& op : r.ops()) EXPECT_GE(op.p[1], 1700) << c.text;
  }
}

TEST(MeasureRichText, EqualsTheDrawnWidth) {
  // Texts of the lessons, with fractions, exponents, signs, italics and the script l.
  // clang-format off
  const std::string texts[] = {
      "π*6^2*ﾀ150/360ﾀ",     "ﾀ中心角/360ﾀ=ﾀ弧の長さ/円の周の長さﾀ", "πr^2*ﾀa/360ﾀ",
      "∠POQ=ﾀ1/2ﾀ*(∠AOC+∠BOC)=ﾀ1/2ﾀ*180%=", "平行な2直線l,m間の距離", "25π-50(cm^2)",
      "x=ﾀ1/3ﾀ", "!2ﾝ+#ﾀ1/2ﾀﾝ", " AB=5cm",
  };
  // clang-format on
  for (const std::string& t : texts) {
    float llt = -1, drawn = -2;
    auto r = harness::run_routine([&] {
      X = 40;
      Y = 300;
      A_S = t;
      measure_rich_text();
      llt = LLT;
      AA_S = t;
      draw_rich_text();
      drawn = X - 40;
    });
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(llt, drawn) << t;
  }
}

TEST(MeasureRichText, InsideAMeasuredFractionEachCallKeepsItsOwnPen) {
  // A text cell measures its text; the text's fraction measures its parts again inside.
  float llt = -1, x = 0, y = 0;
  std::string a;
  harness::run_routine([&] {
    X = 7;
    Y = 8;
    A_S = "2ﾀ12/3ﾀ+1";
    measure_rich_text();
    llt = LLT;
    x = X;
    y = Y;
    a = A_S;
  });
  EXPECT_EQ(llt, 27 + 64 + 27 + 27);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
  EXPECT_EQ(a, "2ﾀ12/3ﾀ+1");
}

// A screen of formulas from the lessons' own texts, to look at: fractions stacked and centred,
// exponents raised, the signs, the italic letters and the script l.
TEST(RichTextScreen, FormulasFromTheLessons) {
  auto r = harness::run_routine([] {
    // clang-format off
    const char* lines[] = {
        "面積は　πr^2*ﾀa/360ﾀ",       "2π*6*ﾀ60/360ﾀ=2π(cm)",   "π*4^2*ﾀ1/2ﾀ=8π(cm^2)",
        "∠ABC=45%",                  "x^2+2ax+c=0",            "平行な2直線l,m間の距離",
        "AB=√2ﾝcm　　#ﾀ1/2ﾀﾝ",        "25π-50(cm^2)",
    };
    // clang-format on
    float y = 30;
    for (const char* t : lines) {
      cw::CCC1 = 0;
      cw::X = 40;
      cw::Y = y;
      cw::AA_S = t;
      cw::draw_rich_text();
      y += 80;
    }
    harness::shot("rich_formulas.png");
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.texts().empty());
}
