// The legibility check over the tours: each walk of a program replayed from its own start, every
// screen at a key wait looked at (check.h), and what it finds held against the program's reviewed
// table, tests/legibility/<program>.txt.
//
// A table line is one finding where it first shows on a walk, and it stands for that finding
// as long as it stays on the following screens:
//
//   walk | keys | kind | what the check saw | why it stays
//
// `keys` are the keys read before the screen, as the walk writes them (a long run of them as
// "[count] …" and the last few). The first four fields must read as the check writes them;
// the reason is free text ("unreviewed" until someone looks). The test fails on a finding
// that no line holds and on a line that holds no finding, and prints both, ready to paste.
//
// Environment:
//   COURSEWARE_LEGIBILITY_WALK=TEXT    only the walks whose names hold TEXT (and their lines)
//   COURSEWARE_LEGIBILITY_SHOTS=DIR    for each screen where a finding first shows, a PNG of it
//                                      at 1440 x 900 with the offending ink in red and the
//                                      texts and ops concerned boxed in magenta, and the lines
//                                      of its findings beside it: DIR/<program>/<walk>/<keys>.png
//   COURSEWARE_LEGIBILITY_WRITE=1      writes the table again: every finding now, each with the
//                                      reason its line had, or "unreviewed"
#pragma once

#include <string>
#include <vector>

#include "core/program.h"
#include "tests/support/tour.h"

namespace legibility {

// One walk: its name and the whole key script of its run (the walk and the program's end).
struct WalkRun {
  std::string name, keys;
};

// Replays every walk (or those that COURSEWARE_LEGIBILITY_WALK picks) of `program` with `seed`
// and holds what the check finds against the table `table` (a file name in
// tests/legibility/); fails the test where they differ.
void expect_legible(const cw::Program& program, const std::vector<WalkRun>& walks, int seed,
                    const std::string& table);

template <size_t N>
std::vector<WalkRun> walk_runs(const tour::Walk (&walks)[N], const std::string& end) {
  std::vector<WalkRun> out;
  for (const tour::Walk& w : walks) out.push_back({w.name, std::string(w.keys) + end});
  return out;
}

// The keys before the `n`th key of a script, as a table line writes them.
std::string keys_read(const std::string& script, size_t n);

}  // namespace legibility
