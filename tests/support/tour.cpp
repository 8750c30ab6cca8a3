#include "tests/support/tour.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

#include "platform/runtime.h"
#include "tests/support/harness.h"

namespace tour {

namespace {
// With COURSEWARE_TOUR_TRACES set to a folder, each walk writes its trace there, named after
// the walk, so that two builds' drawings can be compared file by file.
std::string trace_path(const std::string& what) {
  const char* dir = std::getenv("COURSEWARE_TOUR_TRACES");
  if (!dir || !*dir) return {};
  std::string name;
  for (unsigned char c : what)
    name += std::isalnum(c) ? static_cast<char>(c) : c >= 0x80 ? static_cast<char>(c) : '_';
  return std::string(dir) + "/" + name + ".jsonl";
}
}  // namespace

void expect_walk_ends_the_program(const cw::Program& p, const std::string& keys,
                                  const std::string& what, int seed) {
  const std::string trace = trace_path(what);
  auto run =
      std::async(std::launch::async, [&] { return harness::run_program(p, keys, seed, trace); });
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
