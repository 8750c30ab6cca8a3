/*
 * Defines the lesson's shared variables, registering each so that reset_shared_state() clears it.
 */
#include "lessons/chapter_review/lesson_vars.h"

namespace chapter_review {

#define NUM(n) CW_NUM(n);
#define TXT(n) CW_TXT(n);
#include "lessons/chapter_review/lesson_vars.def"
#undef NUM
#undef TXT

}  // namespace chapter_review
