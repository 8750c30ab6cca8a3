/*
 * Starts the program with no keys, then checks the title, SAIGO and array bound that the run
 * leaves in the cw globals.
 */
#include <gtest/gtest.h>

#include "programs/programs.h"
#include "tests/support/harness.h"

TEST(ruler_compass_startup, TitleSaigoAndFBound) {
  auto r = harness::run_program(programs::ruler_compass, "");
  EXPECT_NE(r.status, 3);
  EXPECT_EQ(cw::TITLE_S, "ruler_compass");
  EXPECT_EQ(cw::SAIGO, 23);
  EXPECT_EQ(cw::F_A.bound(), programs::ruler_compass.f_bound);
}
