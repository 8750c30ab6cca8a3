// Whether a letter of a figure stands clear of its lines: the letter's ink without its
// anti-aliased rim, against the whole ink of the lines, in whole units at the design size.
#pragma once

#include <vector>

#include "tests/lessons/circles_sectors/label_ink.h"

namespace letter_ink {

using label_ink::Ink;

// The pixels of `ink` whose four neighbours are ink too.
inline Ink core(const Ink& ink) {
  Ink out;
  for (const auto& [x, y] : ink)
    if (ink.count({x - 1, y}) && ink.count({x + 1, y}) && ink.count({x, y - 1}) &&
        ink.count({x, y + 1}))
      out.insert({x, y});
  return out;
}

// How many pixels of the letter's core the lines ink.
inline int struck(const harness::Op& letter, const Ink& lines) {
  return label_ink::shared(core(label_ink::of({letter})), lines);
}

}  // namespace letter_ink
