// The practice page P159: the variables that its items leave changed (practice_p159.cpp).
#pragma once

#include "lessons/symmetry_intro/symmetry_intro.h"

namespace symmetry_intro {

extern float H1;    // item ③: the direction of A seen from O at the start, radians
extern float HHP1;  // item ④: the end of the first arc (the direction of S), a turn fraction
extern float HHP2;  // item ④: the start of the first arc (the direction of P), a turn fraction

}  // namespace symmetry_intro
