// A program: the courseware core plus one lesson subsystem, under its own title and settings.
#pragma once

#include <string>

#include "core/colours.h"

namespace platform {
struct LaunchOptions;  // platform/launch.h
}

namespace cw {

struct Program {
  const char* name;       // the executable's name
  const char* title;      // TITLE_S, shown in the main-menu heading
  int f_bound;            // start-up makes F_A 0 .. f_bound (80 or 40)
  float foot_dot_radius;  // the radius of the dot that perpendicular_foot draws at each foot
  int foot_dot_colour;    // and its colour
  bool sets_saigo;      // start-up sets SAIGO (最後) = 23; false leaves it 0. No routine reads it
  void (*main_menu)();  // the lesson subsystem's show_main_menu; it never returns
};

// The program being run.
const Program& program();

// The entry of every program: errors routed to the error screen, window, pen and font
// prepared, random numbers seeded, shared variables given their start values, shared arrays
// created, then the main menu for good.
void start_program();
// The error screen: the cleared window with the one error line, until the window is closed.
void show_error_and_halt();
// Seeds the random numbers with hours + minutes + seconds of the clock (A is that sum).
void seed_random_from_clock();

// Runs a program with the given options (a fresh set of shared variables); the exit status.
int run_program(const Program& p, const platform::LaunchOptions& options);
// main() of every program.
int program_main(int argc, char** argv, const Program& p);

}  // namespace cw
