/*
 * Runs a program headless inside the test process and answers questions about what it drew.
 * run_program copies the exit status, the key flag and the event log out of the platform runtime
 * into a Run, and the methods of Run search that copy. The functions for the screen, its pixels
 * and its snapshots read the runtime's display list directly, so they show whatever the latest run
 * left there. A single routine takes the same path as a whole program, with its body put in place
 * of the main menu.
 */
#include "tests/support/harness.h"

#include <cairo.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/launch.h"
#include "platform/render.h"
#include "programs/programs.h"

namespace harness {

namespace {
// routine_menu takes no argument, so the body to run reaches it through this variable.
std::function<void()> routine_body;
void routine_menu() {
  routine_body();
  rt_end();
}
cw::Program routine_program() {
  cw::Program p = programs::lines_moves;
  p.main_menu = routine_menu;
  return p;
}
}  // namespace

std::vector<Op> Run::ops(bool since_clear) const {
  std::vector<Op> out;
  for (const auto& e : log) {
    // A clear drops what was gathered so far: for draw, clear, draw the result holds one op with
    // since_clear and two without.
    if (e.type == platform::Event::Clear && since_clear) out.clear();
    if (e.type == platform::Event::Draw) out.push_back(e.op);
  }
  return out;
}

std::vector<Op> Run::texts(bool since_clear) const {
  std::vector<Op> out;
  for (const Op& op : ops(since_clear))
    if (op.kind == OpKind::Text) out.push_back(op);
  return out;
}

const Op* Run::find_text(const std::string& part, bool since_clear) const {
  // The returned pointer points into this list, so it holds only until the next find_text on the
  // same thread, even one on another Run.
  static thread_local std::vector<Op> keep;
  keep = texts(since_clear);
  for (const Op& op : keep)
    if (op.text.find(part) != std::string::npos) return &op;
  return nullptr;
}

int Run::keys_taken() const {
  int n = 0;
  for (const auto& e : log) n += e.type == platform::Event::Key;
  return n;
}

std::vector<Op> of_kind(const std::vector<Op>& ops, OpKind kind) {
  std::vector<Op> out;
  for (const Op& op : ops)
    if (op.kind == kind) out.push_back(op);
  return out;
}

std::vector<Op> drawn(const std::vector<Op>& ops, OpKind kind) {
  std::vector<Op> out;
  for (const Op& op : ops)
    if (op.kind == kind && !op.measure) out.push_back(op);
  return out;
}

Run run_program(const cw::Program& p, const std::string& keys, int seed, const std::string& trace) {
  platform::LaunchOptions o;
  o.headless = true;
  o.trace = trace;
  o.keys = keys;
  o.seed = seed;
  o.keep_log = true;
  Run r;
  r.status = cw::run_program(p, o);
  r.keys_ran_out = platform::rt().keys_ran_out;
  r.log = platform::rt().log;
  return r;
}

Run run_routine(const std::function<void()>& body, const std::string& keys, int seed) {
  routine_body = body;
  // Built once and reused: routine_menu looks up routine_body when it is called, so each run gets
  // the body set just above.
  static const cw::Program p = routine_program();
  return run_program(p, keys, seed);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  // An empty line in the middle is kept, a final line end adds none: "a\n\nb\n" gives "a", "" and
  // "b".
  for (size_t i = 0; i < text.size();) {
    size_t e = text.find('\n', i);
    if (e == std::string::npos) e = text.size();
    lines.push_back(text.substr(i, e - i));
    i = e + 1;
  }
  return lines;
}

std::string program_path(const std::string& name) {
  if (const char* dir = std::getenv("COURSEWARE_BIN")) return std::string(dir) + "/" + name;
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  // readlink adds no terminating zero, so the length comes from n. If it fails, s is empty, npos +
  // 1 wraps to 0 and the bare name is returned.
  std::string s(self, n > 0 ? static_cast<size_t>(n) : 0);
  return s.substr(0, s.rfind('/') + 1) + name;
}

const std::vector<Op>& screen() { return platform::rt().list.ops(); }

int pixel_at(float x, float y, int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  platform::View v = platform::View::fit(w, h);
  platform::render_list(s, v, platform::rt().list);
  // Logical to pixel: with scale 2 and offset 10, x = 100 lands in column 210. The point has to
  // fall inside the image, since px and py index it directly.
  int px = static_cast<int>(v.ox + x * v.scale), py = static_cast<int>(v.oy + y * v.scale);
  auto data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  uint32_t c = reinterpret_cast<uint32_t*>(data + py * stride)[px];
  cairo_surface_destroy(s);
  return static_cast<int>(c & 0xFFFFFF);
}

std::vector<Ink> ink_of(const std::vector<Op>& ops, int w, int h) {
  platform::DisplayList list;
  for (const Op& op : ops) list.add(op);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  const platform::View v = platform::View::fit(w, h);
  platform::render_list(s, v, list);
  const auto* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  std::vector<Ink> out;
  for (int py = 0; py < h; ++py) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + py * stride);
    for (int px = 0; px < w; ++px)
      if ((row[px] & 0xFFFFFF) != 0xFFFFFF)
        out.push_back({static_cast<float>((px + 0.5 - v.ox) / v.scale),
                       static_cast<float>((py + 0.5 - v.oy) / v.scale)});
  }
  cairo_surface_destroy(s);
  return out;
}

void snapshot(const std::string& path, int w, int h) {
  platform::write_png(path, platform::rt().list, w, h);
}

void shot(const std::string& name) {
  if (const char* dir = std::getenv("COURSEWARE_SHOTS")) snapshot(std::string(dir) + "/" + name);
}

}  // namespace harness
