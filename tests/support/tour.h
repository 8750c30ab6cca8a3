// The tours: a program walked through its menu items with key scripts, each walk starting and
// ending at the main menu, and the program then ended from its main menu's last item.
#pragma once

#include <string>

#include "core/program.h"

namespace tour {

struct Walk {
  const char* name;
  const char* keys;
};

// Runs the program headless with `keys` and fails on a hang (a minute), the error screen, a
// non-zero exit, or a key count that no longer matches the screens: the program asks for a key
// after the script has ended, or ends before it has read every key.
void expect_walk_ends_the_program(const cw::Program& p, const std::string& keys,
                                  const std::string& what, int seed = 1);

// Each walk on its own, followed by `end`; `seed` seeds the random numbers of every run.
template <size_t N>
void expect_each_walk(const cw::Program& p, const Walk (&walks)[N], const std::string& end,
                      int seed = 1) {
  for (const Walk& w : walks)
    expect_walk_ends_the_program(p, std::string(w.keys) + end, std::string(p.name) + ", " + w.name,
                                 seed);
}

// Every walk one after the other in one run, followed by `end`.
template <size_t N>
void expect_all_walks_in_one_run(const cw::Program& p, const Walk (&walks)[N],
                                 const std::string& end, int seed = 1) {
  std::string all;
  for (const Walk& w : walks) all += w.keys;
  expect_walk_ends_the_program(p, all + end, std::string(p.name) + ", the whole tour", seed);
}

}  // namespace tour
