// The lesson menus: each item line with the routines of its items.
#include "lessons/ruler_compass/ruler_compass.h"

namespace ruler_compass {

const LessonMenu menu_perpendicular_bisector{
    "①作図説明　②問１　③終了",
    {
        show_perp_bisector_steps,
        show_answer_q1_bisectors,
    },
};

const LessonMenu menu_angle_bisector{
    "①ひし形さがし　②作図　③問2　④二等分線上の点　⑤終了",
    {
        show_rhombus_in_angle,
        show_angle_bisector_steps,
        show_answer_q2_obtuse,
        show_bisector_points,
    },
};

const LessonMenu menu_perpendiculars{
    "①P162ひろげ　②上垂線作図　③問３　④P163ひろげ　⑤外垂線作図　⑥問4　⑦終了",
    {
        show_rhombus_perpendicular_on,
        show_perpendicular_on_steps,
        show_answer_q3_perpendicular,
        show_rhombus_perpendicular_off,
        show_perpendicular_off_steps,
        show_answer_q4_altitude,
    },
    10,  // AINP after the choice
};

const LessonMenu menu_construction_uses{
    " ①P164　②説明しよう　③問１　④話しあおう　⑤終了",
    {
        show_sheep_scene,
        show_reflection_reasoning,
        show_answer_q1_reflection,
        show_bridge_problem,
    },
    10,  // AINP after the choice
};

const LessonMenu menu_angle_constructions{
    "①90%,45%　②問2　③75%(45+30)　④75%(60+15)　⑤75%(180-60-45)　⑥終了",
    {
        show_angles_90_45,
        show_answer_q2_60_30_15,
        show_angle_75_by_45_30,
        show_angle_75_by_60_15,
        show_angle_75_by_180,
    },
    10,  // AINP after the choice
};

}  // namespace ruler_compass
