// The main menu: the panel with the program's title and its five items, the number asked at
// the answer place, and the way into each lesson. It is one loop: a lesson returns here when
// its last item is chosen, and item 5 ends the program.
#include <iterator>

#include "lessons/symmetry_intro/symmetry_intro.h"

namespace symmetry_intro {

Routine lesson_entries[3] = {
    lesson_line_symmetry,  // 1
    lesson_practice_p159,  // 2
    lesson_rhombus,        // 3
};

void show_main_menu() {
  // item 4 and a value from 4.5 to just under 5 only redraw the menu
  MainMenu menu;
  menu.items = {
      "1　対称移動", "2　練習問題(P159)", "3　ひし形", "4　", "5　終了",
  };
  menu.entries.assign(std::begin(lesson_entries), std::end(lesson_entries));
  menu.clear_work_area_first = true;
  run_main_menu(menu);
}

}  // namespace symmetry_intro
