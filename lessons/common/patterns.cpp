/*
 * Drives the lessons' menus, screen set-up, text lines and key loops by writing the shared
 * variables that the core drawing and input routines take as arguments. Menus loop around a prompt
 * and call the routine of the item picked. Text placement comes down to text_at: text_cursor reads
 * back X and Y after it and keeps them in XI2 and YI1, from which the next text_after or
 * text_below continues. Calls on the text cursor therefore depend on their order, and start_screen
 * or show_goal_banner gives it a starting place.
 */
#include "lessons/common/patterns.h"

#include <cmath>

namespace lessons {

namespace {
int chosen = 0;  // the item that the lesson menu running last picked
}  // namespace

int chosen_item() { return chosen; }

void run_lesson_menu(const LessonMenu& menu) {
  const int n = menu.count();
  for (;;) {
    AA_S = menu.item_line;
    ask_on_prompt_line();
    // Kept before the next line, which may replace AINP by the menu's own value.
    SENTAKU = AINP;
    if (menu.ainp_after >= 0) AINP = menu.ainp_after;
    clear_prompt_strip();
    int item = menu_choice(typed_answer(), 1, n);
    if (item == 0) continue;  // out of range: ask again, the picture stays
    // Must come before the lookup below: items holds n - 1 routines, so items[n - 1] would be past
    // its end.
    if (item == n) return;
    // Set before the routine runs so that it can read chosen_item. A lesson menu run inside that
    // routine overwrites it, so read it before starting one.
    chosen = item;
    if (Routine run = menu.items[item - 1]) run();
  }
}

namespace {
void draw_main_menu(const MainMenu& menu) {
  if (menu.clear_work_area_first) clear_work_area();
  clear_screen();
  rt_line(22, 10, 1320, 600, true, kWhite, kFilledBox, kIndigo);
  CCC1 = kWhite;
  X = 264;
  Y = 30;
  // the program's name as typed: the renderer's letter rules are for formulas
  AA_S = "＜";
  draw_rich_text();
  AA_S = TITLE_S;
  draw_text_as_typed();
  AA_S = "　メニュー＞";
  draw_rich_text();
  for (int n = 1; n <= menu.count(); ++n) {
    CCC1 = n % 2 == 1 ? kOrange : kWhite;
    X = 44;
    // Lines are 60 apart: item 1 at 120, item 4 at 120 + 60 * 3 = 300.
    Y = 120 + 60 * static_cast<float>(n - 1);
    AA_S = menu.items[n - 1];
    draw_rich_text();
  }
  CCC1 = kBlack;
  X = KAIX - 240;
  Y = KAIY;
  AA_S = "番号を入力して下さい。";
  draw_plain_text();
}
}  // namespace

void run_main_menu(const MainMenu& menu) {
  const int n = menu.count();
  // May be less than n - 1: with 8 items and 5 entries, 6 and 7 pass menu_choice but fail the test
  // against built, so entries is not read past its end.
  const int built = static_cast<int>(menu.entries.size());
  for (;;) {
    draw_main_menu(menu);
    if (menu.clear_question) AA_S = "";
    ask_answer_inline();
    clear_answer_line();
    if (typed_answer() == n) rt_end();  // n itself, with the menu still on screen
    const int item = menu_choice(typed_answer(), 1, n);
    if (item == 0) continue;  // out of range: the menu again
    clear_screen();
    // a value that only rounds to n, like an item with no lesson, brings the menu again
    if (item < n && item <= built && menu.entries[item - 1]) menu.entries[item - 1]();
  }
}

void clear_screen(float w, float h) { rt_line(0, 0, w, h, true, kWhite, kFilledBox, kWhite); }

void erase_box(float x1, float y1, float x2, float y2) {
  rt_line(x1, y1, x2, y2, false, kWhite, kFilledBox, kWhite);
}

void clear_figure_area(FigureArea form) {
  switch (form) {
    case FigureArea::frame: erase_box(GX1, GY1, GX2, GY2); break;
    case FigureArea::right_of_frame:
      // With true as the fifth argument, 1200 and 1800 are a width and height; erase_box passes
      // false and gives the opposite corner.
      rt_line(GX1, 0, 1200, 1800, true, kWhite, kFilledBox, kWhite);
      break;
    case FigureArea::right_of_520:
      rt_line(520, 0, 1600, 2400, true, kWhite, kFilledBox, kWhite);
      break;
  }
}

void clear_figure_area_widened(float left, float up, float right, float down) {
  erase_box(GX1 - left, GY1 - up, GX2 + right, GY2 + down);
}

void start_screen(const ScreenStart& s) {
  clear_screen(s.width, s.height);
  if (s.xi0) XI0 = *s.xi0;
  if (s.xi1) XI1 = *s.xi1;
  YI1 = s.yi1;
  ext_set_draw_width(0, 5);
  if (s.title) text_cursor(s.title_colour, XI1, YI1, s.title);
}

void show_goal_banner(std::initializer_list<const char*> lines, bool clear) {
  if (clear) clear_screen();
  XI1 = 44;
  YI1 = 240;
  text_cursor(kDeepPurple, XI1, YI1, "<めあて>");
  for (const char* line : lines) text_below(kBlack, line, 65);
}

void text_cursor(float colour, float x, float y, const std::string& text) {
  text_at(colour, x, y, text);
  // X is where drawing ended, not the x passed in, so this must follow text_at.
  XI2 = X;
  YI1 = Y;
}

void text_after(float colour, const std::string& text, float gap) {
  text_cursor(colour, XI2 + gap, YI1, text);
}

void text_below(float colour, const std::string& text, float down) {
  text_cursor(colour, XI1, YI1 + down, text);
}

void text_run(float x, float y, std::initializer_list<TextPart> parts) {
  // Seeding the cursor lets text_after place the first part too, at x itself with its gap of 0.
  XI2 = x;
  YI1 = y;
  for (const TextPart& part : parts) text_after(part.colour, part.text);
}

void text_run_below_margin(float down, std::initializer_list<TextPart> parts) {
  text_run(XI0, YI1 + down, parts);
}

void set_figure_frame(float ggx, float ggy, float yoko, float tate, float size, float grid) {
  GGX = ggx;
  GGY = ggy;
  YOKO = yoko;
  TATE = tate;
  SIZE = size;
  CCC2 = grid;
  draw_grid_frame();
}

void to_screen_x(int first, int last) {
  // Converts in place: with GX0 = 100 and SIZE = 40, x = 3 becomes 220. If last is below first,
  // nothing changes.
  for (int i = first; i <= last; ++i) X_A(i) = GX0 + SIZE * X_A(i);
}

void to_screen_y(int first, int last) {
  // Subtracts because screen y grows downwards: with GY0 = 700 and SIZE = 40, y = 2 becomes 620.
  for (int i = first; i <= last; ++i) Y_A(i) = GY0 - SIZE * Y_A(i);
}

void to_screen(int first, int last) {
  to_screen_x(first, last);
  to_screen_y(first, last);
}

void step_loop(const Steps& s) {
  AINP = s.start;
  // AINP is shared, so an erase or advance that leaves it at 1 also ends the loop. A start of 1
  // draws nothing.
  while (AINP != 1) {
    s.draw();
    AA_S = s.prompt;
    wait_key_message();
    if (I_S == "1") {
      AINP = 1;
    } else {
      s.erase();
      s.advance();
    }
  }
}

void arrow_key_loop(const ArrowKeys& k) {
  for (;;) {
    CCC1 = kBlack;
    AA_S = k.prompt;
    wait_key_message();
    if (I_S == "\r") return;
    const std::function<void()>* step = nullptr;
    if (I_S == rt_chr(28)) step = &k.right;
    if (I_S == rt_chr(29)) step = &k.left;
    if (I_S == rt_chr(30)) step = &k.up;
    if (I_S == rt_chr(31)) step = &k.down;
    // Null means no arrow key was pressed, empty that this arrow has no step; calling an empty
    // std::function would throw.
    if (step && *step) {
      (*step)();
      k.show();
    }
  }
}

bool ask_move_again() {
  close_prompt_strip();
  CCC1 = kBlack;
  AA_S = "もう一度動かすなら１を入力";
  wait_key_message();
  close_prompt_strip();
  // Reads I_S after the strip is closed, so close_prompt_strip must leave the key in it.
  return I_S == "1";
}

void text_at(float colour, float x, float y, const std::string& text) {
  CCC1 = colour;
  X = x;
  Y = y;
  AA_S = text;
  draw_rich_text();
}

void text_below_margin(float colour, const std::string& text, float down) {
  text_cursor(colour, XI0, YI1 + down, text);
}

}  // namespace lessons
