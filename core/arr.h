// A shared array: indices from 0 to the bound inclusive, elements starting at 0 or empty.
// An index outside the bounds (or an array not created yet) is a run-time error.
#pragma once

#include <cmath>
#include <source_location>
#include <vector>

#include "platform/rt.h"

namespace cw {

class ArrBase {
 public:
  ArrBase();
  virtual ~ArrBase() = default;
  virtual void reset() = 0;  // back to "not created"
};

template <class T>
class Arr : public ArrBase {
 public:
  // Creates the array with elements 0..b1 (and 0..b2 in the second index).
  void dim(int b1, int b2 = -1) {
    b1_ = b1;
    b2_ = b2;
    data_.assign(static_cast<size_t>(b1 + 1) * (b2 < 0 ? 1 : b2 + 1), T{});
  }
  void reset() override {
    b1_ = -1;
    b2_ = -1;
    data_.clear();
  }
  int bound(int which = 1) const { return which == 1 ? b1_ : b2_; }

  T& operator()(double i, std::source_location w = std::source_location::current()) {
    if (b2_ >= 0) rt_raise(kErrSubscript, w);
    return data_[check(i, b1_, w)];
  }
  T& operator()(double i, double j, std::source_location w = std::source_location::current()) {
    if (b2_ < 0) rt_raise(kErrSubscript, w);
    size_t r = check(i, b1_, w);
    return data_[r * (b2_ + 1) + check(j, b2_, w)];
  }

 private:
  // Indices are converted to whole numbers by rounding, as the arithmetic does; one that
  // rounds to neither bound nor between them, or that is no number at all, is an error.
  static size_t check(double i, int bound, const std::source_location& w) {
    if (!(i > -0.5 && i < bound + 0.5)) rt_raise(kErrSubscript, w);
    return static_cast<size_t>(std::lround(i));
  }
  int b1_ = -1, b2_ = -1;
  std::vector<T> data_;
};

}  // namespace cw
