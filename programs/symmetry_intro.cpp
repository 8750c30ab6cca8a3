/*
 * Settings for the symmetry_intro menu; apart from the names and menu, only sets_saigo differs
 * from lines_moves.
 */
#include "lessons/symmetry_intro/symmetry_intro.h"

#include "core/program.h"

namespace programs {
extern const cw::Program symmetry_intro = {
    .name = "symmetry_intro",
    .title = "symmetry_intro",
    .f_bound = 80,
    .foot_dot_radius = 2,
    .foot_dot_colour = cw::kWhite,
    .sets_saigo = true,
    .main_menu = symmetry_intro::show_main_menu,
};
}  // namespace programs
