// The plain renderer: prompts, menu item lines and the echo of typed characters. Every
// character takes one 16-unit cell at magnification 1, after the ordinary one-byte characters
// are turned into their full-width forms, so that prompts read like typeset Japanese text.
// Its only mark-up is "^": the next character is drawn as it stands.
#include <cmath>
#include <string>

#include "core/core.h"

namespace cw {

namespace {

// The conversion tables: the character at position n of `from` becomes the character at
// position n of `to`.
struct Table {
  const char* from;
  const char* to;
};

// Capitals, 27 positions. "A" becomes the Greek capital alpha.
constexpr Table kCapitals{" XYABCDEFGHIJKLMNOPQRSTUVWZ",
                          "　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ"};
// Signs, digits and small letters, 60 positions. "x" becomes the Greek chi; "z" is in
// neither table.
constexpr Table kSigns{" 0123456789 */+-ﾀ=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvw~:",
                       "　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉ"
                       "ｊｋｌｍｎｏｐｑｒｓｔｕｖｗ△："};

// B_S replaced through one table: the first position of the table that holds it.
void convert_with(const Table& t) {
  if (B_S.empty()) return;  // an empty character matches nothing
  int n = rt_kinstr(t.from, B_S);
  if (n > 0) B_S = rt_kmid(t.to, static_cast<float>(n), 1);
}

int colour() { return rt_palette_number(CCC1); }

constexpr float kCell = 16;       // advance of every character
constexpr float kRaise = 4;       // a one-byte character stands this much higher
constexpr float kPeriodBack = 4;  // the full-width period sits this far into the last cell

}  // namespace

void draw_plain_text() {
  while (!AA_S.empty()) {
    A_S = rt_kleft(AA_S, 1);
    AA_S = rt_kmid(AA_S, 2);
    if (A_S == "^") {
      JYOU = 1;
      continue;
    }
    draw_plain_chars();
    X = XT;
  }
}

void draw_plain_chars() {
  strip_blanks();
  XT = X;
  ext_set_font_bold(0, -1);
  int count = rt_klen(A_S);
  // An empty text (a half-width blank that was stripped) still makes one pass: it draws
  // nothing and advances the pen one cell.
  for (int i = 1; i <= (count == 0 ? 1 : count); ++i) {
    B_S = rt_kmid(A_S, static_cast<float>(i), 1);
    if (JYOU == 1) {
      JYOU = 0;
    } else {
      to_full_width_char();
    }
    float y = rt_len(B_S) == 1 ? Y - kRaise : Y;
    if (B_S == "．") {
      rt_symbol(XT - kPeriodBack, y, B_S, 1, 1, colour());
    } else {
      rt_symbol(XT, y, B_S, 1, 1, colour());
      XT += kCell;
    }
  }
}

void to_full_width_char() {
  convert_with(kCapitals);
  convert_with(kSigns);
}

void strip_blanks() {
  std::string kept;
  kept.reserve(A_S.size());
  for (char c : A_S)
    if (c != ' ') kept += c;
  A_S = kept;
}

}  // namespace cw
