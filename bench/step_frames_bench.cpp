// The drawing of every frame of the tours, as the window draws it but offscreen: each walk of
// each program's tour is run headless, and its ops are replayed on a Canvas of 1920 x 1080 and
// of 3840 x 2160 (each op added to the list as it comes, the frame drawn when it is taken, as
// the window takes it to show it; the screen cleared), timing each frame: the drawing from one
// key to the next. Prints the median, the 95th percentile and the maximum at each size, the five
// worst frames with their program, walk and key, then the rows of the README's table.
//
// The frames are not shown: what the window adds to show one (the X server copying the
// rectangles that changed) is left out. window_steps_bench times frames in the real window.
//
// Each walk is replayed --runs times (3 unless told) and each frame keeps its fastest time:
// the drawing is the same every time, and the fastest is the least disturbed by the machine.
// Frames that draw nothing are left out. With --check, the surface is also compared with a full
// redraw at the end of every frame (outside the timing), and the frames that differ are named.
// With --hashes FILE, a hash of the surface at the end of every frame is written to FILE, one
// line a frame: two builds that must draw the same pixels give the same file.
//
//   step_frames_bench [--sizes 1920x1080,3840x2160] [--runs N] [--program NAME] [--walk TEXT]
//                     [--check] [--hashes FILE]
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/stats.h"
#include "bench/tours.h"
#include "core/program.h"
#include "platform/canvas.h"
#include "platform/launch.h"
#include "platform/render.h"
#include "platform/runtime.h"

using Clock = std::chrono::steady_clock;
using bench::fixed;
using bench::key_name;
using bench::Tour;
using bench::tours;

namespace {

// A walk's events, recorded by running the program headless.
std::vector<platform::Event> events_of(const cw::Program& p, const std::string& keys, int seed) {
  platform::LaunchOptions o;
  o.headless = true;
  o.keys = keys;
  o.seed = seed;
  o.keep_log = true;
  cw::run_program(p, o);
  return platform::rt().log;
}

struct Frame {
  const char* program;
  const char* walk;
  int after_key = 0;  // the number of the key that the frame answers (0: the start)
  std::string key;    // that key
  size_t ops = 0;     // ops drawn
  size_t erases = 0;
  long shown = 0;  // pixels of the rectangles that the frame changed, which a window shows
  double ms = 0;
  long off = 0;       // with --check: pixels that differ from a full redraw at the frame's end
  uint64_t hash = 0;  // with --hashes: of the surface at the frame's end
};

// A hash of the surface's pixels (FNV-1a over the colour bytes).
uint64_t pixels_hash(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  uint64_t hash = 1469598103934665603ull;
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      hash ^= row[x] & 0xFFFFFF;
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

// Pixels of `s` that differ from `list` drawn whole on a surface of the same size.
long off(cairo_surface_t* s, const platform::DisplayList& list) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  platform::render_list(full, platform::View::fit(w, h), list);
  cairo_surface_flush(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char *a = cairo_image_surface_get_data(s), *b = cairo_image_surface_get_data(full);
  long n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * stride + 4 * static_cast<size_t>(x);
      n += std::memcmp(a + i, b + i, 3) != 0;
    }
  cairo_surface_destroy(full);
  return n;
}

// The frames of one walk at w x h, the fastest of `runs` replays each. With `check`, the
// surface is also set beside a full redraw at every key, untimed, and the frames that differ
// are printed; false when any did. With `hash`, the surface's hash is kept at every key.
bool replay(const std::vector<platform::Event>& log, int w, int h, int runs, bool check, bool hash,
            std::vector<Frame>& frames) {
  bool same = true;
  for (int run = 0; run < runs; ++run) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    platform::DisplayList list;
    size_t n = 0;
    {
      platform::Canvas canvas(s);
      canvas.draw_list(list);
      canvas.take_changes();
      Frame f;
      Clock::time_point t0 = Clock::now();
      auto close = [&](const std::string& next_key) {
        const std::vector<platform::PixelRect> changes = canvas.take_changes();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        for (const platform::PixelRect& r : changes) f.shown += r.area();
        if (f.ops) {
          if (run == 0) {
            frames.push_back(f);
            frames.back().ms = ms;
          } else {
            frames[n].ms = std::min(frames[n].ms, ms);
          }
          ++n;
        }
        if (check && run == 0 && f.ops) {
          if (long px = off(s, list)) {
            same = false;
            frames.back().off = px;
          }
        }
        if (hash && run == 0 && f.ops) frames.back().hash = pixels_hash(s);
        f.ops = f.erases = 0;
        f.shown = 0;
        ++f.after_key;
        f.key = next_key;
        t0 = Clock::now();
      };
      for (const platform::Event& e : log) {
        if (e.type == platform::Event::Key) {
          close(e.key);
        } else if (e.type == platform::Event::Clear) {
          list.clear();
          canvas.cleared(list);
          ++f.ops;
        } else if (list.add(e.op)) {
          canvas.draw_added(list);
          ++f.ops;
          f.erases += list.last_dropped();
        }
      }
      close("");
    }
    cairo_surface_destroy(s);
  }
  return same;
}

struct Figures {
  std::string size;
  size_t frames = 0, walks = 0;
  bench::Stats ms;
  double total = 0;
  double shown = 0;  // the pixels changed, in surfaces' worth
  size_t whole = 0;  // frames that change the whole surface
  std::vector<Frame> worst;
};

std::string where(const Frame& f) {
  std::string s = std::string(f.program) + ", " + f.walk + ", ";
  s += f.after_key ? "key " + std::to_string(f.after_key) + " (" + key_name(f.key) + ")"
                   : std::string("the start");
  return s + ", " + std::to_string(f.ops) + " ops, " + std::to_string(f.erases) + " erases";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> sizes{"1920x1080", "3840x2160"};
  int runs = 3;
  bool check = false, exact = true;
  std::string only_program, only_walk, hashes;
  for (int i = 1; i < argc; i += 2) {
    std::string a = argv[i], v = i + 1 < argc ? argv[i + 1] : "";
    if (a == "--check") {
      check = true;
      --i;
    } else if (a == "--sizes") {
      sizes = bench::comma_list(v);
    } else if (a == "--runs") {
      runs = std::max(1, std::atoi(v.c_str()));
    } else if (a == "--program") {
      only_program = v;
    } else if (a == "--walk") {
      only_walk = v;
    } else if (a == "--hashes") {
      hashes = v;
    } else {
      std::fprintf(stderr,
                   "usage: %s [--sizes WxH,...] [--runs N] [--program NAME] [--walk TEXT] "
                   "[--check] [--hashes FILE]\n",
                   argv[0]);
      return 2;
    }
  }

  struct Recorded {
    const char* program;
    const char* walk;
    std::vector<platform::Event> log;
  };
  std::vector<Recorded> walks;
  for (const Tour& t : tours()) {
    if (!only_program.empty() && only_program != t.program->name) continue;
    for (const tour::Walk& w : t.walks) {
      if (!only_walk.empty() && std::string(w.name).find(only_walk) == std::string::npos) continue;
      walks.push_back(
          {t.program->name, w.name, events_of(*t.program, std::string(w.keys) + t.end, t.seed)});
    }
  }
  platform::reset_runtime(nullptr);

  FILE* hash_file = nullptr;
  if (!hashes.empty() && !(hash_file = std::fopen(hashes.c_str(), "w"))) {
    std::fprintf(stderr, "step_frames_bench: cannot write %s\n", hashes.c_str());
    return 2;
  }
  std::vector<Figures> all;
  for (const std::string& size : sizes) {
    int w = 0, h = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
      std::fprintf(stderr, "step_frames_bench: not a size: %s\n", size.c_str());
      return 2;
    }
    std::vector<Frame> frames;
    for (const Recorded& r : walks) {
      const size_t first = frames.size();
      if (!replay(r.log, w, h, runs, check, hash_file != nullptr, frames)) exact = false;
      for (size_t i = first; i < frames.size(); ++i) {
        frames[i].program = r.program;
        frames[i].walk = r.walk;
        if (hash_file)
          std::fprintf(hash_file, "%s: %s: %016llx\n", size.c_str(), where(frames[i]).c_str(),
                       static_cast<unsigned long long>(frames[i].hash));
        if (frames[i].off)
          std::printf("%s: %ld pixels differ from a full redraw at the end of %s\n", size.c_str(),
                      frames[i].off, where(frames[i]).c_str());
      }
    }
    Figures fig;
    fig.size = size;
    fig.walks = walks.size();
    fig.frames = frames.size();
    if (frames.empty()) {
      all.push_back(fig);
      continue;
    }
    std::vector<double> ms;
    for (const Frame& f : frames) {
      ms.push_back(f.ms);
      fig.total += f.ms;
      fig.shown += static_cast<double>(f.shown) / (static_cast<double>(w) * h);
      fig.whole += f.shown >= static_cast<long>(w) * h;
    }
    fig.ms = bench::stats(ms);
    std::sort(frames.begin(), frames.end(),
              [](const Frame& a, const Frame& b) { return a.ms > b.ms; });
    frames.resize(std::min<size_t>(frames.size(), 5));
    fig.worst = frames;
    std::printf("== %s: %zu frames of %zu walks\n", size.c_str(), fig.frames, fig.walks);
    std::printf("a frame: median %.2f ms, p95 %.2f ms, max %.2f ms; all frames %.2f s\n",
                fig.ms.median, fig.ms.p95, fig.ms.max, fig.total / 1000);
    std::printf("pixels changed: %.1f surfaces in all; %zu frames change the whole surface\n",
                fig.shown, fig.whole);
    for (const Frame& f : fig.worst) std::printf("  %7.2f ms  %s\n", f.ms, where(f).c_str());
    std::fflush(stdout);
    all.push_back(fig);
  }

  std::printf("\n| | ");
  for (const Figures& f : all) std::printf("%s | ", f.size.c_str());
  std::printf("goal |\n|---|");
  for (size_t i = 0; i < all.size(); ++i) std::printf("---|");
  std::printf(
      "---|\n| a step's frame drawn on a canvas (not shown), every frame of the tours: median "
      "(p95) | ");
  for (const Figures& f : all)
    std::printf("%s ms (%s) | ", fixed(f.ms.median, 2).c_str(), fixed(f.ms.p95, 2).c_str());
  std::printf("p95 < 10 ms |\n| the slowest frame | ");
  for (const Figures& f : all) std::printf("%s ms | ", fixed(f.ms.max, 1).c_str());
  std::printf("≤ 16 ms |\n| every frame of the tours (%zu frames) | ",
              all.empty() ? 0 : all[0].frames);
  for (const Figures& f : all) std::printf("%s s | ", fixed(f.total / 1000, 2).c_str());
  std::printf(" |\n| the pixels that they change (a window shows them), in whole surfaces | ");
  for (const Figures& f : all)
    std::printf("%s, %zu frames the whole | ", fixed(f.shown, 0).c_str(), f.whole);
  std::printf(" |\n");
  for (const Figures& f : all) {
    std::printf("\nThe five slowest frames at %s:\n\n", f.size.c_str());
    for (const Frame& w : f.worst)
      std::printf("- %s ms: %s\n", fixed(w.ms, 1).c_str(), where(w).c_str());
  }
  if (hash_file) std::fclose(hash_file);
  if (check) std::printf("\n%s\n", exact ? "every frame equals a full redraw" : "FRAMES DIFFER");
  return exact ? 0 : 1;
}
