// The window: one resizable, maximised SDL window. cairo draws straight into SDL's window
// surface (no SDL renderer, no accelerated framebuffer) through the canvas (canvas.h), which
// is told of each op kept and each clear and has drawn them by the time the next frame is
// taken. A frame is taken and presented only when the program waits for a key and something
// has changed; after a size change the new surface is drawn whole from the list, and a size
// change or an expose presents the whole window.
#include <SDL.h>
#include <cairo.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "platform/backends/x11_errors.h"
#include "platform/canvas.h"
#include "platform/render.h"
#include "platform/rt.h"
#include "platform/runtime.h"
#include "platform/utf8.h"

namespace platform {

namespace {

// How long the error screen sleeps when no event can be waited for.
constexpr int kWaitMs = kKeyWaitMs;
// How long the error screen waits for an event before it looks whether a signal has come.
constexpr int kSignalCheckMs = 250;

// The key of a key press that gives no text, or empty.
std::string special_key(SDL_Keycode k) {
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "\r";
    case SDLK_BACKSPACE: return "\b";
    case SDLK_DELETE: return "\x0c";
    case SDLK_RIGHT: return "\x1c";
    case SDLK_LEFT: return "\x1d";
    case SDLK_UP: return "\x1e";
    case SDLK_DOWN: return "\x1f";
    default: return {};
  }
}

bool is_xrgb(const SDL_PixelFormat* f) {
  return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0x00FF00 &&
         f->Bmask == 0x0000FF;
}

class Window : public Backend {
 public:
  Window(SDL_Window* w, std::thread fonts) : win_(w), fonts_(std::move(fonts)) {}
  // The window closes in finish(). Left open, it goes with the process: when the display
  // itself is lost, the program ends from inside Xlib (handle_x_errors), and closing it then
  // would crash.
  ~Window() override {
    if (fonts_.joinable()) fonts_.join();
  }

  void drawn(const DisplayList& list) override {
    // A new surface (after a size change) is drawn whole from the list, the op just added
    // included.
    bool had_surface = canvas_ != nullptr;
    if (surface_ready() && had_surface) canvas_->draw_added(list);
  }

  void cleared() override {
    if (surface_ready()) canvas_->cleared(rt().list);
  }

  std::string next_key(int wait_ms) override {
    pump();
    if (keys_.empty()) {
      present();
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, wait_ms)) {
        handle(e);
        pump();
      }
    }
    if (keys_.empty()) return {};
    std::string k = std::move(keys_.front());
    keys_.pop_front();
    return k;
  }

  [[noreturn]] void halt() override {
    // The error screen stays until the window is closed, which ends the program with the
    // error screen's status, as do losing the display and a signal to stop; keys are ignored.
    close_status_ = 3;
    set_display_lost_status(close_status_);
    for (;;) {
      if (stop_signal()) throw ProgramEnd{close_status_};
      keys_.clear();
      present();
      SDL_Event e;
      const Uint32 t0 = SDL_GetTicks();
      if (SDL_WaitEventTimeout(&e, kSignalCheckMs)) {
        handle(e);
        pump();
      } else if (SDL_GetTicks() - t0 < kWaitMs) {
        SDL_Delay(kWaitMs);
      }
    }
  }

  void maximize() override {
    if (win_) SDL_MaximizeWindow(win_);
  }

  void finish() override {
    if (fonts_.joinable()) fonts_.join();
    close();
  }

 private:
  void close() {
    drop_surface();
    if (win_) {
      SDL_DestroyWindow(win_);
      win_ = nullptr;
      SDL_Quit();
    }
  }

  // Wraps the window surface for cairo; after a size change, the new surface is wrapped and
  // the whole list drawn onto it. False when there is no surface to draw on.
  bool surface_ready() {
    if (canvas_) return true;
    if (!win_) return false;
    SDL_Surface* s = SDL_GetWindowSurface(win_);
    if (!s) return false;
    surface_ = s;
    SDL_Surface* target = s;
    if (!is_xrgb(s->format)) {
      // A window surface of another layout: draw into a surface of ours, copied on present.
      own_ = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGB888);
      if (!own_) return false;
      target = own_;
    }
    cairo_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(target->pixels),
                                                 CAIRO_FORMAT_RGB24, target->w, target->h,
                                                 target->pitch);
    if (cairo_surface_status(cairo_) != CAIRO_STATUS_SUCCESS) {
      drop_surface();
      return false;
    }
    canvas_ = std::make_unique<Canvas>(cairo_);
    canvas_->draw_list(rt().list);
    whole_ = true;
    return true;
  }

  void drop_surface() {
    canvas_.reset();
    if (cairo_) cairo_surface_destroy(cairo_);
    cairo_ = nullptr;
    if (own_) SDL_FreeSurface(own_);
    own_ = nullptr;
    surface_ = nullptr;
  }

  // Shows what changed since the last present: the rectangles drawn on, however much of the
  // window they take, or the whole window after a size change or an expose (an image of the
  // whole window costs the X server milliseconds to copy at 3840 x 2160).
  void present() {
    if (!surface_ready()) return;
    std::vector<PixelRect> changes = canvas_->take_changes();
    if (!whole_ && changes.empty()) return;
    cairo_surface_flush(cairo_);
    if (whole_) {
      if (own_) SDL_BlitSurface(own_, nullptr, surface_, nullptr);
      SDL_UpdateWindowSurface(win_);
    } else {
      std::vector<SDL_Rect> rects;
      for (const PixelRect& r : changes) {
        rects.push_back({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
        SDL_Rect to = rects.back();
        if (own_) SDL_BlitSurface(own_, &rects.back(), surface_, &to);
      }
      SDL_UpdateWindowSurfaceRects(win_, rects.data(), static_cast<int>(rects.size()));
    }
    whole_ = false;
  }

  void pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: throw ProgramEnd{close_status_};
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: throw ProgramEnd{close_status_};
          case SDL_WINDOWEVENT_SIZE_CHANGED: drop_surface(); break;
          // The surface keeps its pixels; showing them again is enough.
          case SDL_WINDOWEVENT_EXPOSED: whole_ = true; break;
          default: break;
        }
        break;
      case SDL_KEYDOWN: {
        std::string k = special_key(e.key.keysym.sym);
        if (!k.empty()) keys_.push_back(std::move(k));
        break;
      }
      case SDL_TEXTINPUT: {
        const std::string_view t = e.text.text;
        for (size_t i = 0; i < t.size();) {
          utf8::Char c = utf8::decode(t, i);
          keys_.push_back(utf8::bytes_of(t, i, c));
          i += c.len;
        }
        break;
      }
      default: break;
    }
  }

  SDL_Window* win_;
  SDL_Surface* surface_ = nullptr;    // the window surface
  SDL_Surface* own_ = nullptr;        // ours, when the window surface is not XRGB
  cairo_surface_t* cairo_ = nullptr;  // the surface that cairo draws on
  std::unique_ptr<Canvas> canvas_;
  bool whole_ = false;    // the next present shows the whole window
  int close_status_ = 0;  // the status when the window is closed
  std::deque<std::string> keys_;
  std::thread fonts_;  // loads the start-up face
};

// Opens the window with SDL's accelerated framebuffer on or off; null with the reason when
// it cannot be opened or drawn into.
SDL_Window* open_window(bool accelerated, std::string& error) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, accelerated ? "1" : "0");
  // The run takes the signals to stop itself (launch), in a window as headless.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return nullptr;
  }
  // The drivers that show nothing (SDL falls back on them with no display, and SDL_VIDEODRIVER
  // may name them) open no window.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    error = "no display to open a window on (the video driver " + driver + " shows no window)";
    SDL_Quit();
    return nullptr;
  }
  SDL_Rect area{0, 0, 1440, 900};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0)
    area = {0, 0, 1440, 900};
  SDL_Window* w = SDL_CreateWindow(program_invocation_short_name, area.x, area.y, area.w, area.h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED);
  if (!w) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
  } else if (!SDL_GetWindowSurface(w)) {
    error = std::string("cannot draw into the window (") + SDL_GetError() + ")";
    SDL_DestroyWindow(w);
    w = nullptr;
  }
  if (!w) SDL_Quit();
  return w;
}

}  // namespace

std::unique_ptr<Backend> make_window_backend(std::string& error) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!std::getenv("SDL_VIDEODRIVER")) {
    bool has_x11 = x11 && *x11, has_wayland = wayland && *wayland;
    if (!has_x11 && !has_wayland) {
      error = "no display to open a window on (DISPLAY is not set)";
      return nullptr;
    }
    // Only the displays that the environment names.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, has_x11 && has_wayland ? "x11,wayland"
                                      : has_x11              ? "x11"
                                                             : "wayland");
  }
  handle_x_errors(x11);
  // The accelerated framebuffer costs a whole frame and much memory per present; cairo draws
  // into the plain window surface. A display that offers no plain surface gets the other.
  SDL_Window* w = open_window(false, error);
  if (!w && error.rfind("cannot draw", 0) == 0) w = open_window(true, error);
  if (!w) return nullptr;
  SDL_StartTextInput();
  // Loading the start-up face takes about as long as painting the first frame's background:
  // it runs beside the rest of the start-up, and the first text drawn waits for it. It starts
  // once SDL is up, not before: a second thread makes stdio lock each character it reads, and
  // Xlib reads its compose table (half a megabyte) a character at a time in SDL_Init.
  std::thread fonts([] {
    Op text;
    text.kind = OpKind::Text;
    text.p = {0, 0};
    text.text = "0123456789";
    text.font = "ｺﾞｼｯｸ";
    compute_bounds(text);
    DisplayList list;
    list.add(text);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 16);
    render_list(s, View{}, list);
    cairo_surface_destroy(s);
  });
  return std::make_unique<Window>(w, std::move(fonts));
}

}  // namespace platform
