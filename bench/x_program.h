// What the benchmarks of the real window share: the programs as they are built, started on a
// private X server and typed into as a user would, their CPU time, and parts of the window's
// pixels as the X server shows them.
#pragma once

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/render.h"
#include "platform/runtime.h"
#include "tests/window/x_session.h"

namespace bench {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

inline std::string self_dir() {
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string s(self, n > 0 ? static_cast<size_t>(n) : 0);
  return s.substr(0, s.rfind('/') + 1);
}

inline double ms_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// CPU time of every thread of a process, in nanoseconds (finer than /proc/PID/stat's ticks).
inline long long cpu_ns(pid_t pid) {
  std::string dir = "/proc/" + std::to_string(pid) + "/task";
  DIR* d = opendir(dir.c_str());
  if (!d) return -1;
  long long sum = 0;
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    FILE* f = std::fopen((dir + "/" + e->d_name + "/schedstat").c_str(), "r");
    if (!f) continue;
    long long run = 0;
    if (std::fscanf(f, "%lld", &run) == 1) sum += run;
    std::fclose(f);
  }
  closedir(d);
  return sum;
}

// A part of a window's pixels, as the X server shows them.
struct Area {
  int x = 0, y = 0, w = 0, h = 0;
};

inline std::vector<uint32_t> grab(Display* d, Window win, const Area& a) {
  std::vector<uint32_t> px;
  XImage* img = XGetImage(d, win, a.x, a.y, a.w, a.h, AllPlanes, ZPixmap);
  if (!img) return px;
  px.resize(static_cast<size_t>(a.w) * a.h);
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x)
      px[static_cast<size_t>(y) * a.w + x] = XGetPixel(img, x, y) & 0xFFFFFF;
  XDestroyImage(img);
  return px;
}

// The device pixels of the logical box (x0, y0)-(x1, y1) in a window of w x h.
inline Area device_area(int w, int h, float x0, float y0, float x1, float y1) {
  platform::View v = platform::View::fit(w, h);
  Area a;
  a.x = std::max(0, static_cast<int>(v.ox + x0 * v.scale));
  a.y = std::max(0, static_cast<int>(v.oy + y0 * v.scale));
  a.w = std::min(w, static_cast<int>(v.ox + x1 * v.scale) + 1) - a.x;
  a.h = std::min(h, static_cast<int>(v.oy + y1 * v.scale) + 1) - a.y;
  return a;
}

// A connection to a private X server of `size` (WxH) that has started, or null with a line on
// standard error, naming the benchmark `who`.
inline Display* open_display(const xsession::Xvfb& server, const char* who,
                             const std::string& size) {
  Display* d = server.display().empty() ? nullptr : XOpenDisplay(server.display().c_str());
  if (!d) std::fprintf(stderr, "%s: Xvfb %s did not start\n", who, size.c_str());
  return d;
}

// The X key that types one of the programs' keys.
inline KeySym keysym_of(const std::string& k) {
  if (k == "\r") return XK_Return;
  if (k == "\b") return XK_BackSpace;
  if (k == "\x1c") return XK_Right;
  if (k == "\x1d") return XK_Left;
  if (k == "\x1e") return XK_Up;
  if (k == "\x1f") return XK_Down;
  switch (k[0]) {
    case '.': return XK_period;
    case '/': return XK_slash;
    case '-': return XK_minus;
    default: return static_cast<KeySym>(static_cast<unsigned char>(k[0]));  // 0-9, a-z
  }
}

// A program in its window, each in its own process, typed into with key events sent to its
// window.
class Running {
 public:
  // Starts bin/`name` with `args` on the display and waits for its window (named `title`, or
  // after the program).
  Running(Display* d, const std::string& name, const std::vector<std::string>& args,
          const std::string& display, const std::string& title = "")
      : d_(d), t0_(Clock::now()) {
    std::vector<std::string> argv{self_dir() + name};
    argv.insert(argv.end(), args.begin(), args.end());
    child_ = xsession::Child(argv, {{"DISPLAY", display}});
    win_ = xsession::find_window(d, title.empty() ? name : title, 20);
    if (win_) {
      XWindowAttributes at;
      XGetWindowAttributes(d, win_, &at);
      w_ = at.width;
      h_ = at.height;
    }
  }
  ~Running() {
    if (win_) xsession::request_close(d_, win_);
    if (!child_.wait_for(3)) child_.kill_now();
  }
  bool ok() const { return win_ != 0; }
  pid_t pid() const { return child_.pid(); }
  Window window() const { return win_; }
  int w() const { return w_; }
  int h() const { return h_; }

  // Milliseconds from the start to the first frame: the window shows the black of an empty
  // window until the first frame paints the area white.
  double first_frame() {
    const std::pair<float, float> probes[] = {{720, 450}, {5, 5}, {1435, 5}, {5, 895}, {1435, 895}};
    while (ms_since(t0_) < 20000) {
      for (auto [x, y] : probes) {
        Area a = device_area(w_, h_, x, y, x, y);
        a.w = a.h = 1;
        auto px = grab(d_, win_, a);
        if (!px.empty() && px[0] != 0) return ms_since(t0_);
      }
      std::this_thread::sleep_for(100us);
    }
    return -1;
  }

  void type(const std::string& script) {
    XSetInputFocus(d_, win_, RevertToParent, CurrentTime);
    for (const std::string& k : platform::parse_key_script(script)) send(keysym_of(k));
    XFlush(d_);
  }
  void send(KeySym sym) {
    XEvent ev{};
    ev.xkey.display = d_;
    ev.xkey.window = win_;
    ev.xkey.root = DefaultRootWindow(d_);
    ev.xkey.time = time_ += 20;
    ev.xkey.same_screen = True;
    ev.xkey.keycode = XKeysymToKeycode(d_, sym);
    ev.xkey.type = KeyPress;
    XSendEvent(d_, win_, True, KeyPressMask, &ev);
    ev.xkey.type = KeyRelease;
    XSendEvent(d_, win_, True, KeyReleaseMask, &ev);
  }

  // Waits until the program has used under 2 ms of CPU over 300 ms: it is waiting for a key.
  bool settle() {
    auto t0 = Clock::now();
    long long c = cpu_ns(pid());
    while (ms_since(t0) < 30000) {
      std::this_thread::sleep_for(300ms);
      long long now = cpu_ns(pid());
      if (now - c < 2'000'000) return true;
      c = now;
    }
    return false;
  }

 private:
  Display* d_;
  Clock::time_point t0_;
  xsession::Child child_;
  Window win_ = 0;
  int w_ = 0, h_ = 0;
  Time time_ = 1000;
};

}  // namespace bench
