// P176 page ⑥, problem 6: the quarter disc OAB of radius 8 cm split by the half disc P on the
// radius OB into P and the region Q, with the perimeter and the area of each.
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

void show_master_q6_semicircle() {
  start_page(PageSet::p176, "6");
  set_figure_frame(840, 50, 5, 5, 70);
  // O, A, B, the places of the labels P and Q, the centre of the half disc P
  const float grid[][2] = {{0, 0}, {5, 0}, {0, 5}, {1, 3}, {3, 2.5f}, {0, 2.5f}};
  set_points(0, grid);
  to_screen(0, 5);
  R1 = SIZE * 5;
  R2 = SIZE * 2.5f;

  rt_circle(X_A(0), Y_A(0), R1, kBlack, 0.75f, 0, kFilled, kTeal);
  rt_circle(X_A(5), Y_A(5), R2, kBlack, 0.75f, 0.25f, kFilled, kOrange);
  label_at(0, -34, -25, kBlack, "O");
  label_at(1, 10, -25, kBlack, "A");
  label_at(2, -34, -25, kBlack, "B");
  label_at(3, 0, 0, kBlack, "P");
  label_at(4, 0, 0, kBlack, "Q");
  dotted_arc_between(0, 1,
                     {.colour = kDeepPurple, .side = 1, .every = 5, .height = 20, .label = "8cm"});
  wait_any_key();

  text_run_below_margin(70, {{kDeepPurple, "Pの弧の長さは "},
                             {kBlack, "2π*4*ﾀ1/2ﾀ="},
                             {kDeepPurple, "4π(cm)"},
                             {kBlack, " だから"}});
  arc_about(5, R2, kCrimson, 0.75f, 0.25f);
  wait_any_key();

  text_run_below_margin(70, {{kDeepPurple, "Pの周の長さは "}, {kCrimson, "4π+8(cm)"}});
  wait_any_key();

  text_run_below_margin(
      70, {{kDeepPurple, "Pの面積は "}, {kBlack, "π*4^2*ﾀ1/2ﾀ="}, {kCrimson, "8π(cm^2)"}});
  wait_any_key();

  text_run_below_margin(90, {{kDeepPurple, "弧ABの長さは "},
                             {kBlack, "2π*8*ﾀ1/4ﾀ="},
                             {kDeepPurple, "4π(cm)"},
                             {kBlack, " だから"}});
  arc_about(0, R1, kGrey, 0.75f, 0);
  wait_any_key();

  text_run_below_margin(
      80, {{kDeepPurple, "Qの周の長さは "}, {kBlack, "4π+4π+8="}, {kCrimson, "8π+8(cm)"}});
  wait_any_key();

  text_run_below_margin(80, {{kDeepPurple, "Qの面積は "},
                             {kBlack, "π*8^2*ﾀ1/4ﾀ-8π="},
                             {kBlack, "16π-8π="},
                             {kCrimson, "8π(cm^2)"}});
}

}  // namespace chapter_review
