// The line-symmetric move lessons: the main menu of symmetry_intro and its three lessons
// (the line-symmetric move, the practice page P159, the rhombus).
#pragma once

#include "lessons/common/patterns.h"
#include "lessons/symmetry_intro/lesson_vars.h"

namespace symmetry_intro {

using namespace lessons;

// The main menu (main_menu.cpp); it never returns (its last item ends the program).
void show_main_menu();

// The lessons (lesson_goals.cpp). Each is entered from the main menu on a cleared screen, shows
// its goal screen (the practice page has none: it shows its figure), runs its lesson menu and
// returns when the menu's last item is chosen.
void lesson_line_symmetry();  // 1 対称移動
void lesson_practice_p159();  // 2 練習問題(P159)
void lesson_rhombus();        // 3 ひし形

// The lessons that the main menu enters, by item number (entry 0 is item 1; main_menu.cpp).
extern Routine lesson_entries[3];

// The lesson menus (lesson_menus.cpp). Every item but the last comes back to its menu with its
// picture left on the screen; the last leaves the menu.
extern const LessonMenu menu_line_symmetry, menu_practice_p159, menu_rhombus;

// ---- shared by the lessons ------------------------------------------------------------------
// How the moving copy of a figure is drawn: width 7 in grey, no letters.
constexpr PolygonLook kMovingCopyLook{
    .pen = 7, .outline = kGrey, .letter_colour = kBlack, .letter_distance = 0, .letters = ""};
// The moving copy: the triangle through U(1..3), V(1..3), drawn so (moving_copy.cpp).
void draw_moving_copy();

// ---- lesson 1: the line-symmetric move -------------------------------------------------------
// item ①: the fold of triangle ABC over an axis at a typed angle (lesson1_symmetric_fold.cpp)
void show_symmetric_fold();  // the angle, the definition, the start picture; then the fold
void draw_fold_frame();      // the right-hand picture for the current fold state
void read_fold_key();        // the fold: ← and → a step each, Enter ends it
void show_fold_answer_q6();  // "もう一度動かすなら１を入力", then 問6 and ③
void draw_completed_fold();  // the end position with the segments joining the point pairs

// item ②: example 3, the reflection in a line on a grid (lesson1_example3.cpp)
void show_example3_reflection();

// item ③: the midpoint and the perpendicular bisector (lesson1_midpoint.cpp)
void show_midpoint_bisector();
void draw_midpoint_figure();

// item ④: example 4, a translation then a reflection (lesson1_example4.cpp)
void show_example4_moves();
void draw_example4_figure();
void animate_translation_example4();
void animate_reflection_example4();

// item ⑤: explaining the three moves (lesson1_three_moves.cpp)
void show_explain_three_moves();
void draw_three_moves_figure();
void draw_translation_vectors();
void draw_rotation_arcs();
void animate_translation_ad();
void animate_rotation_about_d();
void animate_reflection_in_l();

// ---- lesson 2: the practice page P159 (practice_p159.cpp) ------------------------------------
void show_practice_p159_figure();    // the page: the figure and the heading
void draw_square_eight_triangles();  // the square cut into eight triangles, △APO painted
void show_p159_translation();        // item ①
void show_p159_reflection();         // item ②
void show_p159_rotation();           // item ③
void show_p159_turn_then_reflect();  // item ④

// ---- lesson 3: the rhombus --------------------------------------------------------------------
// The steps that its screens share: rhombus_figures.h.
void show_rhombus_review();                  // item ①, rhombus_review.cpp
void show_rhombus_properties();              // item ②, rhombus_review.cpp
void show_rhombus_construction();            // item ③, rhombus_constructions.cpp
void show_equal_distance_points_on_line();   // item ④, rhombus_constructions.cpp
void show_points_equal_distance_from_two();  // item ⑤, rhombus_constructions.cpp

}  // namespace symmetry_intro
