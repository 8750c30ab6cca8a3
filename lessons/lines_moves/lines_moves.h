// The lines and moves lessons: the main menu and the six lessons of lines_moves and
// figures_sampler.
#pragma once

namespace lines_moves {

// The main menu; it never returns (its last item ends the program).
void show_main_menu();

}  // namespace lines_moves
