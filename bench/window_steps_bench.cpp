// The frames that the pupil waits for in the real window, each on a private X server (Xvfb) of
// 1920 x 1080 and of 3840 x 2160: the steps of the moving figures (lines_moves lesson 4's slides
// and lesson 6's turn, symmetry_intro's fold, circles_sectors lesson 1 ①, whose arcs are
// recoloured a dot at a time) beside a key at the main menu. Prints each figure as it comes,
// then the rows of the README's table.
//
// The programs run as they are built (bin/), each in its own process. Every key is sent to the
// window on its own, once the frame of the key before it is over, as a user types them: the way
// to each screen too, so that each of its frames is shown. A key's frame is timed from outside
// the program with the X server's DAMAGE extension, from sending the key to the last change of
// the window's pixels that it brings (the frame is over once the window has not changed for
// kQuietMs). Beside it: the program's CPU time for the key (its waits included), and the frames
// that changed the whole window.
//
// Each screen is typed --runs times (3 unless told), each time in a program started afresh, and
// each key keeps its fastest frame: the frame is the same every time, and the fastest is the
// least disturbed by the machine. With --tours, every walk of every program's tour is typed the
// same way instead, --runs times (once unless told), and the frames of all their keys counted;
// the slowest are printed with the program's CPU time and the pixels that they changed.
//
//   window_steps_bench [--sizes 1920x1080,3840x2160] [--runs N] [--screen TEXT] [--tours]
//
// --screen takes only the screens whose label holds TEXT.
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/stats.h"
#include "bench/tours.h"
#include "bench/x_program.h"

using bench::Clock;
using bench::fixed;
using bench::key_name;
using bench::ms_since;
using bench::Running;
using bench::Stats;
using bench::stats;

namespace {

// A frame is over once the window has not changed for this long; a key that changes nothing
// within kFirstMs has no frame (the answer field's dot blinks every 250 ms).
constexpr double kQuietMs = 40, kFirstMs = 200;

// One key's frame.
struct Frame {
  double ms = -1;      // from the key to the frame's last change; -1: the key changed nothing
  double cpu_ms = 0;   // the program's CPU time meanwhile
  long pixels = 0;     // the pixels changed (counted once for each change)
  bool whole = false;  // the whole window changed at once
};

// The changes of a window's pixels, as the X server reports them.
class Damage {
 public:
  Damage(Display* d, Window w, int width, int height) : d_(d), w_(width), h_(height) {
    int error = 0;
    ok_ = XDamageQueryExtension(d, &event_, &error);
    if (ok_) damage_ = XDamageCreate(d, w, XDamageReportRawRectangles);
    XSync(d, False);
  }
  ~Damage() {
    if (ok_) XDamageDestroy(d_, damage_);
    XSync(d_, False);
  }
  bool ok() const { return ok_; }

  // Drops the changes reported so far.
  void drain() {
    XSync(d_, False);
    while (XPending(d_)) {
      XEvent e;
      XNextEvent(d_, &e);
    }
  }

  // The frame of a key sent at `sent`.
  Frame frame(Clock::time_point sent) {
    Frame f;
    Clock::time_point last{};
    bool any = false;
    for (;;) {
      while (XPending(d_)) {
        XEvent e;
        XNextEvent(d_, &e);
        if (e.type != event_ + XDamageNotify) continue;
        const XRectangle& a = reinterpret_cast<const XDamageNotifyEvent&>(e).area;
        last = Clock::now();
        any = true;
        f.pixels += static_cast<long>(a.width) * a.height;
        f.whole = f.whole || (a.width >= w_ && a.height >= h_);
      }
      const double wait = any ? kQuietMs - ms_since(last) : kFirstMs - ms_since(sent);
      if (wait <= 0) break;
      pollfd p{ConnectionNumber(d_), POLLIN, 0};
      poll(&p, 1, std::max(1, static_cast<int>(std::ceil(wait))));
    }
    if (any) f.ms = std::chrono::duration<double, std::milli>(last - sent).count();
    return f;
  }

 private:
  Display* d_;
  int w_, h_;
  bool ok_ = false;
  int event_ = 0;
  ::Damage damage_ = 0;
};

// A program in its window with the changes of its pixels watched: each key typed on its own.
class Typist {
 public:
  Typist(Display* d, const std::string& display, const char* program, int seed)
      : d_(d), p_(d, program, {"--seed", std::to_string(seed)}, display) {
    if (!p_.ok() || p_.first_frame() < 0 || !p_.settle()) return;
    damage_ = std::make_unique<Damage>(d, p_.window(), p_.w(), p_.h());
    if (!damage_->ok()) damage_.reset();
    XSetInputFocus(d, p_.window(), RevertToParent, CurrentTime);
  }
  bool ok() const { return damage_ != nullptr; }
  const char* failure() const {
    return !p_.ok() ? "no window" : !damage_ ? "no DAMAGE extension, or no first frame" : "";
  }

  Frame key(const std::string& k) {
    damage_->drain();
    const long long cpu = bench::cpu_ns(p_.pid());
    const Clock::time_point sent = Clock::now();
    p_.send(bench::keysym_of(k));
    XFlush(d_);
    Frame f = damage_->frame(sent);
    f.cpu_ms = static_cast<double>(bench::cpu_ns(p_.pid()) - cpu) / 1e6;
    return f;
  }

 private:
  Display* d_;
  Running p_;
  std::unique_ptr<Damage> damage_;
};

// The frames of some keys, and the slowest of them with what it answered.
struct Frames {
  std::vector<Frame> all;
  std::string slowest;  // "NAME, key N (K)"
  double slowest_ms = -1;
  void add(const Frame& f, const std::string& where) {
    if (f.ms < 0) return;
    all.push_back(f);
    if (f.ms > slowest_ms) slowest_ms = f.ms, slowest = where;
  }
  Stats ms() const {
    std::vector<double> v;
    for (const Frame& f : all) v.push_back(f.ms);
    return stats(v);
  }
  Stats cpu() const {
    std::vector<double> v;
    for (const Frame& f : all) v.push_back(f.cpu_ms);
    return stats(v);
  }
  size_t whole() const {
    return static_cast<size_t>(
        std::count_if(all.begin(), all.end(), [](const Frame& f) { return f.whole; }));
  }
};

// ---- the screens of the moving figures -------------------------------------------------------

// Keys typed in turn: the way to a screen (or on to its next part), and the steps there.
struct Part {
  const char* way;
  const char* steps;
};

struct StepScreen {
  const char* label;
  const char* program;
  int seed;
  std::vector<Part> parts;
};

#define LEFT6 "{left}{left}{left}{left}{left}{left}"
#define RIGHT6 "{right}{right}{right}{right}{right}{right}"
// clang-format off
const StepScreen kScreens[] = {
    // the first three slides: eleven presses each, back on ア at the 11th
    {"lines_moves, lesson 4's slides", "lines_moves", 1,
     {{"4{enter}x1{enter}1{enter}", "abcdefghijk"}, {"12{enter}", "abcdefghijk"},
      {"13{enter}", "abcdefghijk"}}},
    {"lines_moves, lesson 6's turn", "lines_moves", 1,
     {{"6{enter}1{enter}", LEFT6 LEFT6 LEFT6 LEFT6 LEFT6 LEFT6}}},
    {"symmetry_intro, lesson 1's fold", "symmetry_intro", 1,
     {{"1{enter}1{enter}45{enter}x", RIGHT6 RIGHT6}}},
    // the first step recolours the arcs a dot at a time (298 erases in one frame)
    {"circles_sectors, lesson 1 ①", "circles_sectors", 7, {{"1{enter}1{enter}", "abcdef"}}},
};
// clang-format on
#undef LEFT6
#undef RIGHT6

// A digit, then Backspace, at the main menu: this many times.
constexpr int kMenuKeys = 20;

struct ScreenFigures {
  Frames menu, steps, way;
  bool ok = false;
  std::string failure;
};

ScreenFigures step_frames(Display* d, const std::string& display, const StepScreen& s, int runs) {
  ScreenFigures f;
  // The keys of a run in turn, each with the figures it goes to and what it answers.
  struct Key {
    std::string key;
    Frames* into;
    std::string where;
  };
  std::vector<Key> keys;
  for (int i = 0; i < kMenuKeys; ++i) {
    keys.push_back({"1", &f.menu, "the main menu, a digit"});
    keys.push_back({"\b", &f.menu, "the main menu, {bs}"});
  }
  int n = 0;
  for (const Part& part : s.parts)
    for (auto [script, into] : {std::pair{part.way, &f.way}, std::pair{part.steps, &f.steps}})
      for (const std::string& k : platform::parse_key_script(script)) {
        ++n;
        keys.push_back({k, into, "key " + std::to_string(n) + " (" + key_name(k) + ")"});
      }
  std::vector<Frame> fastest(keys.size());
  for (int run = 0; run < runs; ++run) {
    Typist t(d, display, s.program, s.seed);
    if (!t.ok()) {
      f.failure = t.failure();
      return f;
    }
    for (size_t i = 0; i < keys.size(); ++i) {
      const Frame k = t.key(keys[i].key);
      if (k.ms >= 0 && (fastest[i].ms < 0 || k.ms < fastest[i].ms)) fastest[i] = k;
    }
  }
  for (size_t i = 0; i < keys.size(); ++i) keys[i].into->add(fastest[i], keys[i].where);
  f.ok = true;
  return f;
}

// ---- every key of the tours ------------------------------------------------------------------

// A key's frame with what it answered.
struct Slow {
  Frame frame;
  std::string where;
};

// Every walk of every tour in one run of its program, walk after walk (each starts and ends at
// the main menu), `runs` times, each key keeping its fastest frame; false when a program could
// not be run.
bool tour_frames(Display* d, const std::string& display, int runs, Frames& frames,
                 std::vector<Slow>& slowest) {
  for (const bench::Tour& tour : bench::tours()) {
    const char* program = tour.program->name;
    std::vector<Slow> keys;
    for (int run = 0; run < runs; ++run) {
      Typist t(d, display, program, tour.seed);
      if (!t.ok()) {
        std::printf("%s: %s\n", program, t.failure());
        return false;
      }
      size_t i = 0;
      for (const tour::Walk& w : tour.walks) {
        int n = 0;
        for (const std::string& k : platform::parse_key_script(w.keys)) {
          ++n;
          const Frame f = t.key(k);
          if (run == 0)
            keys.push_back({f, std::string(program) + ", " + w.name + ", key " + std::to_string(n) +
                                   " (" + key_name(k) + ")"});
          else if (f.ms >= 0 && (keys[i].frame.ms < 0 || f.ms < keys[i].frame.ms))
            keys[i].frame = f;
          ++i;
        }
      }
    }
    for (const Slow& k : keys) {
      frames.add(k.frame, k.where);
      if (k.frame.ms >= 0) slowest.push_back(k);
    }
    std::printf("  %s: %zu frames so far\n", program, frames.all.size());
    std::fflush(stdout);
  }
  return true;
}

std::string cell(const Stats& s) {
  return fixed(s.median, 2) + " ms (" + fixed(s.p95, 2) + "), " + fixed(s.max, 1);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> sizes{"1920x1080", "3840x2160"};
  bool all_tours = false;
  int runs = 0;  // 3 for the screens, 1 for the tours, unless told
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--sizes" && i + 1 < argc) {
      sizes = bench::comma_list(argv[++i]);
    } else if (a == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--screen" && i + 1 < argc) {
      only = argv[++i];
    } else if (a == "--tours") {
      all_tours = true;
    } else {
      std::fprintf(stderr, "usage: %s [--sizes WxH,...] [--runs N] [--screen TEXT] [--tours]\n",
                   argv[0]);
      return 2;
    }
  }
  if (runs == 0) runs = all_tours ? 1 : 3;
  if (!xsession::Xvfb::installed()) {
    std::fprintf(stderr, "window_steps_bench: Xvfb is not installed (scripts/setup --tests)\n");
    return 2;
  }
  struct SizeFigures {
    std::string size;
    Frames menu;  // of every screen's program
    std::vector<ScreenFigures> screens;
    Frames tours;
  };
  std::vector<SizeFigures> all;
  bool ok = true;
  for (const std::string& size : sizes) {
    xsession::Xvfb server(size + "x24");
    Display* d = bench::open_display(server, "window_steps_bench", size);
    if (!d) return 1;
    SizeFigures f;
    f.size = size;
    int w = 1, h = 1;
    std::sscanf(size.c_str(), "%dx%d", &w, &h);
    std::printf("== %s\n", size.c_str());
    std::fflush(stdout);
    if (all_tours) {
      std::vector<Slow> slowest;
      ok = tour_frames(d, server.display(), runs, f.tours, slowest) && ok;
      std::sort(slowest.begin(), slowest.end(),
                [](const Slow& a, const Slow& b) { return a.frame.ms > b.frame.ms; });
      const Stats s = f.tours.ms();
      std::printf(
          "every key of the tours: %zu frames, median %.2f ms, p95 %.2f, max %.2f; %zu "
          "change the whole window\n",
          s.n, s.median, s.p95, s.max, f.tours.whole());
      for (size_t i = 0; i < std::min<size_t>(10, slowest.size()); ++i)
        std::printf("  %7.2f ms  %s (CPU %.2f ms, %.2f windows of pixels)\n", slowest[i].frame.ms,
                    slowest[i].where.c_str(), slowest[i].frame.cpu_ms,
                    static_cast<double>(slowest[i].frame.pixels) / (w * h));
    } else {
      for (const StepScreen& s : kScreens) {
        if (std::string(s.label).find(only) == std::string::npos) {
          f.screens.emplace_back();
          continue;
        }
        ScreenFigures k = step_frames(d, server.display(), s, runs);
        if (!k.ok) {
          std::printf("%s: %s\n", s.label, k.failure.c_str());
          ok = false;
        } else {
          const Stats m = k.menu.ms(), st = k.steps.ms(), cpu = k.steps.cpu();
          std::printf(
              "%s: main menu %.2f ms (p95 %.2f); %zu steps %.2f ms (p95 %.2f, max %.2f, "
              "%zu whole), CPU %.2f ms a step; the way's slowest key %.2f ms, %s\n",
              s.label, m.median, m.p95, st.n, st.median, st.p95, st.max, k.steps.whole(),
              cpu.median, k.way.slowest_ms, k.way.slowest.c_str());
          for (const Frame& fr : k.menu.all) f.menu.all.push_back(fr);
        }
        std::fflush(stdout);
        f.screens.push_back(k);
      }
    }
    XCloseDisplay(d);
    all.push_back(f);
  }

  std::printf("\n| | ");
  for (const SizeFigures& f : all) std::printf("%s | ", f.size.c_str());
  std::printf("goal |\n|---|");
  for (size_t i = 0; i < all.size(); ++i) std::printf("---|");
  std::printf("---|\n");
  if (all_tours) {
    std::printf("| every key of the tours: median (p95), slowest | ");
    for (const SizeFigures& f : all) std::printf("%s | ", cell(f.tours.ms()).c_str());
    std::printf("slowest < 16.7 ms |\n| frames that change the whole window | ");
    for (const SizeFigures& f : all)
      std::printf("%zu of %zu | ", f.tours.whole(), f.tours.all.size());
    std::printf(" |\n");
    return ok ? 0 : 1;
  }
  std::printf("| a key at the main menu: median (p95), slowest | ");
  for (const SizeFigures& f : all) std::printf("%s | ", cell(f.menu.ms()).c_str());
  std::printf(" |\n");
  for (size_t i = 0; i < std::size(kScreens); ++i) {
    std::printf("| a step: %s: median (p95), slowest; CPU a step; p95 to a main menu key | ",
                kScreens[i].label);
    for (const SizeFigures& f : all) {
      const ScreenFigures& k = f.screens[i];
      if (!k.ok) {
        std::printf("failed | ");
        continue;
      }
      std::printf("%s; %s ms; %s × | ", cell(k.steps.ms()).c_str(),
                  fixed(k.steps.cpu().median, 2).c_str(),
                  fixed(k.steps.ms().p95 / f.menu.ms().median, 1).c_str());
    }
    std::printf("p95 ≤ 3 × main menu |\n");
  }
  std::printf("| the slowest key on the way to these screens | ");
  for (const SizeFigures& f : all) {
    double worst = -1;
    for (const ScreenFigures& k : f.screens) worst = std::max(worst, k.way.slowest_ms);
    std::printf("%s ms | ", fixed(worst, 1).c_str());
  }
  std::printf("< 16.7 ms |\n");
  return ok ? 0 : 1;
}
