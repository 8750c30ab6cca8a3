// The ink of drawn ops at the design size, in whole units, to see whether a label meets a line.
#pragma once

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "tests/support/harness.h"

namespace label_ink {

using Ink = std::set<std::pair<int, int>>;

// The pixels (at 1440 x 900, one a unit) that these ops alone ink on a white screen.
inline Ink of(const std::vector<harness::Op>& ops) {
  Ink out;
  for (const auto& p : harness::ink_of(ops))
    out.insert({static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))});
  return out;
}

// How many pixels the two inks share.
inline int shared(const Ink& a, const Ink& b) {
  int n = 0;
  for (const auto& p : a) n += b.count(p) > 0;
  return n;
}

}  // namespace label_ink
