// Drawing, keys, clock, random numbers, pen and font settings of the run-time layer.
#include "platform/rt.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/output.h"
#include "platform/palette.h"
#include "platform/runtime.h"
#include "platform/utf8.h"

namespace platform {

namespace {
// Turns each drawing call into an op of the display list and keeps the state the calls share: the
// one Runtime behind rt(), the trace and the random state. A drawing call checks its numbers,
// builds an Op from the current pen, font or fill value and hands it to emit, which passes it to
// the trace, the log, the list and the backend. Keys come the other way, from the backend through
// rt_inkey to the program, and are recorded too. A bad number leaves as an RtError, the end of a
// run as a ProgramEnd. reset_runtime does not touch the trace, which has its own open_trace and
// close_trace.
OutputFile trace_out;
std::string trace_path;

// Narrowing to float before printing gives the shortest text that reads back as the same float:
// 0.1f held in a double prints as 0.1, not 0.10000000149. Colour values up to 0xFFFFFF survive it
// exactly, since they fit a float's 24 bits.
void put_num(std::string& s, double v) {
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
  s.append(buf, r.ptr);
}

void put_str(std::string& s, const std::string& t) {
  s += '"';
  // The byte must be unsigned: as a signed char, the bytes of a character beyond ASCII would be
  // negative and fall into the control-character branch.
  for (unsigned char c : utf8::sanitized(t)) {
    if (c == '"' || c == '\\') {
      s += '\\';
      s += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      s += buf;
    } else {
      s += static_cast<char>(c);
    }
  }
  s += '"';
}

// One op as a JSON object on one line. The coordinate names depend on the kind, because p holds
// different things for each: two corners for a line or box, centre, radius and two turn fractions
// for an arc.
std::string op_json(const Op& op) {
  std::string s = "{\"op\":\"";
  s += op.kind_name();
  s += '"';
  auto field = [&](const char* k, double v) {
    s += ",\"";
    s += k;
    s += "\":";
    put_num(s, v);
  };
  const auto& p = op.p;
  switch (op.kind) {
    case OpKind::Line:
    case OpKind::Box:
    case OpKind::FilledBox:
      field("x1", p[0]);
      field("y1", p[1]);
      field("x2", p[2]);
      field("y2", p[3]);
      break;
    case OpKind::Arc:
    case OpKind::Sector:
      field("x", p[0]);
      field("y", p[1]);
      field("r", p[2]);
      field("start", p[3]);
      field("end", p[4]);
      break;
    case OpKind::Polyline:
    case OpKind::Polygon:
      s += ",\"points\":[";
      for (size_t i = 0; i < p.size(); ++i) {
        if (i) s += ',';
        put_num(s, p[i]);
      }
      s += ']';
      break;
    case OpKind::Text:
      field("x", p[0]);
      field("y", p[1]);
      s += ",\"text\":";
      put_str(s, op.text);
      s += ",\"font\":";
      put_str(s, op.font);
      field("size", op.size);
      field("h", op.h);
      field("v", op.v);
      s += op.bold ? ",\"bold\":true" : ",\"bold\":false";
      s += op.italic ? ",\"italic\":true" : ",\"italic\":false";
      break;
    case OpKind::Flood:
      field("x", p[0]);
      field("y", p[1]);
      field("fill_value", op.fill_value);
      field("border_value", op.border_value);
      break;
  }
  // A flood has its own two colour values above, and ext_flood_fill sets neither colour nor pen,
  // so those fields are left out for it. A fill is written just for the kinds that have an inside.
  if (op.kind != OpKind::Flood) {
    field("colour", op.colour);
    if (op.kind == OpKind::FilledBox || op.kind == OpKind::Sector || op.kind == OpKind::Polygon)
      field("fill", op.fill);
    if (op.kind != OpKind::Text) field("pen", op.pen);
  }
  // A text states measure either way; another kind mentions it when it is true and otherwise
  // leaves it out.
  if (op.kind == OpKind::Text || op.measure)
    s += op.measure ? ",\"measure\":true" : ",\"measure\":false";
  s += '}';
  return s;
}

// A line of the trace, written with its end in one piece: the file holds whole lines at every
// moment. A trace that cannot be written ends the run: nothing it does after that would be
// recorded.
void trace_line(std::string line) {
  // Without an open trace this does nothing, so rt_cls and rt_inkey may call it unasked. emit
  // tests for itself first, to spare building the JSON.
  if (!trace_out.is_open()) return;
  line += '\n';
  if (!trace_out.write(line)) {
    report_output_failure("the trace " + trace_path, trace_out.error());
    throw ProgramEnd{kStatusOutputFailed};
  }
}

void check_finite(std::initializer_list<float> v, const RtWhere& where) {
  for (float f : v) rt_finite(f, where);
}

// Appends a finished op: to the trace, the log, the display list and the window.
void emit(Op op) {
  // The order matters. Bounds are computed first, so that every later holder gets them; the trace
  // comes next, so an op that cannot be recorded ends the run before it is logged or listed; the
  // move into the list comes last, as op is spent after it. When add returns false the backend is
  // not told, though the trace and log still have the op.
  Runtime& r = rt();
  compute_bounds(op);
  if (trace_out.is_open()) trace_line(op_json(op));
  if (r.keep_log) r.log.push_back({Event::Draw, op, {}});
  if (r.list.add(std::move(op)) && r.backend) r.backend->drawn(r.list);
}

// A key as the programs take it: the full-width forms of ASCII (U+FF01 to U+FF5E) that a
// Japanese input method types, or a key script holds, are their one-byte forms; any other key
// stands as it is.
std::string one_byte_form(std::string key) {
  if (key.empty()) return key;
  utf8::Char c = utf8::decode(key, 0);
  // The length test lets through a key of exactly one character. U+FF11, the full-width 1, less
  // 0xFEE0 is 0x31, the ASCII 1.
  if (c.len == key.size() && c.cp >= 0xFF01 && c.cp <= 0xFF5E)
    return std::string(1, static_cast<char>(c.cp - 0xFEE0));
  return key;
}

Op shape(OpKind kind, int colour, int fill) {
  Op op;
  op.kind = kind;
  op.colour = colour;
  // A negative fill is settled here, so the op and its trace line carry the real colour.
  op.fill = fill < 0 ? colour : fill;
  op.pen = rt().pen;
  return op;
}

// The random numbers: a small generator, the same sequence for the same seed everywhere.
uint64_t rng_state = 0x9E3779B97F4A7C15ull;
uint64_t next_random() {
  // The step is odd and the sum wraps, so the state passes through all 2^64 values before it
  // repeats. The shifts and multiplications below only scatter the bits of the result; they do not
  // feed back into the state.
  uint64_t z = (rng_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

Runtime& rt() {
  static Runtime r;
  return r;
}

// The seed override and keep_log are reset as well, so a caller that wants either must set it
// after this call.
void reset_runtime(std::unique_ptr<Backend> backend) {
  Runtime& r = rt();
  r.backend = std::move(backend);
  r.list.clear();
  r.pen = 1;
  r.font_name = "ｺﾞｼｯｸ";
  r.font_size = 16;
  r.bold = r.italic = false;
  r.fill_value = 0xFFFFFF;
  r.fill_style = 0;
  r.seed_override.reset();
  r.keep_log = false;
  r.log.clear();
  r.keys_ran_out = false;
  r.output_failed = false;
  // The same value as at the definition: a program that never calls rt_randomize gets the same
  // numbers after each reset.
  rng_state = 0x9E3779B97F4A7C15ull;
}

bool open_trace(const std::string& path, std::string& why) {
  trace_path = path;
  if (trace_out.open(path, OutputFile::kStream)) return true;
  why = trace_out.error();
  return false;
}

void close_trace() {
  // A failed close is reported and sets output_failed but throws nothing, unlike a failed write in
  // trace_line.
  if (trace_out.is_open() && !trace_out.close())
    report_output_failure("the trace " + trace_path, trace_out.error());
}

void report_run_time_error(const RtError& e) {
  // The source files as paths from the project's top folder, which holds this file as
  // platform/rt.cpp.
  constexpr std::string_view self = "platform/rt.cpp";
  static const std::string_view here = std::source_location::current().file_name();
  // If this file was compiled as /work/app/platform/rt.cpp, top is /work/app/ and an error in
  // /work/app/core/a.cpp is shown as core/a.cpp. If the path ends otherwise, top is empty and
  // names are shown whole.
  static const std::string_view top =
      here.ends_with(self) ? here.substr(0, here.size() - self.size()) : "";
  std::string_view file = e.file ? e.file : "";
  if (!top.empty() && file.starts_with(top)) file.remove_prefix(top.size());
  std::fprintf(stderr, "%s: run-time error %d at %s:%d\n", program_invocation_short_name, e.code,
               shown(file).c_str(), e.line);
}

void report_output_failure(const std::string& what, const std::string& why) {
  if (!rt().output_failed)
    std::fprintf(stderr, "%s: cannot write %s (%s)\n", program_invocation_short_name,
                 shown(what).c_str(), why.c_str());
  rt().output_failed = true;
}

std::string shown(std::string_view text) {
  std::string out;
  for (unsigned char c : utf8::sanitized(text)) {
    if (c < 0x20 || c == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::vector<std::string> parse_key_script(const std::string& script, std::string* error) {
  // clang-format off
  static const std::pair<std::string_view, const char*> names[] = {
      {"enter", "\r"},     {"bs", "\b"},       {"right", "\x1c"},
      {"left", "\x1d"},    {"up", "\x1e"},     {"down", "\x1f"}};
  // clang-format on
  std::vector<std::string> keys;
  // Returns an empty list, so the keys read before the fault are dropped too.
  auto refuse = [&](const std::string& why) {
    if (error) *error = why;
    return std::vector<std::string>{};
  };
  const std::string_view s = script;
  // `at` counts the characters of the script itself, each brace and letter of a name too.
  for (size_t i = 0, at = 1; i < s.size(); ++at) {
    const std::string where = " at character " + std::to_string(at);
    if (s[i] == '{') {
      // Searching for either brace catches a name left open before another one: {en{bs} is
      // reported as unclosed, not as an unknown name.
      size_t close = s.find_first_of("{}", i + 1);
      if (close == std::string_view::npos || s[close] == '{')
        return refuse("the key name" + where + " has no closing }");
      std::string_view name = s.substr(i + 1, close - i - 1);
      const char* code = nullptr;
      for (auto& [n, c] : names)
        if (n == name) code = c;
      if (!code)
        return refuse("unknown key name {" + shown(name) + "}" + where +
                      " (the names are {enter} {bs} {right} {left} {up} {down})");
      keys.emplace_back(code);
      // Together with the loop's own ++at this steps over the whole name: in {up}b the closing
      // brace is 3 places on, so at goes from 1 to 4 and then 5, the position of b.
      at += close - i;  // the known names are ASCII: a character a byte
      i = close + 1;
      continue;
    }
    if (s[i] == '}') return refuse("a } that closes no key name" + where);
    utf8::Char c = utf8::decode(s, i);
    if (!c.valid) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02x", static_cast<unsigned char>(s[i]));
      return refuse(std::string("the byte ") + byte + where + " is not UTF-8");
    }
    keys.emplace_back(s.substr(i, c.len));
    i += c.len;
  }
  if (error) error->clear();
  return keys;
}

}  // namespace platform

using platform::Op;
using platform::OpKind;
using platform::rt;

void rt_raise(int code, RtWhere where) {
  // file_name() points to text with static storage, so the pointer stays good while the exception
  // unwinds.
  throw RtError{code, static_cast<int>(where.line()), where.file_name()};
}

float rt_finite(float v, RtWhere where) {
  if (!std::isfinite(v)) rt_raise(std::isnan(v) ? kErrIllegalCall : kErrOverflow, where);
  return v;
}

int rt_palette_number(float v, RtWhere where) {
  // The clamp comes before the rounding so that the result fits an int however large v is. Halves
  // round away from zero: 2.5 gives 3.
  return static_cast<int>(std::lround(std::clamp(rt_finite(v, where), -1e6f, 1e6f)));
}

void rt_line(float x1, float y1, float x2, float y2, bool step, int colour, int kind, int fill,
             RtWhere where) {
  // The offset is added before the check, so two finite numbers whose sum overflows are caught as
  // well.
  if (step) {
    x2 += x1;
    y2 += y1;
  }
  platform::check_finite({x1, y1, x2, y2}, where);
  Op op = platform::shape(kind == kFilledBox    ? OpKind::FilledBox
                          : kind == kBoxOutline ? OpKind::Box
                                                : OpKind::Line,
                          colour, fill);
  op.p = {x1, y1, x2, y2};
  platform::emit(std::move(op));
}

void rt_circle(float x, float y, float radius, int colour, float start, float end, bool filled,
               int fill, RtWhere where) {
  platform::check_finite({x, y, radius, start, end}, where);
  // Tested after the check, so a NaN radius raises an error, while zero or less quietly draws
  // nothing.
  if (radius <= 0) return;
  Op op = platform::shape(filled ? OpKind::Sector : OpKind::Arc, colour, fill);
  op.p = {x, y, radius, start, end};
  platform::arc_sweep(start, end, op.full);
  platform::emit(std::move(op));
}

void rt_connect(std::initializer_list<float> xy, int colour, bool filled, int fill, RtWhere where) {
  platform::check_finite(xy, where);
  // Fewer than two points, or a coordinate without its partner, draws nothing.
  if (xy.size() < 4 || xy.size() % 2) return;
  Op op = platform::shape(filled ? OpKind::Polygon : OpKind::Polyline, colour, fill);
  op.p.assign(xy.begin(), xy.end());
  platform::emit(std::move(op));
}

void rt_symbol(float x, float y, const std::string& text, float h, float v, int colour,
               RtWhere where) {
  platform::check_finite({x, y, h, v}, where);
  if (text.empty()) return;
  auto& r = rt();
  Op op;
  op.kind = OpKind::Text;
  op.colour = colour;
  op.pen = r.pen;
  op.p = {x, y};
  op.text = text;
  // Font, size and pen are copied into the op, so a later change of setting leaves texts already
  // listed as they are.
  op.font = r.font_name;
  op.size = r.font_size;
  op.h = h;
  op.v = v;
  op.bold = r.bold;
  op.italic = r.italic;
  platform::emit(std::move(op));
}

void rt_cls(int) {
  auto& r = rt();
  r.list.clear();
  platform::trace_line("{\"op\":\"cls\"}");
  if (r.keep_log) r.log.push_back({platform::Event::Clear, {}, {}});
  if (r.backend) r.backend->cleared();
}

void rt_end() { throw ProgramEnd{0}; }

std::string rt_inkey() { return rt_inkey(platform::kKeyWaitMs); }

std::string rt_inkey(int wait_ms) {
  auto& r = rt();
  platform::end_if_stopped();
  std::string k = r.backend ? platform::one_byte_form(r.backend->next_key(wait_ms)) : std::string();
  platform::end_if_stopped();  // a key that came with the signal is not taken
  // An empty answer is not recorded, so a program that polls does not fill the trace with waits.
  // The key is recorded in its one-byte form, as the program receives it.
  if (!k.empty()) {
    std::string line = "{\"key\":";
    platform::put_str(line, k);
    line += '}';
    platform::trace_line(line);
    if (r.keep_log) r.log.push_back({platform::Event::Key, {}, k});
  }
  return k;
}

long long rt_clock_ms() {
  using namespace std::chrono;
  // The clock's starting point is arbitrary: only differences between two readings mean anything.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string rt_time() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

void rt_randomize(float seed, RtWhere where) {
  auto& r = rt();
  // Any whole number of the float's range seeds; the override is one of 0 to 4294967295, kept
  // whole (a float holds every whole number only up to 2^24).
  const double s = r.seed_override
                       ? static_cast<double>(*r.seed_override)
                       : static_cast<double>(std::clamp(rt_finite(seed, where), -1e18f, 1e18f));
  // The seed is rounded, so 0 and 0.4 start the same sequence. The multiplier is odd and the
  // product wraps, so different whole numbers give different states.
  platform::rng_state =
      static_cast<uint64_t>(static_cast<int64_t>(std::llround(s))) * 0x2545F4914F6CDD1Dull + 1;
}

float rt_rnd(float) {
  // 24 random bits: every value is a float strictly below 1.
  return static_cast<float>(platform::next_random() >> 40) / 16777216.0f;
}

void rt_halt(const RtError& error) {
  platform::report_run_time_error(error);
  auto& r = rt();
  if (r.backend) r.backend->halt();
  // Reached when there is no backend; halt itself never returns.
  throw ProgramEnd{3};
}

float rt_atn(float v) { return std::atan(v); }
float rt_int(float v) { return std::floor(v); }
// The result is not checked here: a negative base with a fractional power gives NaN, which travels
// on until an operation passes it to rt_finite.
float rt_pow(float a, float b) { return std::pow(a, b); }
float rt_neg(float v) { return -v; }

void ext_set_map_mode(int, int) {}
void ext_maximize_window(int) {
  if (rt().backend) rt().backend->maximize();
}
void ext_set_font_name(int, const std::string& name) { rt().font_name = name; }
void ext_set_font_size(int, float size, RtWhere where) {
  // Zero or a negative size leaves the current one in force.
  if (rt_finite(size, where) > 0) rt().font_size = size;
}
void ext_set_font_bold(int, int on) { rt().bold = on != 0; }
void ext_set_font_italic(int, int on) { rt().italic = on != 0; }
void ext_set_draw_width(int, float width, RtWhere where) {
  if (rt_finite(width, where) > 0) rt().pen = std::min(width, kMaxPenWidth);
}
// Rounded to a whole number, so a pen of 1.5 reads as 2, and setting that back changes the pen.
int ext_get_draw_width(int) { return static_cast<int>(std::lround(rt().pen)); }
float ext_get_font_size(int) { return rt().font_size; }

int ext_palette_color(int n) { return platform::palette_value(n); }
void ext_set_fill_color(int, int value) { rt().fill_value = value; }
void ext_set_fill_style(int, int style) { rt().fill_style = style; }
void ext_flood_fill(int, float x, float y, int border_value, int mode, RtWhere where) {
  platform::check_finite({x, y}, where);
  if (mode != 0) return;
  Op op;
  op.kind = OpKind::Flood;
  op.p = {x, y};
  // The fill value is taken at the time of the call; a later ext_set_fill_color affects later
  // floods only.
  op.fill_value = rt().fill_value;
  op.border_value = border_value;
  platform::emit(std::move(op));
}
