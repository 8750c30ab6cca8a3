// A probe of the stack's depth for the tests that a loop does not grow the stack: each call
// notes where its own frame stands.
#pragma once

#include <algorithm>
#include <vector>

namespace stack_depth {

// The depth at each call of the probe since the last clear.
inline std::vector<const void*>& depths() {
  static std::vector<const void*> d;
  return d;
}

// A routine that notes the depth of its frame.
inline void probe() {
  volatile int here = 0;
  depths().push_back(const_cast<const int*>(&here));
}

// How many calls stood at the depth of the first.
inline long at_first_depth() {
  return depths().empty() ? 0 : std::count(depths().begin(), depths().end(), depths().front());
}

}  // namespace stack_depth
