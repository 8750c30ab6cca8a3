// The walks of circles_sectors' tour: the tour tests take them, and the benchmarks replay their
// frames.
#pragma once

#include "tests/support/tour.h"

namespace tour::circles_sectors_walks {

// Both tour tests pass this seed along with kWalks and kEnd, so a script meets the same examples
// each time and its key count can be matched to the screens. A row's adjacent string literals join
// into one script, which starts at the main menu and must return there, because the next row or
// kEnd is typed at that menu. For example, "3{enter}" "1{enter}" "xxxxxxxxxx" "4{enter}" opens
// lesson 3, picks item ①, answers its ten key waits and leaves by ④. One key too few or too many
// shifts the later input onto the wrong prompt, so change a row together with the waits of its
// item.
inline constexpr int kSeed = 7;  // the random drills draw the same examples on every run

// clang-format off
inline const Walk kWalks[] = {
    {"main menu, out of range", "0{enter}" "7{enter}" "{enter}" "-1{enter}"},
    {"lesson 1, menu only", "1{enter}" "0{enter}" "5{enter}" "4{enter}"},
    {"lesson 2, menu only", "2{enter}" "0{enter}" "5{enter}" "4{enter}"},
    {"lesson 3, menu only", "3{enter}" "0{enter}" "5{enter}" "4{enter}"},
    {"lesson 4, menu only", "4{enter}" "0{enter}" "4{enter}" "3{enter}"},
    {"lesson 5, menu only", "5{enter}" "0{enter}" "11{enter}" "10{enter}"},
    // lesson 1
    {"lesson 1, every item", "1{enter}" "1{enter}" "abcdef" /* six keys */ "2{enter}"
                             "abcdefghijklm" /* thirteen */ "3{enter}"
                             "abcdefghijklmnop" /* sixteen */ "4{enter}"},
    {"lesson 1, 1.5 and again", "1{enter}" "1.5{enter}" "abcdefghijklm" "3{enter}"
                                "abcdefghijklmnop" "1{enter}" "abcdef" "1{enter}" "abcdef"
                                "4{enter}"},
    // lesson 2
    {"lesson 2, ① the fold, a whole cycle and more", "2{enter}" "1{enter}" "x"
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx" "1" "xx" "4{enter}"},
    {"lesson 2, ② the sweep, out and back", "2{enter}" "2{enter}" "x"
     "xxxxxxxxxxxxxxxxxxxxxx" "1" "xxxxx" "4{enter}"},
    {"lesson 2, ③ the tangent construction", "2{enter}" "3{enter}" "xxxxx" "4{enter}"},
    // lesson 3
    {"lesson 3, ① sector terms and 問6", "3{enter}" "1{enter}" "xxxxxxxxxx" "4{enter}"},
    {"lesson 3, ② equal sectors, a whole turn and more", "3{enter}" "2{enter}" "x"
     "x2{enter}xxxxxxxxxxxx" "1" "4{enter}"},
    {"lesson 3, ③ explaining AC = BC", "3{enter}" "3{enter}" "xxxxxxxxxxxx" "4{enter}"},
    // lesson 4
    {"lesson 4, π導入 (two examples in each drill)",
     "4{enter}" "1{enter}" "k2{enter}" "k1{enter}" "k" "k{enter}" "k1{enter}" "kkkkk" "kkkk"
     "3{enter}"},
    {"lesson 4, 例1 and 問1 (two examples)",
     "4{enter}" "2{enter}" "kkkk2{enter}" "kkkk1{enter}" "kkk" "3{enter}"},
    // lesson 5
    {"lesson 5, 導入,問2", "5{enter}" "1{enter}" "kkkkkkkkkkkkkkk" "10{enter}"},
    {"lesson 5, 例2 (two arc examples, one area example)",
     "5{enter}" "2{enter}" "kkkk2{enter}" "kkkk1{enter}" "kkk" "kkkk1{enter}" "kkk" "10{enter}"},
    {"lesson 5, 問3, 比例説明 and 問4,5", "5{enter}" "3{enter}" "kkkkk" "4{enter}" "kkkkkkk"
                                       "8{enter}" "kkkkk" "10{enter}"},
    {"lesson 5, 例題1 (two examples)", "5{enter}" "5{enter}" "kkkkkkk{enter}" "kkkkkkk1{enter}"
                                     "10{enter}"},
    {"lesson 5, 例題2 (two examples)", "5{enter}" "6{enter}" "kkkkk2{enter}" "kkkkk1{enter}" "k"
                                     "10{enter}"},
    {"lesson 5, 例題3 (two examples)", "5{enter}" "7{enter}" "kkkkkk0{enter}" "kkkkkk1{enter}" "k"
                                     "10{enter}"},
    {"lesson 5, 例題4 (two examples)", "5{enter}" "9{enter}" "kkkkk-1{enter}" "kkkkk2/2{enter}" "k"
                                     "10{enter}"},
};
// clang-format on

inline const char* const kEnd = "6{enter}";  // the main menu's last item

}  // namespace tour::circles_sectors_walks
