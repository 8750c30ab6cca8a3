// The lesson menus: each item line with the routines of its items.
// An item routine that serves several items tells them apart by chosen_item().
#include "lessons/lines_moves/lesson2_distance_angles.h"
#include "lessons/lines_moves/lesson2_lines_rays.h"
#include "lessons/lines_moves/lesson3_parallel.h"
#include "lessons/lines_moves/lesson3_perpendicular.h"
#include "lessons/lines_moves/lesson3_polygons.h"
#include "lessons/lines_moves/lesson3_triangles.h"
#include "lessons/lines_moves/lesson4_figure_moves.h"
#include "lessons/lines_moves/lesson5_translation.h"
#include "lessons/lines_moves/lesson6_rotation.h"
#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {

const LessonMenu menu_map_search{
    " ①P146　②説明と図　③終了",
    {show_map_question, animate_map_route},
};

const LessonMenu menu_lines_angles{
    "①直線　②問１　③距離　④交点、角　⑤問２　⑥終了",
    {
        show_line_segment_ray,
        show_answer_q1_map,
        show_distance_two_points,
        show_angle_notation,
        show_answer_q2_angles,
    },
};

const LessonMenu menu_perpendicular_parallel{
    "①垂直　②点と直線の距離　③平行　④平行線間の距離　⑤問6　⑥三角形　⑦問9　⑧問10　⑨終了",
    {
        show_perpendicular,
        show_point_line_distance,
        show_parallel,
        show_parallel_distance,
        show_answer_q6_parallels,
        show_polygons_triangles,
        show_answer_q9_triangles,
        show_answer_q10_equilateral,
    },
    10,  // AINP after the choice
};

const LessonMenu menu_figure_moves{
    "①ずらす操作　②まわす操作　③折り返す操作　④ずらす解　⑤まわす解　⑥折り返す解　⑦終了",
    {
        animate_slide_to_figure,  // runs menu_figure_moves_slide
        animate_turn_to_figure,   // runs menu_figure_moves_turn
        animate_fold_to_figure,   // runs menu_figure_moves_fold
        show_move_answers,        // ④ to ⑥ by chosen_item()
        show_move_answers,
        show_move_answers,
    },
};

// Lesson 4's nested menus: their last item goes back to the lesson-4 menu.
const LessonMenu menu_figure_moves_slide{
    "①イ　②ウ　③エ　④オ　⑤カ　⑥キ　⑦ク　⑧戻る",
    {slide_to_figure, slide_to_figure, slide_to_figure, slide_to_figure, slide_to_figure,
     slide_to_figure, slide_to_figure},  // the slide to イ .. ク
};

const LessonMenu menu_figure_moves_turn{
    "①ウ,オ,キ　②イ　③エ　④ク　⑤戻る",
    {turn_about_centre, turn_about_centre, turn_about_centre,
     turn_about_centre},  // the turn about the centre of each item
};

const LessonMenu menu_figure_moves_fold{
    "①イ　②エ　③カ　④ク　⑤戻る",
    {fold_onto_figure, fold_onto_figure, fold_onto_figure,
     fold_onto_figure},  // the fold onto イ, エ, カ, ク
};

const LessonMenu menu_translation{
    "①平行移動　②例１　③平行線のひき方　④問３　⑤終了",
    {
        show_translation_definition,
        show_translation_example1,
        construct_parallel_segment,
        show_answer_q3_translation,
    },
};

const LessonMenu menu_rotation{
    "①回転移動　②問5　③終了",
    {
        show_rotation_definition,
        show_answer_q5_point_symmetry,
    },
};

}  // namespace lines_moves
