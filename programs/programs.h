// The settings of each program.
#pragma once

#include "core/program.h"

namespace programs {
extern const cw::Program lines_moves;
extern const cw::Program figures_sampler;
extern const cw::Program symmetry_intro;
extern const cw::Program ruler_compass;
extern const cw::Program circles_sectors;
extern const cw::Program chapter_review;
}  // namespace programs
