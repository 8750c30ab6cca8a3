/*
 * Defines one program's settings; `extern` gives the const object external linkage, so that other
 * source files can use it.
 */
#include "lessons/chapter_review/chapter_review.h"

#include "core/program.h"

namespace programs {
extern const cw::Program chapter_review = {
    .name = "chapter_review",
    .title = "chapter_review",
    .f_bound = 40,
    .foot_dot_radius = 0.1f,
    .foot_dot_colour = cw::kBlack,
    .sets_saigo = true,
    .main_menu = chapter_review::show_main_menu,
};
}  // namespace programs
