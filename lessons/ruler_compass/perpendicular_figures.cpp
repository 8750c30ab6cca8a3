// What the items of the perpendicular lesson share (perpendicular_figures.h): the marked
// rhombus and its points, the screen that starts with it, the line XY and the compass steps
// about a ray.
#include "lessons/ruler_compass/perpendicular_figures.h"

namespace ruler_compass {

void draw_perpendicular_line_xy() {
  line_between(11, 12, kBlack);
  label_at(11, -40, -25, kBlack, "X");
  label_at(12, 8, -25, kBlack, "Y");
}

void arc_about_ray1(int centre, int ray1, int ray2, float radius, float colour) {
  compass_step({.centre = centre,
                .radius = radius,
                .colour = colour,
                .rays = {ray1, ray2},
                .span = around_ray1(0.05f)});
}

void arc_about_ray2(int centre, int ray1, int ray2, float radius, float colour) {
  compass_step({.centre = centre,
                .radius = radius,
                .colour = colour,
                .rays = {ray1, ray2},
                .span = around_ray2(0.05f)});
}

void set_rhombus_points(float x, float y) {
  X_A(1) = x;
  Y_A(1) = y;
  X_A(2) = X_A(1) + 6;
  Y_A(2) = Y_A(1);
  X_A(3) = X_A(1) + 3;
  Y_A(3) = Y_A(1) + 4;
  X_A(4) = X_A(1) + 3;
  Y_A(4) = Y_A(1) - 4;
  X_A(5) = X_A(3);
  Y_A(5) = Y_A(1);
}

void draw_marked_rhombus() {
  ext_set_draw_width(0, 5);
  rt_connect({X_A(1), Y_A(1), X_A(4), Y_A(4), X_A(2), Y_A(2), X_A(3), Y_A(3), X_A(1), Y_A(1)},
             kBlack);
  line_between(1, 2, kBlack);
  line_between(3, 4, kCrimson);
  equal_ticks(1, 3, kGrey, 1, 15, -8);
  equal_ticks(1, 4, kGrey, 1, 15, -8);
  equal_ticks(2, 3, kGrey, 1, 15, -8);
  equal_ticks(2, 4, kGrey, 1, 15, -8);
  right_angle(5, 3, 2);
}

void start_rhombus_screen() {
  start_screen({.xi0 = 40, .xi1 = 40, .yi1 = 30, .title = "点Pを通る垂線"});
  text_below(kBlack, "どこにひし形をかく？");

  // the rhombus alone, at the left
  set_figure_frame(280, 300, 6, 8, 40);
  set_rhombus_points(0, 4);
  to_screen(1, 5);
  draw_marked_rhombus();
}

}  // namespace ruler_compass
