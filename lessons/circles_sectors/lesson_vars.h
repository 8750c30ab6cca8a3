// The variables that the lessons of circles_sectors share; see lesson_vars.def.
#pragma once

#include <string>

#include "core/vars.h"

namespace circles_sectors {

#define NUM(n) extern float n;
#define TXT(n) extern std::string n;
#include "lessons/circles_sectors/lesson_vars.def"
#undef NUM
#undef TXT

}  // namespace circles_sectors
