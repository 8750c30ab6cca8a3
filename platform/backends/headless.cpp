// No window: keys come from a script; the screen is written as PNG snapshots.
#include <cerrno>
#include <cstdio>

#include "platform/render.h"
#include "platform/rt.h"
#include "platform/runtime.h"

namespace platform {

namespace {

class Headless : public Backend {
 public:
  Headless(std::vector<std::string> keys, std::string snapshot, std::string dir)
      : keys_(std::move(keys)), snapshot_(std::move(snapshot)), dir_(std::move(dir)) {}

  // The wait time is ignored: a call returns the next key at once or throws. The snapshot comes
  // before the check for keys, so the last screen is saved too: with two keys, the third call
  // writes /0003.png and then ends the run.
  std::string next_key(int) override {
    if (!dir_.empty()) {
      char name[32];
      std::snprintf(name, sizeof name, "/%04d.png", ++waits_);
      std::string why;
      if (!write_png(dir_ + name, rt().list, 1440, 900, &why)) {
        report_output_failure("the snapshot " + dir_ + name, why);
        throw ProgramEnd{kStatusOutputFailed};
      }
    }
    if (next_ >= keys_.size()) {
      std::fprintf(stderr, "%s: the keys ran out\n", program_invocation_short_name);
      // Status 0 alone would look like a normal end; this flag tells the two apart.
      rt().keys_ran_out = true;
      throw ProgramEnd{0};
    }
    return keys_[next_++];
  }

  // With no window to hold open, the error screen ends the run at once.
  [[noreturn]] void halt() override { throw ProgramEnd{3}; }

  void finish() override {
    std::string why;
    // An empty path skips the drawing. Unlike in next_key, a failed write throws no ProgramEnd
    // here.
    if (!snapshot_.empty() && !write_png(snapshot_, rt().list, 1440, 900, &why))
      report_output_failure("the snapshot " + snapshot_, why);
  }

 private:
  std::vector<std::string> keys_;
  size_t next_ = 0;
  std::string snapshot_, dir_;
  int waits_ = 0;
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend(std::vector<std::string> keys, std::string snapshot,
                                               std::string snapshots_dir) {
  return std::make_unique<Headless>(std::move(keys), std::move(snapshot), std::move(snapshots_dir));
}

}  // namespace platform
