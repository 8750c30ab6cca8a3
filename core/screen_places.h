// The places on the screen that the core's prompts, key waits, number entry and erasers share
// (key_waits.cpp, entry.cpp, startup.cpp), in logical units.
#pragma once

namespace cw {

// The prompt strip along the bottom left: its top, the line its texts stand on, where that line
// begins, and the far corner up to which clear_prompt_strip erases it.
constexpr float kPromptTop = 657;
constexpr float kPromptLineY = 666;
constexpr float kPromptLineX = 16;
constexpr float kPromptStripRight = 992, kPromptStripBottom = 720;

// wait_any_key's box on the strip, from (kKeyBoxLeft, kPromptTop) to (kKeyBoxRight,
// kKeyBoxBottom), its text from kKeyBoxTextX; ask_next_step's box is the same box
// kStepBoxRaise higher.
constexpr float kKeyBoxLeft = 96, kKeyBoxRight = 400, kKeyBoxBottom = 693;
constexpr float kKeyBoxTextX = 128;
constexpr float kStepBoxRaise = 18;

// wait_key_message's box: from (kPromptLineX, kPromptTop), this wide and high, its text from
// kMessageTextX.
constexpr float kMessageBoxWidth = 480, kMessageBoxHeight = 36;
constexpr float kMessageTextX = 48;

// The answer place (KAIX, KAIY) that start-up sets, and the entry around it: the word "入力"
// kAnswerLabelLeft before it, the typed field from kAnswerFieldRaise above its line,
// kAnswerFieldHeight high.
constexpr float kAnswerPlaceX = 1056, kAnswerPlaceY = 648;
constexpr float kAnswerLabelLeft = 48;
constexpr float kAnswerFieldRaise = 8, kAnswerFieldHeight = 30;

// The work area below the heading, which clear_work_area erases: up to the whole 1440 x 900.
constexpr float kWorkAreaTop = 54;
constexpr float kScreenWidth = 1440, kScreenHeight = 900;

}  // namespace cw
