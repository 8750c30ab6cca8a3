// The tour of symmetry_intro: every built menu item walked with a key script, each step loop to
// its end, and the program ended from its main menu. A walk fails on a crash, a hang, the error
// screen, a non-zero exit, or a key count that no longer matches the screens (the program asks
// for a key after the script has ended, or ends before it has read every key).
//
// Each walk starts at the main menu and comes back to it. A lesson item that is built adds its
// rows here.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime.h"
#include "programs/programs.h"
#include "tests/lessons/symmetry_intro/tour_walks.h"
#include "tests/support/harness.h"
#include "tests/support/tour.h"

namespace {

using tour::symmetry_intro_walks::kEnd;
using tour::symmetry_intro_walks::kWalks;

}  // namespace

TEST(SymmetryIntroTour, EachWalkOnItsOwn) {
  tour::expect_each_walk(programs::symmetry_intro, kWalks, kEnd);
}

TEST(SymmetryIntroTour, EveryWalkInOneRun) {
  tour::expect_all_walks_in_one_run(programs::symmetry_intro, kWalks, kEnd);
}
