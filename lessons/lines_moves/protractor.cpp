// The half protractor laid on a figure, its larger dots and its lines in the colours of this
// program (lessons/common/figure_words.h draws it).
#include "lessons/lines_moves/drawing_tools.h"

namespace lines_moves {

namespace {

constexpr ProtractorLook kLook = {.marks = kDeepPurple, .lines = kGrey, .label = kDeepPurple};

}  // namespace

void draw_protractor() { draw_protractor_as(kLook); }

void lay_protractor(float x, float y, float toward_x, float toward_y, float label_dx,
                    float label_dy) {
  U_A(0) = x;
  V_A(0) = y;
  U_A(31) = toward_x;
  V_A(31) = toward_y;
  R_A(1) = 3 * SIZE;
  ProtractorLook look = kLook;
  look.label_dx = label_dx;
  look.label_dy = label_dy;
  draw_protractor_as(look);
}

}  // namespace lines_moves
