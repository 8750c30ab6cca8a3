// The problem menus: each item line with the page routines of its items.
#include "lessons/chapter_review/chapter_review.h"

namespace chapter_review {

const LessonMenu menu_check_problems{
    "P174 学びをたしかめよう ①1,2　②3　③4,5　④6　⑤8　⑥終了",
    {
        show_check_q1_q2,
        show_check_q3_moves,
        show_check_q4_q5,
        show_check_q6_q7,
        show_check_q8_sector,
    },
};

const LessonMenu menu_master_problems{
    "P176 学びを身につけよう ①～⑨解答　　　　⑩終了",
    {
        show_master_q1_reflection,
        show_master_q2_bisector_circle,
        show_master_q3_angle_bisectors,
        show_master_q4_sector_formulas,
        show_master_q5_areas,
        show_master_q6_semicircle,
        show_master_q7_equal_angles,
        show_master_q8_nearest_point,
        show_master_q9_halving_line,
    },
};

}  // namespace chapter_review
