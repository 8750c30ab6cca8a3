// P174 pages ④ and ⑤: the tangent to circle O at A by compass (problem 6), the circumference
// and area of a circle of radius 8 cm (problem 7), and the arc length and area of a sector of
// radius 6 cm and central angle 150° (problem 8).
#include "lessons/chapter_review/worked_pages.h"

namespace chapter_review {

using namespace worked;

void show_check_q6_q7() {
  start_page();
  draw_page_head(PageSet::p174, "");
  number_box(XI2 + 280, YI1, "6");
  set_figure_frame(800, 100, 7, 8, 50);
  X_A(0) = 3;
  Y_A(0) = 4;
  to_screen(0, 0);
  R1 = 3 * SIZE;
  HHP1 = 210 * PI / 180;
  point_towards(1, 0, R1, HHP1);
  point_towards(2, 0, 7 * SIZE, HHP1);
  point_towards(3, 0, 5 * SIZE, HHP1);
  point_towards(4, 0, SIZE, HHP1);
  point_towards(5, 1, 3 * SIZE, HHP1 + PI / 2);
  point_towards(6, 1, 3 * SIZE, HHP1 - PI / 2);
  point_towards(7, 1, 6 * SIZE, HHP1 + PI / 2);
  point_towards(8, 1, 5 * SIZE, HHP1 - PI / 2);

  dot_at(0, 6, 0);
  label_at(0, -30, 10, 3, "O");
  rt_circle(X_A(0), Y_A(0), R1, 0);
  dot_at(1, 6, 0);
  label_at(1, -10, -50, 3, "A");
  wait_any_key();

  line_between(0, 2, 0);
  wait_any_key();

  // Two points of OA equally far from A; A keeps its colour-0 dot.
  R1 = distance(1, 3);
  rays(1, 4, 3);
  arc(1, R1, 7, HH2 - 0.05f, HH1 + 0.03f, false);
  wait_any_key();

  dot_at(3, 6, 9);
  R1 = distance(3, 6);
  rays(3, 5, 6);
  arc(3, R1, 9, HH2 - 0.05f, HH2 + 0.05f, false);
  wait_any_key();

  dot_at(4, 6, 9);
  rays(4, 6, 5);
  arc(4, R1, 9, HH1 - 0.03f, HH1 + 0.03f, false);
  wait_any_key();

  line_between(7, 8, 5);
  angle_from_points(1, 6, 2);
  ITI = -1;
  NAGASA = 20;
  CCC2 = 5;
  draw_right_angle_mark();
  label_at(8, 10, -25, 3, "l");
  wait_any_key();

  number_box(XI0, YI1 + 70, "7");
  text_below_margin(3, "周の長さ…", 60);
  wait_any_key();

  text_after(0, "2π*8=");
  text_after(5, "16π (cm)");
  wait_any_key();

  text_below_margin(3, "面積…", 60);
  text_after(0, "π*8^2=");
  text_after(5, "64π (cm^2)");
}

void show_check_q8_sector() {
  start_page();
  draw_page_head(PageSet::p174, "8");
  set_figure_frame(840, 100, 6, 6, 60);
  X_A(0) = 3;
  Y_A(0) = 3;
  to_screen(0, 0);
  R1 = 3 * SIZE;
  point_towards(1, 0, R1, 0 * PI / 180);
  point_towards(2, 0, R1, 150 * PI / 180);

  rt_circle(X_A(0), Y_A(0), R1, 0);
  // The 150° sector, filled, from the direction of [2] to that of [1].
  angle_from_points(0, 1, 2);
  ITI = 1;
  HONSU = 0;
  NAGASA = R1;
  CCC2 = 0;
  CCC3 = 13;
  AAA_S = "";
  draw_angle_mark();
  angle_from_points(0, 1, 2);
  ITI = 1;
  NAGASA = 50;
  AAA_S = "150%";
  AAAX = 0;
  AAAY = 0;
  CCC1 = 0;
  place_angle_label();
  dotted_arc_between(0, 1, {.colour = 3, .side = 1, .every = 5, .height = 20, .label = "6cm"});
  wait_any_key();

  text_below(7, "弧の長さは、", 60);
  text_below(0, " 2π*6*ﾀ150/360ﾀ", 70);
  text_below(0, "=2π*6*ﾀ5/12ﾀ", 70);
  text_below(5, "=5π (cm)", 60);
  wait_any_key();

  text_below(7, "面積は、", 60);
  text_below(0, " π*6^2*ﾀ150/360ﾀ", 70);
  text_below(0, "=π*6*6*ﾀ5/12ﾀ", 70);
  text_below(5, "=15π (cm^2)", 60);
}

}  // namespace chapter_review
