// Placeholder until the main menu is built: it ends the program at once.
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

void show_main_menu() { rt_end(); }

}  // namespace chapter_review
