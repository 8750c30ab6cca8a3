// How a program in a real window ends when something outside it ends it: its window closed
// through a window manager on a busy machine, an error of its X connection, its display lost,
// a signal to stop. Each ending keeps the trace whole.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/launch.h"
#include "platform/palette.h"
#include "platform/runtime.h"
#include "tests/window/real_window.h"

// After GoogleTest: the X headers that it brings define None.
#include <SDL_syswm.h>

using namespace std::chrono_literals;
using harness::program_path;
using xsession::Child;

namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A trace as a run that ended in order leaves it: the program's drawing, line by line, each
// line a whole JSON object.
void expect_whole_trace(const std::string& path, const std::string& what, size_t at_least = 1000) {
  const std::string all = read_file(path);
  ASSERT_GT(all.size(), at_least) << what << ": the trace is missing or cut short";
  EXPECT_EQ(all.back(), '\n') << what;
  for (const std::string& line : harness::lines_of(all))
    ASSERT_TRUE(line.starts_with("{\"") && line.ends_with("}")) << what << ": " << line;
}

// Until this process's window shows the error screen (its line in orange), for five seconds
// at most.
void wait_for_the_error_screen(Display* d) {
  const int orange = platform::palette_value(13);
  Window win = xsession::find_window(d, program_invocation_short_name);
  for (int i = 0; win && i < 500; ++i) {
    xsession::Shot s = xsession::screenshot(d, win);
    if (std::find(s.px.begin(), s.px.end(), orange) != s.px.end()) return;
    std::this_thread::sleep_for(10ms);
  }
}

// Every core kept busy while it lives, as on a machine that builds beside the program.
class BusyMachine {
 public:
  BusyMachine() {
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
      threads_.emplace_back([this] {
        while (!stop_.load(std::memory_order_relaxed)) {}
      });
  }
  ~BusyMachine() {
    stop_ = true;
    for (auto& t : threads_) t.join();
  }

 private:
  std::atomic<bool> stop_ = false;
  std::vector<std::thread> threads_;
};

class UnderAWindowManager : public RealWindow {
 protected:
  void SetUp() override {
    RealWindow::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!xsession::WindowManager::installed())
      GTEST_SKIP() << "openbox is not installed (scripts/setup --tests installs it)";
    wm_ = std::make_unique<xsession::WindowManager>(dpy_, server_->display());
    ASSERT_TRUE(wm_->running()) << "openbox did not start";
  }
  std::unique_ptr<xsession::WindowManager> wm_;
};

// The window closed as a desktop closes it, again and again with every core busy: SDL wakes
// its own wait with a message to the window from a second connection, the window is gone by
// the time the X server reads it, and the error that comes back must not end the program.
TEST_F(UnderAWindowManager, ClosingTheWindowEndsWithStatus0AndTheTraceWholeEveryTime) {
  const std::string trace = testing::TempDir() + "closed_" + std::to_string(getpid()) + ".jsonl";
  const std::string out = testing::TempDir() + "closed_" + std::to_string(getpid()) + ".txt";
  BusyMachine busy;
  for (int run = 0; run < 30; ++run) {
    const std::string what = "run " + std::to_string(run);
    std::remove(trace.c_str());
    Child program({program_path("lines_moves"), "--trace", trace},
                  {{"DISPLAY", server_->display()}}, out);
    Window win = xsession::find_window(dpy_, "lines_moves", 30);
    ASSERT_NE(win, 0u) << what << ": the window did not appear ("
                       << (program.running() ? "running" : "ended") << ") " << read_file(out);
    std::this_thread::sleep_for(std::chrono::milliseconds(20 * (run % 8)));
    xsession::request_close_through_window_manager(dpy_, win);
    std::optional<int> status = program.wait_for(20);
    ASSERT_TRUE(status) << what << ": still running after the close";
    EXPECT_EQ(*status, 0) << what << ": " << read_file(out);
    EXPECT_EQ(read_file(out), "") << what;
    expect_whole_trace(trace, what);
    if (HasFailure()) break;
  }
  std::remove(trace.c_str());
  std::remove(out.c_str());
}

// No error of a request reaches Xlib's own handler, which would end the process with status
// 1: here a message to a window already destroyed, as SDL's wake-up message may be.
TEST_F(RealWindow, AnErrorOfTheXConnectionDoesNotEndTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::string error;
        auto backend = platform::make_window_backend(error);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!backend || !SDL_GetWindowWMInfo(own_sdl_window(), &info)) std::_Exit(2);
        Display* d = info.info.x11.display;
        const Window gone = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
        XDestroyWindow(d, gone);
        XEvent wake = xsession::client_message(d, gone, "SDL_WAKEUP", 0, 0);
        XSendEvent(d, gone, False, NoEventMask, &wake);
        XFlush(d);
        backend->finish();  // the error comes in as SDL closes its connections
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// The X server killed under the program: one line naming the display, a status of its own,
// and the trace whole up to the last op.
TEST_F(RealWindow, LosingTheDisplayEndsWithOneLineStatus5AndTheTraceWhole) {
  const std::string trace = testing::TempDir() + "lost_" + std::to_string(getpid()) + ".jsonl";
  const std::string out = testing::TempDir() + "lost_" + std::to_string(getpid()) + ".txt";
  Child program({program_path("lines_moves"), "--trace", trace}, {{"DISPLAY", server_->display()}},
                out);
  ASSERT_NE(xsession::find_window(dpy_, "lines_moves"), 0u);
  std::this_thread::sleep_for(300ms);  // waiting for a key in the main menu
  XCloseDisplay(dpy_);                 // this test's own connection would be lost too
  dpy_ = nullptr;
  server_->stop();
  std::optional<int> status = program.wait_for(10);
  ASSERT_TRUE(status) << "still running without its display";
  EXPECT_EQ(*status, platform::kStatusDisplayLost);
  EXPECT_EQ(read_file(out), "lines_moves: lost the display " + server_->display() + "\n");
  expect_whole_trace(trace, "the display lost");
  std::remove(trace.c_str());
  std::remove(out.c_str());
}

// On the error screen the display lost ends the program as closing the window does, with the
// error screen's status.
TEST_F(RealWindow, LosingTheDisplayAtTheErrorScreenEndsWithStatus3) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string trace = testing::TempDir() + "lost_at_the_error_screen.jsonl";
  std::remove(trace.c_str());
  EXPECT_EXIT(
      {
        std::thread killer([this] {
          wait_for_the_error_screen(dpy_);
          XCloseDisplay(dpy_);
          dpy_ = nullptr;
          server_->stop();
        });
        killer.detach();
        platform::LaunchOptions o;
        o.trace = trace;
        cw::run_program(failing_program(), o);
        std::exit(0);
      },
      ::testing::ExitedWithCode(3), "window_tests: lost the display :");
  // the clear and the error's line
  expect_whole_trace(trace, "the display lost at the error screen", 100);
  EXPECT_NE(read_file(trace).find("エラーが発生しました"), std::string::npos) << read_file(trace);
  std::remove(trace.c_str());
}

// A signal to stop ends a program in a window as closing its window does: the trace whole,
// one line naming the signal, and the status 128 + its number.
TEST_F(RealWindow, ASignalToStopEndsTheProgramWithOneLineAndTheTraceWhole) {
  const std::string trace = testing::TempDir() + "stopped_" + std::to_string(getpid()) + ".jsonl";
  const std::string out = testing::TempDir() + "stopped_" + std::to_string(getpid()) + ".txt";
  const struct {
    int signal;
    const char* name;
  } cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
  for (const auto& c : cases) {
    Child program({program_path("lines_moves"), "--trace", trace},
                  {{"DISPLAY", server_->display()}}, out);
    ASSERT_NE(xsession::find_window(dpy_, "lines_moves"), 0u) << c.name;
    std::this_thread::sleep_for(300ms);  // waiting for a key in the main menu
    kill(program.pid(), c.signal);
    std::optional<int> status = program.wait_for(5);
    ASSERT_TRUE(status) << c.name << ": still running";
    EXPECT_EQ(*status, 128 + c.signal) << c.name;
    EXPECT_EQ(read_file(out), std::string("lines_moves: stopped by ") + c.name + "\n");
    expect_whole_trace(trace, c.name);
  }
  std::remove(trace.c_str());
  std::remove(out.c_str());
}

// At the error screen, the error's status stays.
TEST_F(RealWindow, ASignalToStopAtTheErrorScreenEndsWithStatus3) {
  std::atomic<bool> ended = false;
  std::thread stopper([&] {
    Display* d = XOpenDisplay(nullptr);
    wait_for_the_error_screen(d);
    XCloseDisplay(d);
    kill(getpid(), SIGHUP);
    for (int i = 0; i < 500 && !ended; ++i) std::this_thread::sleep_for(10ms);
    if (!ended) {
      std::fprintf(stderr, "the error screen did not end on the signal\n");
      std::_Exit(1);
    }
  });
  testing::internal::CaptureStderr();
  const int status = cw::run_program(failing_program(), platform::LaunchOptions{});
  const std::string err = testing::internal::GetCapturedStderr();
  ended = true;
  stopper.join();
  EXPECT_EQ(status, 3);
  EXPECT_NE(err.find(": stopped by SIGHUP\n"), std::string::npos) << err;
}

}  // namespace
