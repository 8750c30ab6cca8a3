// What the tests of the real window share: a private X server for each test, the SDL window of
// this process, and a program that fails at once.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/program.h"
#include "core/vars.h"
#include "programs/programs.h"
#include "tests/support/harness.h"
#include "tests/window/x_session.h"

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

  xsession::Child start(const std::string& name = "lines_moves") {
    return xsession::Child({harness::program_path(name)}, {{"DISPLAY", server_->display()}});
  }
  // Runs xdotool on the private server; true when it succeeded.
  static bool xdotool(const std::string& args) {
    return std::system(("timeout 10 xdotool " + args + " >/dev/null 2>&1").c_str()) == 0;
  }

  std::unique_ptr<xsession::Xvfb> server_;
  Display* dpy_ = nullptr;
};

// The SDL window of this process.
inline SDL_Window* own_sdl_window() {
  for (Uint32 id = 1; id < 1000; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

// lines_moves with a main menu that fails at once, with an index out of range: the error
// screen.
inline cw::Program failing_program() {
  cw::Program p = programs::lines_moves;
  p.main_menu = [] { cw::X_A(51) = 1; };
  return p;
}
