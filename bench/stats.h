// What the benchmarks with their own main() share: the median, 95th percentile and maximum of
// a set of times, numbers as the tables print them, and the list of sizes they are given.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

struct Stats {
  double median = 0, p95 = 0, max = 0;
  size_t n = 0;
};

inline Stats stats(std::vector<double> v) {
  Stats s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  s.n = v.size();
  s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  s.p95 = v[std::min(v.size() - 1, (v.size() * 95 + 99) / 100 - 1)];
  s.max = v.back();
  return s;
}

inline std::string fixed(double v, int digits = 1) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

// "1920x1080,3840x2160" as its items.
inline std::vector<std::string> comma_list(const std::string& v) {
  std::vector<std::string> items;
  for (size_t p = 0; p <= v.size();) {
    size_t q = std::min(v.find(',', p), v.size());
    items.push_back(v.substr(p, q - p));
    p = q + 1;
  }
  return items;
}

}  // namespace bench
