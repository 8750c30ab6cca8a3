/*
 * Expands the list behind the header's extern declarations again, now through CW_NUM and CW_TXT.
 */
#include "lessons/lines_moves/lesson_vars.h"

namespace lines_moves {

#define NUM(n) CW_NUM(n);
#define TXT(n) CW_TXT(n);
#include "lessons/lines_moves/lesson_vars.def"
#undef NUM
#undef TXT

}  // namespace lines_moves
