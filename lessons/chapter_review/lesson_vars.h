// The variables that the pages of chapter_review share; see lesson_vars.def.
#pragma once

#include <string>

#include "core/vars.h"

namespace chapter_review {

#define NUM(n) extern float n;
#define TXT(n) extern std::string n;
#include "lessons/chapter_review/lesson_vars.def"
#undef NUM
#undef TXT

}  // namespace chapter_review
