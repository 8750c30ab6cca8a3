// A private X server (Xvfb) for the tests and benchmarks of the real window, a window manager
// on it, child processes with their own environment, and a few lines of Xlib: screenshots and
// the close requests.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace xsession {

inline bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "/usr/bin:/bin";
  for (size_t i = 0; i <= p.size();) {
    size_t j = p.find(':', i);
    if (j == std::string::npos) j = p.size();
    std::string dir = p.substr(i, j - i);
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    i = j + 1;
  }
  return false;
}

inline double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A child process; its standard output and error go to `out_path` when given, else nowhere.
class Child {
 public:
  Child() = default;
  Child(const std::vector<std::string>& argv,
        const std::map<std::string, std::optional<std::string>>& env,
        const std::string& out_path = "") {
    std::vector<std::string> envs;
    for (char** e = environ; *e; ++e) {
      std::string kv = *e;
      std::string k = kv.substr(0, kv.find('='));
      if (!env.count(k)) envs.push_back(kv);
    }
    for (auto& [k, v] : env)
      if (v) envs.push_back(k + "=" + *v);
    std::vector<char*> a, ev;
    for (auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    for (auto& s : envs) ev.push_back(const_cast<char*>(s.c_str()));
    ev.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that dies
      int fd = open(out_path.empty() ? "/dev/null" : out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                    0644);
      if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
      }
      execve(a[0], a.data(), ev.data());
      _exit(127);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  Child(Child&& o) noexcept { *this = std::move(o); }
  Child& operator=(Child&& o) noexcept {
    std::swap(pid_, o.pid_);
    std::swap(status_, o.status_);
    return *this;
  }
  ~Child() { kill_now(); }

  pid_t pid() const { return pid_; }
  bool running() {
    if (pid_ <= 0 || status_) return false;
    int st = 0;
    if (waitpid(pid_, &st, WNOHANG) == pid_) {
      status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
      return false;
    }
    return true;
  }
  // The exit status once the process has ended within `seconds`, else empty.
  std::optional<int> wait_for(double seconds) {
    auto t0 = std::chrono::steady_clock::now();
    while (running()) {
      if (seconds_since(t0) > seconds) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return status_;
  }
  void kill_now() {
    if (running()) {
      ::kill(pid_, SIGKILL);
      wait_for(5);
    }
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Xvfb on a display number that it picks itself (so that tests may run side by side).
class Xvfb {
 public:
  explicit Xvfb(const std::string& screen = "1280x1024x24") {
    if (!on_path("Xvfb")) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives a test that dies
      close(fds[0]);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
             "tcp", "-br", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    auto t0 = std::chrono::steady_clock::now();
    while (seconds_since(t0) < 15 && poll(&p, 1, 100) >= 0) {
      if (!(p.revents & (POLLIN | POLLHUP))) continue;
      char c;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~Xvfb() { stop(SIGTERM); }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  static bool installed() { return on_path("Xvfb"); }
  // ":N", or empty when the server did not start.
  const std::string& display() const { return display_; }
  pid_t pid() const { return pid_; }
  // Ends the server now (a server killed, for SIGKILL), once it has gone: one that has not
  // gone within 5 seconds of the signal is killed, so that no test waits on it for ever.
  void stop(int signal = SIGKILL) {
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    int st;
    auto t0 = std::chrono::steady_clock::now();
    while (waitpid(pid_, &st, WNOHANG) == 0) {
      if (seconds_since(t0) > 5) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, &st, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The mapped window named `name` among the top-level windows and, under a window manager, in
// the frames it puts round them; 0 if none appears within `seconds`. A window may go while it
// is looked at (a window manager's own): the errors that this brings are ignored.
inline Window find_window(Display* d, const std::string& name, double seconds = 10) {
  XSync(d, False);
  auto* before = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  struct Restore {
    Display* d;
    XErrorHandler before;
    ~Restore() {
      XSync(d, False);
      XSetErrorHandler(before);
    }
  } restore{d, before};
  auto named = [&](Window w) {
    char* wname = nullptr;
    XWindowAttributes at;
    bool found = XFetchName(d, w, &wname) && wname && name == wname &&
                 XGetWindowAttributes(d, w, &at) && at.map_state == IsViewable;
    if (wname) XFree(wname);
    return found;
  };
  auto search = [&](auto& self, Window parent, int depth) -> Window {
    Window root_return, parent_return, *children = nullptr, found = 0;
    unsigned n = 0;
    if (XQueryTree(d, parent, &root_return, &parent_return, &children, &n)) {
      for (unsigned i = 0; i < n && !found; ++i)
        found = named(children[i]) ? children[i]
                : depth > 0        ? self(self, children[i], depth - 1)
                                   : 0;
      if (children) XFree(children);
    }
    return found;
  };
  auto t0 = std::chrono::steady_clock::now();
  do {
    if (Window found = search(search, DefaultRootWindow(d), 2)) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (seconds_since(t0) < seconds);
  return 0;
}

// The pixels of a window (or a part of it) as 0xRRGGBB, row by row.
struct Shot {
  int w = 0, h = 0;
  std::vector<int> px;
  int at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

inline Shot screenshot(Display* d, Window win, int x = 0, int y = 0, int w = 0, int h = 0) {
  Shot s;
  if (!w || !h) {
    XWindowAttributes at;
    if (!XGetWindowAttributes(d, win, &at)) return s;
    w = at.width;
    h = at.height;
  }
  XImage* img = XGetImage(d, win, x, y, w, h, AllPlanes, ZPixmap);
  if (!img) return s;
  s.w = w;
  s.h = h;
  s.px.resize(static_cast<size_t>(w) * h);
  bool direct = img->bits_per_pixel == 32 && img->red_mask == 0xFF0000 &&
                img->green_mask == 0xFF00 && img->blue_mask == 0xFF;
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx)
      s.px[static_cast<size_t>(yy) * w + xx] =
          direct ? static_cast<int>(
                       reinterpret_cast<const uint32_t*>(img->data + yy * img->bytes_per_line)[xx] &
                       0xFFFFFF)
                 : static_cast<int>(XGetPixel(img, xx, yy) & 0xFFFFFF);
  XDestroyImage(img);
  return s;
}

// A client message of `type` about `win`, with its first two values.
inline XEvent client_message(Display* d, Window win, const char* type, long first, long second) {
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = win;
  ev.xclient.message_type = XInternAtom(d, type, False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = first;
  ev.xclient.data.l[1] = second;
  return ev;
}

// What a window manager sends when the user clicks the window's close box.
inline void request_close(Display* d, Window win) {
  XEvent ev =
      client_message(d, win, "WM_PROTOCOLS",
                     static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False)), CurrentTime);
  XSendEvent(d, win, False, NoEventMask, &ev);
  XFlush(d);
}

// What a desktop does when the user clicks the window's close box: it asks the window manager,
// which sends the window its close request (2: asked by a pager or taskbar, as a desktop is).
inline void request_close_through_window_manager(Display* d, Window win) {
  XEvent ev = client_message(d, win, "_NET_CLOSE_WINDOW", CurrentTime, 2);
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &ev);
  XFlush(d);
}

// openbox on a display, once it manages windows there (it has put a frame round a window of
// its own: a window that it was sent to map while it was starting may stay unmapped);
// `running()` is false when it is not installed or did not start.
class WindowManager {
 public:
  WindowManager(Display* d, const std::string& display) {
    if (!installed()) return;
    wm_ = Child({"/usr/bin/openbox"}, {{"DISPLAY", display}});
    const Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(d, probe);
    auto t0 = std::chrono::steady_clock::now();
    while (!up_ && wm_.running() && seconds_since(t0) < 15) {
      Window root, parent, *children = nullptr;
      unsigned n = 0;
      up_ = XQueryTree(d, probe, &root, &parent, &children, &n) && parent != root;
      if (children) XFree(children);
      if (!up_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XDestroyWindow(d, probe);
    XSync(d, False);
  }
  static bool installed() { return access("/usr/bin/openbox", X_OK) == 0; }
  bool running() { return up_ && wm_.running(); }

 private:
  Child wm_;
  bool up_ = false;
};

// CPU time (user + system) that a process has used, in seconds.
inline double cpu_seconds(pid_t pid) {
  std::string path = "/proc/" + std::to_string(pid) + "/stat";
  FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return -1;
  char buf[2048];
  size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  buf[n] = 0;
  // Fields after the command name in parentheses (which may hold blanks): state is field 3,
  // utime field 14, stime field 15.
  const char* p = std::strrchr(buf, ')');
  if (!p) return -1;
  unsigned long utime = 0, stime = 0;
  if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) !=
      2)
    return -1;
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A value of /proc/PID/status in kB ("VmHWM", "VmRSS"), or -1.
inline long status_kb(pid_t pid, const std::string& key) {
  std::string path = "/proc/" + std::to_string(pid) + "/status";
  FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return -1;
  char line[256];
  long v = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, key.c_str(), key.size()) == 0 && line[key.size()] == ':')
      v = std::strtol(line + key.size() + 1, nullptr, 10);
  std::fclose(f);
  return v;
}

}  // namespace xsession
