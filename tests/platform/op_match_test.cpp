// Matching the ops that a frame draws with those that it took off the screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/op_match.h"

using platform::Op;
using platform::OpKind;
using Pairs = std::vector<std::pair<size_t, size_t>>;

namespace {

// A line from (x, 0), or a text when `x` is negative.
Op op_at(float x) {
  // The sign of `x` alone picks the kind, and zero counts as a line: -3 gives a text at (3, 10), 1
  // gives a line from (1, 0) to (11, 20).
  Op op;
  if (x < 0) {
    op.kind = OpKind::Text;
    op.text = "ア";
    op.font = "ゴシック";
    op.p = {-x, 10};
  } else {
    op.p = {x, 0, x + 10, 20};
  }
  return op;
}

std::vector<const Op*> pointers(const std::vector<Op>& ops) {
  std::vector<const Op*> p;
  // Points into the caller's vector, which must outlive the result and not grow meanwhile.
  for (const Op& op : ops) p.push_back(&op);
  return p;
}

Pairs match(const std::vector<Op>& a, const std::vector<Op>& b, size_t max_left = 256) {
  // Both pointer lists are temporaries that live until the call returns; the result holds places,
  // not pointers, so it outlasts them.
  return platform::match_ops(pointers(a), pointers(b), max_left);
}

std::vector<Op> ops_at(std::initializer_list<float> xs) {
  std::vector<Op> ops;
  for (float x : xs) ops.push_back(op_at(x));
  return ops;
}

// Each pair draws the same, and both places grow from pair to pair.
void expect_in_order(const Pairs& pairs, const std::vector<Op>& a, const std::vector<Op>& b,
                     const char* what) {
  for (size_t k = 0; k < pairs.size(); ++k) {
    auto [i, j] = pairs[k];
    // Checked before either vector is indexed. A failed ASSERT leaves this helper only, and the
    // calling test goes on.
    ASSERT_TRUE(i < a.size() && j < b.size()) << what;
    EXPECT_TRUE(platform::draws_the_same(a[i], b[j])) << what;
    // The first pair has none before it. Growth must be strict in both places, so no op can belong
    // to two pairs.
    if (k) {
      EXPECT_TRUE(i > pairs[k - 1].first && j > pairs[k - 1].second) << what;
    }
  }
}

}  // namespace

TEST(OpMatch, TheLongestRunOfOpsThatDrawTheSameInOrder) {
  struct Case {
    const char* what;
    std::vector<Op> dropped, added;
    size_t pairs;
  } cases[] = {
      {"the same again", ops_at({1, 2, -3, 4}), ops_at({1, 2, -3, 4}), 4},
      {"one moved", ops_at({1, 2, 3, 4}), ops_at({1, 2, 9, 4}), 3},
      {"one more, one fewer", ops_at({1, 2, 3}), ops_at({5, 1, 3}), 2},
      {"two that changed places: one of them", ops_at({1, 2, 3}), ops_at({1, 3, 2}), 2},
      {"the same op twice, each once", ops_at({1, 1}), ops_at({1, 1, 1}), 2},
      {"a text and a line at one place differ", ops_at({-1, 1}), ops_at({1, -1}), 1},
      {"nothing alike", ops_at({1, 2}), ops_at({3, 4}), 0},
      {"nothing dropped", {}, ops_at({1, 2}), 0},
  };
  for (const Case& c : cases) {
    const Pairs pairs = match(c.dropped, c.added);
    // The count alone would accept wrong pairs, so the next call checks what they join. For {1, 2,
    // 3} against {5, 1, 3} the pairs are (0, 1) and (2, 2).
    EXPECT_EQ(pairs.size(), c.pairs) << c.what;
    expect_in_order(pairs, c.dropped, c.added, c.what);
  }
  EXPECT_EQ(match(ops_at({1, 2, 3, 4}), ops_at({1, 2, 9, 4})), (Pairs{{0, 0}, {1, 1}, {3, 3}}));
}

TEST(OpMatch, AnyDifferenceInWhatIsDrawnKeepsTwoOpsApart) {
  // A text, so that the changes to its string and font bear on what is drawn.
  const Op base = op_at(-5);
  std::vector<std::pair<const char*, Op>> changed;
  auto vary = [&](const char* what, auto change) {
    // Each variant starts from a new copy of `base`, so it differs by its own change only.
    Op op = base;
    change(op);
    changed.push_back({what, op});
  };
  vary("colour", [](Op& o) { o.colour = 3; });
  vary("fill", [](Op& o) { o.fill = 3; });
  vary("pen", [](Op& o) { o.pen = 4; });
  // 10 becomes about 10.001: points are compared without a tolerance that would swallow this.
  vary("a point", [](Op& o) { o.p[1] += 0.001f; });
  vary("the text", [](Op& o) { o.text = "イ"; });
  vary("the font", [](Op& o) { o.font = "Times New Roman"; });
  vary("the size", [](Op& o) { o.size = 20; });
  vary("the stretch across", [](Op& o) { o.h = 2; });
  vary("the stretch down", [](Op& o) { o.v = 2; });
  vary("bold", [](Op& o) { o.bold = true; });
  vary("italic", [](Op& o) { o.italic = true; });
  vary("the kind", [](Op& o) { o.kind = OpKind::Line; });
  for (const auto& [what, op] : changed) {
    EXPECT_FALSE(platform::draws_the_same(base, op)) << what;
    EXPECT_TRUE(match({base}, {op}).empty()) << what;
  }
  // Without this, a comparison that refused every pair would pass the loop above.
  EXPECT_TRUE(platform::draws_the_same(base, base));
  // A flood fill paints what the ops before it leave: never the same as another.
  Op flood;
  flood.kind = OpKind::Flood;
  flood.p = {10, 10};
  EXPECT_TRUE(match({flood}, {flood}).empty());
}

TEST(OpMatch, PastTheOpsLeftOverThatItLooksForItGivesFewerPairsButRightOnes) {
  // Forty ops drawn again in the other order: one pair at best, 78 ops left over.
  std::vector<Op> dropped, added;
  for (int i = 0; i < 40; ++i) {
    // Any two ops shared by the lists stand in opposite orders, so a second pair would break the
    // order. One pair leaves 39 + 39 = 78 ops, within the default limit of 256.
    dropped.push_back(op_at(static_cast<float>(i)));
    added.push_back(op_at(static_cast<float>(39 - i)));
  }
  EXPECT_EQ(match(dropped, added).size(), 1u);
  const Pairs few = match(dropped, added, 10);
  // With the limit below 78 the one pair may be missed, so none is accepted as well.
  EXPECT_LE(few.size(), 1u);
  expect_in_order(few, dropped, added, "ten at most left over");
}
