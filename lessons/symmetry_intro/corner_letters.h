// The letters of a polygon's corners one by one: where the polygon routine puts them, or moved
// from there to stand clear of what the lesson draws around them.
#pragma once

#include <string>

#include "lessons/symmetry_intro/symmetry_intro.h"

namespace symmetry_intro {

// The box of the letter `text` of corner i (1 to KAKU) of the polygon in G() and KAKU, where
// draw_polygon puts it at the letter distance `distance` (place_angle_label at the corner
// between the rays to the next two corners, exchanged), without drawing it: X, Y its top left,
// LLT its width, DY half its height, HH5 the bisector (text_layout::angle_label_box).
void corner_letter_box(int i, const std::string& text, float distance);

// That letter drawn in `colour`, moved by (dx, dy) from its place.
void letter_corner(int i, const std::string& text, float colour, float distance, float dx = 0,
                   float dy = 0);

}  // namespace symmetry_intro
