/*
 * Runs chapter_review on an empty key script, then checks the cw state it leaves.
 */
#include <gtest/gtest.h>

#include "programs/programs.h"
#include "tests/support/harness.h"

TEST(chapter_review_startup, TitleSaigoAndFBound) {
  auto r = harness::run_program(programs::chapter_review, "");
  EXPECT_NE(r.status, 3);
  EXPECT_EQ(cw::TITLE_S, "chapter_review");
  EXPECT_EQ(cw::SAIGO, 23);
  // The expected bound comes from the program's own entry, not a literal.
  EXPECT_EQ(cw::F_A.bound(), programs::chapter_review.f_bound);
}
