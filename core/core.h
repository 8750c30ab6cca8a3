// The courseware core's routines. They take no arguments and return nothing: each reads its
// inputs from the shared variables (core/vars.h) and leaves its results there. Only the menus'
// number helpers (typed_answer, menu_choice, menu_item) and real_mod are functions.
#pragma once

#include "core/colours.h"
#include "core/vars.h"

namespace cw {

// ---- plain text renderer ------------------------------------------------------------------
void draw_plain_text();
void draw_plain_chars();
void to_full_width_char();
void strip_blanks();

// ---- number entry, prompt boxes, key waits and erasers -------------------------------------
void ask_answer_inline();
void ask_on_prompt_line();
void ask_next_step();
void read_answer();
void read_answer_keys();
void parse_answer();
void wait_any_key();
void wait_key_message();
void close_prompt_strip();
void flush_keys();
void clear_answer_line();
void clear_prompt_strip();
void clear_work_area();
void clear_beside_answer();
// The value of the answer that parse_answer read last, in double precision: AINP holds it as
// a float, in which 7.9999999 and 8.0000001 are both 8. The menus decide on this one.
double typed_answer();
// The item that a typed menu value picks: the value passes the menu's range test
// (lo <= value <= hi) as typed, then the nearest whole number picks the item (halves up: 1.5
// picks 2); 0 when out of range.
int menu_choice(double value, int lo, int hi);
// The nearest whole number to a value that has passed its menu's range test (halves up).
int menu_item(double value);

// ---- rich text renderer --------------------------------------------------------------------
void draw_rich_chars();
void draw_rich_text();
// Draws AA_S at (X, Y) in colour CCC1 with every character as typed, for a name such as the
// program's title: each character in the base font ("ゴシック" 16, bold, upright) as the rich
// renderer draws one that no rule takes (3 by 3 advancing 27, a two-byte one 2 by 3 advancing
// 34, a half-width blank nothing), with no substitution, letter rule or mark-up; a running root
// overline goes on over it as over any drawn character. Leaves X after the text, Y, the pen,
// JYOU, JYOUK, HROOT and KAKKO as they were, AA_S empty and bold off.
void draw_text_as_typed();
void draw_fraction();
void measure_rich_text();

// ---- fractions and number texts ------------------------------------------------------------
void reduce_fraction();
void gcd_lcm();
float real_mod(float a, float b);  // a - b * INT(a / b)
void format_tables_map_key();
void strip_markup();
void add_fractions();
void drop_plus();
void drop_sign();
void factor_pairs();
void parenthesize_negative();
void prime_factorize();
void simplify_root();
void strip_brackets_plus();
void toggle_sign();

// ---- small text renderer and text cells ------------------------------------------------------
void draw_small_text();
void draw_small_text_cell();
void draw_small_two_line_cell();
void measure_small_text();
void draw_text_cell();
void draw_text_cell_on_line();
void draw_two_line_cell();

// ---- ray directions, angle marks, labels -------------------------------------------------------
void compute_angle_rays();
void segment_direction();
void draw_angle_mark();
void draw_right_angle_mark();
void place_angle_label();
void measure_angle();

// ---- parallel marks, ticks and arrows ------------------------------------------------------
void draw_parallel_mark();
void draw_equal_length_ticks();
void draw_arrow();
void draw_shift_arrows();
void label_horizontal_shift();
void label_vertical_shift();

// ---- dotted arcs and fold paths -------------------------------------------------------------
void draw_dotted_arc();
void fold_arc_point();

// ---- grid frame and polygons ---------------------------------------------------------------
void draw_grid_frame();
void draw_polygon();
void label_polygon_letters();
void label_polygon_texts();
// The angle at corner II of the polygon in G() and KAKU that its label stands outside: KJ1 = II,
// KJ2 and KJ3 the next two corners (counted round past KAKU), ZX0 .. ZY2 those three corners
// and ITI = -1 (the rays exchanged).
void aim_corner_label();

// ---- perpendicular foot, line intersection, point on a line ---------------------------------
void perpendicular_foot();
void line_intersection();
void point_on_line();

// ---- coordinate plane and graphs -----------------------------------------------------------
void draw_coordinate_plane();
void draw_graph();
void draw_vertical_graph_line();
void label_axis_decimals();
void plot_curve_dots();
void plot_point();

// ---- brace and column layout ---------------------------------------------------------------
void draw_brace();
void draw_column_layout();

}  // namespace cw
