// The rich text renderer: every lesson text, title, label and formula. Its mark-up turns ASCII
// signs into mathematical ones, raises exponents, draws roots, parallelogram signs, minus and
// plus as strokes, sets a, x, c in an italic serif face and l as a script l, stacks fractions
// written between two "ﾀ" and draws a big root "#" over a following fraction. A name (the
// program's title) is drawn as typed instead, every character upright in the base font.
//
// The renderer's flags (JYOU, JYOUK, HROOT, TXM, KAKKO) outlive a call: a root overline runs on
// until "ﾝ", and a trailing "^" raises the first character of the next text. A width is
// measured by drawing the text off screen at y = 1800.
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/figure_vars.h"
#include "core/text_chars.h"

namespace cw {

namespace {

using namespace std::string_view_literals;

const std::string kGothic = "ゴシック";
const std::string kSerif = "Times New Roman";
const std::string kExtra = "MT Extra";
const std::string kFractionMark = "ﾀ";

// The y at which measuring draws, below the visible area.
constexpr float kMeasureY = 1800;

void pen(float w) { ext_set_draw_width(0, w); }

// One glyph at (TX + dx, TY + dy), h by v, in colour CCC1 and the current font.
void glyph(std::string_view c, float dx, float dy, float h, float v) {
  rt_symbol(TX + dx, TY + dy, std::string(c), h, v, palette(CCC1));
}

// A stroke from (TX + dx, TY + dy) over (w, h).
void stroke(float dx, float dy, float w, float h) {
  rt_line(TX + dx, TY + dy, w, h, true, palette(CCC1));
}

// A sign drawn as a slanted box, the corners given from the pen (TX, TY) round and back, at
// pen width 5 (then 3); TX advances by 36 and TXM follows it.
void slanted_box_sign(std::initializer_list<float> corners) {
  pen(5);
  rt_connect(corners, palette(CCC1));
  pen(3);
  TX += 36;
  TXM = TX;
}

// The sign that an ASCII character stands for.
std::string_view substitute(std::string_view c) {
  if (c.size() == 1) {
    switch (c[0]) {
      case '%': return "°";
      case '*': return "×";
      case '/': return "÷";
      case '@': return "±";
      case '!': return "√";
    }
  }
  return c;
}

// A character that no sign, letter or mark-up rule takes, in the base font: a half-width blank
// (nothing drawn), a two-byte character or any other one; advances TX.
void plain_char(std::string_view c, bool bun) {
  if (c == " "sv) {
    TX += 27;
  } else if (text_chars::is_two_byte(c)) {
    if (bun) {
      ext_set_font_size(0, 11);
      glyph(c, 0, 0, 3, 3);
      ext_set_font_size(0, 16);
      TX += 38;
    } else {
      glyph(c, 0, 0, 2, 3);
      TX += 34;
    }
  } else if (bun) {
    glyph(c, 0, 0, 4, 2);
    TX += 32;
  } else {
    glyph(c, 0, 0, 3, 3);
    TX += 27;
  }
}

// Draws one character by the first rule that fits and advances TX. Returns true when the
// rule is one of those after which the running overline is drawn.
bool draw_rule(std::string_view c) {
  const bool bun = BUN == 1;

  // signs drawn as nothing but flags, and the strokes that end a running overline
  if (c == "^"sv) {
    JYOU = 1;
    return false;
  }
  if (c == "\\"sv) {
    JYOUK = 1;
    return false;
  }
  if (c == "ﾝ"sv) {
    HROOT = 0;
    return false;
  }
  if (c == "√"sv) {
    pen(3);
    if (bun) {
      rt_connect(
          {TX + 4, TY + 24, TX + 8, TY + 13, TX + 16, TY + 29, TX + 24, TY - 6, TX + 26, TY - 6},
          palette(CCC1));
      TX += 26;
      HROOT = 11;
    } else {
      rt_connect(
          {TX + 4, TY + 36, TX + 8, TY + 24, TX + 16, TY + 40, TX + 24, TY - 4, TX + 32, TY - 4},
          palette(CCC1));
      TX += 28;
      HROOT = 1;
    }
    TXM = TX;
    return false;
  }
  if (c == "&"sv) {
    slanted_box_sign(
        {TX + 4, TY + 40, TX + 25, TY + 40, TX + 32, TY + 8, TX + 11, TY + 8, TX + 4, TY + 40});
    return false;
  }
  if (c == "＃"sv) {
    slanted_box_sign(
        {TX + 10, TY + 8, TX + 4, TY + 36, TX + 26, TY + 36, TX + 32, TY + 8, TX + 10, TY + 8});
    return false;
  }

  // glyphs
  if (c == "."sv) {
    glyph(c, -3, 14, 3, 2);
    TX += 8;
    return true;
  }
  if (c == "ﾟ"sv || c == "ﾞ"sv) {
    glyph(c, -3, 0, 3, 3);
    TX += 8;
    return true;
  }
  if (c == "'"sv || c == "°"sv) {
    glyph(c, 0, 0, 3, 3);
    TX += 12;
    return true;
  }
  if (c == "("sv && KAKKO == 1) {
    glyph(c, -4, -6, 3, 4);
    TX += 27;
    return true;
  }
  if (c == ")"sv && KAKKO == 1) {
    glyph(c, 6, -6, 3, 4);
    TX += 27;
    KAKKO = 0;
    return true;
  }
  if (c == "="sv) {
    ext_set_font_size(0, 14);
    ext_set_font_bold(0, -1);
    glyph(c, 4, 0, 3, 3);
    ext_set_font_size(0, 16);
    TX += 32;
    return true;
  }
  if (JYOUK == 1) {
    ext_set_font_size(0, 8);
    glyph(c, 0, -10, 6, 3);
    ext_set_font_size(0, 16);
    TX += 24;
    JYOUK = 0;
    return true;
  }
  if (JYOU == 1) {
    if (bun) {
      ext_set_font_size(0, 8);
      glyph(c, 0, -4, 6, 3);
      ext_set_font_size(0, 16);
    } else {
      glyph(c, 0, 0, 3, 2);
    }
    TX += 24;
    JYOU = 0;
    return true;
  }
  if (c == "a"sv || c == "x"sv || c == "c"sv) {
    ext_set_font_name(0, kSerif);
    ext_set_font_size(0, 8);
    ext_set_font_italic(0, -1);
    if (bun) glyph(c, 4, -16, 12, 5);
    else glyph(c, 4, -22, 10, 7);
    ext_set_font_name(0, kGothic);
    ext_set_font_size(0, 16);
    ext_set_font_italic(0, 0);
    TX += bun ? 32 : 27;
    return true;
  }
  if (c == "l"sv) {
    // Bold stays off for the rest of this call.
    ext_set_font_name(0, kExtra);
    ext_set_font_bold(0, -1);
    if (bun) {
      ext_set_font_size(0, 38);
      glyph(c, 0, 0, 3, 1);
    } else {
      ext_set_font_size(0, 56);
      glyph(c, 4, 0, 1, 1);
    }
    ext_set_font_name(0, kGothic);
    ext_set_font_size(0, 16);
    ext_set_font_bold(0, 0);
    TX += 32;
    return true;
  }

  // strokes
  if (c == "-"sv || c == "+"sv) {
    pen(5);
    if (bun) {
      stroke(6, 14, 20, 0);
      if (c == "+"sv) stroke(16, 4, 0, 20);
      TX += 32;
    } else {
      stroke(4, c == "-"sv ? 20 : 22, 19, 0);
      if (c == "+"sv) stroke(13, 10, 0, 24);
      TX += 27;
    }
    pen(3);
    return true;
  }

  if ((c == "×"sv || c == "÷"sv || c == "±"sv) && !bun) {
    glyph(c, -4, 0, 2, 3);
    TX += 27;
    return true;
  }
  plain_char(c, bun);
  return true;
}

// After a drawn character: the running overline from TXM to the pen, or TXM follows the pen.
void overline_step() {
  float dy = 0;
  if (HROOT == 1) dy = -4;
  else if (HROOT == 11) dy = -6;
  else if (HROOT == 22 && BUN != 1) dy = -14;
  if (dy == 0) {
    TXM = TX;
    return;
  }
  pen(3);
  rt_line(TXM, TY + dy, TX, TY + dy, false, palette(CCC1));
}

}  // namespace

void draw_rich_chars() {
  TX = X;
  TY = Y;
  DR = static_cast<float>(ext_get_draw_width(0));
  ext_set_font_name(0, kGothic);
  ext_set_font_size(0, 16);
  ext_set_font_bold(0, -1);

  const std::string r = A_S;
  size_t i = 0;
  // An empty text still makes one pass, with an empty character.
  do {
    size_t len = text_chars::char_len(r, i);
    std::string_view ch = substitute(std::string_view(r).substr(i, len));
    if (draw_rule(ch)) overline_step();
    i += len;
  } while (i < r.size());

  X = TX;
  Y = TY;
  ext_set_font_bold(0, 0);
  pen(DR);
}

void draw_text_as_typed() {
  TX = X;
  TY = Y;
  const float pen_at_entry = static_cast<float>(ext_get_draw_width(0));
  ext_set_font_name(0, kGothic);
  ext_set_font_size(0, 16);
  ext_set_font_bold(0, -1);
  for (size_t i = 0; i < AA_S.size();) {
    const size_t len = text_chars::char_len(AA_S, i);
    plain_char(std::string_view(AA_S).substr(i, len), false);
    overline_step();
    i += len;
  }
  AA_S.clear();
  X = TX;
  Y = TY;
  ext_set_font_bold(0, 0);
  pen(pen_at_entry);
}

void draw_rich_text() {
  for (;;) {
    DR = static_cast<float>(ext_get_draw_width(0));
    if (AA_S.empty()) {
      pen(DR);
      return;
    }
    size_t len = text_chars::char_len(AA_S, 0);
    A_S = AA_S.substr(0, len);
    AA_S.erase(0, len);

    if (A_S == "ﾀ") {
      size_t close = AA_S.find("ﾀ");
      // A "ﾀ" with no partner is dropped.
      if (close == std::string::npos) continue;
      A_S = AA_S.substr(0, close);
      std::string rest = AA_S.substr(close + kFractionMark.size());
      draw_fraction();
      AA_S = std::move(rest);
      continue;
    }
    if (A_S == "#") {
      pen(3);
      rt_connect({X + 4, Y + 36, X + 8, Y + 24, X + 16, Y + 60, X + 30, Y - 14, X + 38, Y - 14},
                 palette(CCC1));
      HROOT = 22;
      pen(DR);
      X += 32;
      TXM = X;
      continue;
    }
    if (A_S == "^") {
      JYOU = 1;
      continue;
    }
    draw_rich_chars();
  }
}

void draw_fraction() {
  XT = X;
  const float xt = X, yt = Y;
  const std::string text = A_S;
  const bool has_root = text.find('!') != std::string::npos || text.find("√") != std::string::npos;

  // Numerator before the first "/", denominator after it; with no "/" the whole text is the
  // numerator over an empty denominator.
  size_t slash = text.find('/');
  const std::string num = text.substr(0, slash);
  const std::string den = slash == std::string::npos ? std::string() : text.substr(slash + 1);

  BUN = 1;
  A_S = num;
  measure_rich_text();
  const float num_w = LLT;
  A_S = den;
  measure_rich_text();
  const float den_w = LLT;
  BUN = 0;
  const float bar = num_w >= den_w ? num_w : den_w;

  pen(4);
  rt_line(xt, yt + 25, bar, 0, true, palette(CCC1));
  pen(DR);
  if (HROOT == 22) {
    pen(3);
    rt_line(xt, yt - 14, bar, 0, true, palette(CCC1));
    pen(DR);
  }

  float den_y = yt + 28;
  if (den.find("√") != std::string::npos || den.find('^') != std::string::npos) den_y = yt + 36;
  if (has_root) den_y += 8;
  X = xt + (bar - den_w) / 2;
  Y = den_y;
  BUN = 1;
  A_S = den;
  draw_rich_chars();

  X = xt + (bar - num_w) / 2;
  Y = yt - 10;
  BUN = 1;
  A_S = num;
  draw_rich_chars();

  BUN = 0;
  X = xt + bar;
  Y = yt;
}

void measure_rich_text() {
  // Each call keeps its own copies, so that measuring inside a measured fraction gives back
  // the outer pen and text.
  const float x = X, y = Y;
  const std::string a = A_S;
  AA_S = A_S;
  X = 0;
  Y = kMeasureY;
  draw_rich_text();
  LLT = X;
  X = x;
  Y = y;
  A_S = a;
}

}  // namespace cw
