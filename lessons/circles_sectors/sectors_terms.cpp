// Lesson 3, item ①: what a sector is (an arc and two radii) and its central angle, then the
// exercise 問6 on the right: a 45° sector of 3 cm drawn with the protractor one step per key,
// then sectors of 180° and 240°.
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

void show_sector_terms() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30});

  text_cursor(kCrimson, XI1, YI1, "おうぎ形");
  wait_any_key();

  // the definition and its figure: the sector AOB of 30° to 150° in a circle of 3 cells
  text_after(kBlack, "…円の一部で、弧と");
  text_cursor(kBlack, XI1 + 68, YI1 + 50, "2つの半径で囲まれた図形");
  set_figure_frame(60, 200, 8, 7, 60);
  X_A(0) = 4;
  Y_A(0) = 3;
  to_screen(0, 0);
  R1 = 3 * SIZE;
  R2 = 1.5f * SIZE;
  point_towards(1, 0, R1, radians(150));  // A
  point_towards(2, 0, R1, radians(30));   // B
  point_towards(3, 0, R2, radians(150));  // the middle of OA
  point_towards(4, 0, R2, radians(30));   // the middle of OB
  arc_about(0, R1, kBlack);
  angle_mark(0, 2, 1,
             {.arcs = 0,
              .size = R1,
              .border = kDeepPurple,
              .fill = kGrey,
              .label = "弧",
              .label_colour = kDeepPurple,
              .dy = -4});  // clear of the arc
  label_at(0, -14, 10, kBlack, "O");
  label_at(1, -22, -54, kBlack, "A");  // clear of the arc
  label_at(2, 0, -50, kBlack, "B");
  label_at(3, -60, 0, kDeepPurple, "半径");
  label_at(4, 8, 0, kDeepPurple, "半径");
  wait_any_key();

  // the central angle
  text_below(kCrimson, "中心角");
  text_after(kBlack, "…2つの半径のつくる角");
  angle_mark(0, 2, 1,
             {.arcs = 1,
              .size = 50,
              .border = kOrange,
              .fill = kOrange,
              .label = "中心角",
              .label_colour = kWhite});  // on the grey sector, where orange would not read
  wait_any_key();

  // 問6 (1), on the right of the same screen: the first radius and its length
  XI0 = 600;
  XI1 = XI0;
  YI1 = 30;
  ext_set_draw_width(0, 5);
  text_cursor(kGrey, XI1, YI1, "教科書P169 問6をやろう。");
  set_figure_frame(XI1, YI1 + 50, 6, 4, 60);
  X_A(0) = 3;
  Y_A(0) = 1;
  X_A(1) = 6;
  Y_A(1) = 1;
  to_screen(0, 1);
  point_towards(2, 0, 3 * SIZE, radians(45));  // the end of the second radius
  point_towards(3, 0, 156, radians(45));       // the 45° reading, just outside the scale
  text_at(kDeepPurple, GX1, GY1, "(1)");
  label_at(0, -35, -43, kBlack, "O");  // above the protractor's base line, drawn later
  line_between(0, 1, kBlack);
  dotted_arc_between(0, 1,
                     {.colour = kDeepPurple, .side = 1, .every = 10, .height = 20, .label = "3cm"});
  wait_any_key();

  // the quarter circle over it, from straight above O down to the radius
  arc_about(0, 3 * SIZE, kBlack, 0.75f, 0);
  wait_any_key();

  // the protractor on the radius: its base point far to the left at O's height
  U_A(0) = X_A(0);
  V_A(0) = Y_A(0);
  U_A(31) = -X_A(1);
  V_A(31) = Y_A(1);
  R_A(1) = 150;
  draw_protractor();
  wait_any_key();

  dot_at(3, kGrey);  // the 45° graduation
  wait_any_key();

  line_between(0, 2, kBlack);
  wait_any_key();

  // the finished 45° sector
  arc_about(0, 3 * SIZE, kCrimson, 0.875f, 0);
  line_between(0, 1, kCrimson);
  line_between(0, 2, kCrimson);
  angle_mark(0, 1, 2,
             {.arcs = 0,
              .size = 30,
              .border = kCrimson,
              .fill = kCrimson,
              .label = "45%",
              .label_colour = kCrimson,
              .dx = 10,
              .dy = -4});  // right of the mark, above the radius
  // the frame of (2) and (3), below that of (1)
  set_figure_frame(XI1 - 50, GY2, 13, 6, 50);
  wait_any_key();

  // (2): a half disc of 3 cm
  const float grid[][2] = {{3, 2}, {0, 2}, {6, 2}, {10, 3}, {13, 3}};
  set_points(0, grid);
  to_screen(0, 4);
  X_A(6) = 7;
  Y_A(6) = 6;
  to_screen(6, 6);
  point_towards(5, 3, 3 * SIZE, radians(240));
  text_at(kDeepPurple, GX1, GY1, "(2)");
  rt_circle(X_A(0), Y_A(0), 3 * SIZE, kCrimson, 0.5f, 0, kFilled, kWhite);
  label_at(0, -14, 10, kBlack, "O");
  dotted_arc_between(0, 2,
                     {.colour = kDeepPurple, .side = 1, .every = 10, .height = 20, .label = "3cm"});
  angle_mark(0, 2, 1,
             {.arcs = 0,
              .size = 30,
              .border = kCrimson,
              .fill = kCrimson,
              .label = "180%",
              .label_colour = kCrimson});
  wait_any_key();

  // (3): a sector of 240°
  label_at(6, -32, 0, kDeepPurple, "(3)");  // left of the arc of (3)
  rt_circle(X_A(3), Y_A(3), 3 * SIZE, kCrimson, turn_fraction(120), 0, kFilled, kWhite);
  label_at(3, 0, 10, kBlack, "O");
  dotted_arc_between(3, 4,
                     {.colour = kDeepPurple, .side = 1, .every = 10, .height = 20, .label = "3cm"});
  angle_mark(3, 4, 5,
             {.arcs = 0,
              .size = 30,
              .border = kCrimson,
              .fill = kCrimson,
              .label = "240%",
              .label_colour = kCrimson,
              .dx = -2,
              .dy = -4});  // off the mark
}

}  // namespace circles_sectors
