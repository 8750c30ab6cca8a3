// The tour: every menu item of every program walked with a key script, each step loop to its
// end, and the program ended from its main menu. A walk fails on a crash, a hang, the error
// screen, a non-zero exit, or a key count that no longer matches the screens (the program asks
// for a key after the script has ended, or ends before it has read every key).
//
// Each walk starts at its program's main menu and comes back to it. A lesson that is built adds
// its rows in place of its "not built yet" row.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime.h"
#include "programs/programs.h"
#include "tests/support/harness.h"
#include "tests/support/tour.h"
#include "tests/tour/walks.h"

namespace {

using tour::lines_moves_walks::kEnd;
using tour::lines_moves_walks::kPrograms;
using tour::lines_moves_walks::kWalks;

}  // namespace

TEST(Tour, EachWalkOnItsOwn) {
  for (const cw::Program* p : kPrograms) tour::expect_each_walk(*p, kWalks, kEnd);
}

TEST(Tour, EveryWalkOfAProgramInOneRun) {
  for (const cw::Program* p : kPrograms) tour::expect_all_walks_in_one_run(*p, kWalks, kEnd);
}
