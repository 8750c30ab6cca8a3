// The lessons of ruler_compass: its main menu and its lessons.
#pragma once

#include "lessons/common/patterns.h"

namespace ruler_compass {

using namespace lessons;

// The main menu; it never returns (its last item ends the program).
void show_main_menu();

}  // namespace ruler_compass
