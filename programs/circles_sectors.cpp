/*
 * Settings that start the circles_sectors menu; apart from name, title and menu they equal those
 * of chapter_review.
 */
#include "lessons/circles_sectors/circles_sectors.h"

#include "core/program.h"

namespace programs {
extern const cw::Program circles_sectors = {
    .name = "circles_sectors",
    .title = "circles_sectors",
    .f_bound = 40,
    .foot_dot_radius = 0.1f,
    .foot_dot_colour = cw::kBlack,
    .sets_saigo = true,
    .main_menu = circles_sectors::show_main_menu,
};
}  // namespace programs
