// The main menu: the panel with the program's title and its six items, the number asked at
// the answer place, and the way into each lesson. It is one loop: a lesson returns here when
// its last item is chosen, and item 6 ends the program.
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

Routine lesson_entries[5] = {
    lesson_arcs_chords,         // 1
    lesson_circle_line,         // 2
    lesson_sectors,             // 3
    lesson_circumference_area,  // 4
    lesson_sector_arc_area,     // 5
};

namespace {

constexpr const char* kItems[6] = {
    "1　円の弧と弦",
    "2　円と直線",
    "3　おうぎ形",
    "4　円の周の長さと面積",
    "5　おうぎ形の弧の長さと面積",
    "6　終了",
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
  for (int n = 1; n <= 6; ++n) {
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
    if (AINP == 6) rt_end();  // the menu stays on screen
    int item = menu_choice(AINP, 1, 6);
    if (item == 0) continue;  // out of range: the menu again
    if (item == 6) continue;  // a value from 6 to just under 7 that is not 6 itself
    clear_screen();
    if (lesson_entries[item - 1]) lesson_entries[item - 1]();
  }
}

}  // namespace circles_sectors
