// The lesson menus: each item line with the routines of its items.
#include "lessons/circles_sectors/circles_sectors.h"

namespace circles_sectors {

// The routines stand in the order of the numerals in the item line; the closing 終了 has no routine,
// so four items go with three entries.
const LessonMenu menu_arcs_chords{
    " ①P166　②円　③弧、弦、中心角　④終了",
    {
        show_cake_cutting_tool,
        show_circle_terms,
        show_arc_chord_angle,
    },
};

const LessonMenu menu_circle_line{
    " ①問4　②円の接線　③問5　④終了",
    {
        show_circle_fold,
        animate_tangent_line,
        show_tangent_construction,
    },
};

const LessonMenu menu_sectors{
    "①おうぎ形,問6　②性質　③説明しよう　④終了",
    {
        show_sector_terms,
        show_equal_sectors,
        explain_equal_arcs,
    },
};

// One routine covers both 例１ and 問1 under ②, which leaves two entries for three items.
const LessonMenu menu_circumference_area{
    "①π導入　②例１,問1　③終了",
    {
        show_pi_intro,
        show_circle_example,
    },
};

// Ten items, nine entries: ⑧ shows 問4 and 問5 from one routine, so the drill for 例題４ must stay
// ninth to match ⑨.
const LessonMenu menu_sector_arc_area{
    "①導入,問2　②例2　③問3　④比例説明　⑤例題１　⑥例題２　⑦例題３　⑧問4,5　⑨例題４　⑩終了",
    {
        show_ratio_table,
        show_example2,
        show_answer_q3,
        show_proportion,
        drill_angle_from_arc,
        drill_angle_from_arc_ratio,
        drill_angle_area_from_arc,
        show_answer_q4_q5,
        drill_angle_from_area,
    },
};

}  // namespace circles_sectors
