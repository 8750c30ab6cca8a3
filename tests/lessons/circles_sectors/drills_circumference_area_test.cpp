#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/circles_sectors/drills.h"
#include "programs/programs.h"
#include "tests/lessons/circles_sectors/drills_support.h"

namespace {

using harness::Op;
using harness::OpKind;
using screen_text::line_text;

const std::vector<float> kExample1Box{0, 0, 640, 320};
const std::vector<float> kQ1Box{0, 0, 560, 320};

// Keys of one 例1 example: four beats, then the entry at its prompt.
std::string example1_keys(const std::string& entry) { return "kkkk" + entry + "{enter}"; }

// The radius that each 例1 example of the run shows.
std::vector<int> shown_radii(const harness::Run& r) {
  std::vector<int> v;
  for (const auto& ex : drills::examples(r, kExample1Box))
    v.push_back(drills::number_after(line_text(ex, 30), "半径"));
  return v;
}

// A radius from 1 to 9 that repeats the last one taken as drawn shows 10 and is not taken.
std::vector<int> expected_radii(const std::vector<int>& draws, int last_taken = 0) {
  std::vector<int> v;
  for (int d : draws) {
    if (d == last_taken) {
      v.push_back(10);
    } else {
      v.push_back(d);
      last_taken = d;
    }
  }
  return v;
}

// The first seed whose draws hold `pattern` (a, a, a or a, a, b) among the first n.
int seed_with(int n, bool triple) {
  for (int seed = 1; seed < 2000; ++seed) {
    auto d = drills::draws(seed, n, 9);
    for (int i = 0; i + 2 < n; ++i)
      if (d[i] == d[i + 1] && (triple ? d[i + 2] == d[i] : d[i + 2] != d[i])) return seed;
  }
  return 0;
}

}  // namespace

TEST(CirclesSectorsCircleDrills, RepeatedRadiusShowsTenAndIsNotTaken) {
  for (bool triple : {true, false}) {
    const int n = 8, seed = seed_with(n, triple);
    ASSERT_NE(seed, 0);
    std::string keys;
    for (int i = 1; i < n; ++i) keys += example1_keys("2");
    keys += example1_keys("1") + "kkk";
    auto r = harness::run_routine([] { circles_sectors::show_circle_example(); }, keys, seed);
    EXPECT_FALSE(r.keys_ran_out);
    EXPECT_EQ(shown_radii(r), expected_radii(drills::draws(seed, n, 9)))
        << (triple ? "a, a, a" : "a, a, b") << " with seed " << seed;
  }
}

TEST(CirclesSectorsCircleDrills, LastRadiusCarriesIntoTheOtherDrill) {
  // 例1's first draw equal to the radius that the other drill last took: it shows 10
  const int first = drills::draws(3, 1, 9)[0];
  auto r = harness::run_routine(
      [&] {
        circles_sectors::FMAESU = static_cast<float>(first);
        circles_sectors::show_circle_example();
      },
      example1_keys("1") + "kkk", 3);
  EXPECT_EQ(shown_radii(r), std::vector<int>{10});
  EXPECT_EQ(circles_sectors::FMAESU, first);
}

TEST(CirclesSectorsCircleDrills, ExampleOneAnswersAndTheFixedQuestion) {
  auto r = harness::run_program(programs::circles_sectors,
                                "4{enter}2{enter}" + example1_keys("1") + "kkk", 7);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.keys_taken(), 13);  // the script ends at the lesson menu, the picture under it
  const auto& s = harness::screen();
  const int radius = drills::number_after(line_text(s, 30), "半径");
  ASSERT_GE(radius, 1);
  // the italic c of "cm" stands higher than its line
  EXPECT_EQ(line_text(s, 140, -1e9f, 1e9f, 5), std::to_string(2 * radius) + "π(m)");
  EXPECT_EQ(line_text(s, 200, -1e9f, 1e9f, 5), std::to_string(radius * radius) + "π(m2)");
  EXPECT_EQ(line_text(s, 290, -1e9f, 1e9f, 7), "教科書P170問1をしなさい。");
  EXPECT_EQ(line_text(s, 350), "半径は、20÷2=10(m)だから");
  EXPECT_EQ(line_text(s, 410, -1e9f, 1e9f, 5), "20π(m)");
  EXPECT_EQ(line_text(s, 470, -1e9f, 1e9f, 5), "100π(m2)");
}

TEST(CirclesSectorsCircleDrills, EntryOfOneEndsTheDrillAnyOtherDrawsAgain) {
  struct Case {
    const char* entry;
    int examples;
  };
  // a typed 3/0 reads as 0 at the entry: one more example
  for (const Case& c :
       {Case{"1", 1}, Case{"01", 1}, Case{"2/2", 1}, Case{"", 2}, Case{"2", 2}, Case{"3/0", 2}}) {
    std::string keys = example1_keys(c.entry);
    if (c.examples == 2) keys += example1_keys("1");
    auto r = harness::run_routine([] { circles_sectors::show_circle_example(); }, keys + "kkk", 5);
    EXPECT_FALSE(r.keys_ran_out) << c.entry;
    EXPECT_EQ(r.keys_taken(), static_cast<int>(platform::parse_key_script(keys + "kkk").size()))
        << c.entry;
    EXPECT_EQ(drills::examples(r, kExample1Box).size(), c.examples) << "entry '" << c.entry << "'";
  }
}

TEST(CirclesSectorsPiIntro, DiameterAnswersWithThreePointOneFour) {
  // clang-format off
  const std::string answers[] = {"", "3.14", "6.28", "", "", "", "", "", "", "", "31.4", "", "", "",
                                 "", "", "", "", "", "", "62.8"};
  // clang-format on
  // twelve 問① examples, then the rest of the screen to the lesson menu
  std::string keys = "4{enter}1{enter}";
  for (int i = 0; i < 11; ++i) keys += "k2{enter}";
  keys +=
      "k1{enter}"
      "k"
      "k1{enter}"
      "kkkkk"
      "kkkk";
  auto r = harness::run_program(programs::circles_sectors, keys, 11);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.keys_taken(), static_cast<int>(platform::parse_key_script(keys).size()));
  const auto exs = drills::examples(r, kQ1Box);
  ASSERT_EQ(exs.size(), 12u);
  for (const auto& ex : exs) {
    const int d = drills::number_after(line_text(ex, 30), "直径");
    const std::string want = d == 100 ? "314" : d == 200 ? "628" : d <= 20 ? answers[d] : "?";
    // the decimal point stands lower than the digits
    EXPECT_EQ(line_text(ex, 140, 0, 560, 3, 16), want + "(m)") << "diameter " << d;
  }
  // 問② begins at 280 under the 問① lines, which stay; the formulas stand right of the circle
  const auto& s = harness::screen();
  EXPECT_EQ(line_text(s, 30, 0, 560).substr(0, 6), "問①");
  EXPECT_EQ(line_text(s, 220, 0, 560, -1, 16), "円周率(3.14)をπで表す。");
  EXPECT_EQ(line_text(s, 280, 0, 560).substr(0, 6), "問②");
  EXPECT_EQ(line_text(s, 390, 840), "周の長さl=2πr");
  EXPECT_EQ(line_text(s, 440, 840), "面　積S=πr2");
  EXPECT_TRUE(screen_text::has_dot(s, 720, 500, 6, 0));
}

TEST(CirclesSectorsPiIntro, NewRadiusExampleErasesTheWholePreviousQuestion) {
  // five 問① examples, the π line, then 問② examples of radius 10 and then a one-digit radius
  std::string keys = "4{enter}1{enter}";
  for (int i = 0; i < 5; ++i) keys += "k2{enter}";
  keys +=
      "k1{enter}"
      "k"
      "k2{enter}"
      "k2{enter}"
      "k";
  auto r = harness::run_program(programs::circles_sectors, keys, 2);
  ASSERT_TRUE(r.keys_ran_out);  // at the third example's prompt

  // each 問② example begins with an erase from (0, 280); every text of the example before it
  // on the 問② lines must lie inside that box
  std::vector<int> radii;
  std::vector<Op> before, current;
  int erases = 0;
  for (const auto& e : r.log) {
    if (e.type != platform::Event::Draw) continue;
    const Op& op = e.op;
    if (op.kind == OpKind::FilledBox && op.fill == 15 && op.p[0] == 0 && op.p[1] == 280) {
      ++erases;
      for (const Op& t : current)
        EXPECT_LE(t.bx1, op.p[2]) << "'" << t.text << "' at " << t.p[0] << ", " << t.p[1]
                                  << " left by example " << erases - 1;
      before = current;
      current.clear();
      continue;
    }
    if (erases > 0 && op.kind == OpKind::Text && !op.measure && op.p[1] >= 270 && op.p[1] < 600)
      current.push_back(op);
  }
  ASSERT_EQ(erases, 3);
  const int previous = drills::number_after(line_text(before, 280), "半径");
  const int last = drills::number_after(line_text(current, 280), "半径");
  ASSERT_EQ(previous, 10) << "the seed no longer gives a radius of 10 before the last example";
  ASSERT_LT(last, 10);
  // the italic c of "cm" stands higher than its line
  EXPECT_EQ(line_text(harness::screen(), 280),
            "問②　半径" + std::to_string(last) + "mの円の周の長さを、");
}
