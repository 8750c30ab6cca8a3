// Runs a program, or a few routines, headless in this process and looks at what they drew.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/program.h"
#include "core/vars.h"
#include "platform/runtime.h"

namespace harness {

using platform::Op;
using platform::OpKind;

struct Run {
  int status = 0;
  bool keys_ran_out = false;  // the program asked for a key after the script ended
  std::vector<platform::Event> log;

  // Every op drawn since the start (or since the last clear when `since_clear`).
  std::vector<Op> ops(bool since_clear = false) const;
  // Texts drawn, in order.
  std::vector<Op> texts(bool since_clear = false) const;
  // The first text op that holds `part`, or null.
  const Op* find_text(const std::string& part, bool since_clear = false) const;
  // The keys that the program took.
  int keys_taken() const;
};

// The ops of one kind, in order.
std::vector<Op> of_kind(const std::vector<Op>& ops, OpKind kind);
// The ops of one kind that are drawn to be seen (not measuring), in order.
std::vector<Op> drawn(const std::vector<Op>& ops, OpKind kind);

// Runs a whole program with a key script (see parse_key_script) and a fixed seed; with a
// `trace` path, the run's trace is written there too.
Run run_program(const cw::Program& p, const std::string& keys, int seed = 1,
                const std::string& trace = "");
// Runs `body` right after the start-up of lines_moves (shared state fresh, arrays created),
// in place of the main menu; the keys feed its waits. Run-time errors reach the error screen.
Run run_routine(const std::function<void()>& body, const std::string& keys = "", int seed = 1);

// The lines of a text (the last one without its line end, if it has none).
std::vector<std::string> lines_of(const std::string& text);

// The path of a built program (COURSEWARE_BIN, else beside the running test).
std::string program_path(const std::string& name);

// The screen as it stands now (the display list).
const std::vector<Op>& screen();
// The colour (0xRRGGBB) of the pixel at logical (x, y) when the screen is drawn at w x h.
int pixel_at(float x, float y, int w = 1440, int h = 900);
// A point of ink: the logical centre of a pixel that is not white.
struct Ink {
  float x, y;
};
// The ink of these ops alone, drawn in order on a white screen of w x h pixels.
std::vector<Ink> ink_of(const std::vector<Op>& ops, int w = 1440, int h = 900);
// Writes the screen as PNG (for looking at it).
void snapshot(const std::string& path, int w = 1440, int h = 900);
// Writes the screen as $COURSEWARE_SHOTS/name when that folder is set; does nothing otherwise.
void shot(const std::string& name);

}  // namespace harness
