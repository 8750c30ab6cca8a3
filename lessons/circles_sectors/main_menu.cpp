// Placeholder until the main menu is built: it ends the program at once.
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

void show_main_menu() { rt_end(); }

}  // namespace circles_sectors
