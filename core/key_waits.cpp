// Key waits in their boxes at the bottom left, and the erasers of the fixed screen areas that
// the prompts and the lessons reuse. Every erase is a filled box in the background colour 15.
#include "core/core.h"
#include "core/screen_places.h"

namespace cw {

namespace {

// Polls until a key comes; nothing else happens meanwhile, so each poll waits long for one.
void poll_key() {
  constexpr int kWaitMs = 1000;
  do {
    I_S = rt_inkey(kWaitMs);
  } while (I_S.empty());
}

// Keeps the text colour in CCC0 and the pen width in DR, then sets pen width 3.
void save_colour_and_pen() {
  CCC0 = CCC1;
  DR = static_cast<float>(ext_get_draw_width(0));
  ext_set_draw_width(0, 3);
}

void erase(float x1, float y1, float x2, float y2, bool step = false) {
  rt_line(x1, y1, x2, y2, step, kWhite, kFilledBox, kWhite);
}

}  // namespace

void wait_any_key() {
  save_colour_and_pen();
  rt_line(kKeyBoxLeft, kPromptTop, kKeyBoxRight, kKeyBoxBottom, false, kOrange, kFilledBox, kBlue);
  AA_S = "何かキーを押して下さい。";
  X = kKeyBoxTextX;
  Y = kPromptLineY;
  CCC1 = kLightAmber;
  draw_plain_text();
  poll_key();
  erase(0, kPromptTop, kKeyBoxRight, kKeyBoxBottom);
  CCC1 = CCC0;
  ext_set_draw_width(0, DR);
}

void wait_key_message() {
  save_colour_and_pen();
  rt_line(kPromptLineX, kPromptTop, kMessageBoxWidth, kMessageBoxHeight, true, kOrange, kFilledBox,
          kBlue);
  X = kMessageTextX;
  Y = kPromptLineY;
  CCC1 = kLightAmber;
  draw_plain_text();
  poll_key();
  close_prompt_strip();
}

// Also called on its own by lessons: it then gives back whatever CCC0 and DR hold from the
// last boxed prompt or pen save.
void close_prompt_strip() {
  clear_prompt_strip();
  CCC1 = CCC0;
  ext_set_draw_width(0, DR);
}

void flush_keys() {
  do {
    I_S = rt_inkey();
  } while (!I_S.empty());
}

void clear_answer_line() { erase(KAIX - 640, KAIY - kAnswerFieldRaise, 1056, 50, true); }

void clear_prompt_strip() { erase(0, kPromptTop, kPromptStripRight, kPromptStripBottom); }

void clear_work_area() { erase(0, kWorkAreaTop, kScreenWidth, kScreenHeight); }

void clear_beside_answer() {
  X = KAIX + 80;
  Y = KAIY - 72;
  erase(X, Y, 1440, 90, true);
}

}  // namespace cw
