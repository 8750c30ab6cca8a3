// The plain renderer: full-width conversion, 16-unit cells, the raised one-byte characters,
// the period that takes no cell, and the "^" that keeps the next character as it stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "platform/runtime.h"
#include "tests/support/harness.h"

using namespace cw;

namespace {

// One expected text op: the string as drawn, after conversion, and the exact position passed with
// it.
struct Cell {
  std::string text;
  float x, y;
};

}  // namespace

// Each case starts with the pen at (100, 200) and checks the drawn ops, the pen afterwards and
// that AA_S has been used up. Y must come back as 200 even when a character was raised to 196.
TEST(PlainText, CellsRaisesAndThePeriod) {
  struct Case {
    std::string aa;
    std::vector<Cell> cells;
    // Checked apart from the cells, because a blank moves the pen without leaving an op and a
    // period leaves an op without moving it.
    float end_x;
  };
  // In "1.5" the digit takes 100 to 116, the period is drawn 4 back at 112 and adds nothing, so
  // "５" starts at 116 and the pen ends at 132.
  const Case cases[] = {
      {"1.5", {{"１", 100, 200}, {"．", 112, 200}, {"５", 116, 200}}, 132},
      {"A B", {{"Α", 100, 200}, {"Ｂ", 132, 200}}, 148},  // a half-width blank: a cell, no op
      {"x=ﾀ", {{"χ", 100, 200}, {"＝", 116, 200}, {"―", 132, 200}}, 148},
      {"%~'", {{"°", 100, 200}, {"△", 116, 200}, {"∠", 132, 200}}, 148},
      {"z#", {{"z", 100, 196}, {"#", 116, 196}}, 132},
      {"^A1", {{"A", 100, 196}, {"１", 116, 200}}, 132},
      {"^.5", {{".", 100, 196}, {"５", 116, 200}}, 132},  // an unconverted point takes a cell
      {"ｱ角", {{"ｱ", 100, 196}, {"角", 116, 200}}, 132},
      {"　", {{"　", 100, 200}}, 116},
      {"", {}, 100},
  };
  for (const Case& c : cases) {
    float x = 0, y = 0;
    // Starts as a non-empty marker, so the final check for "" proves that the routine cleared
    // AA_S.
    std::string aa_after = "?";
    auto r = harness::run_routine([&] {
      X = 100;
      Y = 200;
      CCC1 = 4;
      AA_S = c.aa;
      draw_plain_text();
      x = X;
      y = Y;
      aa_after = AA_S;
    });
    ASSERT_EQ(r.status, 0) << c.aa;
    auto texts = r.texts();
    // Stops on a wrong count, since the loop below indexes c.cells by the position of the op. For
    // "A B" the count of 2 also shows that the blank drew nothing.
    ASSERT_EQ(texts.size(), c.cells.size()) << '"' << c.aa << '"';
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, c.cells[i].text) << c.aa << " #" << i;
      EXPECT_EQ(texts[i].p[0], c.cells[i].x) << c.aa << " #" << i;
      EXPECT_EQ(texts[i].p[1], c.cells[i].y) << c.aa << " #" << i;
      EXPECT_EQ(texts[i].colour, 4);
      EXPECT_EQ(texts[i].h, 1);
      EXPECT_EQ(texts[i].v, 1);
      EXPECT_TRUE(texts[i].bold);
    }
    EXPECT_EQ(x, c.end_x) << c.aa;
    EXPECT_EQ(y, 200) << c.aa;
    EXPECT_EQ(aa_after, "") << c.aa;
  }
}

TEST(PlainText, ConversionTables) {
  // clang-format off
  const std::pair<std::string, std::string> distinct[] = {
      {"A", "Α"}, {"x", "χ"}, {"X", "Ｘ"}, {"Y", "Ｙ"}, {"y", "ｙ"}, {"B", "Ｂ"}, {"W", "Ｗ"},
      {"Z", "Ｚ"}, {"a", "ａ"}, {"w", "ｗ"}, {" ", "　"}, {"0", "０"}, {"9", "９"},
      {"ﾀ", "―"}, {"?", "∽"}, {"!", "√"}, {"$", "≡"}, {"@", "±"}, {"&", "π"}, {"'", "∠"},
      {"[", "≦"}, {"]", "≧"}, {"%", "°"}, {"~", "△"}, {"*", "×"}, {"/", "÷"}, {"+", "＋"},
      {"-", "－"}, {".", "．"}, {"=", "＝"}, {"(", "（"}, {")", "）"}, {"<", "＜"}, {">", "＞"},
      {",", "，"}, {":", "："},
      // what no table holds stays as it is
      {"z", "z"}, {"Ａ", "Ａ"}, {"あ", "あ"}, {"ｱ", "ｱ"}, {"Α", "Α"}, {"", ""},
  };
  // clang-format on
  for (const auto& [from, to] : distinct) {
    // B_S is both input and result, converted in place.
    B_S = from;
    to_full_width_char();
    EXPECT_EQ(B_S, to) << '"' << from << '"';
  }
  // Every printable one-byte character becomes a two-byte one, except these few.
  const std::string stays = "\"#;\\^_`z{|}";
  // Runs over 32 to 126, so a character added to or dropped from the conversion fails here even if
  // the table above doesn't list it.
  for (char c = 32; c < 127; ++c) {
    B_S = std::string(1, c);
    to_full_width_char();
    if (stays.find(c) != std::string::npos) EXPECT_EQ(B_S, std::string(1, c)) << c;
    else EXPECT_EQ(rt_len(B_S), 2) << c << " became " << B_S;
  }
}

// The "^" state lives in JYOU, not in the text, so it survives the end of a call. Here it is 1
// after "ab^", and "c" in the next call uses it up: "c" stays one-byte and raised at 296, while
// "d" is converted at 300.
TEST(PlainText, TrailingCaretKeepsTheNextTextsFirstCharacter) {
  float jyou_between = -1, jyou_after = -1;
  auto r = harness::run_routine([&] {
    X = 0;
    Y = 100;
    CCC1 = 0;
    AA_S = "ab^";
    draw_plain_text();
    jyou_between = JYOU;
    X = 0;
    Y = 300;
    AA_S = "cd";
    draw_plain_text();
    jyou_after = JYOU;
  });
  EXPECT_EQ(jyou_between, 1);
  EXPECT_EQ(jyou_after, 0);
  auto t = r.texts();
  ASSERT_EQ(t.size(), 4u);
  // Index 2 is the second text's first op, because "ab^" draws two characters and the caret none.
  EXPECT_EQ(t[2].text, "c");
  EXPECT_EQ(t[2].p[1], 296);
  EXPECT_EQ(t[3].text, "ｄ");
  EXPECT_EQ(t[3].p[1], 300);
}

TEST(PlainText, BoldIsLeftOnButAnEmptyTextTouchesNothing) {
  // Both start opposite to the expected values, so a routine that never ran would fail the test.
  bool after_empty = true, after_text = false;
  harness::run_routine([&] {
    // Bold is turned off first, so that finding it on later can only come from drawing "a".
    ext_set_font_bold(0, 0);
    AA_S = "";
    draw_plain_text();
    after_empty = platform::rt().bold;
    AA_S = "a";
    draw_plain_text();
    after_text = platform::rt().bold;
  });
  EXPECT_FALSE(after_empty);
  EXPECT_TRUE(after_text);
}

TEST(PlainText, CharsLeaveXAndReturnTheEndInXT) {
  struct Case {
    std::string a;
    float xt;
    size_t ops;
  };
  // From X = 50, "1 2" ends at 82, two cells of 16 on, so a blank between characters takes no
  // room. A blank alone or an empty string still counts as one cell, giving 66, and "3." also
  // gives 66 because the period adds nothing.
  const Case cases[] = {{"1 2", 82, 2}, {" ", 66, 0}, {"", 66, 0}, {"3.", 66, 2}};
  for (const Case& c : cases) {
    float x = 0, xt = 0;
    auto r = harness::run_routine([&] {
      X = 50;
      Y = 10;
      A_S = c.a;
      draw_plain_chars();
      x = X;
      xt = XT;
    });
    EXPECT_EQ(x, 50) << c.a;
    EXPECT_EQ(xt, c.xt) << '"' << c.a << '"';
    EXPECT_EQ(r.texts().size(), c.ops) << c.a;
  }
}

// A full-width blank is kept, as are the "ﾀ" marks around a fraction; a text of half-width blanks
// alone becomes empty.
TEST(PlainText, StripBlanksDropsOnlyHalfWidthBlanks) {
  const std::pair<std::string, std::string> cases[] = {
      {" 12 3", "123"}, {"あ い　う", "あい　う"}, {"   ", ""}, {"", ""}, {"ﾀ1/3ﾀ", "ﾀ1/3ﾀ"}};
  for (const auto& [in, out] : cases) {
    A_S = in;
    strip_blanks();
    EXPECT_EQ(A_S, out) << '"' << in << '"';
  }
}
