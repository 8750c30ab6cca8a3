/*
 * Checks the shared registers and arrays as a routine finds them at its start, and what an index
 * out of range leaves behind. Each body goes through harness::run_routine, which gives status 0
 * when the body finishes and 3 when an index error ends it. Registers are copied out inside the
 * body; the screen and standard error are read after the run.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "programs/programs.h"
#include "tests/support/harness.h"

using namespace cw;

TEST(Startup, SharedStateBeforeTheMainMenu) {
  float a = -1, pi = -1, ccc1 = 0, kaix = 0, kaiy = 0, x = -1, saigo = -1;
  std::string title, aa;
  int f_bound = 0, pen = 0;
  auto r = harness::run_routine([&] {
    a = A;
    pi = PI;
    ccc1 = CCC1;
    kaix = KAIX;
    kaiy = KAIY;
    x = X;
    saigo = SAIGO;
    title = TITLE_S;
    aa = AA_S;
    f_bound = F_A.bound();
    pen = ext_get_draw_width(0);
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(ccc1, 4);
  EXPECT_EQ(kaix, 1056);
  EXPECT_EQ(kaiy, 648);
  EXPECT_EQ(pi, 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(saigo, 0);
  EXPECT_GE(a, 0);
  EXPECT_LE(a, 141);
  EXPECT_EQ(title, "lines_moves");
  EXPECT_EQ(aa, "");
  EXPECT_EQ(f_bound, 80);
  EXPECT_EQ(pen, 3);
  EXPECT_TRUE(r.ops().empty());
}

// The bound itself is a valid index: X_A(50) passes here and X_A(51) fails in the next test.
TEST(Startup, ArrayBounds) {
  auto r = harness::run_routine([] {
    X_A(50) = 1;
    G_A(10, 2) = 1;
    T_A(80) = 1;
    F_A(80) = 1;
    X_SA(40) = "A";
  });
  EXPECT_EQ(r.status, 0);
}

TEST(ErrorScreen, IndexOutOfRangeWhileAPromptBoxIsOpen) {
  int line = 0;
  testing::internal::CaptureStderr();
  auto r = harness::run_routine([&] {
    rt_line(96, 657, 400, 693, false, 13, 2, 4);  // a prompt box
    rt_symbol(128, 666, "何かキーを押して下さい。", 1, 1, 9);
    // Nothing may come between this and the failing statement, or the expected line number is
    // wrong.
    line = __LINE__ + 1;  // the next line fails
    X_A(51) = 1;
  });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(r.status, 3);
  // Standard error says where in the source the error happened, which the screen cannot.
  EXPECT_EQ(err, std::string(program_invocation_short_name) + ": run-time error 9 at " +
                     "tests/core/startup_test.cpp:" + std::to_string(line) + "\n");
  const auto& s = harness::screen();
  // The prompt box and its text are gone; only the message is left.
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].kind, platform::OpKind::Text);
  EXPECT_EQ(s[0].p[0], 288);
  EXPECT_EQ(s[0].p[1], 432);
  EXPECT_EQ(s[0].colour, 13);
  // blank, line number, comma, blank, code, then the message with no blank before it
  const std::string& t = s[0].text;
  EXPECT_EQ(t[0], ' ');
  size_t comma = t.find(',');
  ASSERT_NE(comma, std::string::npos);
  // substr counts bytes, so the fourth one is the first byte of the message's first character.
  EXPECT_EQ(t.substr(comma, 4), ", 9" + std::string("エ").substr(0, 1));
  EXPECT_NE(t.find(", 9エラーが発生しました。マウスで×をクリックして下さい。"), std::string::npos);
  EXPECT_EQ(t.substr(0, comma), " " + std::to_string(line));
}

// G_A(10, 2) is accepted above, so 11 and 3 are each one past their bound. A check on a combined
// offset alone could let (0, 3) through.
TEST(ErrorScreen, TwoDimensionalIndexChecksEachBound) {
  for (auto [i, j] : {std::pair{11, 0}, {0, 3}, {-1, 0}}) {
    auto r = harness::run_routine([&] { G_A(i, j) = 1; });
    EXPECT_EQ(r.status, 3) << i << "," << j;
  }
}
