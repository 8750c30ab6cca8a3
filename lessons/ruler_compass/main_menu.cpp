// The main menu: the panel with the program's title and its seven items, the number asked at
// the answer place, and the way into each lesson. It is one loop: a lesson returns here when
// its last item is chosen, and item 7 ends the program.
#include <iterator>

#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

Routine lesson_entries[5] = {
    lesson_perpendicular_bisector,  // 1
    lesson_angle_bisector,          // 2
    lesson_perpendiculars,          // 3
    lesson_construction_uses,       // 4
    lesson_angle_constructions,     // 5
};

void show_main_menu() {
  // item 7 ends the program only as 7 itself (the menu stays on screen); item 6, a value from
  // 6.5 to just under 7, and a lesson not built yet only redraw the menu
  MainMenu menu;
  menu.items = {
      "1　垂直二等分線",
      "2　角の二等分線",
      "3　垂線",
      "4　基本の作図の利用",
      "5　いろいろな角の作図",
      "6　",
      "7　終了",
  };
  menu.entries.assign(std::begin(lesson_entries), std::end(lesson_entries));
  menu.clear_work_area_first = true;
  run_main_menu(menu);
}

}  // namespace ruler_compass
