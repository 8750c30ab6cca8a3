// The lessons of chapter_review: its main menu and its lessons.
#pragma once

#include "lessons/common/patterns.h"

namespace chapter_review {

using namespace lessons;

// The main menu; it never returns (its last item ends the program).
void show_main_menu();

}  // namespace chapter_review
