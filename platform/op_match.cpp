#include "platform/op_match.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform {

bool draws_the_same(const Op& a, const Op& b) {
  if (a.kind == OpKind::Flood || b.kind == OpKind::Flood) return false;
  return a.kind == b.kind && a.colour == b.colour && a.fill == b.fill && a.pen == b.pen &&
         a.p == b.p && a.full == b.full && a.text == b.text && a.font == b.font &&
         a.size == b.size && a.h == b.h && a.v == b.v && a.bold == b.bold && a.italic == b.italic;
}

namespace {

// A hash of what draws_the_same compares: ops that draw the same hash alike (but for 0 and -0,
// which then go unmatched).
uint64_t drawing_hash(const Op& op) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
    h ^= h >> 29;
  };
  auto bits = [](float f) { return static_cast<uint64_t>(std::bit_cast<uint32_t>(f)); };
  mix(static_cast<uint64_t>(op.kind));
  mix(static_cast<uint64_t>(static_cast<uint32_t>(op.colour)) << 32 |
      static_cast<uint32_t>(op.fill));
  mix(bits(op.pen) << 1 | op.full);
  for (float v : op.p) mix(bits(v));
  if (op.kind == OpKind::Text) {
    mix(std::hash<std::string>{}(op.text));
    mix(std::hash<std::string>{}(op.font));
    mix(bits(op.size) << 32 | bits(op.h));
    mix(bits(op.v) << 2 | op.bold << 1 | op.italic);
  }
  return h;
}

// Myers' greedy difference of two sequences, as pairs of equal items: `same(i, j)` says whether
// item i of the first (n items) equals item j of the second (m). Empty when more than `max_d`
// items are left over.
template <class Same>
std::vector<std::pair<size_t, size_t>> common(size_t n, size_t m, size_t max_d, Same same) {
  std::vector<std::pair<size_t, size_t>> pairs;
  const long off = static_cast<long>(max_d) + 1;
  std::vector<long> v(2 * max_d + 3, 0);
  std::vector<std::vector<long>> trace;  // v before each round
  const long N = static_cast<long>(n), M = static_cast<long>(m);
  for (long d = 0; d <= static_cast<long>(max_d); ++d) {
    trace.push_back(v);
    for (long k = -d; k <= d; k += 2) {
      long x = k == -d || (k != d && v[k - 1 + off] < v[k + 1 + off]) ? v[k + 1 + off]
                                                                      : v[k - 1 + off] + 1;
      long y = x - k;
      while (x < N && y < M && same(static_cast<size_t>(x), static_cast<size_t>(y))) ++x, ++y;
      v[k + off] = x;
      if (x < N || y < M) continue;
      // Back from the end along the rounds: each round's diagonal run gives its pairs.
      for (long e = d; e >= 0; --e) {
        const std::vector<long>& before = trace[e];
        const long kk = x - y;
        long px = 0, py = 0;
        if (e > 0) {
          const long pk = kk == -e || (kk != e && before[kk - 1 + off] < before[kk + 1 + off])
                              ? kk + 1
                              : kk - 1;
          px = before[pk + off];
          py = px - pk;
        }
        while (x > px && y > py) {
          --x, --y;
          pairs.push_back({static_cast<size_t>(x), static_cast<size_t>(y)});
        }
        x = px, y = py;
      }
      std::reverse(pairs.begin(), pairs.end());
      return pairs;
    }
  }
  return pairs;
}

}  // namespace

std::vector<std::pair<size_t, size_t>> match_ops(std::span<const Op* const> a,
                                                 std::span<const Op* const> b, size_t max_left) {
  // An op of either side that draws like none of the other's is left over whatever the rest:
  // the difference is worked out over the others alone, most often few.
  std::vector<uint64_t> ha(a.size()), hb(b.size());
  std::unordered_map<uint64_t, int> in_a, in_b;
  for (size_t i = 0; i < a.size(); ++i) ++in_a[ha[i] = drawing_hash(*a[i])];
  for (size_t j = 0; j < b.size(); ++j) ++in_b[hb[j] = drawing_hash(*b[j])];
  std::vector<size_t> fa, fb;  // the ops kept, by their places in a and b
  for (size_t i = 0; i < a.size(); ++i)
    if (in_b.count(ha[i])) fa.push_back(i);
  for (size_t j = 0; j < b.size(); ++j)
    if (in_a.count(hb[j])) fb.push_back(j);
  std::vector<std::pair<size_t, size_t>> pairs =
      common(fa.size(), fb.size(), max_left, [&](size_t i, size_t j) {
        return ha[fa[i]] == hb[fb[j]] && draws_the_same(*a[fa[i]], *b[fb[j]]);
      });
  for (auto& [i, j] : pairs) i = fa[i], j = fb[j];
  return pairs;
}

}  // namespace platform
