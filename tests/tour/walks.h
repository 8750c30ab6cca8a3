// The walks of lines_moves' tour, which figures_sampler takes too: the tour tests take them, and
// the benchmarks replay their frames.
#pragma once

#include "programs/programs.h"
#include "tests/support/tour.h"

namespace tour::lines_moves_walks {

inline const cw::Program* const kPrograms[] = {&programs::lines_moves, &programs::figures_sampler};

// The seven keys of lesson 1's route.
#define ROUTE "abcdefg"

// Lesson 4: each slide, turn and fold walked to the press that starts it again on ア, then "1";
// the last item of each sub-menu goes back to the lesson-4 menu.
// clang-format off
#define PRESSES10 "abcdefghij"
#define SLIDE PRESSES10 "k" "1"  // eleven positions, the 11th press back on ア
#define LESSON4_SLIDES "1{enter}" "1{enter}" SLIDE "2{enter}" SLIDE "3{enter}" SLIDE \
  "4{enter}" SLIDE "5{enter}" SLIDE "6{enter}" SLIDE "7{enter}" SLIDE "8{enter}"
#define LESSON4_TURNS "2{enter}" \
  "1{enter}" PRESSES10 PRESSES10 PRESSES10 "abcde" "1"  /* back on ア at 35 */ \
  "2{enter}" PRESSES10 "k" "1"                          /* at 11 */ \
  "3{enter}" "abcdefg" "1"                              /* at 7 */ \
  "4{enter}" PRESSES10 "1"                              /* at 10 */ \
  "5{enter}"
#define FOLD PRESSES10 "abcdefghi" "1"  // 180 to 360 in tens, the 19th press back on ア
#define LESSON4_FOLDS "3{enter}" "1{enter}" FOLD "2{enter}" FOLD "3{enter}" FOLD "4{enter}" FOLD \
  "5{enter}"
// clang-format on

// Lesson 5: the twelve presses that slide the triangle onto P, and one press past it.
// clang-format off
#define SLIDE_TO_P "{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}" \
  "{right}"
// clang-format on

// Lesson 6: a whole turn of the copy, 36 presses of the left arrow.
#define LEFT6 "{left}{left}{left}{left}{left}{left}"
#define TURN36 LEFT6 LEFT6 LEFT6 LEFT6 LEFT6 LEFT6

// Every walk is taken in both programs, which have the same lessons.
// clang-format off
inline const Walk kWalks[] = {
    {"lesson 1", "1{enter}" "1{enter}" "2{enter}" ROUTE "3{enter}"},
    {"lesson 1, route first", "1{enter}" "2{enter}" ROUTE "1{enter}" "3{enter}"},
    {"item 7", "7{enter}"},
    {"lesson 2", "2{enter}" "1{enter}" "abcdefghijkl" "2{enter}" "abcdef" "3{enter}" "abcdef"
                 "4{enter}" "abcde" "5{enter}" "abcdef" "6{enter}"},
    {"lesson 2, out of range and again", "2{enter}" "0{enter}" "7{enter}" "5{enter}" "abcdef"
                                         "5{enter}" "abcdef" "6{enter}"},
    {"lesson 3", "3{enter}" "1{enter}" "abcdef"                       /* item 1: six keys */
                 "2{enter}" "a{enter}{right}defghi" "1" "abcdefghij"  /* P back on A, ten keys */
                 "3{enter}" "abcdef" "4{enter}" "abcdefghijklmnop" "5{enter}" "abcdefgh"
                 "6{enter}" "abcdefghijklm" "7{enter}" "abcdefghijklmnopq" "8{enter}" "abcd"
                 "9{enter}"},
    {"lesson 3, out of range and again", "3{enter}" "0{enter}" "10{enter}" "5{enter}" "abcdefgh"
                                         "5{enter}" "abcdefgh" "8{enter}" "abcd" "9{enter}"},
    {"lesson 4", "4{enter}" "x" LESSON4_SLIDES LESSON4_TURNS LESSON4_FOLDS
                 "4{enter}" "5{enter}" "6{enter}" "7{enter}"},
    {"lesson 4, out of range and again", "4{enter}" "x" "0{enter}" "8{enter}" "6{enter}"
                                         "1{enter}" "9{enter}" "5{enter}" "1" "8{enter}" "7{enter}"},
    {"lesson 5", "5{enter}" "1{enter}" "{left}{up}x{enter}" SLIDE_TO_P "{enter}"
                 "1" "{right}{right}{enter}" "{right}{left}{enter}" "2" "abc"  /* placed again */
                 "2{enter}" "abcdefghi" "3{enter}" "abcdefghij" "4{enter}" "abcd" "5{enter}"},
    {"lesson 5, P on A", "5{enter}" "1{enter}" "{enter}{enter}" "1" "{enter}{right}{enter}" "2" "abc"
                         "1{enter}" "{left}{left}{left}{left}{up}{up}{up}{enter}" SLIDE_TO_P
                         "{enter}" "{enter}" "abc" "5{enter}"},
    {"lesson 6", "6{enter}" "1{enter}" "{right}{left}{left}x{enter}" "1" "{left}{enter}" "x"
                 "abcdefghi" /* question 4 */ "2{enter}" "abcdefgh" /* question 5 */ "3{enter}"},
    {"lesson 6, out of range and a whole turn", "6{enter}" "0{enter}" "4{enter}" "1{enter}"
                                                "{enter}{enter}" "abcdefghi" "1{enter}" TURN36
                                                "{enter}" "q" "abcdefghi" "3{enter}"},
};
// clang-format on

inline const char* const kEnd = "8{enter}";  // the main menu's last item

}  // namespace tour::lines_moves_walks

#undef ROUTE
#undef PRESSES10
#undef SLIDE
#undef LESSON4_SLIDES
#undef LESSON4_TURNS
#undef FOLD
#undef LESSON4_FOLDS
#undef SLIDE_TO_P
#undef LEFT6
#undef TURN36
