// The tour of circles_sectors: every built item of every lesson walked with a key script and a
// fixed seed, and the program ended from its main menu. A walk fails on a crash, a hang, the
// error screen, a non-zero exit, or a key count that no longer matches the screens (the program
// asks for a key after the script has ended, or ends before it has read every key).
//
// Each walk starts at the main menu and comes back to it. An item that is built adds its row.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime.h"
#include "programs/programs.h"
#include "tests/lessons/circles_sectors/tour_walks.h"
#include "tests/support/harness.h"
#include "tests/support/tour.h"

namespace {

using tour::circles_sectors_walks::kEnd;
using tour::circles_sectors_walks::kSeed;
using tour::circles_sectors_walks::kWalks;

}  // namespace

TEST(CirclesSectorsTour, EachWalkOnItsOwn) {
  tour::expect_each_walk(programs::circles_sectors, kWalks, kEnd, kSeed);
}

TEST(CirclesSectorsTour, EveryWalkInOneRun) {
  tour::expect_all_walks_in_one_run(programs::circles_sectors, kWalks, kEnd, kSeed);
}
