// The moving copy that the lessons' translations, turns and folds carry across the figure.
#include "lessons/symmetry_intro/symmetry_intro.h"

namespace symmetry_intro {

void draw_moving_copy() {
  polygon_corners_from(U_A, V_A, 1, 3);
  draw_polygon_as(kMovingCopyLook);
}

}  // namespace symmetry_intro
