// The main menu: the panel with the program's title and its seven items, the number asked at
// the answer place, and the way into each lesson. It is one loop: a lesson returns here when
// its last item is chosen, and item 7 ends the program.
#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

Routine lesson_entries[5] = {
    lesson_perpendicular_bisector,  // 1
    lesson_angle_bisector,          // 2
    lesson_perpendiculars,          // 3
    lesson_construction_uses,       // 4
    lesson_angle_constructions,     // 5
};

namespace {

constexpr const char* kItems[7] = {
    "1　垂直二等分線",
    "2　角の二等分線",
    "3　垂線",
    "4　基本の作図の利用",
    "5　いろいろな角の作図",
    "6　",
    "7　終了",
};

void draw_main_menu() {
  clear_work_area();
  clear_screen();
  rt_line(22, 10, 1320, 600, true, 15, 2, 10);
  CCC1 = 15;
  X = 264;
  Y = 30;
  for (const std::string& part : {std::string("＜"), TITLE_S, std::string("　メニュー＞")}) {
    AA_S = part;
    draw_rich_text();
  }
  for (int n = 1; n <= 7; ++n) {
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
    if (AINP == 7) rt_end();  // the menu stays on screen
    int item = menu_choice(AINP, 1, 7);
    if (item == 0) continue;  // out of range: the menu again
    clear_screen();
    if (item <= 5 && lesson_entries[item - 1]) lesson_entries[item - 1]();
    // item 6, a non-whole value whose whole part is 7, and a lesson not built yet only redraw
    // the menu
  }
}

}  // namespace ruler_compass
