// What the tests of the angle constructions (lesson 5) look for on the screen.
#pragma once

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "programs/programs.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/screen_text.h"

namespace angle_checks {

using namespace screen_text;
using namespace screen_shapes;

// Lesson 5 from the main menu, then the keys.
inline harness::Run run(const std::string& keys) {
  return harness::run_program(programs::ruler_compass, "5{enter}" + keys);
}

// The filled sectors (not whole discs) about (x, y) of radius r with this fill.
inline int sectors(const std::vector<Op>& ops, float x, float y, float r, int fill) {
  int n = 0;
  for (const Op& op : ops)
    n += op.kind == OpKind::Sector && !op.full && op.fill == fill &&
         std::fabs(op.p[0] - x) < 0.01f && std::fabs(op.p[1] - y) < 0.01f && op.p[2] == r;
  return n;
}

// A mark's label: the line of texts drawn right after its arc.
struct MarkLabel {
  Op arc;
  std::vector<Op> texts;
  std::string text() const {
    std::string t;
    for (const Op& op : texts) t += op.text;
    return t;
  }
};

// The labels of the arcs about (x, y) on the screen that rt_circle drew with these radii.
inline std::vector<MarkLabel> mark_labels(const std::vector<Op>& ops, float x, float y,
                                          std::initializer_list<float> radii) {
  std::vector<MarkLabel> out;
  bool after_arc = false;
  for (const Op& op : ops) {
    bool mark =
        op.kind == OpKind::Arc && std::fabs(op.p[0] - x) < 0.01f && std::fabs(op.p[1] - y) < 0.01f;
    if (mark) {
      mark = false;
      for (float r : radii) mark |= std::fabs(op.p[2] - r) < 0.01f;
    }
    if (mark) {
      out.push_back({op, {}});
      after_arc = true;
    } else if (op.kind == OpKind::Text && after_arc) {
      auto& texts = out.back().texts;
      // one line of text: what follows on another line (the menu's) is not the label's
      if (!texts.empty() && op.p[1] != texts[0].p[1]) after_arc = false;
      else if (!op.measure) texts.push_back(op);
    } else {
      after_arc = false;
    }
  }
  return out;
}

// How many pixels of the texts' ink the ink of every other op on the screen also covers: 0 when
// nothing crosses, covers or touches them.
inline int ink_shared_with_rest(const std::vector<Op>& screen, const std::vector<Op>& texts) {
  std::vector<Op> rest;
  for (const Op& op : screen) {
    bool own = false;
    for (const Op& t : texts) own |= op.kind == OpKind::Text && op.text == t.text && op.p == t.p;
    if (!own) rest.push_back(op);
  }
  std::set<std::pair<int, int>> others;
  for (const auto& p : harness::ink_of(rest))
    others.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
  int shared = 0;
  for (const auto& p : harness::ink_of(texts))
    shared += others.count({static_cast<int>(p.x), static_cast<int>(p.y)}) > 0;
  return shared;
}

// The middle of the texts' ink.
inline harness::Ink ink_centre(const std::vector<Op>& texts) {
  const auto ink = harness::ink_of(texts);
  harness::Ink c{0, 0};
  for (const auto& p : ink) {
    c.x += p.x / static_cast<float>(ink.size());
    c.y += p.y / static_cast<float>(ink.size());
  }
  return c;
}

}  // namespace angle_checks
