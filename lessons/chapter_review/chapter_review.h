// The lessons of chapter_review: its main menu, its two problem menus, the page head and every
// page routine.
#pragma once

#include <string>

#include "lessons/chapter_review/lesson_vars.h"
#include "lessons/common/patterns.h"

namespace chapter_review {

using namespace lessons;

// The main menu (main_menu.cpp); it never returns (its last item ends the program).
void show_main_menu();

// The two problem menus (lesson_goals.cpp; their item lines in lesson_menus.cpp), entered from
// the main menu: each runs its pages until its last item.
void lesson_check_problems();   // P174 学びをたしかめよう
void lesson_master_problems();  // P176 学びを身につけよう
extern const LessonMenu menu_check_problems;
extern const LessonMenu menu_master_problems;

// The page head, the page start and the number box (main_menu.cpp).
// Which set of problems a page belongs to: it names the title box of the page head.
enum class PageSet { p174, p176 };

// The head of a page: the title box at (XI0, YI1), 360 by 50, and, unless `number` is empty,
// the problem-number box 30 to its right with its top level (40 by 50, or 120 wide when the
// number carries a part in brackets, such as "5(1)"). Leaves XI2 = the last box's right edge
// and YI1 = its top.
void draw_page_head(PageSet set, const std::string& number);

// The start of a page: the clear, the outer margin XI0 = margin and the text margin
// XI1 = margin + indent, YI1 = 30, pen width 5, then the page head.
void start_page(PageSet set, const std::string& number, float margin = 40, float indent = 81);

// A problem-number box (40 by 50, border 4, fill 3, text colour 13) at (x, y); afterwards
// XI2 = its right edge and YI1 = its top.
void number_box(float x, float y, const std::string& number);

// The perpendicular bisector of points 1 and 2, as P176 pages 8 and 9 draw it
// (p176_nearest_point.cpp): the arcs of radius R1 = the distance from 1 to 4 about 1 and 2
// through the crossings 4 and 5 in colour 7, then the line from 6 to 7 in colour 0, each step
// followed by a key.
void bisect_1_2();

// P174 pages, by item of the problem menu
// p174_lines_moves_constructions.cpp
void show_check_q1_q2();     // ① problems 1 and 2: lines and positions
void show_check_q3_moves();  // ② problem 3: moves in a strip of triangles
void show_check_q4_q5();     // ③ problems 4 and 5: constructions in a triangle
// p174_tangent_circle_sector.cpp
void show_check_q6_q7();      // ④ problems 6 and 7: the tangent, the circle's measures
void show_check_q8_sector();  // ⑤ problem 8: the sector's measures

// P176 pages, by item of the problem menu, each in the file of its problem
void show_master_q1_reflection();       // ① p176_reflection.cpp
void show_master_q2_bisector_circle();  // ② p176_bisector_meets_circle.cpp
void show_master_q3_angle_bisectors();  // ③ p176_adjacent_angle_bisectors.cpp
void show_master_q4_sector_formulas();  // ④ p176_sector_formulas.cpp
void show_master_q5_areas();            // ⑤ p176_areas.cpp
void show_master_q6_semicircle();       // ⑥ p176_semicircle.cpp
void show_master_q7_equal_angles();     // ⑦ p176_equal_central_angles.cpp
void show_master_q8_nearest_point();    // ⑧ p176_nearest_point.cpp
void show_master_q9_halving_line();     // ⑨ p176_halving_line.cpp

}  // namespace chapter_review
