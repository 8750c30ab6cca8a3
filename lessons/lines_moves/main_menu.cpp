// The main menu: the panel with the program's title and its eight items, the number asked at
// the answer place, and the way into each lesson. It is one loop: a lesson returns here when
// its last item is chosen, and item 8 ends the program.
#include <iterator>

#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

// clang-format off
Routine lesson_entries[6] = {
    lesson_map_search,  // 1
    lesson_lines_angles,  // 2
    lesson_perpendicular_parallel,  // 3
    lesson_figure_moves,  // 4
    lesson_translation,  // 5
    lesson_rotation,    // 6
};
// clang-format on

void show_main_menu() {
  // item 7, a value from 7.5 to just under 8, and a lesson not built yet only redraw the menu
  MainMenu menu;
  menu.items = {
      "1　なつみさんのいる場所はどこ?",
      "2　直線と角",
      "3　垂直と平行、三角形",
      "4　移動(P153)",
      "5　平行移動",
      "6　回転移動",
      "7　",
      "8　終了",
  };
  menu.entries.assign(std::begin(lesson_entries), std::end(lesson_entries));
  run_main_menu(menu);
}

}  // namespace lines_moves
