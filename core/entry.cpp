// Number entry: the questions, the typed-entry dialogue at the answer place (KAIX, KAIY) with
// its blinking dot, and the value of what was typed.
#include <cmath>

#include "core/core.h"
#include "core/screen_places.h"

namespace cw {

namespace {

constexpr int kEntryColour = kCrimson;  // question, echoed characters and the dot
constexpr float kMaxChars = 9;          // one more key after this many clears the field
constexpr long long kBlinkMs = 250;     // the dot is on, then off, this long: twice a second

// The cursor: a disc of radius 4 just right of and below the next character's place.
void draw_dot(int colour) { rt_circle(XX + 8, YY + 8, 4, colour, 0, 0, kFilled, colour); }

// The answer field, (KAIX, KAIY - 8) over 192 by 30.
void erase_answer_field() {
  rt_line(KAIX, KAIY - kAnswerFieldRaise, 192, kAnswerFieldHeight, true, kWhite, kFilledBox,
          kWhite);
}

// ask_next_step's box: the key box of wait_any_key, kStepBoxRaise higher.
void step_box(int border, int fill) {
  rt_line(kKeyBoxLeft, kPromptTop - kStepBoxRaise, kKeyBoxRight, kKeyBoxBottom - kStepBoxRaise,
          false, border, kFilledBox, fill);
}

double exact_answer = 0;  // the value of the last answer parsed, in double precision

// A typed fraction's value, or 0 when its denominator is empty or 0.
template <class T>
T quotient(T top, T bottom) {
  return bottom == 0 ? 0 : top / bottom;
}

}  // namespace

void ask_answer_inline() {
  X = KAIX - 16 * (static_cast<float>(rt_klen(AA_S)) + 5);
  Y = KAIY;
  CCC1 = kEntryColour;
  draw_plain_text();
  read_answer();
  parse_answer();
}

void ask_on_prompt_line() {
  X = kPromptLineX;
  Y = kPromptLineY;
  CCC1 = kBlack;
  draw_plain_text();
  read_answer();
  parse_answer();
}

void ask_next_step() {
  DR = static_cast<float>(ext_get_draw_width(0));
  ext_set_draw_width(0, 2);
  step_box(kOrange, kGreen);
  AA_S = "次のステップは１を入力。";
  X = kKeyBoxTextX;
  Y = kPromptLineY - kStepBoxRaise;
  CCC1 = kLightAmber;
  draw_plain_text();
  read_answer();
  parse_answer();
  rt_line(KAIX - kAnswerLabelLeft, KAIY - 9, 160, 27, true, kWhite, kFilledBox, kWhite);
  step_box(kWhite, kWhite);
  ext_set_draw_width(0, DR);
}

void read_answer() {
  XX = KAIX;
  YY = KAIY;
  AINP_S.clear();
  AA_S = "入力";
  X = KAIX - kAnswerLabelLeft;
  Y = KAIY;
  CCC1 = kBlack;
  draw_plain_text();
  read_answer_keys();
  rt_line(KAIX - kAnswerLabelLeft, KAIY - kAnswerFieldRaise, 240, kAnswerFieldHeight, true, kWhite,
          kFilledBox, kWhite);
}

// Polls the keyboard. The dot is on whenever a key has just come and, while no key comes,
// blinks by the clock; it is drawn only when it changes, so an idle entry adds nothing else to
// the screen. Until the dot's next change only a key can come, and rt_inkey waits for one
// until then: an idle entry wakes four times a second.
void read_answer_keys() {
  bool shown = false;  // the dot stands on the screen at (XX, YY)
  bool idle = false;   // the last poll found no key
  long long idle_since = 0;
  for (;;) {
    const long long now = rt_clock_ms();
    if (!idle) idle_since = now;
    bool on = ((now - idle_since) / kBlinkMs) % 2 == 0;
    if (on != shown) {
      draw_dot(on ? kEntryColour : kWhite);
      shown = on;
    }
    I_S = rt_inkey(static_cast<int>(kBlinkMs - (now - idle_since) % kBlinkMs));
    if (I_S.empty()) {
      idle = true;
      continue;
    }
    idle = false;
    // Before Enter: once the field is full, any key clears it, so at most nine are sent.
    if (I_S == "\b" || I_S == "\x0c" || rt_klen(AINP_S) > kMaxChars) {
      erase_answer_field();  // the dot goes with it
      shown = false;
      AINP_S.clear();
      XX = KAIX;
      YY = KAIY;
      I_S.clear();
      continue;
    }
    if (I_S == "\r") {
      if (shown) draw_dot(kWhite);
      return;
    }
    if (I_S.size() == 1 && I_S[0] >= '-' && I_S[0] <= '9') {
      if (shown) draw_dot(kWhite);
      shown = false;
      X = XX;
      Y = YY;
      A_S = I_S;
      CCC1 = kEntryColour;
      draw_plain_chars();
      XX = XT;
      AINP_S += I_S;
    }
    // any other key is ignored
  }
}

// A typed fraction counts as its quotient. A denominator that is empty or 0, and a text that
// is no plain number ("-", "1..2", "1/2/3"), give 0: no error, and no menu item, step or drill
// answer is 0. AINP is worked out in single precision, as the lessons take it; the menus take
// the same value in double precision (typed_answer).
void parse_answer() {
  int slash = rt_kinstr(AINP_S, "/");
  if (slash == 0) {
    AINP = rt_val(AINP_S);
    exact_answer = rt_val_exact(AINP_S);
    return;
  }
  const std::string top = rt_kleft(AINP_S, static_cast<float>(slash - 1));
  const std::string bottom = rt_kmid(AINP_S, static_cast<float>(slash + 1));
  AINP = quotient(rt_val(top), rt_val(bottom));
  exact_answer = quotient(rt_val_exact(top), rt_val_exact(bottom));
}

double typed_answer() { return exact_answer; }

int menu_item(double value) { return static_cast<int>(std::floor(value + 0.5)); }

int menu_choice(double value, int lo, int hi) {
  if (!(value >= lo && value <= hi)) return 0;
  return menu_item(value);
}

}  // namespace cw
