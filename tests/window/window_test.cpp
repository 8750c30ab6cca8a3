// The real window under a private X server: what it shows, the keys it takes, how it ends,
// and what it costs while it waits.
#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/launch.h"
#include "platform/palette.h"
#include "platform/render.h"
#include "platform/rt.h"
#include "platform/runtime.h"
#include "programs/programs.h"
#include "tests/support/harness.h"
#include "tests/support/lens.h"
#include "tests/window/real_window.h"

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
    for (int x = 0; x < shot.w; ++x)
      reinterpret_cast<uint32_t*>(data + y * stride)[x] = shot.at(x, y);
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
    for (int sh = 0; sh < 24; sh += 8)
      d = std::max(d, std::abs(((a.px[i] >> sh) & 255) - ((b.px[i] >> sh) & 255)));
    if (d > 64) ++n;
  }
  return n;
}

// Pixels of any other colour.
long any_differing(const Shot& a, const Shot& b) {
  if (a.w != b.w || a.h != b.h) return static_cast<long>(a.px.size()) + 1;
  long n = 0;
  for (size_t i = 0; i < a.px.size(); ++i) n += a.px[i] != b.px[i];
  return n;
}

long non_white(const Shot& s, int x0, int y0, int x1, int y1) {
  long n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += s.at(x, y) != 0xFFFFFF;
  return n;
}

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
  const std::map<std::string, std::optional<std::string>> none = {
      {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
  // No display at all, and the video drivers that show no window.
  const std::optional<std::string> drivers[] = {std::nullopt, "dummy", "offscreen"};
  for (const auto& driver : drivers) {
    std::string out = ::testing::TempDir() + "no_display.txt";
    auto env = none;
    env["SDL_VIDEODRIVER"] = driver;
    Child program({program_path("lines_moves")}, env, out);
    std::optional<int> status = program.wait_for(10);
    ASSERT_TRUE(status) << "the program waited with no window, " << driver.value_or("no driver");
    EXPECT_EQ(*status, 1);
    std::string text;
    if (FILE* f = std::fopen(out.c_str(), "r")) {
      char buf[4096];
      text.assign(buf, std::fread(buf, 1, sizeof buf, f));
      std::fclose(f);
    }
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    EXPECT_EQ(text.rfind("lines_moves: no display to open a window on", 0), 0u) << text;
    EXPECT_NE(text.find("--headless"), std::string::npos) << text;
  }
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
  // Presents until the window shows, pixel for pixel, the list drawn whole at the window's
  // size (for five seconds at most); what the window shows.
  Shot shows_the_list(const std::string& what) {
    XWindowAttributes at;
    XGetWindowAttributes(dpy_, win_, &at);
    Shot want = expected_screen(platform::rt().list, at.width, at.height), got;
    long diff = 0;
    auto t0 = std::chrono::steady_clock::now();
    do {
      platform::rt().backend->next_key(platform::kKeyWaitMs);
      got = xsession::screenshot(dpy_, win_);
      diff = any_differing(got, want);
    } while (diff && xsession::seconds_since(t0) < 5);
    if (diff) {
      write_png(got, "window_shown.png");
      write_png(want, "window_expected.png");
    }
    EXPECT_EQ(diff, 0) << what << ": pixels differ from the list drawn whole (window_shown.png)";
    return got;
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
  EXPECT_EQ(platform::rt().backend->next_key(platform::kKeyWaitMs), "");
}

TEST_F(OwnWindow, AResizedWindowShowsTheWholeScreenAgainAtItsNewSize) {
  rt_line(0, 0, 1760, 1800, false, 15, 2, 15);
  rt_line(40, 40, 1400, 860, false, 13, 1);
  ext_set_draw_width(0, 5);
  rt_circle(720, 450, 300, 4, 0, 0, true, 9);
  rt_symbol(100, 80, "画面の大きさが変わっても", 2, 2, 0);
  rt_connect({200, 700, 600, 820, 300, 600, 200, 700}, 12, true, 10);
  shows_the_list("1280 x 1024");
  // Narrower than 16:10 now: bands at the sides.
  ASSERT_TRUE(xdotool("windowsize --sync " + std::to_string(win_) + " 1000 500"));
  Shot got = shows_the_list("1000 x 500");
  ASSERT_EQ(got.w, 1000);
  EXPECT_EQ(non_white(got, 0, 0, 99, 500), 0);
  EXPECT_EQ(non_white(got, 901, 0, 1000, 500), 0);
  // Drawing goes on at the new size.
  rt_line(600, 300, 900, 500, false, 5, 2, 5);
  shows_the_list("1000 x 500, drawn on");
}

TEST_F(OwnWindow, TheWindowShowsExactlyTheWholeListThroughErasesOverAFillABlinkAndAResize) {
  rt_line(0, 0, 1760, 1800, false, 15, 2, 15);
  lens::draw();
  shows_the_list("the lens");
  rt_line(900, 150, 1100, 260, false, 15, 2, 15);
  rt_line(0, 657, 400, 693, false, 15, 2, 15);
  shows_the_list("erases across the fill and away from it");
  for (int colour : {5, 15, 5, 15}) {
    rt_circle(1100, 300, 4, colour, 0, 0, true, colour);
    shows_the_list("the blinking dot on the fill");
  }
  ASSERT_TRUE(xdotool("windowsize --sync " + std::to_string(win_) + " 1000 500"));
  shows_the_list("the resized window");
  rt_line(950, 100, 1150, 200, false, 15, 2, 15);
  shows_the_list("an erase across the fill at the new size");
}

TEST_F(OwnWindow, APresentShowsOnlyWhatChangedAndAnExposeTheWholeWindow) {
  rt_line(0, 0, 1760, 1800, false, 15, 2, 15);
  rt_symbol(100, 80, "入力", 2, 2, 0);
  platform::rt().backend->next_key(platform::kKeyWaitMs);
  std::this_thread::sleep_for(100ms);
  // A mark painted into the window's surface behind the drawing's back: no present shows it
  // but one of the whole window.
  SDL_Window* w = own_sdl_window();
  ASSERT_NE(w, nullptr);
  SDL_Surface* surface = SDL_GetWindowSurface(w);
  ASSERT_NE(surface, nullptr);
  SDL_Rect mark{200, 400, 40, 40};
  SDL_FillRect(surface, &mark, SDL_MapRGB(surface->format, 255, 0, 255));
  auto shown = [&](int x, int y) { return xsession::screenshot(dpy_, win_, x, y, 1, 1).px.at(0); };
  // The blinking dot, far from the mark: the dot is shown, the mark is not.
  rt_circle(1064, 656, 4, 5, 0, 0, true, 5);
  platform::View v = platform::View::fit(1280, 1024);
  const int dx = static_cast<int>(v.ox + 1064 * v.scale),
            dy = static_cast<int>(v.oy + 656 * v.scale);
  auto t0 = std::chrono::steady_clock::now();
  while (shown(dx, dy) != platform::palette_value(5) && xsession::seconds_since(t0) < 5)
    platform::rt().backend->next_key(platform::kKeyWaitMs);
  EXPECT_EQ(shown(dx, dy), platform::palette_value(5));
  EXPECT_EQ(shown(220, 420), 0xFFFFFF) << "a present showed more than what changed";
  // A panel over more than half of the window: still only what changed.
  rt_line(420, 0, 1440, 900, false, 13, 2, 10);
  const int px = static_cast<int>(v.ox + 900 * v.scale),
            py = static_cast<int>(v.oy + 450 * v.scale);
  t0 = std::chrono::steady_clock::now();
  while (shown(px, py) != platform::palette_value(10) && xsession::seconds_since(t0) < 5)
    platform::rt().backend->next_key(platform::kKeyWaitMs);
  EXPECT_EQ(shown(px, py), platform::palette_value(10));
  EXPECT_EQ(shown(220, 420), 0xFFFFFF) << "a present of most of the window showed all of it";
  // An expose shows the whole window again, the mark with it.
  XClearArea(dpy_, win_, 0, 0, 0, 0, True);
  XFlush(dpy_);
  t0 = std::chrono::steady_clock::now();
  while (shown(220, 420) != 0xFF00FF && xsession::seconds_since(t0) < 5)
    platform::rt().backend->next_key(platform::kKeyWaitMs);
  EXPECT_EQ(shown(220, 420), 0xFF00FF) << "an expose did not show the whole window";
}

TEST_F(OwnWindow, AStepThatDrawsTheFigureAgainShowsOnlyWhatMoved) {
  // A lesson step: the figure's half of the screen erased and drawn again, one part moved.
  auto step = [](float moved) {
    rt_line(640, 0, 1440, 900, false, 15, 2, 15);
    rt_line(680, 40, 1400, 860, false, 0, 2, 11);
    rt_symbol(700, 60, "移動", 2, 2, 0);
    rt_connect({moved, 300, moved + 80, 300, moved + 40, 400, moved, 300}, 5, true, 13);
  };
  rt_line(0, 0, 1760, 1800, false, 15, 2, 15);
  rt_symbol(100, 80, "図形", 2, 2, 0);
  step(800);
  shows_the_list("the figure");
  // A mark painted into the window's surface behind the drawing's back, on the panel far from
  // the part that moves.
  SDL_Window* w = own_sdl_window();
  ASSERT_NE(w, nullptr);
  SDL_Surface* surface = SDL_GetWindowSurface(w);
  ASSERT_NE(surface, nullptr);
  platform::View v = platform::View::fit(1280, 1024);
  const int mx = static_cast<int>(v.ox + 1200 * v.scale),
            my = static_cast<int>(v.oy + 700 * v.scale);
  SDL_Rect mark{mx, my, 20, 20};
  SDL_FillRect(surface, &mark, SDL_MapRGB(surface->format, 255, 0, 255));
  step(900);
  shows_the_list("the part moved");
  // The step drew nothing again where nothing moved: an expose shows the mark.
  auto shown = [&](int x, int y) { return xsession::screenshot(dpy_, win_, x, y, 1, 1).px.at(0); };
  XClearArea(dpy_, win_, 0, 0, 0, 0, True);
  XFlush(dpy_);
  auto t0 = std::chrono::steady_clock::now();
  while (shown(mx + 10, my + 10) != 0xFF00FF && xsession::seconds_since(t0) < 5)
    platform::rt().backend->next_key(platform::kKeyWaitMs);
  EXPECT_EQ(shown(mx + 10, my + 10), 0xFF00FF) << "the step drew the panel again";
}

TEST_F(OwnWindow, NoKeyWaitingGivesEmptyAfterAShortWait) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(platform::rt().backend->next_key(platform::kKeyWaitMs), "");
  double each = xsession::seconds_since(t0) / 20;
  EXPECT_GT(each, 0.002);  // it waits rather than spins...
  EXPECT_LT(each, 0.05);   // ...but only a few milliseconds
}

TEST_F(RealWindow, TheErrorScreenShowsUntilTheWindowIsClosedWhichEndsTheProgramWithStatus3) {
  const cw::Program failing = failing_program();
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
  EXPECT_NE(err.find("run-time error 9 at tests/window/real_window.h:"), std::string::npos) << err;
  EXPECT_LT(std::chrono::duration<double>(end_time - close_sent.load()).count(), 1.0);
}

}  // namespace
