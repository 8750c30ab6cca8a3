// Lesson 6 (P156), the two questions. Question 4 follows the turning of item ①, on the figure
// as the user left it: corresponding points are equally far from the centre (ticks on the
// segments to O), and the angles they make with it are equal (filled sectors at O). Item ②
// answers question 5: ABC turned through 180 degrees about O, P found with the compass on the
// line AO continued, Q and R on the lines through O, and the half-turn named point symmetry.
#include <cmath>

#include "core/figure_vars.h"
#include "lessons/lines_moves/lesson6_rotation.h"

namespace lines_moves {

namespace {

// ---- question 4: the turned figure of item ① ---------------------------------------------------

// The segments A-O, B-O, C-O and P-O, Q-O, R-O in their pair colours.
void segments_to_centre() {
  for (int i = 1; i <= 3; ++i) {
    line_between(i, kCentre, pair_colour(i));
    line_between(i + 3, kCentre, pair_colour(i));
  }
}

// One tick on the segment from point `outer` to O: 22 from its midpoint towards the outer
// point, 30 long, in the colour of its pair.
void tick_to_centre(int outer) {
  equal_ticks(outer, kCentre, pair_colour(outer > 3 ? outer - 3 : outer), 1, 15, -30);
}

void ticks_of_pair(int pair) {
  tick_to_centre(pair);
  tick_to_centre(pair + 3);
}

// The segment O-R, which the ticks of C-R may have crossed.
void segment_centre_to_r() { line_between(kCentre, 6, pair_colour(3)); }

// The fan at O that shows the angles turned: five filled sectors of radius 50. Going round the
// way the copy turned, it runs over the originals (B, A, C when clockwise; C, A, B when
// counter-clockwise), then over the gap between the two triangles, then over the images in
// the same order, so that each of the angles AOP, BOQ and COR turned is made of a piece in
// colour 3 (as big as AOB, or POQ), one in colour 5 (AOC, or POR) and the gap in colour 0. A
// turn of less than 100 degrees, or more than 260, leaves no gap: the triangles overlap, and
// the colour-0 sector goes the long way round; a turn of just 100 degrees (A, B, C span as
// much about O) brings the first image onto the last original, and there is no gap to draw (a
// sector between two rays that coincide would be the whole disc). Before any turn (and after
// whole turns) the sectors are those of a clockwise turn.
struct FanSector {
  int from, to;
  float colour;
};
// B to A, A to C, C to Q, Q to P, P to R; and C to A, A to B, B to R, R to P, P to Q
constexpr FanSector kClockwiseFan[] = {
    {2, 1, kDeepPurple}, {1, 3, kCrimson}, {3, 5, kBlack}, {5, 4, kDeepPurple}, {4, 6, kCrimson}};
constexpr FanSector kCounterClockwiseFan[] = {
    {3, 1, kCrimson}, {1, 2, kDeepPurple}, {2, 6, kBlack}, {6, 4, kCrimson}, {4, 5, kDeepPurple}};
constexpr int kGap = 2;                   // the sector between the two triangles
constexpr float kTriangleSpanSteps = 10;  // from B to C about O, in steps of the turn

bool fan_turns_counter_clockwise() { return turn_steps > 0; }

const FanSector* fan_sectors() {
  return fan_turns_counter_clockwise() ? kCounterClockwiseFan : kClockwiseFan;
}

bool fan_has(int k) { return k != kGap || std::fabs(turn_steps) != kTriangleSpanSteps; }

void fan_of_the_turn() {
  const FanSector* fan = fan_sectors();
  for (int k = 0; k < 5; ++k) {
    if (!fan_has(k)) continue;
    angle_mark(kCentre, fan[k].from, fan[k].to,
               {.arcs = 0,
                .size = 50,
                .border = fan[k].colour,
                .fill = fan[k].colour,
                .side = fan_turns_counter_clockwise() ? 1.0f : -1.0f});
  }
}

// The direction of point i from O in whole degrees counter-clockwise, 0 to 359.
int degrees_from_centre(int i) {
  const int d = static_cast<int>(std::lround(H_A(i) * 180 / PI)) % 360;
  return d < 0 ? d + 360 : d;
}

// Whether a sector of the fan covers the direction `deg` from O.
bool fan_covers(float deg) {
  const FanSector* fan = fan_sectors();
  const float way = fan_turns_counter_clockwise() ? 1 : -1;
  auto round_from = [&](float from, float to) {  // the turn from `from` to `to` the fan's way
    const float d = std::fmod(way * (to - from), 360.0f);
    return d < 0 ? d + 360 : d;
  };
  for (int k = 0; k < 5; ++k) {
    if (!fan_has(k)) continue;
    const float from = static_cast<float>(degrees_from_centre(fan[k].from));
    const float to = static_cast<float>(degrees_from_centre(fan[k].to));
    if (round_from(from, deg) < round_from(from, to)) return true;
  }
  return false;
}

// The letter O stands with its top left at O, in the quarter below and right of it (its ink
// between about 273 and 347 degrees), within the fan's radius. The sectors' edges run along
// whole tens of degrees: when the fan covers each ten from 270 to 350 the letter stands wholly
// on it, and it is written again there in white.
void centre_letter_on_the_fan() {
  for (float deg = 275; deg < 350; deg += 10)
    if (!fan_covers(deg)) return;
  label_centre(kWhite);
}

// ---- question 5: its own frame ----------------------------------------------------------------

constexpr int kA = 1, kB = 2, kC = 3, kP = 4, kQ = 5, kR = 6, kO = 7, kBeyond = 8;

void triangle(int first, float colour, const char* labels) {
  polygon_corners_from(first, 3);
  draw_polygon_as({.outline = colour, .letter_colour = colour, .letters = labels});
}

// A compass arc about O through `through`, from its direction less `before` of a turn to its
// direction plus `after`; `other` is the first ray of the angle that gives the direction.
CompassStep arc_about_o(int through, int other, float before, float after) {
  return {.centre = kO,
          .radius = distance(through, kO),
          .colour = kGrey,
          .rays = {other, through},
          .span = {before_ray2(before), past_ray2(after)},
          .dot = 0};
}

}  // namespace

void show_rotation_q4() {
  while (ask_move_again()) turn_triangle_keys();

  ext_set_draw_width(0, 5);
  segments_to_centre();
  text_cursor(kDeepPurple, XI1 - 38, YI1 + 70, "問4 ");
  text_after(kBlack, "OAとOPの関係は？");
  wait_any_key();

  text_after(kCrimson, "OA=OP", 20);
  ext_set_draw_width(0, 5);
  ticks_of_pair(1);
  wait_any_key();

  text_below(kBlack, "OBとOQ,OCとORの関係は？");
  wait_any_key();

  ticks_of_pair(2);
  ticks_of_pair(3);
  segment_centre_to_r();
  wait_any_key();

  text_below(kCrimson, "OB=OQ,OC=OR");
  wait_any_key();

  text_below(kBlack, kAngleQuestion);
  wait_any_key();

  fan_of_the_turn();
  ext_set_draw_width(0, 5);
  segments_to_centre();
  centre_letter_on_the_fan();
  wait_any_key();

  text_below(kCrimson, "∠AOP=∠BOQ=∠COR");
  wait_any_key();

  for (int pair = 1; pair <= 3; ++pair) ticks_of_pair(pair);
  segment_centre_to_r();
  text_cursor(kDeepPurple, XI1 - 38, YI1 + 50, "③ ");
  text_after(kCrimson, "対応する点は、回転の中心からの距離が等しく、");
  text_cursor(kCrimson, XI1 + 27, YI1 + 50, "回転の中心と結んでできる角の大きさはすべて等しい。 ");
  wait_any_key();

  text_cursor(kBlack, XI1, YI1 + 50, "教科書P156 問5 をやろう。 ");
}

void show_answer_q5_point_symmetry() {
  start_screen({.xi0 = 40, .xi1 = 78, .yi1 = 30});
  set_figure_frame(400, 50, 19, 11, 35);
  // clang-format off
  const float grid[][3] = {
      {kA, 1, 6}, {kB, 4, 1}, {kC, 6, 5}, {kO, 8, 5},
      {kBeyond, 18, 5 - 10.0f / 7},  // on the line AO, 10 cells right of O
  };
  // clang-format on
  for (const auto& g : grid) {
    const int i = static_cast<int>(g[0]);
    X_A(i) = g[1];
    Y_A(i) = g[2];
    to_screen(i, i);
  }
  // the half-turn: each image as far beyond O as its point lies before it
  for (int i = kA; i <= kC; ++i) {
    X_A(i + 3) = 2 * X_A(kO) - X_A(i);
    Y_A(i + 3) = 2 * Y_A(kO) - Y_A(i);
  }
  text_cursor(kDeepPurple, XI1, YI1, "問5 解答");

  // A, B, C: C's letter 18 higher, off the line AO, which runs on through where it stood
  X_SA(1) = "A";
  X_SA(2) = "B";
  X_SA(3) = "";
  triangle(kA, kBlack, "1");
  corner_letter(kC, kA, kB, 10, kBlack, "C", -18);
  lettered_point(kO, -14, -50, kDeepPurple, "O");
  wait_any_key();

  line_between(kA, kBeyond, kDeepPurple);
  wait_any_key();

  // the compass: its point on O, first through A, then as far on the other side
  dot_at(kO, kGrey);
  compass_step(arc_about_o(kA, kB, 0.03f, 0.03f));
  wait_any_key();

  compass_step(arc_about_o(kP, kQ, 0.02f, 0.03f));
  wait_any_key();

  label_at(kP, 0, 0, kCrimson, "P");
  wait_any_key();

  line_between(kC, kR, kDeepPurple);
  wait_any_key();

  line_between(kB, kQ, kDeepPurple);
  wait_any_key();

  // P keeps its letter; R's 16 lower, off the line AO continued, which runs through its place
  X_SA(1) = "";
  X_SA(2) = "Q";
  X_SA(3) = "";
  triangle(kP, kCrimson, "1");
  corner_letter(kR, kP, kQ, 10, kCrimson, "R", 16);
  wait_any_key();

  text_cursor(kDeepPurple, XI1 - 38, YI1 + 400, "  <点対称移動>");
  text_below(kBlack, "回転移動の中で、特に、180°の回転移動");
}

}  // namespace lines_moves
