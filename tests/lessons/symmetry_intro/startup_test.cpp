/*
 * Runs symmetry_intro on an empty key script, then checks the cw globals.
 */
#include <gtest/gtest.h>

#include "programs/programs.h"
#include "tests/support/harness.h"

TEST(symmetry_intro_startup, TitleSaigoAndFBound) {
  auto r = harness::run_program(programs::symmetry_intro, "");
  // Any status but 3 passes, even another non-zero one.
  EXPECT_NE(r.status, 3);
  EXPECT_EQ(cw::TITLE_S, "symmetry_intro");
  EXPECT_EQ(cw::SAIGO, 23);
  EXPECT_EQ(cw::F_A.bound(), programs::symmetry_intro.f_bound);
}
