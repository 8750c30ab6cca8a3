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

// The ink of a screen's figure: every op of it but the texts and the filled boxes (the erases),
// and but those that `skip` picks.
template <class Skip>
Ink figure_ink(const std::vector<harness::Op>& ops, Skip skip) {
  std::vector<harness::Op> figure;
  for (const harness::Op& op : ops)
    if (op.kind != harness::OpKind::Text && op.kind != harness::OpKind::FilledBox && !skip(op))
      figure.push_back(op);
  return label_ink::of(figure);
}
inline Ink figure_ink(const std::vector<harness::Op>& ops) {
  return figure_ink(ops, [](const harness::Op&) { return false; });
}

// The texts of one character drawn right of x `left` and between y `top` and the prompt strip
// (y 640): where a figure's letters stand, clear of the lines of text at its left or above it.
inline std::vector<harness::Op> letters_in(const std::vector<harness::Op>& ops, float left,
                                           float top) {
  std::vector<harness::Op> out;
  for (const harness::Op& op : harness::drawn(ops, harness::OpKind::Text))
    if (op.p[0] >= left && op.p[1] >= top && op.p[1] <= 640 && op.text.size() == 1)
      out.push_back(op);
  return out;
}

}  // namespace letter_ink
