// Lesson 4 (P153): moves of a figure. One picture, the figure sheet: a square cut by its
// diagonals and midlines into eight triangles, each holding one seven-sided figure, ア to ク.
// ア is the original; the others come from it by a turn, a mirror, a half-turn or a shift. The
// user tries the three moves on a copy of ア one key at a time and then reads the answers.
#pragma once

#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

// ---- the figure sheet (lesson4_figure_sheet.cpp) ----------------------------------------------
//
// The frame: 12 x 12 cells of 50 at (600, 30), no grid; a grid point (x, y) lies on screen at
// (600 + 50 x, 630 - 50 y). Points of the square in X(0..9), Y(0..9): 0 the centre, 1 to 8 the
// corners and midpoints of the sides from the top-left corner counterclockwise (1 top left,
// 2 left, 3 bottom left, 4 bottom, 5 bottom right, 6 right, 7 top right, 8 top), 9 the midpoint
// between 0 and 1. ア's vertices are points 11 to 17.
//
// The eight figures lie in T() (x) and F() (y), screen units: vertex k (1..7) of a figure at
// index base + k; vertex k of every figure is the image of ア's vertex k.
constexpr int kFigA = 0;    // ア, the original
constexpr int kFigKu = 7;   // ク: ア mirrored in the vertical midline
constexpr int kFigKi = 14;  // キ: a quarter turn clockwise about the centre
constexpr int kFigKa = 21;  // カ: shifted 6 cells right and 6 down
constexpr int kFigO = 28;   // オ: a half turn about the centre
constexpr int kFigE = 35;   // エ: mirrored in the horizontal midline
constexpr int kFigU = 42;   // ウ: three quarter turns clockwise about the centre
constexpr int kFigI = 49;   // イ: a half turn about point 9
// T(61..67): the directions of ア's vertices seen from the centre (radians, counterclockwise
// as the screen shows it); R(1..7): their distances from it.
//
// The moving copy is U(1..7), V(1..7), drawn as a closed outline in colour 5.

// The goal screen: "<めあて>", the goal line and the term 移動 with its definition.
void show_figure_moves_goal();
// Computes the whole sheet (the points, the eight figures, T(61..67), R(1..7), the copy on ア),
// draws it and writes the question at the left. Leaves XI1 = 40, the frame, PI = 3.14159 and
// pen width 5.
void build_figure_sheet();
// Erases the screen right of x 520 (the texts at the left stay) and draws the square, its
// diagonals and midlines and the eight labelled figures. Leaves pen width 5 and CCC1 = 3.
void draw_figure_sheet();
// Lesson-menu items ④ to ⑥ (by chosen_item()): one answer each, collected under the question.
void show_move_answers();

// The moving copy back onto ア.
void place_copy_on_a();
// The moving copy: a closed outline in colour 5 at the pen width in force.
void draw_moving_copy();

// ---- the slide (lesson4_slide.cpp) ------------------------------------------------------------
extern float NO;  // the slide's step count: 0 on ア, 10 with vertex 1 on the target's

// Lesson-menu item ①: the slide sub-menu.
void animate_slide_to_figure();
// A slide sub-menu item (by chosen_item(), 1..7 for イ..ク): the copy slides a tenth of the way
// from ア's vertex 1 to the target's per key; eleven positions, then ア again.
void slide_to_figure();

// ---- the turn and the fold (lesson4_turn_fold.cpp) --------------------------------------------

// Lesson-menu item ②: the turn sub-menu.
void animate_turn_to_figure();
// A turn sub-menu item (by chosen_item(), 1..4): the copy turns about the item's centre one step
// per key, up to the item's last position, then starts again on ア.
void turn_about_centre();
// Lesson-menu item ③: the fold sub-menu.
void animate_fold_to_figure();
// A fold sub-menu item (by chosen_item(), 1..4 for イ, エ, カ, ク): every vertex of the copy
// travels on its half-ellipse to its mirror image, 10 degrees of the path per key, with the dotted
// trails of vertices 1 and 2; at the target the next key starts again on ア.
void fold_onto_figure();

}  // namespace lines_moves
