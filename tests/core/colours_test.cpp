// The colour names say what the palette shows: each name's hue family (or, for the greys, no
// hue), and for the names that share a hue, which of the two is the darker. A name moved to
// another number, or a palette value changed under its name, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/colours.h"
#include "platform/palette.h"

namespace {

using namespace cw;

struct Look {
  double hue;         // degrees, 0 red .. 360
  double saturation;  // HSV: 0 a grey
  double luminance;   // WCAG relative luminance
};

Look look(int colour) {
  const int v = platform::palette_value(colour);
  const double r = ((v >> 16) & 255) / 255.0, g = ((v >> 8) & 255) / 255.0, b = (v & 255) / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), c = hi - lo;
  double hue = 0;
  if (c > 0 && hi == r) hue = 60 * std::fmod((g - b) / c + 6, 6);
  else if (c > 0 && hi == g) hue = 60 * ((b - r) / c + 2);
  else if (c > 0) hue = 60 * ((r - g) / c + 4);
  return {hue, hi == 0 ? 0 : c / hi, platform::relative_luminance(v)};
}

TEST(ColourNames, EachNamesTheHueItShows) {
  const struct {
    int colour;
    const char* name;
    double hue_from, hue_to;  // from > to: the range passes 360
  } kHues[] = {
      {kRed, "red", 355, 8},
      {kCrimson, "crimson", 320, 350},
      {kOrange, "orange", 15, 30},
      {kAmber, "amber", 33, 50},
      {kLightAmber, "amber", 33, 50},
      {kGreen, "green", 90, 150},
      {kTeal, "teal", 170, 195},
      {kBlue, "blue", 200, 225},
      {kDeepBlue, "blue", 200, 225},
      {kIndigo, "indigo", 225, 250},
      {kDeepPurple, "purple", 255, 290},
  };
  for (const auto& h : kHues) {
    const Look l = look(h.colour);
    const bool in = h.hue_from < h.hue_to ? l.hue >= h.hue_from && l.hue <= h.hue_to
                                          : l.hue >= h.hue_from || l.hue <= h.hue_to;
    EXPECT_TRUE(in) << h.colour << " is not " << h.name << ": hue " << l.hue;
    EXPECT_GT(l.saturation, 0.5) << h.colour << " is too grey for " << h.name;
  }
  const Look blue_grey = look(kBlueGrey);
  EXPECT_GT(blue_grey.hue, 190);
  EXPECT_LT(blue_grey.hue, 225);
  EXPECT_LT(blue_grey.saturation, 0.3);
}

TEST(ColourNames, GreysHaveNoHueAndRunFromBlackToWhite) {
  for (int c : {kBlack, kDarkGrey, kGrey, kWhite}) EXPECT_LT(look(c).saturation, 0.02) << c;
  EXPECT_LT(look(kBlack).luminance, 0.01);
  EXPECT_LT(look(kBlack).luminance, look(kDarkGrey).luminance);
  EXPECT_LT(look(kDarkGrey).luminance, look(kGrey).luminance);
  EXPECT_LT(look(kGrey).luminance, look(kWhite).luminance);
  EXPECT_GT(look(kWhite).luminance, 0.99);
}

TEST(ColourNames, OfTwoAlikeTheDeepOneIsDarker) {
  EXPECT_LT(look(kDeepBlue).luminance, look(kBlue).luminance);
  EXPECT_LT(look(kAmber).luminance, look(kLightAmber).luminance);
}

}  // namespace
