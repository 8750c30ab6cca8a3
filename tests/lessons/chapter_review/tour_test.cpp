// The tour of chapter_review: every built page of both problem menus walked with a key script,
// each page to its last step, and the program ended from its main menu. A walk fails on a
// crash, a hang, the error screen, a non-zero exit, or a key count that no longer matches the
// screens (the program asks for a key after the script has ended, or ends before it has read
// every key).
//
// Each walk starts at the main menu and comes back to it. A page that is built adds its rows
// here.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime.h"
#include "programs/programs.h"
#include "tests/lessons/chapter_review/tour_walks.h"
#include "tests/support/harness.h"
#include "tests/support/tour.h"

namespace {

using tour::chapter_review_walks::kEnd;
using tour::chapter_review_walks::kWalks;

}  // namespace

TEST(ChapterReviewTour, EachWalkOnItsOwn) {
  tour::expect_each_walk(programs::chapter_review, kWalks, kEnd);
}

TEST(ChapterReviewTour, EveryWalkInOneRun) {
  tour::expect_all_walks_in_one_run(programs::chapter_review, kWalks, kEnd);
}
