// The lessons of symmetry_intro: its main menu and its lessons.
#pragma once

#include "lessons/common/patterns.h"

namespace symmetry_intro {

using namespace lessons;

// The main menu; it never returns (its last item ends the program).
void show_main_menu();

}  // namespace symmetry_intro
