// Reading the random drills of circles_sectors: the examples one by one, the numbers they show,
// and the draws that a seed gives.
#pragma once

#include <string>
#include <vector>

#include "platform/rt.h"
#include "tests/support/harness.h"
#include "tests/support/screen_text.h"

namespace drills {

using harness::Op;
using harness::OpKind;

// The ops of each example of a drill: an example begins with the erase of its box.
inline std::vector<std::vector<Op>> examples(const harness::Run& r, std::vector<float> box) {
  std::vector<std::vector<Op>> out;
  for (const auto& e : r.log) {
    if (e.type != platform::Event::Draw) continue;
    if (e.op.kind == OpKind::FilledBox && e.op.p == box && e.op.fill == 15) out.emplace_back();
    if (!out.empty()) out.back().push_back(e.op);
  }
  return out;
}

// The whole number that follows `after` in `text` (-1 when there is none).
inline int number_after(const std::string& text, const std::string& after) {
  auto at = text.find(after);
  if (at == std::string::npos) return -1;
  at += after.size();
  int n = -1;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9')
    n = (n < 0 ? 0 : 10 * n) + (text[at++] - '0');
  return n;
}

// The first `count` values of INT(RND(1)·n + 1) that a run with this seed draws.
inline std::vector<int> draws(int seed, int count, float n) {
  std::vector<int> v;
  harness::run_routine(
      [&] {
        for (int i = 0; i < count; ++i) v.push_back(static_cast<int>(rt_int(rt_rnd(1) * n + 1)));
      },
      "", seed);
  return v;
}

}  // namespace drills
