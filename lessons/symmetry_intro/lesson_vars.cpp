/*
 * Expands the shared variable list into definitions behind the header's extern declarations.
 */
#include "lessons/symmetry_intro/lesson_vars.h"

namespace symmetry_intro {

#define NUM(n) CW_NUM(n);
#define TXT(n) CW_TXT(n);
#include "lessons/symmetry_intro/lesson_vars.def"
#undef NUM
#undef TXT

}  // namespace symmetry_intro
