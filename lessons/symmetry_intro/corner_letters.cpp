/*
 * Both measuring and drawing a corner's letter load the same shared registers first, so a caller
 * can measure the box, then draw with a distance chosen from it.
 */
#include "lessons/symmetry_intro/corner_letters.h"

#include "core/figure_vars.h"
#include "core/text_layout.h"

namespace symmetry_intro {

namespace {

// The registers of place_angle_label for the letter of corner i.
void corner_registers(int i, const std::string& text, float distance) {
  II = static_cast<float>(i);
  aim_corner_label();
  NAGASA = distance;
  AAA_S = text;
  // Clears the shift that an earlier letter_corner left in these shared registers.
  AAAX = 0;
  AAAY = 0;
}

}  // namespace

void corner_letter_box(int i, const std::string& text, float distance) {
  corner_registers(i, text, distance);
  text_layout::angle_label_box();
}

void letter_corner(int i, const std::string& text, float colour, float distance, float dx,
                   float dy) {
  corner_registers(i, text, distance);
  // Must follow corner_registers, which zeroes both offsets.
  AAAX = dx;
  AAAY = dy;
  CCC1 = colour;
  place_angle_label();
}

}  // namespace symmetry_intro
