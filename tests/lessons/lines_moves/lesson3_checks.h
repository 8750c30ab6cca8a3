// What the tests of lesson 3's items look for on the screen, besides what screen_text reads:
// the keys an item takes, texts with their italic letters, a picture to compare.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "programs/programs.h"
#include "tests/support/screen_text.h"

namespace lesson3_checks {

using namespace screen_text;

const std::string kEnter = "3{enter}";  // lesson 3 from the main menu

inline harness::Run run(const std::string& keys) {
  return harness::run_program(programs::lines_moves, keys);
}

// The keys of item `item` and then `keys` presses of a key that no wait treats specially.
inline harness::Run run_item(const std::string& item, int keys) {
  return run(kEnter + item + "{enter}" + std::string(keys, 'x'));
}

inline bool near(float a, float b, float tol = 0.01f) { return std::fabs(a - b) <= tol; }

// Item `item` waits for each of its `keys` keys and comes back to the lesson menu after the
// last: one key fewer leaves it waiting.
inline void expect_item_takes_keys(const std::string& item, int keys) {
  auto short_of_one = run_item(item, keys - 1);
  EXPECT_TRUE(short_of_one.keys_ran_out);
  EXPECT_EQ(menu_asks(short_of_one), 1) << "item " << item << " still waits for its last key";
  auto all = run_item(item, keys);
  EXPECT_TRUE(all.keys_ran_out);
  EXPECT_EQ(pauses(all), keys) << "item " << item;
  EXPECT_EQ(menu_asks(all), 2) << "item " << item << " is back at the menu";
}

// A line of text in one colour with its italic letters a, x, c, which the rich renderer draws
// 22 higher.
inline std::string line_with_italics(const std::vector<Op>& ops, float y, float x0, float x1,
                                     int colour) {
  std::vector<const Op*> on;
  for (const Op& op : ops)
    if (op.kind == OpKind::Text && !op.measure && (near(op.p[1], y) || near(op.p[1], y - 22)) &&
        op.p[0] >= x0 && op.p[0] < x1 && op.colour == colour)
      on.push_back(&op);
  std::stable_sort(on.begin(), on.end(),
                   [](const Op* a, const Op* b) { return a->p[0] < b->p[0]; });
  std::string out;
  for (const Op* op : on) out += op->text;
  return out;
}

// The ops of the screen as plain values, to compare two pictures.
inline std::vector<std::string> picture() {
  std::vector<std::string> out;
  for (const Op& op : harness::screen()) {
    std::string s = std::string(op.kind_name()) + " " + std::to_string(op.colour) + " " +
                    std::to_string(op.fill) + " " + op.text;
    for (float v : op.p) s += " " + std::to_string(v);
    out.push_back(s);
  }
  return out;
}

}  // namespace lesson3_checks
