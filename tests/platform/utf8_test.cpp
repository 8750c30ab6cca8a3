// One reading of UTF-8 everywhere: the string functions, the widths of the display list, the
// renderer's cells and the key script agree on where each character starts, also when the
// bytes are not well-formed.
#include <gtest/gtest.h>

#include <vector>

#include "platform/palette.h"
#include "platform/rt.h"
#include "platform/runtime.h"
#include "platform/utf8.h"
#include "tests/support/harness.h"

namespace {

std::vector<std::pair<char32_t, size_t>> decode_all(const std::string& s) {
  std::vector<std::pair<char32_t, size_t>> out;
  for (size_t i = 0; i < s.size();) {
    auto c = platform::utf8::decode(s, i);
    out.push_back({c.cp, c.len});
    i += c.len;
  }
  return out;
}

constexpr char32_t R = platform::utf8::kReplacement;

}  // namespace

TEST(Utf8, EachInvalidSequenceIsOneReplacementCharacter) {
  struct Case {
    const char* bytes;
    std::vector<std::pair<char32_t, size_t>> chars;
  } cases[] = {
      {"A", {{'A', 1}}},
      {"\xc2\xb0", {{0xB0, 2}}},        // °
      {"\xe9\xa7\x85", {{0x99C5, 3}}},  // 駅
      {"\xf0\x9f\x98\x80", {{0x1F600, 4}}},
      {"\xff"
       "A",
       {{R, 1}, {'A', 1}}},            // a byte that never leads
      {"\x80\xbf", {{R, 1}, {R, 1}}},  // stray continuation bytes
      {"\xe9\xa7"
       "A",
       {{R, 2}, {'A', 1}}},                        // cut short: the ASCII after it stays
      {"\xe9\xa7", {{R, 2}}},                      // cut short by the end of the text
      {"\xc0\xaf", {{R, 1}, {R, 1}}},              // overlong "/"
      {"\xe0\x80\xaf", {{R, 1}, {R, 1}, {R, 1}}},  // overlong
      {"\xed\xa0\x80", {{R, 1}, {R, 1}, {R, 1}}},  // a surrogate
      {"\xf4\x90\x80\x80", {{R, 1}, {R, 1}, {R, 1}, {R, 1}}},  // above U+10FFFF
      {"\xf0\x9f\x98"
       "\xe9\xa7\x85",
       {{R, 3}, {0x99C5, 3}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(decode_all(c.bytes), c.chars) << testing::PrintToString(c.bytes);
  EXPECT_EQ(platform::utf8::sanitized("a\xff\xe9\xa7"), "a\uFFFD\uFFFD");
}

TEST(Utf8, StringFunctionsCountAnInvalidSequenceAsOneTwoByteCharacter) {
  const std::string s =
      "A\xe9\xa7"
      "B\xff";
  EXPECT_EQ(rt_klen(s), 4);
  EXPECT_EQ(rt_len(s), 6);
  EXPECT_EQ(rt_kmid(s, 3, 1), "B");
  EXPECT_EQ(rt_kinstr(s, "B"), 3);
  EXPECT_EQ(rt_instr(s, "B"), 4);
  EXPECT_EQ(rt_mid(s, 4, 1), "B");
}

TEST(Utf8, TheRendererDrawsTheCharacterAfterAnInvalidOne) {
  platform::reset_runtime(platform::make_headless_backend({}, "", ""));
  ext_set_font_name(0, "ゴシック");
  ext_set_font_size(0, 16);
  ext_set_draw_width(0, 3);
  rt_symbol(100, 100, "\xff■", 1, 1, 0);     // the replacement character, then ■ in the next cell
  rt_symbol(100, 200, "\xe9\xa7", 1, 1, 0);  // a cut character handed to cairo as it is
  rt_line(100, 300, 400, 300, false, 0);     // would leave the drawing broken from here on
  const auto& ops = platform::rt().list.ops();
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].bx1, 100 + 4 * 8);  // two characters of two bytes, 8 units each
  EXPECT_EQ(harness::pixel_at(124, 108), platform::palette_value(0));  // the middle of ■
  EXPECT_EQ(harness::pixel_at(250, 300), platform::palette_value(0));
}
