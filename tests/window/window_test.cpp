// The real window under a private X server: what it shows, the keys it takes, how it ends,
// and what it costs while it waits.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/palette.h"
#include "platform/render.h"
#include "platform/rt.h"
#include "platform/runtime.h"
#include "programs/programs.h"
#include "tests/support/harness.h"
#include "tests/window/x_session.h"

using namespace std::chrono_literals;
using harness::program_path;
using xsession::Child;
using xsession::Shot;

namespace {

// The screen that `list` shows in a window of w x h pixels.
Shot expected_screen(const platform::DisplayList& list, int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  platform::render_list(s, platform::View::fit(w, h), list);
  Shot shot{w, h, std::vector<int>(static_cast<size_t>(w) * h)};
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      shot.px[static_cast<size_t>(y) * w + x] =
          static_cast<int>(reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF);
  cairo_surface_destroy(s);
  return shot;
}

void write_png(const Shot& shot, const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, shot.w, shot.h);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < shot.h; ++y)
    for (int x = 0; x < shot.w; ++x) reinterpret_cast<uint32_t*>(data + y * stride)[x] = shot.at(x, y);
  cairo_surface_mark_dirty(s);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

// Pixels whose colour differs clearly between the two.
long differing(const Shot& a, const Shot& b) {
  if (a.w != b.w || a.h != b.h) return static_cast<long>(a.px.size()) + 1;
  long n = 0;
  for (size_t i = 0; i < a.px.size(); ++i) {
    int d = 0;
    for (int sh = 0; sh < 24; sh += 8) d = std::max(d, std::abs(((a.px[i] >> sh) & 255) - ((b.px[i] >> sh) & 255)));
    if (d > 64) ++n;
  }
  return n;
}

long non_white(const Shot& s, int x0, int y0, int x1, int y1) {
  long n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += s.at(x, y) != 0xFFFFFF;
  return n;
}

// A private X server with no window manager, 1280 x 1024: the 1440 x 900 area fills the
// width and leaves a band above and below.
class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!xsession::Xvfb::installed() || !xsession::on_path("xdotool"))
      GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/setup --tests installs them)";
    // Before any other use of Xlib: some tests use it from two threads (as SDL does).
    static bool threads = XInitThreads();
    (void)threads;
    server_ = std::make_unique<xsession::Xvfb>();
    ASSERT_FALSE(server_->display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", server_->display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    dpy_ = XOpenDisplay(server_->display().c_str());
    ASSERT_NE(dpy_, nullptr);
  }
  void TearDown() override {
    if (dpy_) XCloseDisplay(dpy_);
  }

  Child start(const std::string& name = "lines_moves") {
    return Child({program_path(name)}, {{"DISPLAY", server_->display()}});
  }
  // Runs xdotool on the private server; true when it succeeded.
  static bool xdotool(const std::string& args) {
    return std::system(("timeout 10 xdotool " + args + " >/dev/null 2>&1").c_str()) == 0;
  }

  std::unique_ptr<xsession::Xvfb> server_;
  Display* dpy_ = nullptr;
};

TEST_F(RealWindow, ShowsTheScreenScaledToFitAndEndsOnTheMenusLastItem) {
  Child program = start();
  Window win = xsession::find_window(dpy_, "lines_moves");
  ASSERT_NE(win, 0u) << "the window did not appear";

  // The first screen as the program draws it, at the size of the window.
  harness::Run run = harness::run_program(programs::lines_moves, "");
  ASSERT_TRUE(run.keys_ran_out);
  XWindowAttributes at;
  ASSERT_TRUE(XGetWindowAttributes(dpy_, win, &at));
  EXPECT_EQ(at.width, 1280);  // with no window manager, the window takes the whole screen
  EXPECT_EQ(at.height, 1024);
  Shot want = expected_screen(platform::rt().list, at.width, at.height);

  // Wait for the window to present it; it may differ by a few pixels (a blinking cursor).
  Shot got;
  long diff = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (;;) {
    got = xsession::screenshot(dpy_, win);
    diff = differing(got, want);
    if (diff <= 400 || xsession::seconds_since(t0) > 5) break;
    std::this_thread::sleep_for(20ms);
  }
  if (diff > 400) {
    write_png(got, "window_screenshot.png");
    write_png(want, "window_expected.png");
  }
  ASSERT_LE(diff, 400) << "the window does not show the program's screen (window_screenshot.png)";

  // 1440 x 900 at 1280 wide is 800 high: bands of 112 pixels above and below in the
  // background colour, the drawing in between.
  platform::View v = platform::View::fit(at.width, at.height);
  EXPECT_NEAR(v.oy, 112, 0.5);
  EXPECT_EQ(non_white(got, 0, 0, got.w, 111), 0);
  EXPECT_EQ(non_white(got, 0, 913, got.w, got.h), 0);
  EXPECT_GT(non_white(got, 0, 112, got.w, 912), 500) << "nothing drawn in the area";

  // The main menu's last item ends the program.
  ASSERT_TRUE(xdotool("windowfocus --sync " + std::to_string(win)));
  xdotool("type 8");
  xdotool("key Return");
  std::optional<int> status = program.wait_for(5);
  ASSERT_TRUE(status) << "the program did not end on 8 and Enter";
  EXPECT_EQ(*status, 0);
}

TEST_F(RealWindow, ClosingTheWindowEndsTheProgramWithinASecond) {
  Child program = start();
  Window win = xsession::find_window(dpy_, "lines_moves");
  ASSERT_NE(win, 0u);
  std::this_thread::sleep_for(300ms);  // waiting for a key in the main menu
  ASSERT_TRUE(program.running());
  xsession::request_close(dpy_, win);
  std::optional<int> status = program.wait_for(1);
  ASSERT_TRUE(status) << "still running a second after the close request";
  EXPECT_EQ(*status, 0);
}

TEST_F(RealWindow, WaitingForAKeyCostsAlmostNoCpu) {
  Child program = start();
  ASSERT_NE(xsession::find_window(dpy_, "lines_moves"), 0u);
  std::this_thread::sleep_for(1s);
  double c0 = xsession::cpu_seconds(program.pid());
  auto t0 = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(3s);
  double c1 = xsession::cpu_seconds(program.pid());
  double wall = xsession::seconds_since(t0);
  ASSERT_TRUE(program.running());
  ASSERT_GE(c0, 0);
  EXPECT_LT((c1 - c0) / wall, 0.02) << "CPU " << (c1 - c0) << " s over " << wall << " s";
}

TEST(NoDisplay, SaysSoInOneLineAndPointsToHeadless) {
  std::string out = ::testing::TempDir() + "no_display.txt";
  Child program({program_path("lines_moves")},
                {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}},
                out);
  std::optional<int> status = program.wait_for(10);
  ASSERT_TRUE(status) << "the program waited with no display";
  EXPECT_NE(*status, 0);
  std::string text;
  if (FILE* f = std::fopen(out.c_str(), "r")) {
    char buf[4096];
    text.assign(buf, std::fread(buf, 1, sizeof buf, f));
    std::fclose(f);
  }
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
  EXPECT_NE(text.find("--headless"), std::string::npos) << text;
}

// The window in this process, for the keys it turns into the program's one-character keys
// and for the error screen's wait.
class OwnWindow : public RealWindow {
 protected:
  void SetUp() override {
    RealWindow::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    std::string error;
    auto backend = platform::make_window_backend(error);
    ASSERT_TRUE(backend) << error;
    platform::reset_runtime(std::move(backend));
    win_ = xsession::find_window(dpy_, program_invocation_short_name);
    ASSERT_NE(win_, 0u);
  }
  void TearDown() override {
    if (platform::rt().backend) platform::rt().backend->finish();
    platform::reset_runtime(nullptr);
    RealWindow::TearDown();
  }
  Window win_ = 0;
};

TEST_F(OwnWindow, KeysBecomeTheProgramsOneCharacterKeys) {
  auto take = [](size_t n) {
    std::vector<std::string> got;
    auto t0 = std::chrono::steady_clock::now();
    while (got.size() < n && xsession::seconds_since(t0) < 5) {
      std::string k = rt_inkey();
      if (!k.empty()) got.push_back(k);
    }
    return got;
  };
  ASSERT_TRUE(xdotool("windowfocus --sync " + std::to_string(win_)));
  // Printable characters come as text, so they follow the keyboard's layout.
  ASSERT_TRUE(xdotool("type --delay 5 '1/-.a'"));
  ASSERT_TRUE(xdotool("key --delay 5 Return KP_Enter BackSpace Delete Right Left Up Down shift"));
  EXPECT_EQ(take(13), (std::vector<std::string>{"1", "/", "-", ".", "a", "\r", "\r", "\b", "\x0c",
                                                "\x1c", "\x1d", "\x1e", "\x1f"}));
  // A Japanese input method hands over what it has composed as one text: its full-width
  // digits, signs and letters are taken as their one-byte forms, other characters stay, and
  // bytes that are not UTF-8 are one replacement character.
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strcpy(e.text.text, "０１９／－．Ａｚ駅\xff");
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  EXPECT_EQ(take(10),
            (std::vector<std::string>{"0", "1", "9", "/", "-", ".", "A", "z", "駅", "\uFFFD"}));
  EXPECT_EQ(platform::rt().backend->next_key(), "");
}

TEST_F(OwnWindow, AResizedWindowShowsTheWholeScreenAgainAtItsNewSize) {
  auto shows = [&](int w, int h) {
    Shot want = expected_screen(platform::rt().list, w, h), got;
    long diff = 0;
    auto t0 = std::chrono::steady_clock::now();
    do {
      platform::rt().backend->next_key();
      got = xsession::screenshot(dpy_, win_);
      diff = differing(got, want);
    } while (diff > 100 && xsession::seconds_since(t0) < 5);
    if (diff > 100) write_png(got, "window_resized.png");
    EXPECT_LE(diff, 100) << w << " x " << h;
    return got;
  };
  rt_line(0, 0, 1760, 1800, false, 15, 2, 15);
  rt_line(40, 40, 1400, 860, false, 13, 1);
  ext_set_draw_width(0, 5);
  rt_circle(720, 450, 300, 4, 0, 0, true, 9);
  rt_symbol(100, 80, "画面の大きさが変わっても", 2, 2, 0);
  rt_connect({200, 700, 600, 820, 300, 600, 200, 700}, 12, true, 10);
  shows(1280, 1024);
  // Narrower than 16:10 now: bands at the sides.
  ASSERT_TRUE(xdotool("windowsize --sync " + std::to_string(win_) + " 1000 500"));
  Shot got = shows(1000, 500);
  ASSERT_EQ(got.w, 1000);
  EXPECT_EQ(non_white(got, 0, 0, 99, 500), 0);
  EXPECT_EQ(non_white(got, 901, 0, 1000, 500), 0);
  // Drawing goes on at the new size.
  rt_line(600, 300, 900, 500, false, 5, 2, 5);
  shows(1000, 500);
}

TEST_F(OwnWindow, NoKeyWaitingGivesEmptyAfterAShortWait) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(platform::rt().backend->next_key(), "");
  double each = xsession::seconds_since(t0) / 20;
  EXPECT_GT(each, 0.002);  // it waits rather than spins...
  EXPECT_LT(each, 0.05);   // ...but only a few milliseconds
}

// A program whose main menu fails at once, with an index out of range.
void failing_menu() { cw::X_A(51) = 1; }

TEST_F(RealWindow, TheErrorScreenShowsUntilTheWindowIsClosedWhichEndsTheProgramWithStatus3) {
  cw::Program failing = programs::lines_moves;
  failing.main_menu = failing_menu;
  const int orange = platform::palette_value(13);
  std::atomic<bool> shown = false, ended = false;
  std::atomic<std::chrono::steady_clock::time_point> close_sent{};
  std::thread wm([&] {
    Display* d = XOpenDisplay(nullptr);
    Window win = xsession::find_window(d, program_invocation_short_name);
    auto t0 = std::chrono::steady_clock::now();
    while (win && !shown && xsession::seconds_since(t0) < 5) {
      Shot s = xsession::screenshot(d, win);
      shown = std::find(s.px.begin(), s.px.end(), orange) != s.px.end();
      if (!shown) std::this_thread::sleep_for(20ms);
    }
    // Keys at the error screen change nothing.
    xdotool("windowfocus --sync " + std::to_string(win) + " type 8");
    std::this_thread::sleep_for(200ms);
    close_sent = std::chrono::steady_clock::now();
    xsession::request_close(d, win);
    XCloseDisplay(d);
    // The wait never returns by itself: end the test here rather than hang.
    for (int i = 0; i < 500 && !ended; ++i) std::this_thread::sleep_for(10ms);
    if (!ended) {
      std::fprintf(stderr, "the error screen did not end on the close request\n");
      std::_Exit(1);
    }
  });
  testing::internal::CaptureStderr();
  const int status = cw::run_program(failing, platform::LaunchOptions{});  // in a window
  const auto end_time = std::chrono::steady_clock::now();
  const std::string err = testing::internal::GetCapturedStderr();
  ended = true;
  wm.join();
  EXPECT_TRUE(shown) << "the error screen was not presented";
  EXPECT_EQ(status, 3);  // as headless
  EXPECT_NE(err.find("run-time error 9 at tests/window/window_test.cpp:"), std::string::npos)
      << err;
  EXPECT_LT(std::chrono::duration<double>(end_time - close_sent.load()).count(), 1.0);
}

}  // namespace
