// The half protractor laid on a figure, its larger dots and its lines in the colours of this
// program (lessons/common/figure_words.h draws it).
#include "lessons/lines_moves/drawing_tools.h"

namespace lines_moves {

void draw_protractor() {
  draw_protractor_as({.marks = kDeepPurple, .lines = kGrey, .label = kDeepPurple});
}

void lay_protractor(float x, float y, float toward_x, float toward_y) {
  U_A(0) = x;
  V_A(0) = y;
  U_A(31) = toward_x;
  V_A(31) = toward_y;
  R_A(1) = 3 * SIZE;
  draw_protractor();
}

}  // namespace lines_moves
