// The tour: every menu item of every program walked with a key script, each step loop to its
// end, and the program ended from its main menu. A walk fails on a crash, a hang, the error
// screen, a non-zero exit, or a key count that no longer matches the screens (the program asks
// for a key after the script has ended, or ends before it has read every key).
//
// Each walk starts at its program's main menu and comes back to it. A lesson that is built adds
// its rows in place of its "not built yet" row.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>

#include "platform/runtime.h"
#include "programs/programs.h"
#include "tests/support/harness.h"

namespace {

struct Walk {
  const char* name;
  const char* keys;
};

const cw::Program* const kPrograms[] = {&programs::lines_moves, &programs::figures_sampler};

// The seven keys of lesson 1's route.
#define ROUTE "abcdefg"

// Every walk is taken in both programs, which have the same lessons.
const Walk kWalks[] = {
    {"lesson 1", "1{enter}" "1{enter}" "2{enter}" ROUTE "3{enter}"},
    {"lesson 1, route first", "1{enter}" "2{enter}" ROUTE "1{enter}" "3{enter}"},
    {"item 7", "7{enter}"},
    {"lesson 2, not built yet", "2{enter}"},
    {"lesson 3, not built yet", "3{enter}"},
    {"lesson 4, not built yet", "4{enter}"},
    {"lesson 5, not built yet", "5{enter}"},
    {"lesson 6, not built yet", "6{enter}"},
};

const char* const kEnd = "8{enter}";  // the main menu's last item

// Runs a program headless; a run that does not end within a minute is a hang.
harness::Run run_guarded(const cw::Program& p, const std::string& keys) {
  auto run = std::async(std::launch::async, [&] { return harness::run_program(p, keys); });
  if (run.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    std::fprintf(stderr, "tour: %s hangs on the keys %s\n", p.name, keys.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  return run.get();
}

void expect_walk_ends_the_program(const cw::Program& p, const std::string& keys, const std::string& what) {
  harness::Run r = run_guarded(p, keys);
  EXPECT_NE(r.status, 3) << what << ": the error screen";
  EXPECT_EQ(r.status, 0) << what;
  EXPECT_FALSE(r.keys_ran_out) << what << ": the program wanted more keys than the walk has";
  EXPECT_EQ(r.keys_taken(), static_cast<int>(platform::parse_key_script(keys).size()))
      << what << ": the program ended before the walk did";
}

}  // namespace

TEST(Tour, EachWalkOnItsOwn) {
  for (const cw::Program* p : kPrograms)
    for (const Walk& w : kWalks)
      expect_walk_ends_the_program(*p, std::string(w.keys) + kEnd, std::string(p->name) + ", " + w.name);
}

TEST(Tour, EveryWalkOfAProgramInOneRun) {
  for (const cw::Program* p : kPrograms) {
    std::string keys;
    for (const Walk& w : kWalks) keys += w.keys;
    expect_walk_ends_the_program(*p, keys + kEnd, std::string(p->name) + ", the whole tour");
  }
}
