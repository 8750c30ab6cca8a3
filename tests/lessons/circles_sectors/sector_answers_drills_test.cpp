// Lesson 5, items ⑤, ⑥, ⑦ and ⑨: the random drills 例題1 to 例題4. Each example's question
// and answer must agree, whatever the draw; a typed 1 leaves, anything else draws again.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/palette.h"
#include "programs/programs.h"
#include "tests/lessons/circles_sectors/drills_support.h"
#include "tests/support/harness.h"
#include "tests/support/screen_text.h"

namespace {

using screen_text::line_text;

struct Member {
  const char* name;
  const char* item;
  int keys;          // key waits of one example, before its number entry
  float answer_y;    // the line of "x=a 答 a°" (例題3: of "=a(度)")
  int closing_keys;  // the key wait before the closing line
};

const Member kMembers[] = {
    {"例題1", "5", 7, 500, 0},
    {"例題2", "6", 5, 470, 1},
    {"例題3", "7", 6, 240, 1},
    {"例題4", "9", 5, 470, 1},
};

std::string start(const Member& m) { return std::string("5{enter}") + m.item + "{enter}"; }

// Where a number stands in a line: the texts just before and just after its digits.
struct Between {
  std::string_view before, after;
};

// The number at the first place in s where digits stand between the two texts; -1 if none.
int number(const std::string& s, const Between& b) {
  for (size_t at = s.find(b.before); at != std::string::npos; at = s.find(b.before, at + 1)) {
    const size_t first = at + b.before.size();
    size_t end = first;
    while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) ++end;
    if (end > first && s.compare(end, b.after.size(), b.after) == 0)
      return std::stoi(s.substr(first, end - first));
  }
  return -1;
}

TEST(SectorAngleDrills, TheAngleAgreesWithTheGivenValuesForManyDraws) {
  const Between radius{"半径", "m"}, arc{"長さ", "π"}, area{"面積", "π"}, answer{"答　", "°"},
      degrees{"=", "(度)"};
  for (const Member& m : kMembers) {
    for (int seed = 1; seed <= 12; ++seed) {
      harness::run_program(programs::circles_sectors, start(m) + std::string(m.keys, 'k'), seed);
      const auto& s = harness::screen();
      const std::string given = line_text(s, 30, 0, 800, 3);
      const int r = number(given, radius);
      ASSERT_GT(r, 0) << m.name << " " << given;
      const bool by_area = std::string(m.item) == "9";
      const int v = number(given, by_area ? area : arc);
      ASSERT_GT(v, 0) << m.name << " " << given;
      const std::string line = line_text(s, m.answer_y);
      const int a = number(line, std::string(m.item) == "7" ? degrees : answer);
      ASSERT_GT(a, 0) << m.name << " seed " << seed << ": " << line;
      EXPECT_EQ(a % 30, 0) << m.name;
      EXPECT_LE(a, 300) << m.name;
      // a/360 = arc/(2r) or area/r².
      if (by_area) {
        EXPECT_EQ(a * r * r, 360 * v) << m.name << " seed " << seed;
      } else EXPECT_EQ(a * 2 * r, 360 * v) << m.name << " seed " << seed;
    }
  }
}

TEST(SectorAngleDrills, OnlyAValueOfOneLeavesAndEachLeavesWithItsClosing) {
  for (const Member& m : kMembers) {
    const std::string one(m.keys, 'k');
    // An empty entry, 2 and -1 draw new examples; 2/2 leaves.
    const std::string keys = start(m) + one + "{enter}" + one + "2{enter}" + one + "-1{enter}" +
                             one + "2/2{enter}" + std::string(m.closing_keys, 'k');
    harness::Run r = harness::run_program(programs::circles_sectors, keys, 7);
    EXPECT_TRUE(r.keys_ran_out) << m.name;  // the lesson menu asks for the next item
    EXPECT_EQ(r.keys_taken(), static_cast<int>(platform::parse_key_script(keys).size())) << m.name;
    const auto& s = harness::screen();
    if (std::string(m.item) == "6") {
      EXPECT_EQ(line_text(s, 550, 0, 1400, 3), "おうぎ形では、") << m.name;
    }
    if (std::string(m.item) == "7") {
      EXPECT_EQ(line_text(s, 550, 0, 1400, 7), "教科書P173問4,問5をやろう。") << m.name;
    }
    if (std::string(m.item) == "9") {
      EXPECT_EQ(line_text(s, 550, 0, 1400, 3), "おうぎ形では、") << m.name;
    }
    if (std::string(m.item) == "5") {
      EXPECT_EQ(line_text(s, 550), "") << m.name;
    }
  }
}

TEST(SectorAngleDrills, Example4WithA150AndK2) {
  // Seed 7 draws a = 150 and k = 2 first: r = 24, area 240π, 10/24 reduced to 5/12.
  harness::run_program(programs::circles_sectors, "5{enter}9{enter}kkkkk", 7);
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 800, 3), "半径24m,面積240πm2");
  EXPECT_EQ(line_text(s, 390, 0, 800, 0), "5");
  EXPECT_EQ(line_text(s, 428, 0, 800, 0), "12");
  EXPECT_EQ(line_text(s, 470), "=150答　150°");
  // The figure of 例題4 has no "x°" label.
  EXPECT_EQ(line_text(s, 0, 700, 1400, -1, 1e9f).find('x'), std::string::npos);
}

// The distance of (x, y) from the segment from (x1, y1) to (x2, y2).
float off_segment(float x, float y, float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1, dy = y2 - y1;
  float t = ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy);
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return std::hypot(x - x1 - t * dx, y - y1 - t * dy);
}

TEST(SectorAngleDrills, XLabelStandsInsideItsSectorInAColourThatShowsOnTheFill) {
  // the sector: O (1020, 280), radius 180, from 60° counter-clockwise over a, border pen 5
  const float ox = 1020, oy = 280, radius = 180, pi = 3.14159265f, border = 2.5f;
  const char* items[] = {"5", "6", "7"};  // 例題1, 2 and 3 share the figure
  for (int a = 30; a <= 300; a += 30) {
    int seed = 1;
    while (seed < 500 && 30 * drills::draws(seed, 1, 10)[0] != a) ++seed;
    ASSERT_LT(seed, 500) << a;
    const char* item = items[a / 30 % 3];
    harness::Run r = harness::run_program(programs::circles_sectors,
                                          std::string("5{enter}") + item + "{enter}", seed);
    // the labels drawn between the sector and the dots of the radius's arch
    std::vector<harness::Op> x_label, arc_label;
    bool in_figure = false;
    for (const harness::Op& op : r.ops()) {
      if (op.kind == harness::OpKind::Sector && op.p[2] == radius && op.fill == 13) {
        in_figure = true;  // clockwise on the screen from B to A
        EXPECT_NEAR(std::fmod(op.p[4] - op.p[3] + 1, 1.0f) * 360, a, 0.01f) << "seed " << seed;
      }
      if (op.kind == harness::OpKind::Sector && op.p[2] == 0.5f) in_figure = false;
      if (!in_figure || op.kind != harness::OpKind::Text || op.measure) continue;
      (op.colour == 3 ? arc_label : x_label).push_back(op);
    }
    ASSERT_EQ(x_label.size(), 2u) << a;
    EXPECT_EQ(x_label[0].text + x_label[1].text, "x°");
    for (const harness::Op& op : x_label)
      EXPECT_GE(
          platform::contrast_ratio(platform::palette_value(op.colour), platform::palette_value(13)),
          3.0)
          << "'" << op.text << "' in colour " << op.colour << " on the sector of " << a << "°";

    const float ax = ox + radius * std::cos(60 * pi / 180),
                ay = oy - radius * std::sin(60 * pi / 180);
    const float bx = ox + radius * std::cos((60 + a) * pi / 180),
                by = oy - radius * std::sin((60 + a) * pi / 180);
    std::set<std::pair<int, int>> arc_ink;
    for (const auto& p : harness::ink_of(arc_label))
      arc_ink.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
    const auto ink = harness::ink_of(x_label);
    EXPECT_GT(ink.size(), 200u) << a;
    int outside = 0, touching = 0;
    for (const auto& p : ink) {
      const float turn = std::fmod(std::atan2(oy - p.y, p.x - ox) * 180 / pi - 60 + 720, 360.0f);
      outside += turn > a || std::hypot(p.x - ox, p.y - oy) > radius - border ||
                 off_segment(p.x, p.y, ox, oy, ax, ay) < border ||
                 off_segment(p.x, p.y, ox, oy, bx, by) < border;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          touching += arc_ink.count({static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy}) > 0;
    }
    EXPECT_EQ(outside, 0) << "ink of x° off the sector of " << a << "° (seed " << seed << ")";
    EXPECT_EQ(touching, 0) << "x° meets the arc length's label on the sector of " << a << "°";
  }
}

TEST(SectorAngleDrills, Example3AreaLinesStartAfterTheWordArea) {
  harness::run_program(programs::circles_sectors, "5{enter}7{enter}kkkkkk", 7);
  float x400 = -1, x480 = -1, area_end = -1;
  for (const harness::Op& op : harness::screen()) {
    if (op.kind != harness::OpKind::Text || op.measure) continue;
    if (op.text == "=" && op.p[1] == 400 && x400 < 0) x400 = op.p[0];
    if (op.text == "=" && op.p[1] == 480 && x480 < 0) x480 = op.p[0];
    if (op.text == "は" && op.p[1] == 320 && op.colour == 3) area_end = op.p[0];
  }
  EXPECT_GT(x400, area_end);
  EXPECT_LT(x400, area_end + 80);
  EXPECT_EQ(x400, x480);
}

}  // namespace
