// Lesson 2 (P148, P149): the distance between two points and equal segments on the panel of
// item ① (item ③), how an angle is written and what an intersection point is (item ④), and
// the answer of question 2: two angles read off the protractor (item ⑤).
#include "lessons/lines_moves/lesson2_distance_angles.h"

#include "lessons/lines_moves/drawing_tools.h"
#include "lessons/lines_moves/lesson2_lines_rays.h"

namespace lines_moves {

namespace {

// A dotted half-ellipse under the chord from (x0, y0) to (x1, y1), 15 deep at its middle, one
// dot every 8 degrees, in one colour with its label (none when empty) under it.
void dotted_arc_under(float x0, float y0, float x1, float y1, float colour, const char* label) {
  dotted_arc(x0, y0, x1, y1,
             {.colour = colour, .side = 1, .every = 8, .height = -15, .label = label});
}

// A filled angle mark (angle_mark): border colour 0, fill `fill`, label in colour 3 moved by
// (dx, dy).
AngleMark filled(float radius, float fill, const char* label, float dx = 0, float dy = 0) {
  return {.arcs = 0,
          .size = radius,
          .border = kBlack,
          .fill = fill,
          .label = label,
          .label_colour = kDeepPurple,
          .dx = dx,
          .dy = dy};
}

// The name b of ∠ABC beside its mark of radius 30 at B: 10 to the right and a unit up, where
// its bowl stands clear of BC.
constexpr float kNameDx = 10, kNameDy = -1;

// The larger mark of ∠ABC covers the whole of its name, which lies within its radius: the name
// again at its place (that of filled(30, 3, name, kNameDx, kNameDy) at B), in white on the
// sector.
void angle_name_on_sector(const std::string& name) {
  angle_from_points(2, 3, 1);
  ITI = 1;
  NAGASA = 30;
  AAA_S = name;
  AAAX = kNameDx;
  AAAY = kNameDy;
  CCC1 = kWhite;
  place_angle_label();
  CCC1 = kDeepPurple;
}

// Where the texts and the "90" of one reading stand, moved from their places: the name from
// point `at`, the size from 50 below it, the "90" from just inside the scale.
struct Reading {
  float name_dy = 0;
  float size_dx = 0;
  float ninety_dx = 0;
};

// An angle read with the protractor, a key after each step: its name at point `at`, the
// protractor about point c on the ray to point `base` (radius 3 cells), then the size under
// the name.
void read_angle(int at, const char* name, int c, int base, const char* size,
                const Reading& moved = {}) {
  text_cursor(kCrimson, X_A(at), Y_A(at) + moved.name_dy, name);
  wait_any_key();
  lay_protractor(X_A(c), Y_A(c), X_A(base), Y_A(base), moved.ninety_dx);
  wait_any_key();
  text_cursor(kCrimson, X_A(at) + moved.size_dx, Y_A(at) + 50, size);
}

}  // namespace

void show_distance_two_points() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "<2点間の距離>"});
  draw_line_segment_ray_panel();
  for (int row = 1; row <= 3; ++row) show_line_word(row);
  wait_any_key();

  // row ③, the ray, gives way to the text
  XI1 = 680;
  YI1 = 30;
  const float ax = X_A(3), bx = X_A(4), ab = Y_A(4), cd = Y_A(6);
  erase_box(0, Y_A(5), X_A(5) + 160, Y_A(6) + 480);
  text_below(kDeepPurple, "2点ABの間の距離");
  wait_any_key();

  text_after(kBlack, "…線分ABの長さ");
  dotted_arc_under(ax, ab, bx, ab, kDeepPurple, "");
  wait_any_key();

  text_below(kBlack, " 線分ABの長さが5cm");
  dotted_arc_under(ax, ab, bx, ab, kDeepPurple, "5cm");
  wait_any_key();

  text_below(kDeepPurple, " AB=5cm");
  wait_any_key();

  // row ③ again, as the segment CD as long as AB
  text_below(kBlack, " 線分ABと線分CDの長さが等しい");
  const float text_line = YI1;
  text_cursor(kDeepPurple, X_A(5), Y_A(5) + 25, "線分CD");
  rt_line(ax, cd, bx, cd, false, kBlack);
  dot(ax, cd, 6, kDeepPurple);
  dot(bx, cd, 6, kDeepPurple);
  text_cursor(kBlack, ax - 14, Y_A(5), "C");
  text_cursor(kBlack, bx - 14, Y_A(5), "D");
  dotted_arc_under(ax, cd, bx, cd, kGrey, "5cm");
  wait_any_key();

  text_cursor(kDeepPurple, XI1, text_line + 50, " AB=CD");
}

void show_angle_notation() {
  start_screen({.xi0 = 40, .xi1 = 78, .yi1 = 30, .title = "<角の表し方>"});

  // 図1: the angle ABC
  set_figure_frame(800, 10, 7, 6, 50);
  X_A(1) = 5, Y_A(1) = 5;  // A
  X_A(2) = 1, Y_A(2) = 1;  // B
  X_A(3) = 6, Y_A(3) = 1;  // C
  to_screen(1, 3);
  text_cursor(kGrey, GX0 + 80, GY1 + 50, "図1");
  line_between(1, 2);
  line_between(2, 3);
  label_at(1, 8, -30, kDeepPurple, "A");
  label_at(2, -30, -20, kDeepPurple, "B");
  label_at(3, 8, -25, kDeepPurple, "C");
  text_cursor(kBlack, XI0, 30 + 50, "①図1のような角を角ABCといい、");
  text_below(kDeepPurple, "∠ABC");
  text_after(kBlack, "と表す。");
  wait_any_key();

  angle_mark(2, 3, 1, filled(30, kDeepPurple, "b", kNameDx, kNameDy));
  text_run(XI0, YI1 + 50,
           {{kBlack, "②∠ABCを"},
            {kDeepPurple, "∠B"},
            {kBlack, "や"},
            {kDeepPurple, "∠b"},
            {kBlack, "と表すこともある。"}});
  wait_any_key();

  text_run(XI0, YI1 + 50,
           {{kBlack, "③"}, {kDeepPurple, "∠ABC=45%"}, {kBlack, "と大きさを表すこともある。"}});
  angle_mark(2, 3, 1, filled(60, kDeepPurple, "45%", 10));
  angle_name_on_sector("b");
  wait_any_key();

  // 図2: the intersection O of FG and DE
  text_cursor(kCrimson, XI1, YI1 + 80, "<交点>");
  const float heading = YI1;
  set_figure_frame(800, 330, 8, 6, 50);
  X_A(1) = 1, Y_A(1) = 5;  // D
  X_A(2) = 7, Y_A(2) = 1;  // E
  X_A(3) = 1, Y_A(3) = 1;  // F
  X_A(4) = 7, Y_A(4) = 5;  // G
  to_screen(1, 4);
  crossing_point(0, 3, 4, 1, 2);
  text_cursor(kGrey, GX0 + 80, GY1, "図2");
  line_between(1, 2);
  line_between(3, 4);
  label_at(1, -30, -30, kDeepPurple, "D");
  label_at(2, 8, -25, kDeepPurple, "E");
  label_at(3, -30, -30, kDeepPurple, "F");
  label_at(4, 8, -25, kDeepPurple, "G");
  label_at(0, -14, 12, kCrimson, "O");  // no dot: the lines show the point
  wait_any_key();

  text_run(XI0, heading + 50,
           {{kBlack, "図1の"},
            {kDeepPurple, "点B"},
            {kBlack, "や図2の"},
            {kDeepPurple, "点O"},
            {kBlack, "のように"}});
  text_run(XI0, YI1 + 50,
           {{kBlack, "2つの線が交わる点を"}, {kDeepPurple, "交点"}, {kBlack, "という。"}});
  wait_any_key();

  text_below_margin(kGrey, "教科書P149 問2をやろう。", 70);
}

void show_answer_q2_angles() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "問2 解答", .title_colour = kDeepPurple});

  // (1): the angle DCA on the straight line AB
  set_figure_frame(80, 150, 8, 6, 70);
  R1 = 4 * SIZE;
  X_A(1) = 0, Y_A(1) = 1;  // A
  X_A(2) = 8, Y_A(2) = 1;  // B
  X_A(0) = 4, Y_A(0) = 1;  // C
  to_screen(0, 2);
  point_towards(3, 0, R1, radians(115));  // D
  text_cursor(kGrey, GX0, GY1 - 50, "(1)");
  X_A(5) = XI2 + 20;
  Y_A(5) = YI1;
  line_between(1, 2);
  line_between(3, 0);
  label_at(1, 0, 10, kBlack, "A");
  label_at(2, -27, 10, kBlack, "B");
  label_at(0, -14, 10, kBlack, "C");
  label_at(3, -30, 0, kBlack, "D");
  angle_mark(0, 3, 1, filled(50, kOrange, ""));

  // (2): the angle POS between the straight lines PQ and RS
  set_figure_frame(680, 150, 8, 6, 70);
  X_A(10) = 4, Y_A(10) = 3;  // O
  to_screen(10, 10);
  point_towards(11, 10, R1, radians(155));  // P
  point_towards(12, 10, R1, radians(-25));  // Q
  point_towards(13, 10, R1, radians(205));  // R
  point_towards(14, 10, R1, radians(25));   // S
  text_cursor(kGrey, GX0, GY1 - 50, "(2)");
  X_A(15) = XI2 + 20;
  Y_A(15) = YI1;
  line_between(11, 12);
  line_between(13, 14);
  label_at(11, 0, -50, kBlack, "P");
  label_at(12, -20, 0, kBlack, "Q");
  label_at(13, 0, 0, kBlack, "R");
  label_at(14, -14, -50, kBlack, "S");
  label_at(10, -14, 12, kBlack, "O");
  angle_mark(10, 14, 11, filled(40, kOrange, ""));
  wait_any_key();

  read_angle(5, "∠DCA (∠ACD)", 0, 1, "65%");  // the ray CD meets the scale at 65
  wait_any_key();
  // the ray OS meets the scale at 130; the scale runs up to the name's line there, so the
  // name stands 2 higher, the size 30 to the left and the "90" 35 left of its radius
  read_angle(15, "∠POS (∠SOP)", 10, 11, "130%", {.name_dy = -2, .size_dx = -30, .ninety_dx = -35});
}

}  // namespace lines_moves
