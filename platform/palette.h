// The 16 fixed colours. 15 is the white background, 0 the black of ordinary text; every text
// colour of the screens is legible on the fill it stands on, also when projected.
#pragma once

namespace platform {

struct Rgb {
  double r, g, b;  // 0..1
};

// 0xRRGGBB of a palette number (taken modulo 16).
int palette_value(int n);
Rgb palette_rgb(int n);
Rgb value_rgb(int value);
// WCAG relative luminance and contrast ratio, for the legibility checks.
double relative_luminance(int value);
double contrast_ratio(int value_a, int value_b);

}  // namespace platform
