// Placeholder until the main menu is built: it ends the program at once.
#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

void show_main_menu() { rt_end(); }

}  // namespace ruler_compass
