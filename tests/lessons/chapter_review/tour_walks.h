// The walks of chapter_review's tour: the tour tests take them, and the benchmarks replay their
// frames.
#pragma once

#include "tests/support/tour.h"

namespace tour::chapter_review_walks {

// The key presses of each page, one per revealed step.
// clang-format off
#define CHECK1 "abcdef"           // P174 page 1: six
#define CHECK2 "abc"              // P174 page 2: three
#define CHECK3 "abcdefghijklmn"   // P174 page 3: fourteen
#define CHECK4 "abcdefgh"         // P174 page 4: eight
#define CHECK5 "ab"               // P174 page 5: two
#define MASTER1 "abcdefghi"       // P176 page 1: nine
#define MASTER2 "abcd"            // P176 page 2: four
#define MASTER3 "abcdefgh"        // P176 page 3: eight
#define MASTER4 "abcd"            // P176 page 4: four
#define MASTER5 "abcdefg" "abc" "abcdefg"  // P176 page 5: three screens
#define MASTER6 "abcdef"          // P176 page 6: six
#define MASTER7 "abc"             // P176 page 7: three
#define MASTER8 "abcdefghijk"     // P176 page 8: eleven
#define MASTER9 "abcdefgh"        // P176 page 9: eight
// clang-format on

// clang-format off
inline const Walk kWalks[] = {
    {"main menu out of range", "0{enter}" "4{enter}"},
    {"P174 page 1", "1{enter}" "1{enter}" CHECK1 "6{enter}"},
    {"P174 page 2", "1{enter}" "2{enter}" CHECK2 "6{enter}"},
    {"P174 page 3", "1{enter}" "3{enter}" CHECK3 "6{enter}"},
    {"P174 page 4", "1{enter}" "4{enter}" CHECK4 "6{enter}"},
    {"P174 page 5", "1{enter}" "5{enter}" CHECK5 "6{enter}"},
    {"P174 out of range, a page twice", "1{enter}" "0{enter}" "7{enter}" "1{enter}" CHECK1
                                        "1{enter}" CHECK1 "3{enter}" CHECK3 "6{enter}"},
    {"P176 page 1", "2{enter}" "1{enter}" MASTER1 "10{enter}"},
    {"P176 page 2", "2{enter}" "2{enter}" MASTER2 "10{enter}"},
    {"P176 page 3", "2{enter}" "3{enter}" MASTER3 "10{enter}"},
    {"P176 page 4", "2{enter}" "4{enter}" MASTER4 "10{enter}"},
    {"P176 page 5", "2{enter}" "5{enter}" MASTER5 "10{enter}"},
    {"P176 page 6", "2{enter}" "6{enter}" MASTER6 "10{enter}"},
    {"P176 page 7", "2{enter}" "7{enter}" MASTER7 "10{enter}"},
    {"P176 page 8", "2{enter}" "8{enter}" MASTER8 "10{enter}"},
    {"P176 page 9", "2{enter}" "9{enter}" MASTER9 "10{enter}"},
    {"P176 pages 5 to 9 in turn, page 5 again", "2{enter}" "5{enter}" MASTER5 "6{enter}" MASTER6
                                                "7{enter}" MASTER7 "8{enter}" MASTER8 "9{enter}"
                                                MASTER9 "4.5{enter}" MASTER5 "10{enter}"},
    {"P176 out of range", "2{enter}" "0{enter}" "11{enter}" "10{enter}"},
};
// clang-format on

inline const char* const kEnd = "3{enter}";  // the main menu's last item

}  // namespace tour::chapter_review_walks

#undef CHECK1
#undef CHECK2
#undef CHECK3
#undef CHECK4
#undef CHECK5
#undef MASTER1
#undef MASTER2
#undef MASTER3
#undef MASTER4
#undef MASTER5
#undef MASTER6
#undef MASTER7
#undef MASTER8
#undef MASTER9
