// The lessons of circles_sectors: the main menu and five lessons on circles and sectors (arcs and
// chords, a circle and a line, sectors, the circumference and area of a circle, the arc length
// and area of a sector).
#pragma once

#include "lessons/circles_sectors/lesson_vars.h"
#include "lessons/common/patterns.h"

namespace circles_sectors {

using namespace lessons;

// The main menu (main_menu.cpp); it never returns (its last item ends the program).
void show_main_menu();

// The lessons (lesson_goals.cpp). Each is entered from the main menu on a cleared screen,
// shows its goal screen, runs its lesson menu and returns when the menu's last item is chosen.
void lesson_arcs_chords();         // 1 円の弧と弦
void lesson_circle_line();         // 2 円と直線
void lesson_sectors();             // 3 おうぎ形
void lesson_circumference_area();  // 4 円の周の長さと面積
void lesson_sector_arc_area();     // 5 おうぎ形の弧の長さと面積

// The lessons that the main menu enters, by item number (entry 0 is item 1; main_menu.cpp). A
// null entry is a lesson not built yet: its item redraws the menu.
extern Routine lesson_entries[5];

// The lesson menus (lesson_menus.cpp). Every item but the last comes back to its menu with its
// picture left on the screen; the last leaves the menu.
extern const LessonMenu menu_arcs_chords, menu_circle_line, menu_sectors, menu_circumference_area,
    menu_sector_arc_area;

// ---- lesson 1: arcs, chords and central angles ---------------------------------------------
void show_cake_cutting_tool();  // ① P166, lesson1_cake_cutting.cpp
void show_circle_terms();       // ② 円, lesson1_circle_terms.cpp
void show_arc_chord_angle();    // ③ 弧、弦、中心角, lesson1_circle_terms.cpp
// lesson1_cake_cutting.cpp:
// A numeral tag (the cake-cutting screen's numbered marks): about (X, Y), a cell in CCC2 and
// CCC3 and the numeral AAA_S in CCC1. Leaves X, Y at the cell's top left and the pen at 3.
void draw_numeral_tag();
// The protractor (draw_protractor_as) in colour 5: centre U(0), V(0), a point of its base
// direction U(31), V(31), radius R(1).
void draw_protractor();
// lesson1_circle_terms.cpp:
// The arc sign over a two-letter arc name ("AB") whose text starts at (x, y): an arch of dots
// in colour 3, 10 high, over the 54 units of the two letters. The text cursor stays.
void draw_arc_sign(float x, float y);

// ---- lesson 2: a circle and a line (fold_tangent_screens.cpp) -------------------------------
void show_circle_fold();           // ① 問4
void animate_tangent_line();       // ② 円の接線
void show_tangent_construction();  // ③ 問5
void draw_chord_figure();          // the fold's circle, diameter m and chord AB
void draw_tangent_base();          // the sweep's centre, circle and line through O

// ---- lesson 3: sectors -----------------------------------------------------------------------
void show_sector_terms();   // ① おうぎ形,問6, sectors_terms.cpp
void show_equal_sectors();  // ② 性質, sectors_equal.cpp
void explain_equal_arcs();  // ③ 説明しよう, sectors_explain.cpp
void draw_two_sectors();    // the circle with its start and fixed sectors, sectors_equal.cpp

// ---- lesson 4: circumference and area (drills_circumference_area.cpp) ------------------------
void show_pi_intro();         // ① π導入 (runs on into show_circle_formulas)
void show_circle_example();   // ② 例１,問1 (its set-up, then drill_circle_example)
void show_circle_formulas();  // l=2πr and S=πr^2
void drill_circle_example();  // the random 例1 examples and the answer of 問1

// ---- lesson 5: arc length and area of a sector ----------------------------------------------
void show_ratio_table();  // ① 導入,問2, drills_ratio_table.cpp
// ② 例2 (drills_sector_arc_area.cpp): its set-up, then the two drills
void show_example2();
void drill_sector_arc_length();  // 例2①
void drill_sector_area();        // 例2②
void show_answer_q3();           // ③ 問3, sector_answers_fixed.cpp
void show_proportion();          // ④ 比例説明, sector_answers_proportion.cpp
// ⑤ 例題１, ⑥ 例題２, ⑦ 例題３ and ⑨ 例題４ (sector_answers_drills.cpp): the menu runs the
// drill, and each drill begins with start_example_screen (the clear, the margins, pen width 5,
// AINP = 3).
void start_example_screen();
void drill_angle_from_arc();        // ⑤ 例題１
void drill_angle_from_arc_ratio();  // ⑥ 例題２
void drill_angle_area_from_arc();   // ⑦ 例題３
void show_answer_q4_q5();           // ⑧ 問4,5, sector_answers_fixed.cpp
void drill_angle_from_area();       // ⑨ 例題４
// The drills' random example (drills_sector_arc_area.cpp): F(1) = the angle a, a multiple of
// 30°, F(2)/F(3) = a/360 reduced, T(1) = the factor k (1 or 2), T(2) = the radius k·F(3),
// T(3) = the arc length ÷ π, T(4) = the area ÷ π. The texts are not made.
void draw_random_sector_values();
// The circle of the sector figures of lessons 3 and 5 (drills_sector_arc_area.cpp): the frame
// at (840, 100), 6 by 6 cells of 60, the centre O = point 0 at cell (3, 3) on the screen,
// R1 = 3 cells.
void set_example_circle();
// The example's sector (drills_sector_arc_area.cpp), the same size for every radius:
// set_example_circle, then A = point 1 at 60°, B = point 2 at 60° + a, the circle and the angle
// mark at O; leaves R1 = the radius on the screen.
void draw_example_sector();
// The labels of the example's sector (sector_labels.cpp).
// The radius of the example's sector: a dotted arch along OA on the side away from the sector,
// and T$(2) & "cm" beside its middle where the dots pass clear of it. In colour 3, 20 high; with
// `area_given` (例題4) the dots amber and 40 high, the label orange and lower.
void draw_example_radius(bool area_given = false);
// A text's box on the screen: its top left, width and height.
struct TextBox {
  float x, y, w, h;
};
// A label of the example's sector (draw_example_sector): `text` in `colour` by
// place_angle_label, `out` from O on the sector's bisector, moved (AAAX, AAAY) by the least
// that sets it clear of the sector's border and of the boxes in `keep_clear`: into the sector
// where it fits there, else outside the circle, right of the frame's left edge and below the
// top of the screen.
void sector_label(float out, float colour, const std::string& text,
                  const std::vector<TextBox>& keep_clear = {});

}  // namespace circles_sectors
