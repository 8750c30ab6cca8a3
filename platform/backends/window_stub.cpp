// Placeholder until the SDL window lands.
#include "platform/runtime.h"

namespace platform {
std::unique_ptr<Backend> make_window_backend(std::string& error) {
  error = "this build has no window";
  return nullptr;
}
}  // namespace platform
