// Lesson 5: the labels of the random sector figure of 例2 and 例題1 to 例題4 (the radius by its
// dotted arch; the angle, the arc length or the area on the bisector). Every angle and radius
// that the draws can give is drawn, and each label must stand clear of the figure's lines and
// of every other text on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/palette.h"
#include "programs/programs.h"
#include "tests/lessons/circles_sectors/label_ink.h"
#include "tests/support/harness.h"

namespace {

using harness::Op;
using harness::OpKind;

// The first seed whose draws give the angle a (F(1) = 30·INT(RND·10 + 1)) and the factor k
// (INT(RND·2 + 1)), or 0.
int seed_for(int a, int k) {
  for (int seed = 1; seed < 2000; ++seed) {
    int drawn_a = 0, drawn_k = 0;
    harness::run_routine(
        [&] {
          drawn_a = 30 * static_cast<int>(rt_int(rt_rnd(1) * 10 + 1));
          drawn_k = static_cast<int>(rt_int(rt_rnd(1) * 2 + 1));
        },
        "", seed);
    if (drawn_a == a && drawn_k == k) return seed;
  }
  return 0;
}

double contrast(int a, int b) {
  return platform::contrast_ratio(platform::palette_value(a), platform::palette_value(b));
}

// What the figure of one example draws, in order: the circle, the sector (its border and its
// fill apart), the dots of the radius's arch and the labels, each label one run of texts in one
// colour.
struct Figure {
  std::vector<Op> circle, border, fill, dots;
  std::vector<std::vector<Op>> labels;
  std::vector<Op> other_texts;  // the question and the worked answer
};

Figure figure_of(const std::vector<Op>& screen) {
  Figure f;
  bool in_figure = false, last_was_label = false;
  for (const Op& op : screen) {
    if (op.measure) continue;
    if (op.kind == OpKind::Text && op.p[0] == 40 && op.p[1] == 30) in_figure = false;  // heading
    const bool label = in_figure && op.kind == OpKind::Text;
    if (op.kind == OpKind::Arc && op.full && op.p[2] == 180) {
      f.circle.push_back(op);
    } else if (op.kind == OpKind::Sector && op.p[2] == 180 && op.fill == 13) {
      in_figure = true;
      Op border = op, fill = op;
      border.fill = 15;
      fill.colour = 15;
      f.border.push_back(border);
      f.fill.push_back(fill);
    } else if (op.kind == OpKind::Sector && op.p[2] == 0.5f) {
      f.dots.push_back(op);
    }
    if (op.kind == OpKind::Text && !label) f.other_texts.push_back(op);
    if (label) {
      if (!last_was_label || f.labels.back().back().colour != op.colour) f.labels.emplace_back();
      f.labels.back().push_back(op);
    }
    last_was_label = label;
  }
  return f;
}

std::string text_of(const std::vector<Op>& label) {
  std::string s;
  for (const Op& op : label) s += op.text;
  return s;
}

struct Drill {
  const char* name;
  const char* item;
  const char* keys;  // the key waits of one example: the whole worked answer on the screen
  size_t labels;     // of the figure
};

const Drill kDrills[] = {
    {"例2", "2", "kkkk", 2},       // the angle; the radius
    {"例題1", "5", "kkkkkkk", 3},  // the arc length, x°; the radius
    {"例題4", "9", "kkkkk", 2},    // the area; the radius
};

TEST(SectorFigureLabels, EveryLabelStandsClearOfTheFigureForEveryAngleAndRadius) {
  const float ox = 1020, oy = 280;
  for (int a = 30; a <= 300; a += 30) {
    for (int k = 1; k <= 2; ++k) {
      const int seed = seed_for(a, k);
      ASSERT_NE(seed, 0) << a << "° k " << k;
      for (const Drill& d : kDrills) {
        harness::run_program(programs::circles_sectors,
                             std::string("5{enter}") + d.item + "{enter}" + d.keys, seed);
        const Figure f = figure_of(harness::screen());
        const std::string where = std::string(d.name) + " " + std::to_string(a) + "° k " +
                                  std::to_string(k) + " (seed " + std::to_string(seed) + ")";
        ASSERT_EQ(f.labels.size(), d.labels) << where;
        ASSERT_EQ(f.circle.size(), 1u) << where;
        ASSERT_EQ(f.border.size(), 1u) << where;

        const label_ink::Ink circle = label_ink::of(f.circle), border = label_ink::of(f.border),
                             fill = label_ink::of(f.fill), dots = label_ink::of(f.dots),
                             texts = label_ink::of(f.other_texts);
        std::vector<label_ink::Ink> inks;
        for (const auto& label : f.labels) inks.push_back(label_ink::of(label));
        for (size_t i = 0; i < f.labels.size(); ++i) {
          const int c = f.labels[i][0].colour;
          const std::string what = where + ": " + text_of(f.labels[i]);
          const label_ink::Ink& ink = inks[i];
          ASSERT_GT(ink.size(), 100u) << what;
          EXPECT_GE(contrast(c, 15), 3) << what << " in colour " << c << " on white";
          EXPECT_EQ(label_ink::shared(ink, circle), 0) << what << " on the circle";
          EXPECT_EQ(label_ink::shared(ink, border), 0) << what << " on the sector's border";
          if (contrast(c, 13) < 3) {
            EXPECT_EQ(label_ink::shared(ink, fill), 0) << what << " on the sector's fill";
          }
          if (contrast(c, f.dots[0].colour) < 3) {
            EXPECT_EQ(label_ink::shared(ink, dots), 0) << what << " on the radius's dots";
          }
          EXPECT_EQ(label_ink::shared(ink, texts), 0) << what << " on another text";
          for (size_t j = i + 1; j < inks.size(); ++j)
            EXPECT_EQ(label_ink::shared(ink, inks[j]), 0) << what << " on " << text_of(f.labels[j]);
          // on the screen (no ink on its edge, where the screen would cut it), and in the
          // circle or just beyond it
          float near = 1e9f, far = 0;
          for (const auto& [x, y] : ink) {
            EXPECT_TRUE(x > 0 && y > 0 && x < 1439 && y < 899) << what;
            near = std::min(near, std::hypot(x - ox, y - oy));
            far = std::max(far, std::hypot(x - ox, y - oy));
          }
          EXPECT_TRUE(far < 180 || near < 180 + 30) << what << ": " << near << " to " << far;
        }
      }
    }
  }
}

}  // namespace
