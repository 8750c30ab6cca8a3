// Lesson 6 (P156): rotation about a point. Item ①: the definition, then a copy PQR of triangle ABC
// turned about O ten degrees per arrow key, each pair of corresponding points joined to O and the
// angle it sweeps drawn as an arc in the pair's colour (A-P 7, B-Q 9, C-R 11). Enter ends the
// turning; question 4 follows.
#include "lessons/lines_moves/lesson6_rotation.h"

#include "core/figure_vars.h"
#include "core/text_layout.h"

namespace lines_moves {

CW_NUM(turn_steps);

namespace {

constexpr float kTurnsPerCircle = 36;  // steps of DH in a whole turn
// The letters of both triangles stand 5 from their corners, clear of the outlines of pen 7 (at
// 0 they touch them).
constexpr float kLetterDistance = 5;

// The copy lies on ABC after a whole number of turns.
bool copy_on_original() { return turn_steps == 0; }

// The angle swept from the original point of pair i to its image the way the copy turned,
// counter-clockwise or clockwise: an arc just inside the pair's circle. After a whole number of
// turns the image is back on its point and the arc is the whole circle.
void swept_arc(int i) {
  const float c = pair_colour(i);
  if (copy_on_original()) {
    arc_about(kCentre, R_A(i) - 8, c);
    return;
  }
  const float side = turn_steps > 0 ? 1 : -1;
  angle_mark(kCentre, i, i + 3,
             {.arcs = 1, .size = R_A(i), .border = kWhite, .fill = c, .side = side});
}

// The copy's angles: those of A, B, C turned by turn_steps steps counter-clockwise (clockwise
// when below 0). The turn is taken from the count of steps, not summed press by press: 36
// steps of PI / 18 with PI = 3.14159 fall a little short of a whole turn and the sums drift,
// while a whole number of turns must put the copy back on ABC exactly.
void turn_copy() {
  for (int i = 1; i <= 3; ++i) H_A(i + 3) = H_A(i) + turn_steps * DH;
}

// The labels P, Q, R of the turned copy, each outside the triangle beside its corner, where
// draw_polygon puts a corner's label (place_angle_label at the corner between the rays to the
// next two corners, exchanged, NAGASA kLetterDistance). Turned a little down to the left, P's
// label can stand where question 4 later writes the angle question at the left: a label whose
// box would run into that text's box moves up or down, whichever is less, to stand just clear
// of it (the lines above and below it end far left of the figure).
void label_turned_copy() {
  text_layout::measure_keeping_kakko(kAngleQuestion, measure_rich_text);
  const float question_right = kAngleQuestionX + LLT;
  const float question_bottom = kAngleQuestionY + kTextCellHeight;
  for (int i = 1; i <= 3; ++i) {
    const int next = i % 3 + 1, after = next % 3 + 1;
    angle_from_points(i + 3, next + 3, after + 3);
    ITI = -1;
    NAGASA = kLetterDistance;
    AAA_S = X_SA(i);
    AAAX = 0;
    AAAY = 0;
    text_layout::angle_label_box();
    if (X < question_right && X + LLT > kAngleQuestionX && Y < question_bottom &&
        Y + 2 * DY > kAngleQuestionY) {
      const float up = Y + 2 * DY - kAngleQuestionY, down = question_bottom - Y;
      AAAY = up < down ? -up : down;
    }
    CCC1 = kCrimson;
    place_angle_label();
  }
}

}  // namespace

void show_rotation_definition() {
  start_screen(
      {.xi1 = 76, .yi1 = 30, .title = " <回転移動>", .title_colour = kDeepPurple, .width = 1600});
  text_cursor(kDeepPurple, XI1 - 38, YI1 + 50, "①");
  text_cursor(kBlack, XI1, YI1, "図形を、1つの点Oを中心として、");
  text_below(kBlack, "一定の角度だけまわして移すこと");
  text_cursor(kDeepPurple, XI1 - 38, YI1 + 50, "②");
  text_cursor(kBlack, XI1, YI1, "中心とする点…");
  text_after(kDeepPurple, "回転の中心");

  setup_rotation_figure();
  DH = PI / 18;
  draw_rotation_state();
  turn_triangle_keys();
  show_rotation_q4();
}

void setup_rotation_figure() {
  set_figure_frame(608, 60, 20, 19, 30);
  X_A(kCentre) = 10;
  Y_A(kCentre) = 10;
  to_screen(kCentre, kCentre);
  R_A(1) = 9 * SIZE;
  R_A(2) = 3 * SIZE;
  R_A(3) = 5 * SIZE;
  H_A(1) = radians(180);
  H_A(2) = radians(240);
  H_A(3) = radians(140);
  for (int i = 1; i <= 3; ++i) point_towards(i, kCentre, R_A(i), H_A(i));
  turn_steps = 0;
  turn_copy();
  X_SA(1) = "P";
  X_SA(2) = "Q";
  X_SA(3) = "R";
}

void draw_rotation_state() {
  clear_figure_area(FigureArea::right_of_frame);
  for (int i = 1; i <= 3; ++i) point_towards(i + 3, kCentre, R_A(i), H_A(i + 3));

  DrawingState pen({.pen = 4});
  for (int i = 1; i <= 3; ++i) {
    swept_arc(i);
    line_between(i, kCentre, pair_colour(i));
    line_between(i + 3, kCentre, pair_colour(i));
  }

  // ABC with its letters, and the copy: on ABC in ABC's colour without labels, or turned in
  // colour 5 with P, Q, R
  polygon_corners_from(1, 3);
  draw_polygon_as({.pen = 7,
                   .outline = kDeepPurple,
                   .letter_colour = kDeepPurple,
                   .letter_distance = kLetterDistance});

  polygon_corners_from(4, 3);
  const bool on_original = copy_on_original();
  const float outline = on_original ? kDeepPurple : kCrimson;
  draw_polygon_as({.pen = 7,
                   .outline = outline,
                   .letter_colour = kCrimson,
                   .letter_distance = kLetterDistance,
                   .letters = ""});
  if (!on_original) label_turned_copy();

  dot_at(kCentre, kCrimson, 3);
  label_centre(kBlack);
}

void label_centre(float colour) { label_at(kCentre, 0, 0, colour, "O"); }

void turn_triangle_keys() {
  arrow_key_loop({
      .prompt = "△ABC を ←→で動かす。Enterキーで終了",
      .right =
          [] {
            turn_steps = turn_steps == 1 - kTurnsPerCircle ? 0 : turn_steps - 1;
            turn_copy();
          },
      .left =
          [] {
            turn_steps = turn_steps == kTurnsPerCircle - 1 ? 0 : turn_steps + 1;
            turn_copy();
          },
      .show = draw_rotation_state,
  });
}

}  // namespace lines_moves
