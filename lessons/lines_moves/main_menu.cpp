// The main menu: the panel with the program's title and its eight items, the number asked at
// the answer place, and the way into each lesson. It is one loop: a lesson returns here when
// its last item is chosen, and item 8 ends the program.
#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

Routine lesson_entries[6] = {
    lesson_map_search,  // 1
    lesson_lines_angles,  // 2
    lesson_perpendicular_parallel,  // 3
    lesson_figure_moves,  // 4
    lesson_translation,  // 5
    lesson_rotation,    // 6
};

namespace {

constexpr const char* kItems[8] = {
    "1　なつみさんのいる場所はどこ?",
    "2　直線と角",
    "3　垂直と平行、三角形",
    "4　移動(P153)",
    "5　平行移動",
    "6　回転移動",
    "7　",
    "8　終了",
};

void draw_main_menu() {
  clear_screen();
  rt_line(22, 10, 1320, 600, true, 15, 2, 10);
  CCC1 = 15;
  X = 264;
  Y = 30;
  for (const std::string& part : {std::string("＜"), TITLE_S, std::string("　メニュー＞")}) {
    AA_S = part;
    draw_rich_text();
  }
  for (int n = 1; n <= 8; ++n) {
    CCC1 = n % 2 == 1 ? 13 : 15;
    X = 44;
    Y = 120 + 60 * static_cast<float>(n - 1);
    AA_S = kItems[n - 1];
    draw_rich_text();
  }
  CCC1 = 0;
  X = KAIX - 240;
  Y = KAIY;
  AA_S = "番号を入力して下さい。";
  draw_plain_text();
}

}  // namespace

void show_main_menu() {
  for (;;) {
    draw_main_menu();
    ask_answer_inline();  // AA_S is empty: no question of its own
    clear_answer_line();
    int item = menu_choice(AINP, 1, 8);
    if (item == 8) rt_end();
    if (item == 0) continue;  // out of range: the menu again
    clear_screen();
    if (item <= 6 && lesson_entries[item - 1]) lesson_entries[item - 1]();
    // item 7, and a lesson not built yet, only redraw the menu
  }
}

}  // namespace lines_moves
