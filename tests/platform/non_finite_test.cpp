// Failed arithmetic made visible: a number that is not finite, reaching an operation that needs
// one, is a run-time error at the caller's line; a finite number beyond what an operation can
// take is taken at its limit, never cast out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/palette.h"
#include "platform/rt.h"
#include "platform/runtime.h"
#include "tests/support/harness.h"

namespace {

// One faulty call with the place and code its error must carry. `__LINE__` and the lambda have to
// stay on the same source line, since `line` is compared with the line the error reports; this is
// why formatting is switched off around the table.
struct Call {
  int line;
  std::function<void()> call;
  // Infinity of either sign gives `kErrOverflow`, and a NaN gives `kErrIllegalCall`.
  int code;
};

}  // namespace

TEST(NonFinite, ReachingAnOperationIsARunTimeErrorAtTheCallersLine) {
  // Volatile makes the divisions happen at run time instead of being worked out by the compiler.
  volatile float zero = 0;
  const float inf = 1 / zero, nan = zero / zero;
  // clang-format off
  const Call calls[] = {
      {__LINE__, [&] { rt_line(nan, 0, 10, 10, false, 0); }, kErrIllegalCall},
      {__LINE__, [&] { rt_line(0, 0, inf, 0, true, 0); }, kErrOverflow},
      {__LINE__, [&] { rt_circle(100, 100, inf, 0); }, kErrOverflow},
      {__LINE__, [&] { rt_circle(100, 100, 5, 0, nan, 0.5f); }, kErrIllegalCall},
      {__LINE__, [&] { rt_connect({0, 0, 10, -inf}, 0); }, kErrOverflow},
      {__LINE__, [&] { rt_symbol(0, 0, "A", inf, 1, 0); }, kErrOverflow},
      {__LINE__, [&] { ext_flood_fill(0, nan, 10, 0, 0); }, kErrIllegalCall},
      {__LINE__, [&] { ext_set_draw_width(0, inf); }, kErrOverflow},
      {__LINE__, [&] { ext_set_font_size(0, nan); }, kErrIllegalCall},
      {__LINE__, [&] { rt_palette_number(nan); }, kErrIllegalCall},
      {__LINE__, [&] { rt_str(inf); }, kErrOverflow},
      {__LINE__, [&] { rt_str2(-inf); }, kErrOverflow},
      {__LINE__, [&] { rt_kmid("abc", nan, 1); }, kErrIllegalCall},
      {__LINE__, [&] { rt_kmid("abc", 1, inf); }, kErrOverflow},
      {__LINE__, [&] { rt_left("abc", inf); }, kErrOverflow},
      {__LINE__, [&] { rt_mid("abc", 1, nan); }, kErrIllegalCall},
      {__LINE__, [&] { rt_instr(nan, "abc", "b"); }, kErrIllegalCall},
      {__LINE__, [&] { rt_chr(inf); }, kErrOverflow},
      {__LINE__, [&] { rt_randomize(nan); }, kErrIllegalCall},
  };
  // clang-format on
  for (const Call& c : calls) {
    // A new runtime for each call, so that an op found in the list afterwards can come from this
    // call alone.
    platform::reset_runtime(platform::make_headless_backend({}, "", ""));
    try {
      c.call();
      // Reached if the call returns without throwing. It records the failure and lets the
      // remaining calls be tried.
      ADD_FAILURE() << "no error for the call at line " << c.line;
    } catch (const RtError& e) {
      EXPECT_EQ(e.code, c.code) << "line " << c.line;
      EXPECT_EQ(e.line, c.line);
      // The error must name this file, where the call stands, and not the file that detected the
      // bad number.
      EXPECT_STREQ(e.file, __FILE__);
    }
    // The arguments have to be checked before an op is recorded, or a half-valid shape would stay
    // in the list.
    EXPECT_TRUE(platform::rt().list.ops().empty()) << "line " << c.line;
  }
}

TEST(NonFinite, AProgramShowsTheErrorScreen) {
  volatile float zero = 0;
  struct Case {
    std::function<void()> body;
    // The last two cases are array subscripts: a NaN and the finite 1e30 both give 9, so a
    // subscript is not taken at its limit.
    const char* code;  // as the error screen shows it
  } cases[] = {
      {[&] { cw::A_S = rt_str(1 / zero); }, ", 6"},                    // a division by zero
      {[&] { rt_circle(720, 450, std::sqrt(-1 + zero), 0); }, ", 5"},  // a negative's root
      {[&] { cw::X_A(zero / zero) = 1; }, ", 9"},
      {[&] { cw::X_A(1e30f) = 1; }, ", 9"},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    harness::Run r = harness::run_routine(c.body);
    // Ends the capture; the text is dropped because the screen is what is checked.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.status, 3) << c.code;
    const auto& s = harness::screen();
    ASSERT_EQ(s.size(), 1u) << c.code;
    // The code is joined to the text that follows it, so the match covers the whole number.
    EXPECT_NE(s[0].text.find(std::string(c.code) + "エラーが発生しました。"), std::string::npos)
        << s[0].text;
  }
}

TEST(NonFinite, AFiniteValueBeyondAnOperationsRangeIsTakenAtItsLimit) {
  // A count that is too large takes the whole string and a negative one takes nothing. A start
  // past the end finds nothing, and one before the beginning counts as the first character, so
  // `rt_kmid` from -1e30 for 2 gives `ab`.
  EXPECT_EQ(rt_kleft("abc", 1e30f), "abc");
  EXPECT_EQ(rt_kright("abc", -1e30f), "");
  EXPECT_EQ(rt_kmid("abc", 1e30f), "");
  EXPECT_EQ(rt_kmid("abc", -1e30f, 2), "ab");
  EXPECT_EQ(rt_left("A駅", 3e9f), "A駅");
  EXPECT_EQ(rt_mid("A駅", 2, 1e20f), "駅");
  EXPECT_EQ(rt_kinstr(-1e30f, "abc", "c"), 3);
  EXPECT_EQ(rt_instr(1e30f, "abc", "c"), 0);
  EXPECT_EQ(rt_chr(-1e30f), "");

  platform::reset_runtime(platform::make_headless_backend({}, "", ""));
  ext_set_draw_width(0, 1e30f);
  EXPECT_EQ(ext_get_draw_width(0), kMaxPenWidth);
  // A flood fill that starts far off the screen paints nothing.
  ext_set_draw_width(0, 3);
  // The circle divides the screen, so the two pixels below show that neither its inside nor its
  // outside was painted.
  rt_circle(720, 450, 100, 0);
  ext_set_fill_color(0, ext_palette_color(13));
  ext_flood_fill(0, 1e20f, -1e20f, ext_palette_color(0), 0);
  EXPECT_EQ(harness::pixel_at(720, 450), platform::palette_value(15));
  EXPECT_EQ(harness::pixel_at(5, 5), platform::palette_value(15));
}
