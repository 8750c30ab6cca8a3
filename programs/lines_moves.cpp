/*
 * Settings that start the lines_moves menu; the foot-dot test copies them and replaces the dot and
 * menu.
 */
#include "lessons/lines_moves/lines_moves.h"

#include "core/program.h"

namespace programs {
extern const cw::Program lines_moves = {
    .name = "lines_moves",
    .title = "lines_moves",
    .f_bound = 80,
    .foot_dot_radius = 2,
    .foot_dot_colour = cw::kWhite,
    .sets_saigo = false,
    .main_menu = lines_moves::show_main_menu,
};
}  // namespace programs
