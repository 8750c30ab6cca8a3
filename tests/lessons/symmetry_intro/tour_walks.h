// The walks of symmetry_intro's tour: the tour tests take them, and the benchmarks replay their
// frames.
#pragma once

#include "tests/support/tour.h"

namespace tour::symmetry_intro_walks {

// Lesson 1, item ①: the angle, the key that starts the task, the fold (Enter ends it), the
// question whether to fold again, and the five pauses of 問6.
#define RIGHT3 "{right}{right}{right}"
#define FOLD_TO_END RIGHT3 RIGHT3 RIGHT3
#define Q6 "abcde"

// Lesson 1, items ② to ⑤: the nine pauses of 例３; the midpoint's nine pauses before the fold
// and thirty-seven after it; the folds from 180° to 360° in tens, the 19th press back at the start;
// 例４'s slide of ten places and the three moves' slide of six and turn of seven.
// clang-format off
#define PAUSES9 "abcdefghi"
#define PAUSES37 "abcdefghij" "abcdefghij" "abcdefghij" "abcdefg"
#define FOLD19 "abcdefghij" "abcdefghi"
#define SLIDE10 "abcdefghij"
// clang-format on

// clang-format off
inline const Walk kWalks[] = {
    {"main menu: empty, out of range and item 4", "{enter}" "0{enter}" "6{enter}" "-1{enter}"
                                                  "4{enter}"},
    {"lesson 1, out of range", "1{enter}" "0{enter}" "7{enter}" "6{enter}"},
    {"lesson 1, the fold", "1{enter}" "1{enter}" "45{enter}" "x" FOLD_TO_END "{right}{enter}"
                           "1" "{left}{up}q{enter}" "x" Q6 "6{enter}"},
    {"lesson 1, the fold at once", "1{enter}" "1{enter}" "{enter}" "{enter}" "{enter}" "z" Q6
                                   "1{enter}" "405{enter}" "x" "{left}{enter}" "{enter}" Q6
                                   "6{enter}"},
    {"lesson 1, example 3", "1{enter}" "2{enter}" PAUSES9 "6{enter}"},
    {"lesson 1, midpoint", "1{enter}" "3{enter}" PAUSES9 FOLD19 "1" PAUSES37 "6{enter}"},
    {"lesson 1, midpoint, fold at once", "1{enter}" "3{enter}" PAUSES9 "1" PAUSES37 "6{enter}"},
    {"lesson 1, example 4", "1{enter}" "4{enter}" "x" SLIDE10 "1" "x" FOLD19 "1" "xxx" "6{enter}"},
    {"lesson 1, example 4 at once", "1{enter}" "4{enter}" "x1x1xxx" "6{enter}"},
    {"lesson 1, three moves", "1{enter}" "5{enter}" "x" "abcdef1" "x" "abcdefg1" "x" FOLD19 "1"
                              "6{enter}"},
    {"lesson 1, three moves at once", "1{enter}" "5{enter}" "x1x1x1" "6{enter}"},
    {"practice page", "2{enter}" "1{enter}" "abcdef" "1"  /* the 6th press back on APO */
                      "2{enter}" "abc" "3{enter}" "abcdefghijklmnopqrstuvwx" "y" "1"  /* 24 + 1 */
                      "4{enter}" "abcdefg" "5{enter}"},
    {"practice page, at once and out of range", "2{enter}" "0{enter}" "6{enter}" "1{enter}" "1"
                                                "3{enter}" "1" "1{enter}" "1" "5{enter}"},
    {"rhombus lesson", "3{enter}" "1{enter}" "abcdefghijkl" "2{enter}" "abcdef"
                       "3{enter}" "abcdefghij" "4{enter}" "abcd" "5{enter}" "abcdefg" "6{enter}"},
    {"rhombus lesson, out of range", "3{enter}" "0{enter}" "7{enter}" "6{enter}"},
};
// clang-format on

inline const char* const kEnd = "5{enter}";  // the main menu's last item

}  // namespace tour::symmetry_intro_walks

#undef RIGHT3
#undef FOLD_TO_END
#undef Q6
#undef PAUSES9
#undef PAUSES37
#undef FOLD19
#undef SLIDE10
