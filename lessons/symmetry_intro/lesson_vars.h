// The variables that the lessons of symmetry_intro share; see lesson_vars.def.
#pragma once

#include <string>

#include "core/vars.h"

namespace symmetry_intro {

#define NUM(n) extern float n;
#define TXT(n) extern std::string n;
#include "lessons/symmetry_intro/lesson_vars.def"
#undef NUM
#undef TXT

}  // namespace symmetry_intro
