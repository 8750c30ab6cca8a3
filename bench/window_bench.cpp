// Figures of the real window on the X server named by DISPLAY (scripts/bench starts one of
// 1920 x 1080): start to first frame, a full screen drawn and presented, a key to its
// presented frame, and peak memory.
//
// Frames are timed from outside the drawing: a second X connection watches a pixel until
// the X server shows the new frame there.
#include <X11/keysym.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/palette.h"
#include "platform/render.h"
#include "platform/rt.h"
#include "platform/runtime.h"
#include "tests/window/x_session.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

std::string self_dir() {
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string s(self, n > 0 ? static_cast<size_t>(n) : 0);
  return s.substr(0, s.rfind('/') + 1);
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

int pixel(Display* d, Window w, int x, int y) {
  XImage* img = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!img) return -1;
  int v = static_cast<int>(XGetPixel(img, 0, 0) & 0xFFFFFF);
  XDestroyImage(img);
  return v;
}

// Where logical (x, y) lands in a window of w x h.
std::pair<int, int> device(int w, int h, float x, float y) {
  platform::View v = platform::View::fit(w, h);
  return {static_cast<int>(v.ox + x * v.scale), static_cast<int>(v.oy + y * v.scale)};
}

const char* const kLines[] = {
    "三角形ＡＢＣで、辺ＡＢと辺ＡＣの長さが等しいとき、∠Ｂ＝∠Ｃです。",
    "点Ｐを通り、直線ℓに平行な直線を、三角定規を使ってひきましょう。",
    "半径６cmの円の周の長さは１２π cm、面積は３６π cm²です。",
    "線分ＡＢの垂直二等分線は、２点Ａ、Ｂから等しい距離にある点の集まりです。",
    "図形を、一定の方向に一定の距離だけ動かす移動を平行移動といいます。",
};

// A full lesson screen: the clear, a filled panel, 40 lines of text at size 16 and a figure.
// `panel` is the panel's fill colour (the mark that the watcher looks for).
void draw_lesson_screen(int panel) {
  ext_set_draw_width(0, 3);
  rt_line(0, 0, 1760, 1800, false, 15, 2, 15);
  rt_line(20, 10, 1420, 60, false, 13, 2, panel);
  ext_set_font_name(0, "ゴシック");
  ext_set_font_size(0, 16);
  for (int i = 0; i < 40; ++i)
    rt_symbol(30, 72 + 20.5f * i, kLines[i % 5], 1, 1, i % 7 == 0 ? 4 : 0);
  ext_set_draw_width(0, 5);
  for (int i = 0; i < 10; ++i) rt_line(900 + 20 * i, 120, 1000 + 30 * i, 500, false, i % 3 ? 0 : 13);
  for (int i = 0; i < 5; ++i) rt_circle(1150, 650, 40 + 30 * i, 4, 0.1f * i, 0.6f + 0.08f * i);
  rt_circle(1150, 650, 30, 5, 0, 0, true, 9);
  rt_connect({900, 800, 1100, 560, 1350, 820, 900, 800}, 12, true, 14);
  rt_connect({950, 540, 1050, 520, 1080, 600, 980, 640, 950, 540}, 0);
  rt_connect({1200, 120, 1400, 120, 1300, 300, 1200, 120}, 3, true, 11);
  ext_set_draw_width(0, 3);
}

// The answer to a key: what a number entry does when a digit is typed (the old text erased,
// the new one drawn, the cursor dot moved); `fill` marks the frame.
void draw_key_answer(int fill) {
  rt_line(1000, 640, 1400, 700, false, 4, 2, fill);
  ext_set_font_size(0, 16);
  rt_symbol(1056, 648, "１２３", 2, 2, 9);
  rt_circle(1250, 680, 4, 5, 0, 0, true, 5);
}

// The window of this process, opened once for the benchmarks that draw in it.
struct OwnWindow {
  Display* watch = nullptr;  // the watcher's connection (used by one thread at a time)
  Window win = 0;
  int w = 0, h = 0;
  static OwnWindow& get() {
    static OwnWindow o;
    return o;
  }
  bool open(benchmark::State& state) {
    if (win) return true;
    std::string error;
    auto backend = platform::make_window_backend(error);
    if (!backend) {
      state.SkipWithError(error.c_str());
      return false;
    }
    platform::reset_runtime(std::move(backend));
    watch = XOpenDisplay(nullptr);
    win = watch ? xsession::find_window(watch, program_invocation_short_name) : 0;
    XWindowAttributes at;
    if (!win || !XGetWindowAttributes(watch, win, &at)) {
      state.SkipWithError("the window did not appear");
      return false;
    }
    w = at.width;
    h = at.height;
    return true;
  }
  // Waits in the program's key wait until `until` holds.
  static void idle(const std::atomic<bool>& until) {
    while (!until) rt_inkey();
  }
};

void report(benchmark::State& state, std::vector<double>& samples) {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  state.counters["median_ms"] = samples[samples.size() / 2];
  state.counters["p95_ms"] = samples[std::min(samples.size() - 1, samples.size() * 95 / 100)];
  state.counters["max_ms"] = samples.back();
}

// From starting the program to its first frame on screen; and its memory at that point.
void BM_StartToFirstFrame(benchmark::State& state) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return state.SkipWithError("no X display");
  std::string program = self_dir() + "lines_moves";
  std::vector<double> samples;
  long hwm = 0, rss = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    xsession::Child child({program}, {});
    Window win = 0;
    // Before its first frame the new window shows the black of the empty screen; the first
    // frame paints the area.
    std::pair<int, int> probes[5];
    bool framed = false;
    while (!framed && xsession::seconds_since(t0) < 10) {
      if (!win) {
        win = xsession::find_window(d, "lines_moves", 0);
        XWindowAttributes at;
        if (win && XGetWindowAttributes(d, win, &at)) {
          probes[0] = device(at.width, at.height, 720, 450);
          probes[1] = device(at.width, at.height, 5, 5);
          probes[2] = device(at.width, at.height, 1435, 5);
          probes[3] = device(at.width, at.height, 5, 895);
          probes[4] = device(at.width, at.height, 1435, 895);
        }
      }
      if (win)
        for (auto [x, y] : probes) framed = framed || pixel(d, win, x, y) > 0;
      if (!framed) std::this_thread::sleep_for(200us);
    }
    double t = ms(Clock::now() - t0);
    if (!framed) {
      state.SkipWithError("no first frame within 10 s");
      break;
    }
    state.SetIterationTime(t / 1000);
    samples.push_back(t);
    std::this_thread::sleep_for(300ms);
    hwm = std::max(hwm, xsession::status_kb(child.pid(), "VmHWM"));
    rss = std::max(rss, xsession::status_kb(child.pid(), "VmRSS"));
    xsession::request_close(d, win);
    child.wait_for(2);
  }
  report(state, samples);
  state.counters["program_peak_MB"] = hwm / 1024.0;
  state.counters["program_rss_MB"] = rss / 1024.0;
  XCloseDisplay(d);
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// One full lesson screen drawn (each op as it comes) and presented; the time ends when the X
// server shows it.
void BM_FullScreenDrawAndPresent(benchmark::State& state) {
  OwnWindow& o = OwnWindow::get();
  if (!o.open(state)) return;
  auto [mx, my] = device(o.w, o.h, 30, 20);  // inside the panel, clear of its border
  std::vector<double> samples, draws, presents;
  int round = 0;
  for (auto _ : state) {
    int fill = ++round % 2 ? 10 : 12;
    int want = platform::palette_value(fill);
    std::atomic<bool> seen = false;
    std::atomic<Clock::time_point> shown{};
    std::thread watcher([&] {
      while (pixel(o.watch, o.win, mx, my) != want) {}
      shown = Clock::now();
      seen = true;
    });
    auto t0 = Clock::now();
    draw_lesson_screen(fill);
    auto drawn = Clock::now();
    OwnWindow::idle(seen);
    watcher.join();
    double t = ms(shown.load() - t0);
    state.SetIterationTime(t / 1000);
    samples.push_back(t);
    draws.push_back(ms(drawn - t0));
    presents.push_back(ms(shown.load() - drawn));
  }
  report(state, samples);
  std::sort(draws.begin(), draws.end());
  std::sort(presents.begin(), presents.end());
  state.counters["draw_median_ms"] = draws[draws.size() / 2];
  state.counters["present_median_ms"] = presents[presents.size() / 2];
}
BENCHMARK(BM_FullScreenDrawAndPresent)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

// A key typed while the program waits, to the frame with its answer on screen.
void BM_KeyToPresentedFrame(benchmark::State& state) {
  OwnWindow& o = OwnWindow::get();
  if (!o.open(state)) return;
  draw_lesson_screen(10);
  auto [mx, my] = device(o.w, o.h, 1010, 650);
  KeyCode one = XKeysymToKeycode(o.watch, XK_1);
  std::vector<double> samples;
  int round = 0;
  for (auto _ : state) {
    int fill = ++round % 2 ? 4 : 12;
    int want = platform::palette_value(fill);
    std::atomic<bool> seen = false, typed = false;
    std::atomic<Clock::time_point> t0{}, shown{};
    std::thread typist([&] {
      std::this_thread::sleep_for(15ms);  // the program is deep in its wait by now
      XEvent ev{};
      ev.xkey.type = KeyPress;
      ev.xkey.display = o.watch;
      ev.xkey.window = o.win;
      ev.xkey.root = DefaultRootWindow(o.watch);
      ev.xkey.time = CurrentTime;
      ev.xkey.same_screen = True;
      ev.xkey.keycode = one;
      t0 = Clock::now();
      XSendEvent(o.watch, o.win, True, KeyPressMask, &ev);
      ev.xkey.type = KeyRelease;
      XSendEvent(o.watch, o.win, True, KeyReleaseMask, &ev);
      XFlush(o.watch);
      typed = true;
      while (pixel(o.watch, o.win, mx, my) != want) {}
      shown = Clock::now();
      seen = true;
    });
    for (;;) {
      std::string k = rt_inkey();
      if (k == "1") break;
      if (typed && xsession::seconds_since(t0.load()) > 5) break;
    }
    draw_key_answer(fill);
    OwnWindow::idle(seen);
    typist.join();
    double t = ms(shown.load() - t0.load());
    state.SetIterationTime(t / 1000);
    samples.push_back(t);
  }
  report(state, samples);
}
BENCHMARK(BM_KeyToPresentedFrame)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

// The peak resident memory of a program showing the full lesson screen (this benchmark run
// as a program that only does that), and of this process after the runs above.
void BM_PeakMemory(benchmark::State& state) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return state.SkipWithError("no X display");
  long hwm = 0;
  for (auto _ : state) {
    xsession::Child child({self_dir() + program_invocation_short_name, "--lesson-screen"}, {});
    Window win = xsession::find_window(d, program_invocation_short_name, 10);
    if (!win) {
      state.SkipWithError("the window did not appear");
      break;
    }
    XWindowAttributes at;
    XGetWindowAttributes(d, win, &at);
    auto [mx, my] = device(at.width, at.height, 30, 20);
    auto t0 = Clock::now();
    while (pixel(d, win, mx, my) != platform::palette_value(10) && xsession::seconds_since(t0) < 10)
      std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(300ms);
    hwm = xsession::status_kb(child.pid(), "VmHWM");
    xsession::request_close(d, win);
    child.wait_for(2);
  }
  state.counters["lesson_screen_peak_MB"] = hwm / 1024.0;
  state.counters["bench_process_peak_MB"] = xsession::status_kb(getpid(), "VmHWM") / 1024.0;
  XCloseDisplay(d);
}
BENCHMARK(BM_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// --lesson-screen: the window with the full lesson screen, until it is closed.
int lesson_screen() {
  std::string error;
  auto backend = platform::make_window_backend(error);
  if (!backend) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  platform::reset_runtime(std::move(backend));
  try {
    draw_lesson_screen(10);
    for (;;) rt_inkey();
  } catch (const ProgramEnd& e) {
    return e.status;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--lesson-screen") == 0) return lesson_screen();
  XInitThreads();
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "%s: needs an X display (scripts/bench starts one)\n", argv[0]);
    return 2;
  }
  if (Display* d = XOpenDisplay(nullptr)) {
    benchmark::AddCustomContext("screen", std::to_string(DisplayWidth(d, DefaultScreen(d))) + "x" +
                                              std::to_string(DisplayHeight(d, DefaultScreen(d))));
    XCloseDisplay(d);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
