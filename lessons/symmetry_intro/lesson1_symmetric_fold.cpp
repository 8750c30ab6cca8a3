// Lesson 1, item ①: the line-symmetric move. The user types the angle of the axis l; triangle
// ABC and its image PQR stand on either side of l, and a copy of ABC is folded over l onto PQR
// with the arrow keys, 20° of the fold per press. Then 問6: AP, BQ and CR are cut by l at
// right angles and in halves.
//
// The figure is built upright with a vertical axis (the model) and every point shown is the
// model point turned about the centre of the axis (point 10) so that the axis stands at the
// typed angle. The fold itself is computed in the model.
#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/symmetry_intro/corner_letters.h"

namespace symmetry_intro {

namespace {

constexpr const char* kFoldPrompt = "△ABC を ←→で動かす。Enterキーで終了";

// The model in grid units: A, B, C; their images (18 - x, y); their feet (9, y) on the axis;
// the centre of the axis; its upper and lower end.
// clang-format off
constexpr float kModel[12][2] = {
    {6, 14}, {1, 8},  {4, 2},              // 1-3  A, B, C
    {12, 14}, {17, 8}, {14, 2},            // 4-6  the images
    {9, 14}, {9, 8},  {9, 2},              // 7-9  the feet
    {9, 8},                                // 10   the centre
    {9, 15}, {9, 1},                       // 11, 12 the axis ends
};
// clang-format on

// The presses of the fold from the start (0) to the image (9). The copy is on ABC, or on PQR,
// by the count of presses: the fold angle, summed in single precision, may come back to its
// start a little off its first value (→ then ←), and the copy must still show as being on ABC.
int fold_presses = 0;
constexpr int kFoldEnd = 9;

// A place turned about the centre by NANAME, clockwise on the screen.
Place turn(Place p) {
  const Place centre = place_of(10);
  return towards(centre, distance(p, centre), direction(centre, p) - NANAME);
}

// Point `from` turned into point `to`.
void turn_point(int from, int to) {
  const Place p = turn(place_of(from));
  X_A(to) = p.x;
  Y_A(to) = p.y;
}

// The copies of A, B, C at their fold angles H(4..6), in the model (points 4-6) and turned
// (points 24-26). Each runs on a half-ellipse under its point's level in the model.
void place_copy() {
  for (int k = 4; k <= 6; ++k) {
    X_A(k) = X_A(10) + R_A(k) * std::cos(H_A(k));
    Y_A(k) = Y_A(k - 3) - 0.2f * R_A(k) * std::sin(H_A(k));
    turn_point(k, k + 20);
  }
}

// The fold angles of the copy at its start, or at its end on the image.
void copy_at_start() {
  for (int k = 4; k <= 6; ++k) H_A(k) = H_A(k - 3);
}
void copy_at_end() {
  for (int k = 4; k <= 6; ++k) H_A(k) = H_A(k - 3) + PI;
}

// A place on the way of corner k (A, B, C: 1, 2, 3) to its image, turned: at the fold angle a
// (PI on the corner, 2 PI on the image) on the half-ellipse that the copy's corner runs along
// (`dip` 1), or on the segment that joins the corner to its image (`dip` 0).
Place way_point(int k, float a, float dip) {
  const float r = X_A(10) - X_A(k);
  return turn({X_A(10) + r * std::cos(a), Y_A(k) - dip * 0.2f * r * std::sin(a)});
}

// The right end of the texts at the left of the figure: the ink of "…対称の軸" of ③ runs to
// x 616. The labels stand right of it.
constexpr float kLeftTextsEnd = 616;

// Whether the way of corner k comes within reach of the box (x0, y0)-(x1, y1): the half-ellipse,
// where the copy's corner moves and its trail's dots fall, or the segment to the image, along
// which the line to the foot and the line joining the pair run.
bool way_near(int k, float x0, float y0, float x1, float y1) {
  constexpr float reach = 3.5f;  // a dot of radius 1 at pen width 5; half a line and a unit
  for (float dip : {0.0f, 1.0f}) {
    for (int j = 0; j <= 60; ++j) {
      const Place p = way_point(k, PI + static_cast<float>(j) * PI / 60, dip);
      const float dx = std::max({x0 - p.x, 0.0f, p.x - x1});
      const float dy = std::max({y0 - p.y, 0.0f, p.y - y1});
      if (dx * dx + dy * dy < reach * reach) return true;
    }
  }
  return false;
}

// The outline through `points` in `outline` at width 7, and the label `texts[i]` of each corner
// in `letter_colour`; `ways[i]` is the corner of ABC whose way (way_near) ends at corner i. A
// label stands where draw_polygon puts it (place_angle_label at the corner between the rays to
// the next two corners, exchanged), moved out along that bisector by the least that puts every
// corner of its box beyond the figure's corner and the box clear of the corner's way. Right at
// the corner, as the polygon routine sets it, a label out on a slant has its box's corner over
// the figure's corner, where the sides, the fold's lines and the trails run through it. A label
// moves no further than 60 units, nor left past kLeftTextsEnd.
void draw_lettered_triangle(const int (&points)[3], const int (&ways)[3], float outline,
                            float letter_colour, const std::string (&texts)[3]) {
  for (int i = 0; i < 3; ++i) {
    G_A(i + 1, 1) = X_A(points[i]);
    G_A(i + 1, 2) = Y_A(points[i]);
  }
  KAKU = 3;
  draw_polygon_as({.pen = 7, .outline = outline, .letter_colour = letter_colour, .letters = ""});
  for (int i = 0; i < 3; ++i) {
    if (texts[i].empty()) continue;
    corner_letter_box(i + 1, texts[i], 0);
    const float x = X, y = Y, w = LLT, h = 2 * DY, c = std::cos(HH5), s = std::sin(HH5);
    float nearest = 1e30f;  // the box's corner nearest the figure's, along the bisector
    for (float bx : {x, x + w})
      for (float by : {y, y + h})
        nearest = std::min(nearest, (bx - G_A(i + 1, 1)) * c - (by - G_A(i + 1, 2)) * s);
    float out = std::max(0.0f, -nearest);
    float most = 60;
    if (c < 0) most = std::min(most, (x - kLeftTextsEnd) / -c);
    while (out < most &&
           way_near(ways[i], x + out * c, y - out * s, x + out * c + w, y - out * s + h))
      out = out + 1;
    letter_corner(i + 1, texts[i], letter_colour, std::max(0.0f, std::min(out, most)));
  }
}

void draw_triangle_abc() {
  draw_lettered_triangle({21, 22, 23}, {1, 2, 3}, kDeepPurple, kDeepPurple, {"A", "B", "C"});
}

void label_image_pqr() {
  X_SA(1) = "P";
  X_SA(2) = "R";
  X_SA(3) = "Q";
}

// The axis l from point 11 to point 12, at pen width 5, and its letter.
void draw_axis() {
  ext_set_draw_width(0, 5);
  line_between(11, 12, kBlack);
  label_at(11, -14, -48, kBlack, "l");
}

// The trail of each corner: a dot every DH1 of its fold (every second one for A), from the start
// to the copy's place.
void draw_trails() {
  DH2 = std::floor((H_A(4) - PI) / DH1);
  DH1 = PI / 60;
  for (int kk = 1; kk <= 3; ++kk) {
    DH3 = kk == 1 ? 2 : 1;
    float j = 0;
    do {
      const Place p = way_point(kk, PI + j * DH1, 1);
      dot(p.x, p.y, 1, kGrey);
      j += DH3;
    } while (j <= DH2);
  }
}

// A fold step of the copy, by the arrow keys.
void fold(int presses) {
  DH = PI / 9;
  for (int k = 4; k <= 6; ++k) H_A(k) += static_cast<float>(presses) * DH;
  fold_presses += presses;
  if (fold_presses < 0) fold_presses = 0;
  if (fold_presses > kFoldEnd) fold_presses = kFoldEnd;
}

}  // namespace

void show_symmetric_fold() {
  // the angle of the axis
  start_screen({.xi0 = 38,
                .xi1 = 76,
                .yi1 = 30,
                .title = " <対称移動>",
                .title_colour = kDeepPurple,
                .width = 1600});
  PI = 3.14159f;
  text_cursor(kCrimson, 76, 180, "対称の軸の角度を入力してください。");
  read_answer();
  parse_answer();
  NANAME1 = AINP;
  clear_answer_line();
  NANAME = (90 - NANAME1) * PI / 180;

  // the definition and the figure
  clear_screen(1600, 1800);
  text_cursor(kDeepPurple, 76, 30, " <対称移動>");
  text_cursor(kDeepPurple, 38, 80, "①");
  text_cursor(kBlack, 76, 80, "図形を、直線lを折り目として");
  text_cursor(kBlack, 76, 130, "折り返して移すこと");
  text_cursor(kDeepPurple, 38, 180, "②");
  text_cursor(kBlack, 76, 180, "折り目の直線l…");
  text_after(kDeepPurple, "対称の軸");

  set_figure_frame(608, 60, 18, 17, 30);
  set_points(1, kModel);
  to_screen(1, 12);
  for (int i = 1; i <= 9; ++i) turn_point(i, i + 20);
  turn_point(11, 11);
  turn_point(12, 12);

  ext_set_draw_width(0, 5);
  draw_triangle_abc();
  draw_axis();
  for (int i = 24; i <= 26; ++i) {
    X_A(i + 10) = X_A(i);
    Y_A(i + 10) = Y_A(i);
  }
  label_image_pqr();
  draw_lettered_triangle({34, 36, 35}, {1, 3, 2}, kDeepPurple, kDeepPurple,
                         {X_SA(1), X_SA(2), X_SA(3)});
  CCC1 = kBlack;
  AA_S = kFoldPrompt;
  wait_key_message();  // this key only starts the task

  // the fold state: the copy on ABC
  for (int k = 4; k <= 6; ++k) {
    R_A(k) = X_A(10) - X_A(k - 3);
    H_A(k) = PI;
    R_A(k - 3) = R_A(k);
    H_A(k - 3) = H_A(k);
  }
  DH = PI / 9;
  DH1 = PI / 60;
  fold_presses = 0;
  draw_fold_frame();
  read_fold_key();
  show_fold_answer_q6();
}

void draw_fold_frame() {
  clear_figure_area(FigureArea::right_of_frame);
  if (H_A(4) > H_A(1) + PI || fold_presses == kFoldEnd) copy_at_end();
  if (H_A(4) < H_A(1) || fold_presses == 0) copy_at_start();

  draw_polygon_through({34, 35, 36}, {7, kDeepPurple, kBlack, 0, ""});  // the target PQR
  place_copy();
  draw_triangle_abc();

  const bool at_end = H_A(4) == H_A(1) + PI;
  const bool at_start = H_A(4) == H_A(1);
  if (at_end) {
    label_image_pqr();
  } else {
    for (int i = 1; i <= 3; ++i) X_SA(i) = "";
  }
  const float outline = at_start ? kDeepPurple : kCrimson;
  draw_lettered_triangle({24, 26, 25}, {1, 3, 2}, outline, kCrimson, {X_SA(1), X_SA(2), X_SA(3)});

  {
    DrawingState thin({.pen = 3});
    line_between(26, 29, kBlack);  // the copy of C to its foot
    line_between(24, 27, kBlack);  // the copy of A to its foot
  }
  draw_axis();
  draw_trails();
}

void read_fold_key() {
  arrow_key_loop({
      .prompt = kFoldPrompt,
      .right = [] { fold(1); },
      .left = [] { fold(-1); },
      .show = draw_fold_frame,
  });
}

void show_fold_answer_q6() {
  while (ask_move_again()) read_fold_key();

  text_below_margin(kDeepPurple, "問6 ", 70);
  text_after(kBlack, "AP,BQ,CRとlの関係は？");
  wait_any_key();
  draw_completed_fold();
  wait_any_key();

  // the right angles at the feet
  for (int k = 0; k < 3; ++k) {
    right_angle(27 + k, 24 + k, 12, 20, kCrimson, 1);
  }
  wait_any_key();

  // the equal halves: a point and its image to their foot
  struct Pair {
    int point, image, foot;
    float strokes, place;
  };
  for (const Pair& p : {Pair{21, 24, 27, 1, 0}, Pair{22, 25, 28, 2, 20}, Pair{23, 26, 29, 3, 0}}) {
    equal_ticks(p.point, p.foot, kDeepPurple, p.strokes, 15, p.place);
    equal_ticks(p.image, p.foot, kDeepPurple, p.strokes, 15, p.place);
  }
  wait_any_key();
  text_cursor(kCrimson, 38, 300, "垂直に交わり、直線lで2等分される");
  wait_any_key();
  text_cursor(kDeepPurple, 38, 350, "③");
  text_cursor(kBlack, 76, 350, "対応する点を結ぶ線分は、対称の軸");
  text_cursor(kBlack, 76, 400, "によって垂直に2等分される。");
}

void draw_completed_fold() {
  clear_figure_area(FigureArea::right_of_frame);
  copy_at_end();
  fold_presses = kFoldEnd;
  place_copy();
  draw_triangle_abc();
  label_image_pqr();
  draw_lettered_triangle({24, 26, 25}, {1, 3, 2}, kCrimson, kCrimson, {X_SA(1), X_SA(2), X_SA(3)});
  ext_set_draw_width(0, 5);
  line_between(24, 21, kBlack);
  line_between(25, 22, kBlack);
  line_between(26, 23, kBlack);
  draw_axis();
}

}  // namespace symmetry_intro
