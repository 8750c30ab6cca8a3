// For the tests of a check itself: the failure that the check reports, caught.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace failure {

// The message of the one failure that `f` reports, which then does not fail the test; when `f`
// reports none or more than one, the test fails and the message is empty.
inline std::string of(const std::function<void()>& f) {
  testing::TestPartResultArray failures;
  {
    testing::ScopedFakeTestPartResultReporter catcher(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    f();
  }
  EXPECT_EQ(failures.size(), 1);
  if (failures.size() != 1) return "";
  std::string m = failures.GetTestPartResult(0).message();
  return m.starts_with("Failed\n") ? m.substr(7) : m;  // the line that ADD_FAILURE puts first
}

}  // namespace failure
