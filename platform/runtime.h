// The inside of the run-time layer, for the backends, the launcher and the tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display_list.h"
#include "platform/rt.h"

namespace platform {

// How long a key wait waits when the program has not said: short enough that a program that
// polls answers at once, long enough that its polling costs almost nothing.
constexpr int kKeyWaitMs = 10;

// A window, or a script of keys with no window, behind one small interface.
class Backend {
 public:
  virtual ~Backend() = default;
  // An op was appended to the display list (the window hands it to its canvas, which has drawn
  // it by the time the next frame is taken).
  virtual void drawn(const DisplayList&) {}
  // The display list was cleared.
  virtual void cleared() {}
  // The next key as typed (one character), or empty. The window presents the frame and waits up
  // to `wait_ms` for an event when none is waiting; closing it throws ProgramEnd. Headless, a
  // script that has run out ends the program.
  virtual std::string next_key(int wait_ms) = 0;
  // The error screen's idle; never returns.
  [[noreturn]] virtual void halt() = 0;
  virtual void maximize() {}
  // The program has ended (headless writes its last snapshot).
  virtual void finish() {}
};

// Everything a run records, for the tests: each op drawn (kept or not), each key, each clear.
struct Event {
  enum Type { Draw, Key, Clear } type;
  Op op;
  std::string key;
};

struct Runtime {
  std::unique_ptr<Backend> backend;
  DisplayList list;
  // pen and font
  float pen = 1;
  std::string font_name = "ｺﾞｼｯｸ";
  float font_size = 16;
  bool bold = false, italic = false;
  int fill_value = 0xFFFFFF, fill_style = 0;
  std::optional<uint32_t> seed_override;
  // recording
  bool keep_log = false;
  std::vector<Event> log;
  bool keys_ran_out = false;   // headless: the program asked for a key after the script
  bool output_failed = false;  // an output could not be written (see report_output_failure)
};

Runtime& rt();
// Back to the state of a program that has just started, with the given backend.
void reset_runtime(std::unique_ptr<Backend> backend);
// Opens the trace file (JSON Lines); false with the reason if it cannot be written.
bool open_trace(const std::string& path, std::string& why);
// Writes the rest of the trace and closes it.
void close_trace();

// One line on standard error: the error's code and where it happened in the source.
void report_run_time_error(const RtError& error);

// The status of a run that could not write an output it was asked for (the trace, a snapshot):
// it wins over every other ending, since what the run left behind is not whole.
constexpr int kStatusOutputFailed = 4;
// An output could not be written: one line on standard error (for the first failure of the
// run) and the run ends with kStatusOutputFailed. The caller stops or goes on.
void report_output_failure(const std::string& what, const std::string& why);
// A signal that asks the program to stop (SIGTERM, SIGINT, SIGHUP) has come during the run: its
// number, else 0. The program stops at its next key wait, as when its window is closed, with the
// status kStatusStopped + the signal's number (the error screen keeps its own).
int stop_signal();
constexpr int kStatusStopped = 128;
// Throws ProgramEnd with that status when such a signal has come.
void end_if_stopped();

// The status of a run whose display went away under it (the X server killed, say).
constexpr int kStatusDisplayLost = 5;
// Ends the process at once, from where the program cannot be unwound (inside a library's
// callback): the trace is closed whole, `line` is said on standard error after the program's
// name, and the status is `status`, or kStatusOutputFailed when an output failed.
[[noreturn]] void end_at_once(const std::string& line, int status);

// Keys of a script: each character is itself; {enter}, {bs}, {right}, {left}, {up}, {down}
// are the special keys, and "{" and "}" stand for nothing else. A script that breaks these
// rules (an unknown or unclosed name, a stray "}", bytes that are not UTF-8) gives no keys,
// and `error`, when given, says what is wrong and at which character; else it is emptied.
std::vector<std::string> parse_key_script(const std::string& script, std::string* error = nullptr);

// A text as part of a one-line message: control characters as \xNN, bytes that are not UTF-8
// as U+FFFD.
std::string shown(std::string_view text);

std::unique_ptr<Backend> make_headless_backend(std::vector<std::string> keys, std::string snapshot,
                                               std::string snapshots_dir);
// The SDL window, or null with the reason in `error` when no display can be opened.
std::unique_ptr<Backend> make_window_backend(std::string& error);

}  // namespace platform
