// The walks of ruler_compass' tour: the tour tests take them, and the benchmarks replay their
// frames.
#pragma once

#include "tests/support/tour.h"

namespace tour::ruler_compass_walks {

// clang-format off
inline const Walk kWalks[] = {
    {"item 6, out of range", "6{enter}" "0{enter}" "8{enter}" "{enter}"},
    {"lesson 1, menu only", "1{enter}" "0{enter}" "4{enter}" "3{enter}"},
    {"lesson 2, menu only", "2{enter}" "0{enter}" "6{enter}" "5{enter}"},
    {"lesson 3, menu only", "3{enter}" "0{enter}" "8{enter}" "7{enter}"},
    {"lesson 4, menu only", "4{enter}" "0{enter}" "6{enter}" "5{enter}"},
    {"lesson 5, menu only", "5{enter}" "0{enter}" "7{enter}" "6{enter}"},
    // lesson 1
    {"lesson 1", "1{enter}" "1{enter}" "abcdef" /* six keys */ "2{enter}" "abcdefg" /* seven */
                 "1{enter}" "abcdef" "3{enter}"},
    // lesson 2
    {"lesson 2, 作図", "2{enter}" "2{enter}" "abcdef" "5{enter}"},
    {"lesson 2, 問2", "2{enter}" "3{enter}" "abcde" "5{enter}"},
    {"lesson 2, 二等分線上の点", "2{enter}" "4{enter}" "abcdefghijklmnopqrstu" "5{enter}"},
    {"lesson 2, items 2 to 4 and again", "2{enter}" "2{enter}" "abcdef" "4{enter}"
                                         "abcdefghijklmnopqrstu" "3{enter}" "abcde" "1.5{enter}"
                                         "abcdef" "5{enter}"},
    {"lesson 2, item 1", "2{enter}" "1{enter}" "abcde" /* five keys */ "1{enter}" "abcde"
                         "5{enter}"},
    // lesson 3
    {"lesson 3, every item", "3{enter}" "1{enter}" "abcde" "2{enter}" "abcdef" "3{enter}" "abcde"
                             "4{enter}" "abcde" "5{enter}" "abcde" "6{enter}" "abcde" "7{enter}"},
    {"lesson 3, 1.5 and again", "3{enter}" "1.5{enter}" "abcdef" "6{enter}" "abcde" "6{enter}"
                                "abcde" "1{enter}" "abcde" "7{enter}"},
    // lesson 4
    {"lesson 4, every item", "4{enter}" "1{enter}" "abcdefghijk" /* eleven keys */ "2{enter}"
                             "abcdefg" /* seven */ "3{enter}" "abcdefghijkl" /* twelve */
                             "4{enter}" "abcdefghijk" /* eleven */ "5{enter}"},
    {"lesson 4, 3.5 and again", "4{enter}" "3.5{enter}" "abcdefghijk" "2{enter}" "abcdefg"
                                "2{enter}" "abcdefg" "3{enter}" "abcdefghijkl" "5{enter}"},
    // lesson 5
    {"lesson 5, 90% and 45%", "5{enter}" "1{enter}" "12345678" "6{enter}"},
    {"lesson 5, 問2", "5{enter}" "2{enter}" "123456789012345" "6{enter}"},
    {"lesson 5, 75%(45+30)", "5{enter}" "3{enter}" "12345678901234" "6{enter}"},
    {"lesson 5, 75%(60+15)", "5{enter}" "4{enter}" "12345678901234" "6{enter}"},
    {"lesson 5, 75%(180-60-45)", "5{enter}" "5{enter}" "123456789012" /* twelve */ "6{enter}"},
    {"lesson 5, items 1 to 4 twice", "5{enter}" "1{enter}" "12345678" "1{enter}" "12345678"
                                     "2{enter}" "123456789012345" "3{enter}" "12345678901234"
                                     "4{enter}" "12345678901234" "3{enter}" "12345678901234"
                                     "6{enter}"},
};
// clang-format on

inline const char* const kEnd = "7{enter}";  // the main menu's last item

}  // namespace tour::ruler_compass_walks
