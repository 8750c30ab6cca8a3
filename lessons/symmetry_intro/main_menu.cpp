// Placeholder until the main menu is built: it ends the program at once.
#include "lessons/symmetry_intro/symmetry_intro.h"

namespace symmetry_intro {

void show_main_menu() { rt_end(); }

}  // namespace symmetry_intro
