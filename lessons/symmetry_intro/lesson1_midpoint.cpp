// Lesson 1, item ③ (中点): the midpoint C of AB and the perpendicular bisector l. A point P on
// l: is PA = PB? A is folded onto B along an arch one step per key while the segments from the
// moving point to C and P swing onto CB and PB. Then PA = PB marked, more points of l with
// their equal distances, l built again from dots of points at equal distance from A and B, and
// the two facts ① and ②. Every reveal step waits for a key.
#include "lessons/symmetry_intro/symmetry_intro.h"

namespace symmetry_intro {

namespace {

constexpr const char* kStepPrompt = "１で次のステップ。他のキーで動かす。";

// Point numbers: A, B, C (the midpoint), the ends of l, P, and the further points of l.
constexpr int kA = 1, kB = 2, kC = 5, kTop = 7, kBottom = 8, kP = 9;

// Segment AB, the dots at A and B and their letters. B's letter stands as far right of PB as
// A's stands left of PA, clear of the segment that comes down to B.
void draw_segment_ab() {
  line_between(kA, kB, kBlack);
  lettered_point(kA, -14, -50, kDeepPurple, "A");
  lettered_point(kB, -9, -50, kDeepPurple, "B");
}

// The line l and its letter.
void draw_line_l() {
  line_between(kTop, kBottom, kDeepPurple);
  label_at(kTop, 6, 0, kDeepPurple, "l");
}

// The right angle at C between l (towards its upper end) and CB.
void right_angle_at_c() { right_angle(kC, kTop, kB, 30); }

// The dot at C and its letter.
void draw_point_c() { lettered_point(kC, -40, -50, kDeepPurple, "C"); }

// The dot at P and its letter.
void draw_point_p() { lettered_point(kP, -40, -30, kDeepPurple, "P"); }

// The segments from A and from B to point p, in colour 0.
void segments_to(int p) {
  line_between(kA, p, kBlack);
  line_between(kB, p, kBlack);
}

// One tick stroke each on AC and BC.
void halves_of_ab() {
  equal_ticks(kA, kC, kCrimson, 1, 16, 0);
  equal_ticks(kB, kC, kCrimson, 1, 16, 0);
}

// The fold of A onto B: the moving point at KAKUDO on the arch under AB, its segments to C and
// P, and its dotted trail.
void fold_a_onto_b() {
  KAKUDO = 180;
  U_A(1) = X_A(kA);
  V_A(1) = Y_A(kA);
  clear_figure_area();
  step_loop({
      .prompt = kStepPrompt,
      .draw =
          [] {
            draw_midpoint_figure();
            rt_line(U_A(1), V_A(1), X_A(kC), Y_A(kC), false, kCrimson);
            rt_line(U_A(1), V_A(1), X_A(kP), Y_A(kP), false, kCrimson);
            // The trail from A up to the moving point; none while it stands on A. Whether it
            // stands there is told by the angle, not by comparing computed coordinates.
            if (KAKUDO > 180) {
              dotted_arc_between(kA, kB,
                                 {.colour = kGrey,
                                  .side = 1,
                                  .every = 3,
                                  .height = 30,
                                  .label_colour = kUnchanged,
                                  .part = KAKUDO - 180 + 1});
            }
          },
      .erase = [] { clear_figure_area(); },
      .advance =
          [] {
            KAKUDO = KAKUDO + 10;
            if (KAKUDO > 360) KAKUDO = 180;
            fold_point(X_A(kA), Y_A(kA), X_A(kB), Y_A(kB), 30, U_A(1), V_A(1));
          },
      .start = 10,
  });
}

}  // namespace

void draw_midpoint_figure() {
  draw_segment_ab();
  draw_line_l();
  draw_point_p();
  segments_to(kP);
  draw_point_c();  // the text beside the figure still names C
  halves_of_ab();
  right_angle_at_c();
}

void show_midpoint_bisector() {
  start_screen({.xi0 = 40,
                .xi1 = 78,
                .yi1 = 30,
                .title = " <中点・垂直二等分線>",
                .title_colour = kDeepPurple});

  // the frame: 9 x 7 cells of 50 at (720, 50), no grid
  set_figure_frame(720, 50, 9, 7, 50);
  const float points[][2] = {
      {1, 3}, {8, 3}, {4.5f, 5}, {4.5f, 1}, {4.5f, 3}, {4.5f, 2}, {4.5f, 7}, {4.5f, 0}, {4.5f, 6},
  };
  set_points(1, points);
  to_screen(1, 9);

  // the midpoint
  draw_segment_ab();
  text_below_margin(kCrimson, "中点");
  wait_any_key();
  draw_point_c();
  halves_of_ab();
  wait_any_key();
  text_after(kBlack, "…Cのように2等分する点");
  wait_any_key();

  // the perpendicular bisector
  text_below_margin(kCrimson, "垂直二等分線");
  const float after_name = XI2;
  wait_any_key();
  draw_line_l();
  right_angle_at_c();
  wait_any_key();
  text_after(kBlack, "…lのように、中点を通り");
  text_cursor(kBlack, after_name + 34, YI1 + 50, "垂直に交わる直線");
  wait_any_key();

  // a point P on l: as far from A as from B?
  draw_point_p();
  wait_any_key();
  segments_to(kP);
  wait_any_key();
  text_below_margin(kGrey, "PA=PB だろうか？");
  wait_any_key();

  fold_a_onto_b();

  wait_any_key();
  text_after(kCrimson, "PA=PB", 20);
  equal_ticks(kA, kP, kCrimson, 2, 16, 0);
  equal_ticks(kB, kP, kCrimson, 2, 16, 0);
  wait_any_key();

  // more points of l, each as far from A as from B
  const int further[4] = {4, 6, 5, 3};
  for (int k = 1; k <= 4; ++k) {
    const int p = further[k - 1];
    T_A(k) = static_cast<float>(p);
    wait_any_key();
    dot_at(p, kDeepPurple);
    wait_any_key();
    segments_to(p);
    equal_ticks(kA, p, kDeepPurple, static_cast<float>(k), 15, -8);
    equal_ticks(kB, p, kDeepPurple, static_cast<float>(k), 15, -8);
  }

  wait_any_key();
  text_below_margin(kDeepPurple, "①");
  text_after(kBlack, "垂直二等分線上の点は、");
  text_below(kCrimson, "A,Bまでの距離が等しい。");
  wait_any_key();

  // the converse: points at equal distance from A and B make up l
  clear_figure_area();
  draw_segment_ab();
  for (int p : {3, 4, 5}) {
    wait_any_key();
    segments_to(p);
    equal_ticks(kA, p, kGrey, 1, 15, -8);
    equal_ticks(kB, p, kGrey, 1, 15, -8);
    dot_at(p, kDeepPurple);
  }
  // twenty dots below point 3: every 24 units, then in the gaps
  for (int pass = 0; pass < 2; ++pass) {
    for (int k = 1; k <= 10; ++k) {
      wait_any_key();
      dot(X_A(3), Y_A(3) + 24 * static_cast<float>(k) - 12 * static_cast<float>(pass), 6,
          kDeepPurple);
    }
  }
  wait_any_key();
  draw_line_l();
  wait_any_key();

  text_below_margin(kDeepPurple, "②");
  text_after(kBlack, "2点A,Bから等しい距離にある点は、");
  text_below(kCrimson, "垂直二等分線上にある。");
}

}  // namespace symmetry_intro
