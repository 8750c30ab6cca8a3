// The lines and moves lessons: the main menu and the six lessons of lines_moves and
// figures_sampler.
#pragma once

#include "lessons/common/patterns.h"

namespace lines_moves {

using namespace lessons;

// The main menu (main_menu.cpp); it never returns (its last item ends the program).
void show_main_menu();

// The lessons (lesson_goals.cpp). Each is entered from the main menu on a cleared screen,
// shows its goal screen, runs its lesson menu and returns when the menu's last item is chosen.
void lesson_map_search();              // 1 なつみさんのいる場所はどこ?
void lesson_lines_angles();            // 2 直線と角
void lesson_perpendicular_parallel();  // 3 垂直と平行、三角形
void lesson_figure_moves();            // 4 移動(P153)
void lesson_translation();             // 5 平行移動
void lesson_rotation();                // 6 回転移動

// The lessons that the main menu enters, by item number (entry 0 is item 1; main_menu.cpp). A
// null entry is a lesson not built yet: its item redraws the menu, as item 7 does.
extern Routine lesson_entries[6];

// The lesson menus (lesson_menus.cpp). Every item but the last comes back to its menu with its
// picture left on the screen; the last leaves the menu. The routines of lessons 2 to 6 are
// declared in the lessons' own headers (lesson2_*.h to lesson6_*.h), which lesson_menus.cpp
// includes.
extern const LessonMenu menu_map_search, menu_lines_angles, menu_perpendicular_parallel,
    menu_figure_moves, menu_figure_moves_slide, menu_figure_moves_turn, menu_figure_moves_fold,
    menu_translation, menu_rotation;

// ---- lesson 1: the town map (lesson1_town_map.cpp) -------------------------------------------
void show_map_question();  // item ①: the map, the dialogue and the question
void draw_town_map();      // the map on its frame; leaves pen width 5, the frame, points 1-8,
                           // 11, 12 in screen units, XI1 = 640, T(1), F(1), U(), V() changed
void show_map_dialogue();  // the dialogue and the question at the left of the map
void animate_map_route();  // item ②: the route revealed one key at a time, seven keys

// ---- map icons (lessons 1 and 2; map_icons.cpp) -------------------------------------------
// Both read their anchor from T(1) (x) and F(1) (y), build their corners in U() and V() and
// draw at the current pen width.
void draw_house_icon();  // anchor: the middle of the walls; 70 wide, 60 high
void draw_tree_icon();   // anchor: on the axis, 30 below the top; 40 wide, 60 high
// The station: a white cell `width` wide and 48 high with its top left at (x, y), bordered in
// colour 3 at the current pen width, "駅" in colour 0 centred in it: its ink as far from the
// top border as from the bottom one.
void draw_station(float x, float y, float width);

// ---- corner letters (lessons 5 and 6) -----------------------------------------------------
// The letter `text` of the polygon corner at point `vertex` of X_A and Y_A, whose next two
// corners are the points `next` and `after`, where draw_polygon would put it (outside the
// corner, `distance` along its bisector: place_angle_label with ITI = -1), moved by (0, dy), in
// `colour`. For a corner where a line drawn later runs on through that place.
void corner_letter(int vertex, int next, int after, float distance, float colour,
                   const std::string& text, float dy);

}  // namespace lines_moves
