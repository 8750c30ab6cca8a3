// The patterns that every lesson screen of every program repeats: menus, goal screens, key-stepped
// animations, arrow-key manipulations, screen clears, the text cursor and the figure frame. A
// lesson states only its own data (texts, counts, coordinates, colours) and hands it to these, and
// draws its figure in the words of lessons/common/figure_words.h.
//
// Each pattern says what it reads and what it leaves changed; everything else it touches is
// what the core routines it calls leave (core/core.h).
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/core.h"
#include "lessons/common/figure_words.h"

namespace lessons {

using namespace cw;

// A lesson routine: no arguments, no result; it works on the shared variables.
using Routine = void (*)();

// ---- menus ---------------------------------------------------------------------------------

// A lesson menu: its item line and the routines of items 1 .. n-1; item n, the last, leaves
// the menu. A null routine is an item not built yet: choosing it asks again.
struct LessonMenu {
  const char* item_line;
  std::vector<Routine> items;  // items 1 .. n-1
  float ainp_after = -1;       // AINP when the chosen item starts (the menus that set it: 10);
                               // below 0: the value typed
  int count() const { return static_cast<int>(items.size()) + 1; }  // n
};

// Asks for an item with the item line at (16, 666) (ask_on_prompt_line) and runs it, over and
// over, until the last item is chosen; then returns. A value in the range 1 .. n picks the item
// it rounds to (menu_choice on the value typed, typed_answer: 2.6 runs item 3, 2.4999999 item 2,
// and a value that rounds to n leaves the menu); a number out of range asks again and leaves
// the picture as it is. Leaves SENTAKU = the value typed as a float, AINP = that value or the
// menu's ainp_after, and the prompt strip erased.
void run_lesson_menu(const LessonMenu& menu);
// The item that the lesson menu running last picked: an item routine that serves several items
// tells them apart by it.
int chosen_item();

// A program's main menu: the panel with "＜" TITLE_S "　メニュー＞" (the name drawn as typed)
// and its items, the number asked at the answer place, and the way into each lesson. Item n,
// the last, ends the program.
struct MainMenu {
  std::vector<const char*> items;  // the items' texts, 1 .. n; odd items in colour 13, even in 15
  std::vector<Routine> entries;    // the lessons of items 1 .. entries.size(); null: not built yet
  bool clear_work_area_first = false;  // clear_work_area before the panel is drawn
  bool clear_question = false;         // AA_S = "" before the number is asked
  int count() const { return static_cast<int>(items.size()); }  // n
};

// Draws the main menu, asks for an item and runs its lesson, over and over. The program ends
// (rt_end) only when the value typed is n itself (typed_answer: not 7.9999999 or 8.0000001 for
// 8), with the menu still on screen. A value that
// passes the range test 1 .. n picks the item it rounds to (menu_choice) after clear_screen;
// a number out of range redraws the menu at once, and a value that only rounds to n, an item
// past the entries and a lesson not built yet redraw it after that clear. Returns never.
void run_main_menu(const MainMenu& menu);

// ---- screens -------------------------------------------------------------------------------

// How far a full clear reaches from (0, 0): well past the 1440 x 900 screen.
constexpr float kClearWidth = 1760, kClearHeight = 1800;
// A filled box in colour 15 from (0, 0), w wide and h high.
void clear_screen(float w = kClearWidth, float h = kClearHeight);
// A filled box in colour 15 from (x1, y1) to (x2, y2).
void erase_box(float x1, float y1, float x2, float y2);

// The forms of the figure area that clear_figure_area erases.
enum class FigureArea {
  frame,           // the frame's box (GX1, GY1)-(GX2, GY2)
  right_of_frame,  // from (GX1, 0), 1200 wide and 1800 high: the texts at the left stay
  right_of_520,    // from (520, 0), 1600 wide and 2400 high
};
// Erases the figure area in the given form. Reads GX1, GY1, GX2, GY2.
void clear_figure_area(FigureArea form = FigureArea::frame);
// Erases the frame's box widened by the margins given: (GX1 - left, GY1 - up) to
// (GX2 + right, GY2 + down).
void clear_figure_area_widened(float left, float up, float right, float down);

// How a lesson screen starts.
struct ScreenStart {
  std::optional<float> xi0 = 40;  // the outer margin; none: XI0 stays as it is
  std::optional<float> xi1 = 78;  // the text margin; none: XI1 stays as it is
  float yi1 = 30;                 // the first line
  const char* title = nullptr;    // drawn at (XI1, YI1); null: no title
  float title_colour = kCrimson;
  float width = kClearWidth, height = kClearHeight;  // the clear
};
// clear_screen, XI0 and XI1 (when given), YI1 as given, pen width 5, then the title by
// text_cursor. Leaves XI0, XI1, XI2, YI1 and the pen width 5.
void start_screen(const ScreenStart& s = {});

// The goal screen: clear_screen unless `clear` is false (lesson 1 draws on the screen that the
// main menu has just cleared); XI1 = 44, YI1 = 240; "<めあて>" in colour 3 at (XI1, YI1), then
// each goal line in colour 0, 65 lower than the one before. No key wait. Leaves XI1 = 44 and
// XI2, YI1 at the last line.
void show_goal_banner(std::initializer_list<const char*> lines, bool clear = true);

// ---- the text cursor -----------------------------------------------------------------------

// Places one text: CCC1 = colour, X = x, Y = y, AA_S = text, draw_rich_text; then keeps
// XI2 = X (the end of the text) and YI1 = Y.
void text_cursor(float colour, float x, float y, const std::string& text);
// The line goes on: the text at (XI2 + gap, YI1).
void text_after(float colour, const std::string& text, float gap = 0);
// A new line (or, with a larger step, a block): the text at (XI1, YI1 + down).
void text_below(float colour, const std::string& text, float down = 50);

// One part of a line of text: its colour and its text.
struct TextPart {
  float colour;
  std::string text;
};
// A line of texts from (x, y), each part right after the one before (text_after), each in its
// own colour. Leaves the text cursor after the last.
void text_run(float x, float y, std::initializer_list<TextPart> parts);
// A new line at the outer margin, `down` below the last (text_below_margin), as a run of texts.
void text_run_below_margin(float down, std::initializer_list<TextPart> parts);

// ---- the figure frame ----------------------------------------------------------------------

// GGX, GGY, YOKO, TATE, SIZE, CCC2 = the values given and draw_grid_frame: leaves the frame
// GX0, GY0 (origin, bottom left), GX1, GY1, GX2, GY2 and PI = 3.14159. grid 15 hides the grid.
void set_figure_frame(float ggx, float ggy, float yoko, float tate, float size,
                      float grid = kWhite);
// Converts points first .. last of X_A and Y_A, just set in grid units, to screen units:
// x becomes GX0 + SIZE * x and y becomes GY0 - SIZE * y. A point from an earlier screen must
// not be converted again.
void to_screen(int first, int last);
void to_screen_x(int first, int last);  // X_A only
void to_screen_y(int first, int last);  // Y_A only

// ---- key-driven loops ----------------------------------------------------------------------

// A key-stepped animation.
struct Steps {
  const char* prompt;               // shown by wait_key_message
  std::function<void()> draw{};     // draws the current state
  std::function<void()> erase{};    // erases the figure area
  std::function<void()> advance{};  // the next state; after the last it starts again (the wrap)
  float start = 5;                  // AINP before the loop: any number but 1
};
// AINP = start; then, while AINP is not 1: draw; the prompt takes one key into I_S; the key "1"
// sets AINP = 1 and ends the loop with the state drawn; any other key erases and advances.
// Leaves AINP = 1 and I_S = "1". An instance whose state also steps on the key "1" (it leaves
// the state one step past the picture) calls its advance once more after the loop.
void step_loop(const Steps& s);

// An arrow-key manipulation. The state is not drawn on entry: the instance draws it first.
struct ArrowKeys {
  const char* prompt;                                   // shown by wait_key_message
  std::function<void()> right{}, left{}, up{}, down{};  // a step of the state; empty: not used
  std::function<void()> show{};  // erases the figure area and draws the state (with its clamps)
};
// Each pass: CCC1 = 0, the prompt takes one key into I_S. Enter ends the loop (I_S = Enter);
// an arrow key that has a step: the step, then show; any other key: the prompt again, nothing
// changes.
void arrow_key_loop(const ArrowKeys& k);

// After an arrow_key_loop ended with Enter: close_prompt_strip; CCC1 = 0;
// "もう一度動かすなら１を入力" by wait_key_message; close_prompt_strip. True when that one key
// (left in I_S) was "1": the caller goes back to its manipulation; false: it goes on.
bool ask_move_again();

// ---- labels --------------------------------------------------------------------------------

// A text placed freely, such as a point's letter: CCC1 = colour, X = x, Y = y, AA_S = text,
// draw_rich_text. The text cursor (XI2, YI1) is left as it was.
void text_at(float colour, float x, float y, const std::string& text);

// ---- shared by several lessons ------------------------------------------------------------

// A new line at the outer margin: the text at (XI0, YI1 + down), by text_cursor.
void text_below_margin(float colour, const std::string& text, float down = 50);

// Points first, first + 1, ... of X_A and Y_A from a table of (x, y), in grid units.
template <std::size_t N>
void set_points(int first, const float (&grid)[N][2]) {
  for (std::size_t i = 0; i < N; ++i) {
    X_A(first + static_cast<int>(i)) = grid[i][0];
    Y_A(first + static_cast<int>(i)) = grid[i][1];
  }
}

}  // namespace lessons
