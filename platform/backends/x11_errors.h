// What becomes of the errors of the window's X connection. Xlib's own handlers end the process
// with status 1 from inside whatever call met the error, and SDL's hand every error on to them;
// these take their place.
#pragma once

namespace platform {

// From now on an error of a request (one that names a window already destroyed, as SDL's
// wake-up message to its own window may at the close) is ignored, and a connection that is
// lost (the X server killed, the display closed under the program) ends the program at once:
// one line naming `display`, the trace closed whole, and the status that
// set_display_lost_status gave (kStatusDisplayLost until it is set).
void handle_x_errors(const char* display);
void set_display_lost_status(int status);

}  // namespace platform
