/*
 * Runs the program with an empty key script and checks the state it has set up by then.
 */
#include <gtest/gtest.h>

#include "programs/programs.h"
#include "tests/support/harness.h"

TEST(circles_sectors_startup, TitleSaigoAndFBound) {
  auto r = harness::run_program(programs::circles_sectors, "");
  EXPECT_NE(r.status, 3);
  EXPECT_EQ(cw::TITLE_S, "circles_sectors");
  EXPECT_EQ(cw::SAIGO, 23);
  EXPECT_EQ(cw::F_A.bound(), programs::circles_sectors.f_bound);
}
