// The sixteen colours of the palette, each named for what it looks like (platform/palette.cpp
// holds their values). Code passes a colour by its name; the colour registers (CCC0 .. CCC3)
// hold these same numbers, and the run-time layer reads a colour as its number.
#pragma once

namespace cw {

constexpr int kBlack = 0;     // ordinary text, outlines
constexpr int kDeepBlue = 1;  // the darker of the two blues
constexpr int kRed = 2;
constexpr int kDeepPurple = 3;  // headings on white, page-head cells
constexpr int kBlue = 4;        // default text, prompt boxes
constexpr int kCrimson = 5;     // typed answers, stressed text
constexpr int kAmber = 6;       // the deeper, more golden amber
constexpr int kGrey = 7;
constexpr int kDarkGrey = 8;
constexpr int kLightAmber = 9;  // text in the prompt boxes, light figure lines
constexpr int kIndigo = 10;     // the main menu's panel
constexpr int kTeal = 11;
constexpr int kGreen = 12;     // the step box
constexpr int kOrange = 13;    // box borders, titles, shaded figures
constexpr int kBlueGrey = 14;  // grid lines
constexpr int kWhite = 15;     // the background

}  // namespace cw
