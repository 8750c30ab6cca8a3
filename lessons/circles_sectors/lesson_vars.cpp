/*
 * Expands the shared .def list to define the variables the header declares extern.
 */
#include "lessons/circles_sectors/lesson_vars.h"

namespace circles_sectors {

#define NUM(n) CW_NUM(n);
#define TXT(n) CW_TXT(n);
#include "lessons/circles_sectors/lesson_vars.def"
#undef NUM
#undef TXT

}  // namespace circles_sectors
