#include "tests/support/tour.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

#include "platform/runtime.h"
#include "tests/support/harness.h"

namespace tour {

void expect_walk_ends_the_program(const cw::Program& p, const std::string& keys, const std::string& what,
                                  int seed) {
  auto run = std::async(std::launch::async, [&] { return harness::run_program(p, keys, seed); });
  if (run.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    std::fprintf(stderr, "tour: %s hangs on the keys %s\n", p.name, keys.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  harness::Run r = run.get();
  EXPECT_NE(r.status, 3) << what << ": the error screen";
  EXPECT_EQ(r.status, 0) << what;
  EXPECT_FALSE(r.keys_ran_out) << what << ": the program wanted more keys than the walk has";
  EXPECT_EQ(r.keys_taken(), static_cast<int>(platform::parse_key_script(keys).size()))
      << what << ": the program ended before the walk did";
}

}  // namespace tour
