// Lesson 1, item ② (例３): triangle ABC reflected in l one vertex at a time, then in m (問7).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "programs/programs.h"
#include "tests/lessons/symmetry_intro/letter_ink.h"
#include "tests/support/screen_text.h"

using namespace screen_text;

namespace {

const std::string kItem = "1{enter}2{enter}";
const std::string kPauses = "abcdefghi";

harness::Run run(const std::string& keys) {
  return harness::run_program(programs::symmetry_intro, keys);
}

// A tick stroke: a vertical line of colour 5 at x, 16 above and below y (either way round).
bool has_tick(const std::vector<Op>& ops, float x, float y) {
  return lines(ops, 5, x, y - 16, x, y + 16, 0.05f) + lines(ops, 5, x, y + 16, x, y - 16, 0.05f) >
         0;
}

}  // namespace

TEST(Example3, NinePausesThenTheLessonMenu) {
  auto before = run(kItem + kPauses.substr(0, 8));
  EXPECT_EQ(menu_asks(before), 1);  // still in the item
  auto r = run(kItem + kPauses);
  EXPECT_TRUE(r.keys_ran_out);
  EXPECT_EQ(pauses(r), 9);
  EXPECT_EQ(menu_asks(r), 2);  // the item line over the finished figure
}

TEST(Example3, TitleAxesAndTheExercise) {
  run(kItem + kPauses);
  const auto& s = harness::screen();
  EXPECT_NE(char_at(s, "例", 36, 30), nullptr);
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 3), "例3");
  EXPECT_EQ(line_text(s, 30, 0, 1e9f, 0), "△ABCを、直線lを対称の軸として対称移動した△PQRをかくと");
  EXPECT_EQ(line_text(s, 80, 0, 1e9f, 7), "教科書P157問7をやろう。");
  // l on x = 19, m on x = 9 of the grid at (120, 600), 40 a cell
  EXPECT_EQ(lines(s, 7, 880, 200, 880, 600), 1);
  EXPECT_EQ(lines(s, 7, 480, 200, 480, 600), 1);
  EXPECT_NE(char_at(s, "l", 888, 154), nullptr);  // the script l stands 4 right of its place
  EXPECT_NE(char_at(s, "m", 484, 200), nullptr);
}

TEST(Example3, ImagesInLAndInM) {
  run(kItem + kPauses);
  const auto& s = harness::screen();
  const struct {
    float x, y;
    int colour;
    const char* letter;
    float lx, ly;
  } images[] = {
      {1000, 280, 3, "P", 968, 237}, {1120, 520, 3, "Q", 1128, 517}, {960, 480, 3, "R", 928, 397},
      {200, 280, 5, "P", 186, 230},  {320, 520, 5, "Q", 288, 517},   {160, 480, 5, "R", 125, 455},
  };
  for (const auto& i : images) {
    EXPECT_TRUE(has_dot(s, i.x, i.y, 6, i.colour)) << i.letter << " " << i.x;
    const Op* letter = char_at(s, i.letter, i.lx, i.ly);
    ASSERT_NE(letter, nullptr) << i.letter << " " << i.lx;
    EXPECT_EQ(letter->colour, i.colour);
  }
  // the segments to the images: colour 9 in l, colour 3 in m
  EXPECT_EQ(lines(s, 9, 760, 280, 1000, 280), 1);
  EXPECT_EQ(lines(s, 3, 800, 480, 160, 480), 1);
  // the image triangles as closed polylines
  int triangles = 0;
  for (const Op& op : harness::drawn(s, OpKind::Polyline))
    triangles +=
        op.colour == 0 && (op.p == std::vector<float>{1000, 280, 1120, 520, 960, 480, 1000, 280} ||
                           op.p == std::vector<float>{200, 280, 320, 520, 160, 480, 200, 280});
  EXPECT_EQ(triangles, 2);
}

TEST(Example3, TicksLiePastTheMidpointsTowardsTheSecondPoint) {
  run(kItem + kPauses);
  const auto& s = harness::screen();
  // clang-format off
  const float ticks[][2] = {
      {828, 280}, {836, 280}, {844, 280}, {932, 280}, {924, 280}, {916, 280},  // A and P, towards l
      {768, 520}, {776, 520}, {992, 520}, {984, 520},                          // B and Q
      {848, 480}, {928, 480},                                                  // C and R: both to the right
      {612, 280}, {604, 280}, {596, 280}, {348, 280}, {356, 280}, {364, 280},  // A and P, towards m
      {632, 480}, {328, 480},                                                  // C and R in m
  };
  // clang-format on
  for (const auto& t : ticks) EXPECT_TRUE(has_tick(s, t[0], t[1])) << t[0] << "," << t[1];
}

// The letters of ABC and of its image in l, and l itself, each in a cell of the grid: no line of
// the grid or of the figure runs through them.
TEST(Example3, TheLettersStandInTheCellsOfTheGrid) {
  run(kItem + kPauses);
  const letter_ink::Ink lines = letter_ink::figure_ink(harness::screen());
  const std::set<std::string> letters{"A", "B", "C", "P", "Q", "R", "l"};
  int seen = 0;
  for (const Op& op : letter_ink::letters_in(harness::screen(), 0, 150)) {
    if (!letters.count(op.text) || op.colour == 5) continue;  // the images in m: on the lines
    ++seen;
    EXPECT_EQ(letter_ink::struck(op, lines), 0) << op.text << " " << op.p[0];
  }
  EXPECT_EQ(seen, 7);
}
