/*
 * Settings for the ruler_compass menu, which combine an f_bound of 40 with a white foot dot of
 * radius 2.
 */
#include "lessons/ruler_compass/ruler_compass.h"

#include "core/program.h"

namespace programs {
extern const cw::Program ruler_compass = {
    .name = "ruler_compass",
    .title = "ruler_compass",
    .f_bound = 40,
    .foot_dot_radius = 2,
    .foot_dot_colour = cw::kWhite,
    .sets_saigo = true,
    .main_menu = ruler_compass::show_main_menu,
};
}  // namespace programs
