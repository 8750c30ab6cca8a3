// P176 page ⑤, problem 5: three shaded areas, each on a screen of its own, the answer built up
// by filling, clearing and outlining pieces of the figure: (1) a circle in a square less the
// inner square, (2) a half disc whose small half discs change places, (3) the lens between two
// quarter circles, painted by a flood fill inside their colour-0 arcs.
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

namespace {

// A filled disc about point p.
void disc(int p, float radius, int border, int fill) {
  rt_circle(X_A(p), Y_A(p), radius, border, 0, 0, kFilled, fill);
}

// A filled sector about point p from `start` to `end` (fractions of a turn).
void sector(int p, float radius, float start, float end, int border, int fill) {
  rt_circle(X_A(p), Y_A(p), radius, border, start, end, kFilled, fill);
}

// The square whose corners are the midpoints [5] to [8], filled with `fill`.
void inner_square(int fill) {
  rt_connect({X_A(5), Y_A(5), X_A(6), Y_A(6), X_A(7), Y_A(7), X_A(8), Y_A(8), X_A(5), Y_A(5)},
             kBlack, kFilled, fill);
}

// (1) the circle in the square, less the inner square.
void circle_less_square() {
  start_page(PageSet::p176, "5(1)");
  set_figure_frame(840, 50, 5, 5, 70);
  const float grid[][2] = {{2.5f, 2.5f}, {0, 5},    {0, 0},    {5, 0},   {5, 5},
                           {2.5f, 0},    {5, 2.5f}, {2.5f, 5}, {0, 2.5f}};
  set_points(0, grid);
  to_screen(0, 8);
  R1 = SIZE * 2.5f;

  disc(0, R1, kBlack, kOrange);
  inner_square(kWhite);
  rt_connect({X_A(1), Y_A(1), X_A(2), Y_A(2), X_A(3), Y_A(3), X_A(4), Y_A(4), X_A(1), Y_A(1)},
             kBlack);
  dotted_arc_between(2, 3,
                     {.colour = kDeepPurple, .side = 1, .every = 5, .height = 20, .label = "10cm"});
  wait_any_key();

  text_run_below_margin(70, {{kDeepPurple, "求める面積は、"},
                             {kBlack, "半径5cmの"},
                             {kDeepPurple, "円の面積"},
                             {kBlack, "から"}});
  disc(0, R1, kBlack, kOrange);
  wait_any_key();

  text_run_below_margin(
      50,
      {{kBlack, "内側の"}, {kDeepPurple, "正方形の面積"}, {kBlack, "を"}, {kDeepPurple, "ひく"}});
  inner_square(kWhite);
  wait_any_key();

  text_run_below_margin(
      70, {{kDeepPurple, "円の面積は "}, {kBlack, "π*5^2="}, {kDeepPurple, "25π(cm^2)"}});
  wait_any_key();

  text_below_margin(kDeepPurple, "内側の正方形の面積は、 ", 70);
  text_below(kBlack, "外側の正方形の面積の", 50);
  text_after(kDeepPurple, "半分");
  text_after(kBlack, " だから");
  line_between(5, 7, kBlack);
  line_between(8, 6, kBlack);
  wait_any_key();

  text_below(kBlack, "10*10/2=", 70);
  text_after(kDeepPurple, "50(cm^2)");
  wait_any_key();

  text_run_below_margin(80, {{kDeepPurple, "求める面積は "}, {kCrimson, "25π-50(cm^2)"}});
  wait_any_key();
}

// (2) the half disc: the small half disc cut out on the right is added on the left.
void half_discs() {
  start_page(PageSet::p176, "5(2)");
  set_figure_frame(840, 50, 4, 4, 80);
  const float grid[][2] = {{2, 2}, {1, 2}, {3, 2}, {0, 2}, {4, 2}};
  set_points(0, grid);
  to_screen(0, 4);
  R1 = SIZE * 2;
  R2 = SIZE;
  const DottedArc diameter{.colour = kBlack, .side = 1, .every = 3, .height = 0, .label = ""};

  sector(0, R1, 0.5f, 0, kOrange, kOrange);
  arc_about(0, R1, kBlack, 0.5f, 0);
  sector(1, R2, 0, 0.5f, kOrange, kOrange);
  arc_about(1, R2, kBlack, 0, 0.5f);
  sector(2, R2, 0.5f, 0, kWhite, kWhite);
  arc_about(2, R2, kBlack, 0.5f, 0);
  dotted_arc_between(3, 0,
                     {.colour = kDeepPurple, .side = -1, .every = 7, .height = 20, .label = "4cm"});
  dotted_arc_between(0, 4,
                     {.colour = kDeepPurple, .side = 1, .every = 7, .height = 20, .label = "4cm"});
  dotted_arc_between(3, 4, diameter);
  wait_any_key();

  text_run_below_margin(70, {{kDeepPurple, "半円の面積は同じ"}, {kBlack, " だから"}});
  sector(1, R2, 0, 0.5f, kOrange, kWhite);
  arc_about(1, R2, kBlack, 0, 0.5f);
  sector(2, R2, 0.5f, 0, kWhite, kOrange);
  arc_about(2, R2, kBlack, 0.5f, 0);
  dotted_arc_between(3, 4, diameter);
  wait_any_key();

  text_below_margin(kDeepPurple, "求める面積は ", 70);
  text_below(kBlack, "π*4^2*ﾀ1/2ﾀ=", 70);
  text_after(kCrimson, "8π(cm^2)");
  wait_any_key();
}

// (3) the lens between the quarter circles about [2] and [4]: twice the quarter disc less the
// right isosceles triangle.
void lens() {
  start_page(PageSet::p176, "5(3)");
  set_figure_frame(840, 50, 5, 5, 70);
  const float grid[][2] = {{2.5f, 2.5f}, {0, 5}, {0, 0}, {5, 0}, {5, 5}};
  set_points(0, grid);
  to_screen(0, 4);
  R1 = SIZE * 5;

  arc_about(2, R1, kBlack, 0.75f, 0);
  arc_about(4, R1, kBlack, 0.25f, 0.5f);
  // The two colour-0 arcs meet at [1] and [3] and close the lens round its centre [0].
  ext_set_fill_color(0, ext_palette_color(kOrange));
  ext_set_fill_style(0, 0);
  ext_flood_fill(0, X_A(0), Y_A(0), ext_palette_color(kBlack), 0);
  rt_line(X_A(1), Y_A(1), X_A(3), Y_A(3), false, kBlack, kBoxOutline);
  dotted_arc_between(2, 3,
                     {.colour = kDeepPurple, .side = 1, .every = 5, .height = 20, .label = "10cm"});
  wait_any_key();

  text_run_below_margin(70, {{kDeepPurple, "求める面積は "}, {kBlack, "おうぎ形の面積から"}});
  sector(2, R1, 0.75f, 0, kBlack, kOrange);
  wait_any_key();

  text_below(kBlack, "直角二等辺三角形の面積をひいた", 50);
  rt_connect({X_A(1), Y_A(1), X_A(2), Y_A(2), X_A(3), Y_A(3), X_A(1), Y_A(1)}, kBlack, kFilled,
             kWhite);
  wait_any_key();

  text_below(kDeepPurple, "図の面積を2倍したもの", 50);
  wait_any_key();

  text_below_margin(kDeepPurple, "おうぎ形の面積は", 70);
  const float formula_x = XI2;  // the next line's equals sign stands under the formula
  text_after(kBlack, " π*10^2*ﾀ1/4ﾀ");
  text_cursor(kBlack, formula_x, YI1 + 70, "=π*100*ﾀ1/4ﾀ=");
  text_after(kDeepPurple, "25π(cm^2)");
  wait_any_key();

  text_run_below_margin(
      70, {{kDeepPurple, "三角形の面積は "}, {kBlack, "10*10*ﾀ1/2ﾀ="}, {kDeepPurple, "50(cm^2)"}});
  wait_any_key();

  text_run_below_margin(70, {{kDeepPurple, "図の面積は "}, {kDeepPurple, "25π-50(cm^2)"}});
  wait_any_key();

  text_run_below_margin(
      80, {{kDeepPurple, "求める面積は "}, {kBlack, "2*(25π-50)="}, {kCrimson, "50π-100(cm^2)"}});
}

}  // namespace

void show_master_q5_areas() {
  circle_less_square();
  half_discs();
  lens();
}

}  // namespace chapter_review
