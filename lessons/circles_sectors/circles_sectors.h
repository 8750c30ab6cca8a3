// The lessons of circles_sectors: its main menu and its lessons.
#pragma once

#include "lessons/common/patterns.h"

namespace circles_sectors {

using namespace lessons;

// The main menu; it never returns (its last item ends the program).
void show_main_menu();

}  // namespace circles_sectors
