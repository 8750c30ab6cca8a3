// The main menu: the panel with the program's title and its three items, the number asked at
// the answer place, and the way into each problem menu. It is one loop: a problem menu returns
// here when its last item is chosen, and item 3 ends the program. Also the start and the head
// that every page begins with, and its number boxes.
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

namespace {

// One text cell of the head (text_cell); afterwards XI2, YI1 = the cell's right edge, top.
void head_cell(float x, float y, float width, float height, float border, float fill,
               float text_colour, const std::string& text) {
  text_cell(x, y, width, height, border, fill, text_colour, text);
  XI2 = X;
  YI1 = Y;
}

// The title box of the head at (x, y), deep purple border, orange fill, the title black, its top 2
// below the box's (where a text cell 48 high puts it). The box is 50 high, level with the number
// box beside it: the title's glyphs stand 43 units tall, all the room that the 5-unit border
// leaves inside a box 48 high. Afterwards XI2, YI1 = the box's right edge, top.
void title_cell(float x, float y, const std::string& title) {
  text_cell_raised(x, y, 360, 50, kDeepPurple, kOrange, kBlack, title, 1);
  XI2 = X;
  YI1 = Y;
}

}  // namespace

void show_main_menu() {
  // a value from 2.5 to just under 3 only redraws the menu
  MainMenu menu;
  menu.items = {
      "1　P174 学びをたしかめよう",
      "2　P176 学びを身につけよう",
      "3　終了",
  };
  menu.entries = {lesson_check_problems, lesson_master_problems};
  menu.clear_question = true;  // no question of its own: only the entry field
  run_main_menu(menu);
}

void draw_page_head(PageSet set, const std::string& number) {
  title_cell(XI0, YI1, set == PageSet::p174 ? "学びをたしかめよう" : "学びを身につけよう");
  if (number.empty()) return;
  const float width = number.find('(') != std::string::npos ? 120 : 40;
  head_cell(XI2 + 30, YI1, width, 50, kBlue, kDeepPurple, kOrange, number);
}

void start_page(PageSet set, const std::string& number, float margin, float indent) {
  clear_screen();
  XI0 = margin;
  XI1 = XI0 + indent;
  YI1 = 30;
  ext_set_draw_width(0, 5);
  draw_page_head(set, number);
}

void number_box(float x, float y, const std::string& number) {
  head_cell(x, y, 40, 50, kBlue, kDeepPurple, kOrange, number);
}

}  // namespace chapter_review
