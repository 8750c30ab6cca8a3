/*
 * Checks the runtime's conversions between numbers and text, its string functions by character and
 * by byte, its arithmetic and its random numbers. The tests call the functions directly and
 * compare the results with fixed values or with each other. Random numbers depend on state kept
 * between calls, so those tests seed before they draw. The last test also resets the shared
 * runtime before each seed and once at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/rt.h"
#include "platform/runtime.h"

TEST(NumberText, Str) {
  struct Case {
    float v;
    const char* text;
  } cases[] = {
      {0, " 0"},
      {1, " 1"},
      {-1, "-1"},
      {0.5f, " .5"},
      {-0.5f, "-.5"},
      {3.14f, " 3.14"},
      {3.14f * 10, " 31.4"},
      {3.14f * 2, " 6.28"},
      {3.14f * 20, " 62.8"},
      {3.14f * 100, " 314"},
      {3.14f * 200, " 628"},
      {12, " 12"},
      {336, " 336"},
      {315.00003f, " 315"},
      {1234567, " 1234567"},
      {12345678, " 12345680"},
      {0.0001f, " .0001"},
      {1.0f / 3, " .3333333"},
      {100000000, " 100000000"},
      {2.5f, " 2.5"},
  };
  // A number that is not negative gets a space where the minus would stand, and no zero goes
  // before the point. Seven significant digits are kept: 12345678 gives 12345680.
  for (const auto& c : cases) {
    EXPECT_EQ(rt_str(c.v), c.text) << c.v;
    EXPECT_EQ(rt_str2(c.v), c.text) << c.v;
  }
}

TEST(NumberText, Val) {
  struct Case {
    const char* text;
    float v;
  } cases[] = {
      {"", 0},    {"12", 12},  {"-6", -6}, {".5", 0.5f}, {" 3.14", 3.14f}, {"-.25", -0.25f},
      {"-", 0},   {"1..2", 0}, {"1/2", 0}, {"abc", 0},   {"5x", 0},        {".", 0},
      {"007", 7}, {"1e5", 0},  {" 7 ", 7}, {"--1", 0},
  };
  // Text that is not a number as a whole gives 0, not the value of its leading digits: "5x" is 0,
  // while " 7 " is 7.
  for (const auto& c : cases) EXPECT_EQ(rt_val(c.text), c.v) << '"' << c.text << '"';
}

TEST(Strings, CharacterAndByteCounts) {
  EXPECT_EQ(rt_klen("駅"), 1);
  EXPECT_EQ(rt_len("駅"), 2);
  EXPECT_EQ(rt_klen("ｽｰﾊﾟｰ"), 5);
  // Half-width katakana count one byte each, and the sound mark is a character of its own.
  EXPECT_EQ(rt_len("ｽｰﾊﾟｰ"), 5);
  EXPECT_EQ(rt_klen("AB①"), 3);
  EXPECT_EQ(rt_len("AB①"), 4);
  EXPECT_EQ(rt_len(""), 0);
}

TEST(Strings, CharacterFunctions) {
  const std::string s = "①直線　②問１";
  EXPECT_EQ(rt_kleft(s, 3), "①直線");
  EXPECT_EQ(rt_kright(s, 2), "問１");
  EXPECT_EQ(rt_kmid(s, 2, 2), "直線");
  EXPECT_EQ(rt_kmid(s, 5), "②問１");
  // Positions count from 1 and `s` has seven characters, so a start at 9 yields an empty string.
  EXPECT_EQ(rt_kmid(s, 9, 1), "");
  EXPECT_EQ(rt_kinstr(s, "②"), 5);
  EXPECT_EQ(rt_kinstr(s, "x"), 0);
  EXPECT_EQ(rt_kinstr(6, "ﾀ1/3ﾀ", "ﾀ"), 0);
  // The search skips the first ﾀ, but the position found still counts from the start of the
  // string.
  EXPECT_EQ(rt_kinstr(2, "ﾀ1/3ﾀ", "ﾀ"), 5);
}

TEST(Strings, ByteFunctions) {
  const std::string s = "A駅ｽ";  // bytes: A=1, 駅=2-3, ｽ=4
  EXPECT_EQ(rt_left(s, 3), "A駅");
  EXPECT_EQ(rt_left(s, 2), "A");  // half a character is not taken
  EXPECT_EQ(rt_right(s, 1), "ｽ");
  EXPECT_EQ(rt_mid(s, 2, 2), "駅");
  EXPECT_EQ(rt_mid(s, 4), "ｽ");
  EXPECT_EQ(rt_instr(s, "ｽ"), 4);
  EXPECT_EQ(rt_instr(s, "駅"), 2);
  // Byte 3 is the second half of 駅, so the search starts too late to find it.
  EXPECT_EQ(rt_instr(3, s, "駅"), 0);
  EXPECT_EQ(rt_mid("12:34:56", 4, 2), "34");
}

TEST(Strings, ChrAsc) {
  EXPECT_EQ(rt_chr(13), "\r");
  EXPECT_EQ(rt_chr(28), "\x1c");
  EXPECT_EQ(rt_chr(0xC0), "ﾀ");
  EXPECT_EQ(rt_asc("ﾀ"), 0xC0);
  EXPECT_EQ(rt_asc("A"), 65);
  EXPECT_EQ(rt_asc(""), 0);
}

TEST(Numbers, IntPowAtn) {
  EXPECT_EQ(rt_int(2.7f), 2);
  // Rounds down, not towards zero.
  EXPECT_EQ(rt_int(-2.5f), -3);
  EXPECT_EQ(rt_pow(3, 2), 9);
  EXPECT_FLOAT_EQ(rt_atn(1), 0.785398163f);
  EXPECT_EQ(rt_neg(4), -4);
  float a = 1, b = 2;
  rt_swap(a, b);
  EXPECT_EQ(a, 2);
}

TEST(Random, BelowOneAndRepeatable) {
  rt_randomize(42);
  float first[5];
  for (float& f : first) f = rt_rnd(1);
  rt_randomize(42);
  for (float f : first) EXPECT_EQ(rt_rnd(1), f);
  rt_randomize(7);
  float lo = 1, hi = 0;
  for (int i = 0; i < 100000; ++i) {
    float r = rt_rnd(1);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 1);
    // Scales a draw to a whole number from 1 to 6: 0.5 gives 4. Rounding in the float arithmetic
    // must not reach 7.
    ASSERT_LT(std::floor(r * 6 + 1), 7);
    lo = std::min(lo, r);
    hi = std::max(hi, r);
  }
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
}

TEST(Random, EverySeedOfTheCommandLineGivesItsOwnSequence) {
  // Neighbours where a float no longer holds every whole number (above 2^24), and at the top.
  const uint32_t seeds[] = {0u,          1u,          16777215u,   16777216u,   16777217u,
                            16777218u,   33554433u,   2147483647u, 2147483648u, 4294967000u,
                            4294967100u, 4294967294u, 4294967295u};
  std::vector<std::vector<float>> seen;
  for (uint32_t seed : seeds) {
    platform::reset_runtime(nullptr);
    // Set after the reset and before `rt_randomize`, which has to see it.
    platform::rt().seed_override = seed;
    rt_randomize(0);  // the program's own seed gives way to the command line's
    std::vector<float> run(4);
    for (float& f : run) f = rt_rnd(1);
    // Compares with every earlier run, so each two seeds are checked once. Passed through a float,
    // 16777217 would become 16777216 and repeat its run.
    for (size_t i = 0; i < seen.size(); ++i)
      EXPECT_NE(run, seen[i]) << seed << " runs as " << seeds[i];
    seen.push_back(run);
  }
  platform::reset_runtime(nullptr);
}
