// Starting a program: its options, its backend, and its end.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct LaunchOptions {
  bool headless = false;
  std::string keys;
  std::string snapshot;       // PNG of the screen at the end
  std::string snapshots_dir;  // one PNG each time the program waits for a key
  std::string trace;          // the drawing as JSON Lines
  // Replaces the clock in the seeding of the random numbers: 0 to 4294967295.
  std::optional<uint32_t> seed;
  bool keep_log = false;  // keep every event in memory (tests)
};

// Reads the command line. Returns -1 when the program should run, else the exit status
// (after --help, or an error that has been reported on standard error).
int parse_options(int argc, char** argv, const std::string& name, LaunchOptions& out);
// Runs `entry` with the backend that the options ask for; returns the exit status: 0 the program
// ended (or headless, its keys ran out), 1 no window could be opened, 2 the options were refused
// and nothing ran, 3 the error screen, 4 an output (trace, snapshot) could not be written,
// 128 + N signal N asked it to stop (SIGTERM, SIGINT, SIGHUP). A display lost ends the process
// from inside the window with status 5 (see end_at_once).
int launch(const LaunchOptions& options, const std::function<void()>& entry);

}  // namespace platform
