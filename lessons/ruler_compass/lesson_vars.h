// The variables that the lessons of ruler_compass share; see lesson_vars.def.
#pragma once

#include <string>

#include "core/vars.h"

namespace ruler_compass {

#define NUM(n) extern float n;
#define TXT(n) extern std::string n;
#include "lessons/ruler_compass/lesson_vars.def"
#undef NUM
#undef TXT

}  // namespace ruler_compass
