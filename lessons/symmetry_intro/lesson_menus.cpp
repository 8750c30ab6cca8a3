// The lesson menus: each item line with the routines of its items.
// Every menu of the program leaves AINP = 10 after the choice.
#include "lessons/symmetry_intro/symmetry_intro.h"

namespace symmetry_intro {

const LessonMenu menu_line_symmetry{
    "①対称移動　②例３　③中点　④例４　⑤説明しよう　⑥終了",
    {
        show_symmetric_fold,
        show_example3_reflection,
        show_midpoint_bisector,
        show_example4_moves,
        show_explain_three_moves,
    },
    10,  // AINP after the choice
};

const LessonMenu menu_practice_p159{
    "①(1)　②(2)　③(3)　④(4)　⑤終了",
    {
        show_p159_translation,
        show_p159_reflection,
        show_p159_rotation,
        show_p159_turn_then_reflect,
    },
    10,  // AINP after the choice
};

const LessonMenu menu_rhombus{
    "①ひし形復習　②性質　③ひし形作図　④等距離2点　⑤2点から等距離　⑥終了",
    {
        show_rhombus_review,
        show_rhombus_properties,
        show_rhombus_construction,
        show_equal_distance_points_on_line,
        show_points_equal_distance_from_two,
    },
    10,  // AINP after the choice
};

}  // namespace symmetry_intro
