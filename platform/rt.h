// The run-time layer: every drawing, text, key, string and number operation that the
// programs call. The lessons see only this header of platform, through core/vars.h; core
// sees it and, to start a program, launch.h. SDL and cairo stay behind it in platform/.
//
// Coordinates are logical units: origin top left, y down, one scale on both axes; the
// programs design for a 1440 x 900 area, which the window shows scaled to fit. Colours are
// palette numbers 0 to 15 (15 the white background, 0 black); a colour held in a number
// becomes one through rt_palette_number, never a cast.
#pragma once

#include <initializer_list>
#include <source_location>
#include <string>

// A run-time error: the statement that failed is abandoned and control unwinds to the
// error screen of start_program. `file` and `line` are where the failing statement stands in
// the source.
struct RtError {
  int code;
  int line;
  const char* file = "";
};

// Error codes shown on the error screen.
enum RtErrorCode {
  // A number that is no number (NaN: 0/0, the root of a negative number) reached an operation
  // that needs one: a drawing call, a number text, a string function, a pen or font setting.
  kErrIllegalCall = 5,
  // An infinite number (an overflow, or what a division by zero gives) reached one.
  kErrOverflow = 6,
  // An array index outside its bounds, or not a number at all.
  kErrSubscript = 9,
  kErrDivisionByZero = 11,
};

// Where a run-time function was called from: every function below that can fail takes it as
// its last argument, left to its default, so that the error names the caller's line.
using RtWhere = std::source_location;

[[noreturn]] void rt_raise(int code, RtWhere where = RtWhere::current());
// A number that an operation needs: a value that is not finite is a run-time error (NaN
// kErrIllegalCall, an infinity kErrOverflow).
float rt_finite(float v, RtWhere where = RtWhere::current());
// A palette number from a computed value: the nearest whole number (the palette reads it
// modulo 16); a value that is not finite is a run-time error.
int rt_palette_number(float v, RtWhere where = RtWhere::current());

// Ends the program: unwinds everything to main, which exits with `status`.
struct ProgramEnd {
  int status;
};

// ---- drawing ------------------------------------------------------------------------------
// A coordinate, radius, turn fraction or magnification that is not finite is a run-time
// error; what lies outside the screen is clipped.
// `kind`: what it draws (below): a line, a box outline or a filled box (border in `colour`,
// inside in `fill`; a negative fill is the border colour). With `step` the second corner is
// (x1 + x2, y1 + y2).
constexpr int kSegment = 0;     // the line from the first point to the second
constexpr int kBoxOutline = 1;  // the box with those corners, outlined
constexpr int kFilledBox = 2;   // that box filled and bordered
void rt_line(float x1, float y1, float x2, float y2, bool step, int colour, int kind = kSegment,
             int fill = -1, RtWhere where = RtWhere::current());
// `filled` of rt_circle and rt_connect: the shape filled and outlined, or its outline only.
constexpr bool kFilled = true;
constexpr bool kOutlineOnly = false;
// Circle, arc, disc or sector. `start` and `end` are fractions of a turn from +x growing
// clockwise on screen, read modulo 1; the arc runs from start through growing fractions to
// end, passing 1 to 0 when start > end; equal ends (both 0 among them) give the whole circle.
// `filled` gives a disc or sector, filled with `fill` (negative: the line colour) and outlined at
// the pen width.
void rt_circle(float x, float y, float radius, int colour, float start = 0, float end = 0,
               bool filled = kOutlineOnly, int fill = -1, RtWhere where = RtWhere::current());
// Polyline through 2 to 8 points {x1, y1, x2, y2, ...}, or that polygon filled and outlined.
// A polyline is closed only by repeating its first point.
void rt_connect(std::initializer_list<float> xy, int colour, bool filled = kOutlineOnly,
                int fill = -1, RtWhere where = RtWhere::current());
// Text in the current font, top-left at (x, y), stretched h times across and v times down.
// Glyph cells are s/2 wide per code-page-932 byte and s high at font size s.
void rt_symbol(float x, float y, const std::string& text, float h, float v, int colour,
               RtWhere where = RtWhere::current());
void rt_cls(int mode = 0);
[[noreturn]] void rt_end();

// ---- keys, clock, random numbers ------------------------------------------------------------
// The next key as a one-character text (Enter "\r", Backspace "\b", arrows right, left, up,
// down as codes 28 to 31), or empty; a full-width digit, sign or letter, typed through an
// input method or in a key script, comes as its one-byte form. Never blocks the program's
// logic: when no key is waiting it presents the frame and waits a few milliseconds for an
// event, or up to `wait_ms` when the program has nothing to do before then.
std::string rt_inkey();
std::string rt_inkey(int wait_ms);
// Milliseconds on a monotonic clock, for effects that follow time (a blinking cursor).
long long rt_clock_ms();
std::string rt_time();  // "HH:MM:SS"
void rt_randomize(float seed, RtWhere where = RtWhere::current());
float rt_rnd(float n = 1);  // in [0, 1), deterministic for a seed

// ---- texts --------------------------------------------------------------------------------
// Texts are UTF-8. The k-functions count characters (code points); the plain ones count each
// character as its code-page-932 length: one byte for ASCII and half-width katakana, two for
// every other. Positions start at 1; a failed search gives 0. Counts and positions are rounded
// to whole numbers and taken within the text; one that is not finite is a run-time error.
int rt_klen(const std::string& s);
std::string rt_kleft(const std::string& s, float n, RtWhere where = RtWhere::current());
std::string rt_kright(const std::string& s, float n, RtWhere where = RtWhere::current());
std::string rt_kmid(const std::string& s, float start, float n = 1e9f,
                    RtWhere where = RtWhere::current());
int rt_kinstr(const std::string& s, const std::string& t);
int rt_kinstr(float start, const std::string& s, const std::string& t,
              RtWhere where = RtWhere::current());
int rt_len(const std::string& s);
std::string rt_left(const std::string& s, float n, RtWhere where = RtWhere::current());
std::string rt_right(const std::string& s, float n, RtWhere where = RtWhere::current());
std::string rt_mid(const std::string& s, float start, float n = 1e9f,
                   RtWhere where = RtWhere::current());
int rt_instr(const std::string& s, const std::string& t);
int rt_instr(float start, const std::string& s, const std::string& t,
             RtWhere where = RtWhere::current());

// Decimal text: at most seven significant digits, no exponent, trailing zeros and point
// dropped, no zero before the point (".5"), "-" before a negative number, a blank before any
// other. A number that is not finite has no text: a run-time error.
std::string rt_str(float v, RtWhere where = RtWhere::current());
std::string rt_str2(float v, RtWhere where = RtWhere::current());
// Value of an optional "-", digits and at most one "." (blanks around are allowed); 0 for
// any other text. Never fails.
float rt_val(const std::string& s);
// rt_val's value before it is rounded to a float: for a decision that must tell apart two typed
// numbers that one float holds (7.9999999 and 8).
double rt_val_exact(const std::string& s);
std::string rt_chr(float code, RtWhere where = RtWhere::current());
int rt_asc(const std::string& s);

// ---- numbers ------------------------------------------------------------------------------
float rt_atn(float v);
float rt_int(float v);  // greatest whole number not above v
float rt_pow(float a, float b);
float rt_neg(float v);
template <class T>
void rt_swap(T& a, T& b) {
  T t = a;
  a = b;
  b = t;
}

// ---- errors and the window's idle -----------------------------------------------------------
// The error screen's idle: says on standard error which error it was and where it happened in
// the source (file and line), then services the window until it is closed, which ends the
// program with status 3. Headless, the program ends with status 3 at once.
[[noreturn]] void rt_halt(const RtError& error);

// ---- the extension library ----------------------------------------------------------------
void ext_set_map_mode(int window, int mode);
void ext_maximize_window(int window);
void ext_set_font_name(int window, const std::string& name);
void ext_set_font_size(int window, float size, RtWhere where = RtWhere::current());
void ext_set_font_bold(int window, int on);    // -1 on, 0 off
void ext_set_font_italic(int window, int on);  // -1 on, 0 off
// A width that is not finite is a run-time error; one above kMaxPenWidth is taken as that.
constexpr float kMaxPenWidth = 2000;
void ext_set_draw_width(int window, float width, RtWhere where = RtWhere::current());
int ext_get_draw_width(int window);
float ext_get_font_size(int window);
// Area filling. Colour values are 0xRRGGBB, from ext_palette_color.
int ext_palette_color(int palette_number);
void ext_set_fill_color(int window, int colour_value);
void ext_set_fill_style(int window, int style);  // 0 solid
// Paints the region that holds (x, y) and is bounded by pixels of `border_value` (mode 0).
void ext_flood_fill(int window, float x, float y, int border_value, int mode,
                    RtWhere where = RtWhere::current());
