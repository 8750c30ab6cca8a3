/*
 * Runs the lines_moves menu under a second program name, with all other settings equal to those of
 * lines_moves.
 */
#include "core/program.h"
#include "lessons/lines_moves/lines_moves.h"

namespace programs {
extern const cw::Program figures_sampler = {
    .name = "figures_sampler",
    .title = "figures_sampler",
    .f_bound = 80,
    .foot_dot_radius = 2,
    .foot_dot_colour = cw::kWhite,
    .sets_saigo = false,
    .main_menu = lines_moves::show_main_menu,
};
}  // namespace programs
