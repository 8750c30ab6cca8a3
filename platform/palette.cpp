#include "platform/palette.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Each colour's words here are its name in core/colours.h (1 deep blue: kDeepBlue), which the
// core and the lessons pass; tests/core/colours_test.cpp checks that each name still says what
// its value looks like.
constexpr int kPalette[16] = {
    0x000000,  // 0 black: ordinary text, outlines
    0x1E4FA8,  // 1 deep blue: the darker of the two blues
    0xC62828,  // 2 red
    0x4A148C,  // 3 deep purple: headings on white, page-head cells
    0x1565C0,  // 4 blue: default text, prompt boxes
    0xC2185B,  // 5 crimson: typed answers, stressed text
    0xF9A825,  // 6 amber: the deeper, more golden one
    0x757575,  // 7 grey
    0x424242,  // 8 dark grey
    0xFFCA28,  // 9 light amber: text in the prompt boxes, light figure lines
    0x1A237E,  // 10 indigo: the main menu's panel
    0x00838F,  // 11 teal
    0x2E7D32,  // 12 green: the step box
    0xE65100,  // 13 orange: box borders, titles, shaded figures
    0x90A4AE,  // 14 blue grey: grid lines
    0xFFFFFF,  // 15 white: the background
};
}  // namespace

int palette_value(int n) { return kPalette[((n % 16) + 16) % 16]; }

Rgb value_rgb(int v) {
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

Rgb palette_rgb(int n) { return value_rgb(palette_value(n)); }

double relative_luminance(int value) {
  Rgb c = value_rgb(value);
  auto lin = [](double u) { return u <= 0.04045 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast_ratio(int a, int b) {
  double la = relative_luminance(a), lb = relative_luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace platform
