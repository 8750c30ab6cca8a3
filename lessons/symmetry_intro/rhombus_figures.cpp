// The drawing steps that the screens of the rhombus lesson share.
#include "lessons/symmetry_intro/rhombus_figures.h"

namespace symmetry_intro::rhombus {

void rhombus_screen_start(float xi1) { start_screen({.xi0 = 40, .xi1 = xi1, .yi1 = 30}); }

void rhombus_frame(float ggx, float ggy, float yoko, float tate) {
  set_figure_frame(ggx, ggy, yoko, tate, 60);
}

void ticks(int a, int b, float count, float half, float colour) {
  // `count`, `half` and `colour` are all floats and equal_ticks takes the colour first, so a swap
  // here would still compile.
  equal_ticks(a, b, colour, count, half, -8);
}

CompassStep compass_from(int centre, int through, ArcRays rays, float colour, ArcSpan span) {
  // The radius is measured now, so both points must already be placed; `through` gives only that
  // length, not the arc's direction.
  return {.centre = centre,
          .radius = distance(centre, through),
          .colour = colour,
          .rays = rays,
          .span = span};
}

}  // namespace symmetry_intro::rhombus
