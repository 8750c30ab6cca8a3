// The lessons of ruler_compass: the main menu and five lessons of ruler-and-compass
// constructions (perpendicular bisector, angle bisector, perpendiculars, their uses, angles).
#pragma once

#include "lessons/common/patterns.h"
#include "lessons/ruler_compass/lesson_vars.h"

namespace ruler_compass {

using namespace lessons;

// The main menu (main_menu.cpp); it never returns (its last item ends the program).
void show_main_menu();

// The lessons (lesson_goals.cpp). Each is entered from the main menu on a cleared screen,
// shows its goal screen, runs its lesson menu and returns when the menu's last item is chosen.
void lesson_perpendicular_bisector();  // 1 垂直二等分線
void lesson_angle_bisector();          // 2 角の二等分線
void lesson_perpendiculars();          // 3 垂線
void lesson_construction_uses();       // 4 基本の作図の利用
void lesson_angle_constructions();     // 5 いろいろな角の作図

// The lessons that the main menu enters, by item number (entry 0 is item 1; main_menu.cpp). A
// null entry is a lesson not built yet: its item redraws the menu, as item 6 does.
extern Routine lesson_entries[5];

// The lesson menus (lesson_menus.cpp). Every item but the last comes back to its menu with its
// picture left on the screen; the last leaves the menu.
extern const LessonMenu menu_perpendicular_bisector, menu_angle_bisector, menu_perpendiculars,
    menu_construction_uses, menu_angle_constructions;

// ---- lesson 1: the perpendicular bisector (lesson1_perp_bisector.cpp) -------------------------
void show_perp_bisector_steps();  // item ①: the rhombus, then the construction, six keys
void show_answer_q1_bisectors();  // item ②: 問1 (1) and (2), seven keys
void draw_segment_ab();           // the segment AB with its points 1-5 (frame (600, 300))

// ---- lesson 2: the angle bisector ---------------------------------------------------------------
// lesson2_angle_bisector.cpp
void show_angle_bisector_intro();  // the goal screen with the angle AOB and its bisector
void show_rhombus_in_angle();      // item ①: the rhombus in the angle XOY, five keys
void draw_angle_rhombus();         // the angle XOY of 60° with its bisector; points 0-6
// angle_bisector_construction.cpp
void show_angle_bisector_steps();  // item ②: the construction
void draw_angle_xoy();             //   its figure
// The circle about O through the inside of the angle, from beyond OX (P, point 3) to beyond OY
// (Q, point 4), and the points P and Q where it cuts them. Leaves R = OP.
void draw_arc_about_o_cutting_p_q();
// The circles of radius OP about P and about Q that cross at R (point 5, P moved by OQ, level
// with P as OY is level): about P 0.05 of a turn either side of the direction to R, about Q
// 0.03. Each leaves R = OP.
void draw_arc_about_p_towards_r();
void draw_arc_about_q_towards_r();
// angle_bisector_answers.cpp
void show_answer_q2_obtuse();  // item ③: 問2
// angle_bisector_points.cpp
void show_bisector_points();  // item ④: points on the bisector
void draw_bisector_figure();  //   its figure

// ---- lesson 3: perpendiculars -------------------------------------------------------------------
// What the items share, the marked rhombus and the line XY: perpendicular_figures.h.
// perpendicular_on_line.cpp
void show_rhombus_perpendicular_on();  // item ①: P162 ひろげ
void draw_line_point_on();             //   the line XY with P on it
void show_perpendicular_on_steps();    // item ②: the perpendicular through a point on a line
void show_answer_q3_perpendicular();   // item ③: 問３
// perpendicular_off_line.cpp
void show_rhombus_perpendicular_off();  // item ④: P163 ひろげ
void draw_line_point_off();             //   the line XY with P off it
void show_perpendicular_off_steps();    // item ⑤: the perpendicular through a point off a line
void show_answer_q4_altitude();         // item ⑥: 問4

// ---- lesson 4: uses of the constructions --------------------------------------------------------
// The grass, the river and the routes that its figures share: construction_uses.h.
void show_sheep_scene();           // item ①: P164, construction_uses_watering_place.cpp
void show_reflection_reasoning();  // item ②: 説明しよう, construction_uses_watering_place.cpp
void show_answer_q1_reflection();  // item ③: 問１, construction_uses_shortest_path.cpp
void show_bridge_problem();        // item ④: 話しあおう, construction_uses_bridge.cpp

// ---- lesson 5: angle constructions --------------------------------------------------------------
// The right angle that items ① and ③ begin with: angle_construction.h.
// angle_construction_90_45.cpp
void show_angles_90_45();  // item ①: 90° and 45°
void set_points_90_45();   //   points 0-7, 11-17 (also item ③)
// angle_construction_60_30_15.cpp
void show_answer_q2_60_30_15();  // item ②: 問2
// angle_construction_75_by_45_30.cpp
void show_angle_75_by_45_30();  // item ③: 75° = 45° + 30°
// angle_construction_75_by_60_15.cpp
void show_angle_75_by_60_15();  // item ④: 75° = 60° + 15°
void set_points_60_15();        //   its points 0-10
// angle_construction_75_by_180.cpp
void show_angle_75_by_180();  // item ⑤: 75° = 180° - 60° - 45°
void set_points_180_60_45();  //   its points

}  // namespace ruler_compass
