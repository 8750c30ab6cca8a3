// Lesson 6 (P156): rotation about a point. Item ① gives the definition and lets the user turn a
// copy PQR of triangle ABC about the centre O, ten degrees per arrow key, with the angle swept
// by every pair of corresponding points drawn as an arc; then question 4 is walked through on
// the turned figure. Item ② answers question 5: ABC turned through 180 degrees about O, built
// with compass arcs, and the half-turn named point symmetry.
#pragma once

#include "lessons/lines_moves/lesson_vars.h"
#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

// ---- the turning (lesson6_rotation.cpp) ------------------------------------------------------
//
// The frame: 20 x 19 cells of 30 at (608, 60), no grid; origin (608, 630). O is point 10 at
// (908, 330); A, B, C are points 1-3 on circles of radius R(1..3) = 270, 90, 150 about O at the
// angles H(1..3) = 180, 240, 140 degrees (radians, counter-clockwise as the screen shows it);
// the copy P, Q, R is points 4-6 on the same circles at the angles H(4..6).
// DH (lesson_vars.def) is the turning step, PI / 18 (ten degrees).
constexpr int kCentre = 10;  // O in the point table
// The colour of pair i (1 A-P, 2 B-Q, 3 C-R): 7, 9, 11.
inline float pair_colour(int i) { return static_cast<float>(2 * (i + 2) + 1); }

// The copy's turn from ABC in steps of DH, counter-clockwise when above 0 and clockwise when
// below, kept within -35 .. 35: a left arrow adds one, a right arrow takes one away, and a
// whole turn either way (36 steps) puts the copy back on ABC, at 0, from where it turns anew.
extern float turn_steps;

// Question 4 asks about the angles at O with this text, at (76, 400) at the left, its cells 48
// high; the labels of the copy, drawn while it turns, keep clear of it.
inline constexpr const char* kAngleQuestion = "∠AOP,∠BOQ,∠CORの関係は？";
constexpr float kAngleQuestionX = 76, kAngleQuestionY = 400, kTextCellHeight = 48;

// Menu item ①: the definition, the figure, the turning, then question 4.
void show_rotation_definition();
// The frame, O, the radii, the angles, A, B, C and the copy on them (turn_steps = 0).
void setup_rotation_figure();
// Erases the figure side (right of x 608) and draws the arcs, the segments to O, ABC, the copy
// and O. Leaves pen width 5 and the copy's points 4-6 for its angles H(4..6).
void draw_rotation_state();
// The arrow-key loop of the turning; it returns on Enter.
void turn_triangle_keys();
// The letter O with its top left at O, in `colour`; the text cursor stays as it is.
void label_centre(float colour);

// ---- question 4 and question 5 (lesson6_questions.cpp) ----------------------------------------

// The end of item ①: asks whether to turn again (the key "1" goes back to the turning with
// the state and the picture kept), then walks through question 4 on the turned figure.
void show_rotation_q4();
// Menu item ②: the answer of question 5.
void show_answer_q5_point_symmetry();

}  // namespace lines_moves
