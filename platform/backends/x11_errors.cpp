#include "platform/backends/x11_errors.h"

#include <X11/Xlib.h>

#include <atomic>
#include <string>

#include "platform/runtime.h"

namespace platform {

namespace {
std::string display_name;
std::atomic<int> lost_status = kStatusDisplayLost;

int ignore_error(Display*, XErrorEvent*) { return 0; }

// Xlib calls this once the connection is gone; it may not return into Xlib, which would end
// the process itself.
int end_on_lost_display(Display*) { end_at_once("lost the display " + display_name, lost_status); }
}  // namespace

void handle_x_errors(const char* display) {
  display_name = display ? display : "";
  lost_status = kStatusDisplayLost;
  XSetErrorHandler(ignore_error);
  XSetIOErrorHandler(end_on_lost_display);
}

void set_display_lost_status(int status) { lost_status = status; }

}  // namespace platform
