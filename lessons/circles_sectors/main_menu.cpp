// The main menu: the panel with the program's title and its six items, the number asked at
// the answer place, and the way into each lesson. It is one loop: a lesson returns here when
// its last item is chosen, and item 6 ends the program.
#include <iterator>

#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

Routine lesson_entries[5] = {
    lesson_arcs_chords,         // 1
    lesson_circle_line,         // 2
    lesson_sectors,             // 3
    lesson_circumference_area,  // 4
    lesson_sector_arc_area,     // 5
};

void show_main_menu() {
  // item 6 ends the program only as 6 itself (the menu stays on screen); a value from 5.5 to
  // just under 6 only redraws the menu
  MainMenu menu;
  menu.items = {
      "1　円の弧と弦",
      "2　円と直線",
      "3　おうぎ形",
      "4　円の周の長さと面積",
      "5　おうぎ形の弧の長さと面積",
      "6　終了",
  };
  menu.entries.assign(std::begin(lesson_entries), std::end(lesson_entries));
  run_main_menu(menu);
}

}  // namespace circles_sectors
