/*
 * Expands the list that the header declares extern, through CW_NUM and CW_TXT, keeping both in
 * step.
 */
#include "lessons/ruler_compass/lesson_vars.h"

namespace ruler_compass {

#define NUM(n) CW_NUM(n);
#define TXT(n) CW_TXT(n);
#include "lessons/ruler_compass/lesson_vars.def"
#undef NUM
#undef TXT

}  // namespace ruler_compass
