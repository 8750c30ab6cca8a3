// The tours of every program that the benchmarks replay or type: the walks of its tour tests,
// each starting and ending at the main menu, with the keys that then end the program and the
// seed of its random numbers.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "programs/programs.h"
#include "tests/lessons/chapter_review/tour_walks.h"
#include "tests/lessons/circles_sectors/tour_walks.h"
#include "tests/lessons/ruler_compass/tour_walks.h"
#include "tests/lessons/symmetry_intro/tour_walks.h"
#include "tests/support/tour.h"
#include "tests/tour/walks.h"

namespace bench {

struct Tour {
  const cw::Program* program;
  std::span<const tour::Walk> walks;
  const char* end;
  int seed;
};

inline std::vector<Tour> tours() {
  std::vector<Tour> all;
  for (const cw::Program* p : tour::lines_moves_walks::kPrograms)
    all.push_back({p, tour::lines_moves_walks::kWalks, tour::lines_moves_walks::kEnd, 1});
  all.push_back({&programs::symmetry_intro, tour::symmetry_intro_walks::kWalks,
                 tour::symmetry_intro_walks::kEnd, 1});
  all.push_back({&programs::ruler_compass, tour::ruler_compass_walks::kWalks,
                 tour::ruler_compass_walks::kEnd, 1});
  all.push_back({&programs::circles_sectors, tour::circles_sectors_walks::kWalks,
                 tour::circles_sectors_walks::kEnd, tour::circles_sectors_walks::kSeed});
  all.push_back({&programs::chapter_review, tour::chapter_review_walks::kWalks,
                 tour::chapter_review_walks::kEnd, 1});
  return all;
}

// A key as a key script writes it.
inline std::string key_name(const std::string& k) {
  if (k == "\r") return "{enter}";
  if (k == "\b") return "{bs}";
  if (k == "\x1c") return "{right}";
  if (k == "\x1d") return "{left}";
  if (k == "\x1e") return "{up}";
  if (k == "\x1f") return "{down}";
  return k;
}

}  // namespace bench
