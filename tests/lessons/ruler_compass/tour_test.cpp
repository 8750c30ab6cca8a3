// The tour of ruler_compass: every built item of every lesson walked with a key script, and the
// program ended from its main menu. A walk fails on a crash, a hang, the error screen, a
// non-zero exit, or a key count that no longer matches the screens (the program asks for a key
// after the script has ended, or ends before it has read every key).
//
// Each walk starts at the main menu and comes back to it. An item that is built adds its row.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime.h"
#include "programs/programs.h"
#include "tests/lessons/ruler_compass/tour_walks.h"
#include "tests/support/harness.h"
#include "tests/support/tour.h"

namespace {

using tour::ruler_compass_walks::kEnd;
using tour::ruler_compass_walks::kWalks;

}  // namespace

TEST(RulerCompassTour, EachWalkOnItsOwn) {
  tour::expect_each_walk(programs::ruler_compass, kWalks, kEnd);
}

TEST(RulerCompassTour, EveryWalkInOneRun) {
  tour::expect_all_walks_in_one_run(programs::ruler_compass, kWalks, kEnd);
}
