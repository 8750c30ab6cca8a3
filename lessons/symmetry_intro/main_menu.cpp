// The main menu: the panel with the program's title and its five items, the number asked at
// the answer place, and the way into each lesson. It is one loop: a lesson returns here when
// its last item is chosen, and item 5 ends the program.
#include "lessons/symmetry_intro/symmetry_intro.h"

namespace symmetry_intro {

Routine lesson_entries[3] = {
    lesson_line_symmetry,  // 1
    lesson_practice_p159,  // 2
    lesson_rhombus,        // 3
};

namespace {

constexpr const char* kItems[5] = {
    "1　対称移動",
    "2　練習問題(P159)",
    "3　ひし形",
    "4　",
    "5　終了",
};

void draw_main_menu() {
  clear_work_area();
  clear_screen();
  rt_line(22, 10, 1320, 600, true, 15, 2, 10);
  CCC1 = 15;
  X = 264;
  Y = 30;
  AA_S = "＜" + TITLE_S + "　メニュー＞";
  draw_rich_text();
  for (int n = 1; n <= 5; ++n) {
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
    int item = menu_choice(AINP, 1, 5);
    if (item == 5) rt_end();
    if (item == 0) continue;  // out of range: the menu again
    clear_screen();
    if (item <= 3 && lesson_entries[item - 1]) lesson_entries[item - 1]();
    // item 4 only redraws the menu
  }
}

// ---- the lessons' entries ---------------------------------------------------------------------

void lesson_line_symmetry() {
  show_goal_banner({"対称移動について考えよう。"});
  run_lesson_menu(menu_line_symmetry);
}

void lesson_practice_p159() {
  show_practice_p159_figure();
  run_lesson_menu(menu_practice_p159);
}

void lesson_rhombus() {
  show_goal_banner({"ひし形の性質を調べ、作図しよう。"});
  run_lesson_menu(menu_rhombus);
}

}  // namespace symmetry_intro
