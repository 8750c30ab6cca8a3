// The variables that the lessons of lines_moves share; see lesson_vars.def.
#pragma once

#include <string>

#include "core/vars.h"

namespace lines_moves {

#define NUM(n) extern float n;
#define TXT(n) extern std::string n;
#include "lessons/lines_moves/lesson_vars.def"
#undef NUM
#undef TXT

}  // namespace lines_moves
