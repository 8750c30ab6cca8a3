// Figures of the real window, each on a private X server (Xvfb) of 1920 x 1080 and of 3840 x
// 2160: start to first frame and peak memory, beside a bare SDL window of the same size; a key's
// frame on real screens of the programs; the CPU of a program and of the X server while the
// program waits at its main menu. Prints each figure as it comes, then the table in Markdown.
//
// The programs run as they are built (bin/), each in its own process. Key events sent to the
// window take a program to a screen, as a user would type them; then digits are typed one at a
// time into the menu's answer field. A key's frame is timed from outside the program: from
// sending the key until the X server shows the answer field changed.
//
//   window_bench [--sizes 1920x1080,3840x2160] [--samples N] [--starts N]
//   window_bench --bare-window   (the bare SDL window that the figures are set beside)
#include <SDL.h>
#include <cairo.h>
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/stats.h"
#include "bench/x_program.h"
#include "core/program.h"
#include "core/vars.h"
#include "platform/launch.h"
#include "platform/render.h"
#include "platform/runtime.h"
#include "programs/programs.h"
#include "tests/window/x_session.h"

using namespace std::chrono_literals;
using bench::Area;
using bench::Clock;
using bench::cpu_ns;
using bench::device_area;
using bench::fixed;
using bench::grab;
using bench::ms_since;
using bench::Running;
using bench::Stats;
using bench::stats;

namespace {

// ---- the bare window ------------------------------------------------------------------------

// An SDL window opened as the programs open theirs (maximised, resizable, drawn through the
// window surface), painted white and shown; it waits for events until it is closed.
int bare_window() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Rect area{0, 0, 1440, 900};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) area = {0, 0, 1440, 900};
  SDL_Window* w = SDL_CreateWindow("bare_window", area.x, area.y, area.w, area.h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED);
  if (!w) return 1;
  SDL_StartTextInput();
  auto paint = [&] {
    SDL_Surface* s = SDL_GetWindowSurface(w);
    if (!s) return;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 255, 255));
    SDL_UpdateWindowSurface(w);
  };
  paint();
  for (SDL_Event e; SDL_WaitEvent(&e);) {
    if (e.type == SDL_QUIT) break;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) break;
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                      e.window.event == SDL_WINDOWEVENT_EXPOSED))
      paint();
  }
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}

// ---- the screens ----------------------------------------------------------------------------

struct TourScreen {
  const char* label;
  const char* program;
  const cw::Program* settings;
  const char* keys;  // from the program's start to the screen
  int seed;
};

// clang-format off
const TourScreen kScreens[] = {
    {"chapter_review, main menu", "chapter_review", &programs::chapter_review, "", 1},
    {"circles_sectors, lesson 3 ③ under its menu", "circles_sectors", &programs::circles_sectors,
     "3{enter}3{enter}xxxxxxxxxxxx", 7},
    {"chapter_review, P176 ⑤ (the lens) under its menu", "chapter_review", &programs::chapter_review,
     "2{enter}5{enter}abcdefgabcabcdefg", 1},
};
// clang-format on

// What the program shows at the screen, worked out headless in this process: the display list
// and the place of the answer field.
struct Expected {
  platform::DisplayList list;
  float kaix = 0, kaiy = 0;
};

Expected expected(const TourScreen& s) {
  platform::LaunchOptions o;
  o.headless = true;
  o.keys = s.keys;
  o.seed = s.seed;
  // The headless run says on standard error that its keys ran out: that is where it stops.
  fflush(stderr);
  int saved = dup(2), null = open("/dev/null", O_WRONLY);
  dup2(null, 2);
  cw::run_program(*s.settings, o);
  fflush(stderr);
  dup2(saved, 2);
  close(saved);
  close(null);
  return {platform::rt().list, cw::KAIX, cw::KAIY};
}

// Pixels whose colour differs clearly between the window and the list drawn at its size. When
// more than the blinking dot differs, both are written as PNG under `name`.
long differing(Display* d, Window win, int w, int h, const platform::DisplayList& list,
               const std::string& name) {
  cairo_surface_t* want = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  platform::render_list(want, platform::View::fit(w, h), list);
  cairo_surface_t* got = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  xsession::Shot shot = xsession::screenshot(d, win);
  if (shot.w != w || shot.h != h) return static_cast<long>(w) * h;
  const int stride = cairo_image_surface_get_stride(want);
  const unsigned char* a = cairo_image_surface_get_data(want);
  unsigned char* b = cairo_image_surface_get_data(got);
  long n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t pa = reinterpret_cast<const uint32_t*>(a + y * stride)[x] & 0xFFFFFF;
      uint32_t pb = static_cast<uint32_t>(shot.at(x, y));
      reinterpret_cast<uint32_t*>(b + y * stride)[x] = pb;
      int diff = 0;
      for (int sh = 0; sh < 24; sh += 8)
        diff = std::max(diff, std::abs(static_cast<int>((pa >> sh) & 255) -
                                       static_cast<int>((pb >> sh) & 255)));
      n += diff > 64;
    }
  cairo_surface_mark_dirty(got);
  if (n > 1000) {
    cairo_surface_write_to_png(got, (name + "_window.png").c_str());
    cairo_surface_write_to_png(want, (name + "_headless.png").c_str());
  }
  cairo_surface_destroy(want);
  cairo_surface_destroy(got);
  return n;
}

struct KeyFigures {
  Stats key;
  double peak_mb = 0;
  size_t ops = 0;
  long off = 0;  // pixels that differ from the headless screen
  bool ok = false;
};

// Types `samples` digits at the screen, one at a time, each when the blinking dot has just
// changed (so that the next change in the answer field is the key's frame).
KeyFigures key_frames(Display* d, const std::string& display, const TourScreen& s, int samples) {
  KeyFigures f;
  Expected want = expected(s);
  f.ops = want.list.size();
  Running p(d, s.program, {"--seed", std::to_string(s.seed)}, display);
  if (!p.ok() || p.first_frame() < 0) return f;
  p.settle();
  p.type(s.keys);
  if (!p.settle()) return f;
  f.off = differing(d, p.window(), p.w(), p.h(), want.list,
                    "window_bench_" + std::string(s.program) + "_" + std::to_string(p.w()));
  Area field =
      device_area(p.w(), p.h(), want.kaix - 2, want.kaiy - 10, want.kaix + 194, want.kaiy + 24);
  std::vector<double> t;
  for (int i = 0; i < samples; ++i) {
    auto before = grab(d, p.window(), field);
    auto t0 = Clock::now();
    std::vector<uint32_t> now;
    do now = grab(d, p.window(), field);
    while (now == before && ms_since(t0) < 700);
    p.send(XK_1);
    XFlush(d);
    auto sent = Clock::now();
    std::vector<uint32_t> after;
    do after = grab(d, p.window(), field);
    while (after == now && ms_since(sent) < 2000);
    if (after == now) return f;
    t.push_back(ms_since(sent));
  }
  f.key = stats(t);
  f.peak_mb = xsession::status_kb(p.pid(), "VmHWM") / 1024.0;
  f.ok = true;
  return f;
}

struct StartFigures {
  Stats start;
  double peak_mb = 0;
};

// Starts the bare window and chapter_review `runs` times each, in turn (so that both meet the
// same load of the machine): start to first frame, and the peak memory 300 ms after it.
void starts(Display* d, const std::string& display, int runs, StartFigures& bare,
            StartFigures& program) {
  std::vector<double> t[2], peak[2];
  for (int i = 0; i < 2 * runs; ++i) {
    const bool b = i % 2 == 0;
    Running p(d, b ? "window_bench" : "chapter_review",
              b ? std::vector<std::string>{"--bare-window"} : std::vector<std::string>{}, display,
              b ? "bare_window" : "");
    double ms = p.ok() ? p.first_frame() : -1;
    if (ms < 0) break;
    t[b].push_back(ms);
    std::this_thread::sleep_for(300ms);
    peak[b].push_back(xsession::status_kb(p.pid(), "VmHWM") / 1024.0);
  }
  bare = {stats(t[1]), stats(peak[1]).median};
  program = {stats(t[0]), stats(peak[0]).median};
}

struct IdleFigures {
  double program = -1, server = -1;  // % of one core
};

IdleFigures idle_cpu(Display* d, const std::string& display, pid_t server, double seconds) {
  IdleFigures f;
  Running p(d, "chapter_review", {}, display);
  if (!p.ok() || p.first_frame() < 0) return f;
  p.settle();
  std::this_thread::sleep_for(1s);
  long long c0 = cpu_ns(p.pid()), s0 = cpu_ns(server);
  auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  long long c1 = cpu_ns(p.pid()), s1 = cpu_ns(server);
  double wall_ns = ms_since(t0) * 1e6;
  f.program = 100.0 * static_cast<double>(c1 - c0) / wall_ns;
  f.server = 100.0 * static_cast<double>(s1 - s0) / wall_ns;
  return f;
}

struct SizeFigures {
  std::string size;
  StartFigures bare, program;
  std::vector<KeyFigures> keys;
  IdleFigures idle;
};

void print_table(const std::vector<SizeFigures>& all) {
  std::printf(
      "\nMedians, with the 95th percentile in brackets; ratios to the bare SDL window, or to a key "
      "on\n"
      "the main menu, at the same size.\n");
  std::printf("\n| | ");
  for (const auto& s : all) std::printf("%s | ", s.size.c_str());
  std::printf("goal |\n|---|");
  for (size_t i = 0; i < all.size(); ++i) std::printf("---|");
  std::printf("---|\n");
  auto row = [&](const std::string& label, auto cell, const std::string& goal) {
    std::printf("| %s | ", label.c_str());
    for (const auto& s : all) std::printf("%s | ", cell(s).c_str());
    std::printf("%s |\n", goal.c_str());
  };
  row(
      "start to first frame, bare SDL window",
      [](const SizeFigures& s) {
        return fixed(s.bare.start.median) + " ms (" + fixed(s.bare.start.p95) + ")";
      },
      "");
  row(
      "start to first frame, chapter_review",
      [](const SizeFigures& s) {
        return fixed(s.program.start.median) + " ms (" + fixed(s.program.start.p95) + "), " +
               fixed(s.program.start.median / s.bare.start.median, 2) + " × bare";
      },
      "≤ 1.2 × bare");
  for (size_t i = 0; i < std::size(kScreens); ++i) {
    row(
        "a key's frame: " + std::string(kScreens[i].label) +
            (i ? ", " + std::to_string(all[0].keys[i].ops) + " ops" : ""),
        [i](const SizeFigures& s) {
          const KeyFigures& k = s.keys[i];
          if (!k.ok) return std::string("failed");
          std::string c = fixed(k.key.median, 2) + " ms (" + fixed(k.key.p95, 2) + ")";
          const Stats& menu = s.keys[0].key;
          if (i)
            c += ", " + fixed(k.key.median / menu.median, 2) + " (" +
                 fixed(k.key.p95 / menu.p95, 2) + ") × main menu";
          return c;
        },
        i == 2 ? "p95 < 3 ms (1080p), < 5 ms (4K); ≤ 1.5 × main menu"
               : "p95 < 3 ms (1080p), < 5 ms (4K)");
  }
  row(
      "peak memory, bare SDL window",
      [](const SizeFigures& s) { return fixed(s.bare.peak_mb) + " MB"; }, "");
  row(
      "peak memory, chapter_review at its main menu",
      [](const SizeFigures& s) {
        return fixed(s.program.peak_mb) + " MB, " + fixed(s.program.peak_mb / s.bare.peak_mb, 2) +
               " × bare";
      },
      "≤ 1.3 × bare");
  for (size_t i = 1; i < std::size(kScreens); ++i)
    row(
        "peak memory, " + std::string(kScreens[i].label),
        [i](const SizeFigures& s) {
          return fixed(s.keys[i].peak_mb) + " MB, " + fixed(s.keys[i].peak_mb / s.bare.peak_mb, 2) +
                 " × bare";
        },
        "≤ 1.3 × bare");
  row(
      "CPU while waiting at the main menu: program + X server",
      [](const SizeFigures& s) {
        return fixed(s.idle.program, 2) + "% + " + fixed(s.idle.server, 2) +
               "% = " + fixed(s.idle.program + s.idle.server, 2) + "% of a core";
      },
      "< 0.5%");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0) return bare_window();
  std::vector<std::string> sizes{"1920x1080", "3840x2160"};
  int samples = 60, runs = 20;
  double idle_seconds = 10;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--sizes") {
      sizes = bench::comma_list(v);
    } else if (a == "--samples") {
      samples = std::atoi(v.c_str());
    } else if (a == "--starts") {
      runs = std::atoi(v.c_str());
    } else {
      std::fprintf(stderr, "usage: %s [--sizes WxH,...] [--samples N] [--starts N]\n", argv[0]);
      return 2;
    }
  }
  if (!xsession::Xvfb::installed()) {
    std::fprintf(stderr, "window_bench: Xvfb is not installed (scripts/setup --tests)\n");
    return 2;
  }
  XInitThreads();
  std::vector<SizeFigures> all;
  for (const std::string& size : sizes) {
    xsession::Xvfb server(size + "x24");
    Display* d = bench::open_display(server, "window_bench", size);
    if (!d) return 1;
    SizeFigures f;
    f.size = size;
    std::printf("== %s\n", size.c_str());
    std::fflush(stdout);
    starts(d, server.display(), runs, f.bare, f.program);
    std::printf("bare SDL window: start %.1f ms (p95 %.1f), peak %.1f MB\n", f.bare.start.median,
                f.bare.start.p95, f.bare.peak_mb);
    std::printf("chapter_review: start %.1f ms (p95 %.1f), peak %.1f MB\n", f.program.start.median,
                f.program.start.p95, f.program.peak_mb);
    std::fflush(stdout);
    for (const TourScreen& s : kScreens) {
      KeyFigures k = key_frames(d, server.display(), s, samples);
      std::printf("%s (%zu ops): key %.2f ms (p95 %.2f, max %.2f, %zu keys), peak %.1f MB%s\n",
                  s.label, k.ops, k.key.median, k.key.p95, k.key.max, k.key.n, k.peak_mb,
                  k.ok ? "" : " FAILED");
      if (k.off > 1000)
        std::printf(
            "  the window differs from the headless screen in %ld pixels (window_bench_*.png)\n",
            k.off);
      std::fflush(stdout);
      f.keys.push_back(k);
    }
    f.idle = idle_cpu(d, server.display(), server.pid(), idle_seconds);
    std::printf("waiting at the main menu: program %.2f%%, X server %.2f%% of a core\n",
                f.idle.program, f.idle.server);
    std::fflush(stdout);
    XCloseDisplay(d);
    all.push_back(f);
  }
  print_table(all);
  return 0;
}
