// The main menu: the panel with the program's title and its three items, the number asked at
// the answer place, and the way into each problem menu. It is one loop: a problem menu returns
// here when its last item is chosen, and item 3 ends the program. Also the page head that
// every page begins with.
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

namespace {

void draw_main_menu() {
  clear_screen();
  rt_line(22, 10, 1320, 600, true, 15, 2, 10);
  CCC1 = 15;
  X = 264;
  Y = 30;
  AA_S = "＜" + TITLE_S + "　メニュー＞";
  draw_rich_text();
  constexpr const char* kItems[3] = {
      "1　P174 学びをたしかめよう",
      "2　P176 学びを身につけよう",
      "3　終了",
  };
  for (int n = 1; n <= 3; ++n) {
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

// One text cell of the head (draw_text_cell); afterwards XI2, YI1 = the cell's right edge, top.
void head_cell(float x, float y, float width, float height, float border, float fill,
               float text_colour, const std::string& text) {
  X = x;
  Y = y;
  HABA = width;
  TATE = height;
  CCC2 = border;
  CCC3 = fill;
  CCC1 = text_colour;
  A_S = text;
  draw_text_cell();
  XI2 = X;
  YI1 = Y;
}

}  // namespace

void show_main_menu() {
  for (;;) {
    draw_main_menu();
    AA_S = "";  // no question of its own: only the entry field
    ask_answer_inline();
    clear_answer_line();
    const int item = menu_choice(AINP, 1, 3);
    if (item == 3) rt_end();
    if (item == 0) continue;  // out of range: the menu again
    clear_screen();
    if (item == 2) {
      lesson_master_problems();
    } else {
      lesson_check_problems();
    }
  }
}

void lesson_check_problems() { run_lesson_menu(menu_check_problems); }

void lesson_master_problems() { run_lesson_menu(menu_master_problems); }

void draw_page_head(PageSet set, const std::string& number) {
  head_cell(XI0, YI1, 360, 48, 3, 13, 0,
            set == PageSet::p174 ? "学びをたしかめよう" : "学びを身につけよう");
  if (number.empty()) return;
  const float width = number.find('(') != std::string::npos ? 120 : 40;
  head_cell(XI2 + 30, YI1, width, 50, 4, 3, 13, number);
}

}  // namespace chapter_review
