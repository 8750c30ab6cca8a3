// The entries of the two problem menus: they have no goal screen; each runs its problem menu
// until its last item.
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

void lesson_check_problems() { run_lesson_menu(menu_check_problems); }

void lesson_master_problems() { run_lesson_menu(menu_master_problems); }

}  // namespace chapter_review
