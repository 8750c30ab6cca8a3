/*
 * Turns a command line into a run and the run into an exit status. parse_options fills the options
 * or gives a status at once; launch tests the outputs, takes the signals, hands a window or
 * headless backend to the runtime and calls the entry function. A plain return, ProgramEnd and
 * RtError all lead to the same closing steps. A stop signal only sets stop_requested; the program
 * ends when end_if_stopped next runs, outside the handler. A failed output outranks the status the
 * program earned.
 */
#include "platform/launch.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/output.h"
#include "platform/rt.h"
#include "platform/runtime.h"

namespace platform {

namespace {
void usage(const std::string& name, FILE* to) {
  // The %*s prints an empty string padded to the length of the name, so the second line of options
  // stands under the first whatever the program is called.
  std::fprintf(to,
               "usage: %s [--headless --keys KEYS [--snapshot FILE.png] [--snapshots DIR]\n"
               "       %*s  [--trace FILE] [--seed N]]\n"
               "With no options the program opens its window.\n"
               "  --headless        run with no window; keys come from --keys\n"
               "  --keys KEYS       each character is itself; {enter} {bs} {right} {left}\n"
               "                    {up} {down} are the special keys, and braces stand for\n"
               "                    nothing else; when they run out the program ends with\n"
               "                    status 0 and says so on standard error\n"
               "  --snapshot FILE   write the screen as PNG at the end\n"
               "  --snapshots DIR   write one PNG each time the program waits for a key into\n"
               "                    DIR, made when missing\n"
               "  --trace FILE      write every drawing operation and key as JSON Lines\n"
               "  --seed N          seed the random numbers with N (0 to 4294967295) instead\n"
               "                    of the clock\n"
               "The error screen ends the program with status 3 (in a window, once it is\n"
               "closed); refused options end it before it starts with status 2, an output\n"
               "that cannot be written ends it with status 4, a lost display with 5, and\n"
               "SIGTERM, SIGINT or SIGHUP with 128 + the signal's number.\n",
               name.c_str(), static_cast<int>(name.size()), "");
}
// The folder of --snapshots, made when missing, and a snapshot written into it as a test; the
// folders it made are removed again when the run is refused after all.
class SnapshotFolder {
 public:
  // False with one line on standard error.
  bool make(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The climb runs before anything is created and stops at the first parent that exists: with
    // only a present, a/b/c records a/b/c and then a/b. A relative name also stops it when the
    // parent becomes empty.
    fs::path missing = dir;  // the top of what is made
    while (!missing.empty() && fs::status(missing, ec).type() == fs::file_type::not_found) {
      made_.push_back(missing);
      missing = missing.parent_path();
    }
    fs::create_directories(dir, ec);
    // The second !ec keeps an error of is_directory itself from being overwritten by
    // not_a_directory.
    if (!ec && !fs::is_directory(dir, ec) && !ec)
      ec = std::make_error_code(std::errc::not_a_directory);
    std::string why = ec.message();
    // can_open runs only when the folder is there, and then puts its own reason in why. It tries a
    // temporary name, so a 0001.png from an earlier run stays as it is.
    if (ec || !OutputFile::can_open(dir + "/0001.png", OutputFile::kReplace, why)) {
      std::fprintf(stderr, "%s: --snapshots: cannot %s the folder %s (%s)\n",
                   program_invocation_short_name, ec ? "make" : "write into", shown(dir).c_str(),
                   why.c_str());
      // Needed even when making the folder failed: some of its parents may have been made before
      // the error.
      undo();
      return false;
    }
    return true;
  }
  // A folder that has been filled in the meantime cannot be removed and stays, without a message.
  // A second call does nothing, since made_ is empty by then.
  void undo() {
    std::error_code ec;
    for (const auto& d : made_) std::filesystem::remove(d, ec);  // the deepest first; empty only
    made_.clear();
  }

 private:
  std::vector<std::filesystem::path> made_;
};

// The number of the last stop signal, 0 for none. This type is one that a signal handler may
// write.
volatile sig_atomic_t stop_requested = 0;

// The signals that ask the program to stop are taken for the length of a run; a file-size
// limit (SIGXFSZ) makes a write fail as on a full disk instead of ending the process.
class Signals {
 public:
  Signals() {
    // A signal left from an earlier run in the same process must not stop this one.
    stop_requested = 0;
    struct sigaction stop {};
    stop.sa_handler = [](int sig) { stop_requested = sig; };
    sigemptyset(&stop.sa_mask);
    // Calls that can be restarted, such as a write, go on after the handler instead of failing
    // with EINTR.
    stop.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kStops; ++i) sigaction(kStop[i], &stop, &before_[i]);
    before_xfsz_ = signal(SIGXFSZ, SIG_IGN);
  }
  // stop_requested keeps its value here, so stop_signal still answers after the run.
  ~Signals() {
    for (size_t i = 0; i < kStops; ++i) sigaction(kStop[i], &before_[i], nullptr);
    signal(SIGXFSZ, before_xfsz_);
  }
  Signals(const Signals&) = delete;
  Signals& operator=(const Signals&) = delete;

  // Whatever is neither of the first two is called SIGHUP, so a signal added to kStop needs its
  // name here too.
  static const char* name(int sig) {
    return sig == SIGTERM ? "SIGTERM" : sig == SIGINT ? "SIGINT" : "SIGHUP";
  }

 private:
  static constexpr int kStop[] = {SIGTERM, SIGINT, SIGHUP};
  static constexpr size_t kStops = std::size(kStop);
  struct sigaction before_[kStops];
  sighandler_t before_xfsz_;
};

}  // namespace

int stop_signal() { return stop_requested; }

// Must be called under launch's try, which catches the ProgramEnd. The flag is read once, so the
// test and the status use the same signal: SIGTERM, 15, gives 143.
void end_if_stopped() {
  if (const int sig = stop_requested) throw ProgramEnd{kStatusStopped + sig};
}

// Options are taken from left to right and a repeated one replaces the earlier value. --help
// counts only if no option before it was refused.
int parse_options(int argc, char** argv, const std::string& name, LaunchOptions& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument whatever it looks like, so --keys --seed makes the text --seed the
    // keys. Moving i here keeps the loop from reading the value as an option.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s: %s needs a value\n", name.c_str(), a.c_str());
        return false;
      }
      into = argv[++i];
      return true;
    };
    // The value of an option that names a file or folder: an empty name is none.
    auto path = [&](std::string& into, const char* what) {
      if (!value(into)) return false;
      if (into.empty())
        std::fprintf(stderr, "%s: %s needs %s name, not an empty one\n", name.c_str(), a.c_str(),
                     what);
      return !into.empty();
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      usage(name, stdout);
      return 0;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--keys") {
      if (!value(o.keys)) return 2;
    } else if (a == "--snapshot") {
      if (!path(o.snapshot, "a file")) return 2;
    } else if (a == "--snapshots") {
      if (!path(o.snapshots_dir, "a folder")) return 2;
    } else if (a == "--trace") {
      if (!path(o.trace, "a file")) return 2;
    } else if (a == "--seed") {
      if (!value(v)) return 2;
      // Digits only: no sign, no blanks, nothing that wraps round.
      uint32_t n = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      // Both tests are needed: 4294967296 or an empty value sets ec, while 12x is read as 12
      // without an error and only the end pointer shows the rest.
      if (ec != std::errc() || end != v.data() + v.size()) {
        std::fprintf(stderr, "%s: --seed needs a whole number from 0 to 4294967295, not \"%s\"\n",
                     name.c_str(), shown(v).c_str());
        return 2;
      }
      o.seed = n;
    } else {
      std::fprintf(stderr, "%s: unknown option %s (see --help)\n", name.c_str(), shown(a).c_str());
      return 2;
    }
  }
  // Tested after the loop so that --headless may come anywhere on the line. --trace and --seed
  // work with a window too.
  if (!o.headless && (!o.keys.empty() || !o.snapshot.empty() || !o.snapshots_dir.empty())) {
    std::fprintf(stderr, "%s: --keys, --snapshot and --snapshots need --headless\n", name.c_str());
    return 2;
  }
  return -1;
}

int launch(const LaunchOptions& o, const std::function<void()>& entry) {
  // Everything the options ask for is checked before the program starts, and before anything
  // is made or truncated: a refused run changes nothing, with one line on standard error and
  // status 2 (1 when no window can be opened).
  const char* name = program_invocation_short_name;
  std::string why;
  std::vector<std::string> keys;
  if (o.headless) {
    keys = parse_key_script(o.keys, &why);
    if (!why.empty()) {
      std::fprintf(stderr, "%s: --keys: %s\n", name, why.c_str());
      return 2;
    }
  }
  // Reads why when it is called, so it has to follow directly on the step that filled it.
  auto cannot_write = [&](const char* option, const std::string& path) {
    std::fprintf(stderr, "%s: %s: cannot write %s (%s)\n", name, option, shown(path).c_str(),
                 why.c_str());
    return 2;
  };
  // The mode decides what is tested: an existing trace file need only be writable itself, while a
  // snapshot needs a new file beside it and so a folder that can be written.
  const struct {
    const char* option;
    const std::string& path;
    OutputFile::Mode mode;
  } files[] = {{"--trace", o.trace, OutputFile::kStream},
               {"--snapshot", o.snapshot, OutputFile::kReplace}};
  for (const auto& f : files) {
    if (!f.path.empty() && !OutputFile::can_open(f.path, f.mode, why))
      return cannot_write(f.option, f.path);
  }
  SnapshotFolder folder;
  if (!o.snapshots_dir.empty() && !folder.make(o.snapshots_dir)) return 2;
  // Taken before the window is made, so a signal that comes while it opens is noted; each return
  // below puts the old handlers back.
  Signals signals;
  std::unique_ptr<Backend> backend;
  if (!o.headless && !(backend = make_window_backend(why))) {
    std::fprintf(stderr, "%s: %s; to run without a window use --headless (see --help)\n", name,
                 why.c_str());
    return 1;
  }
  if (!o.trace.empty() && !open_trace(o.trace, why)) {  // only when the file changed since
    // A headless run has no backend yet at this point.
    if (backend) backend->finish();
    folder.undo();
    return cannot_write("--trace", o.trace);
  }
  if (o.headless) backend = make_headless_backend(std::move(keys), o.snapshot, o.snapshots_dir);
  reset_runtime(std::move(backend));
  rt().seed_override = o.seed;
  rt().keep_log = o.keep_log;
  int status = 0;
  // A plain return leaves status 0. An RtError is reported while the trace and the backend are
  // still open.
  try {
    entry();
  } catch (const ProgramEnd& e) {
    status = e.status;
  } catch (const RtError& e) {
    report_run_time_error(e);
    status = 3;
  }
  close_trace();  // whole before the window goes
  rt().backend->finish();
  // Goes by the flag, not the status: a signal that came while the program was ending by itself is
  // named too, but the status stays the program's own.
  if (const int sig = stop_signal())
    std::fprintf(stderr, "%s: stopped by %s\n", name, Signals::name(sig));
  // Read after the closing steps, because the last writes can fail as well.
  return rt().output_failed ? kStatusOutputFailed : status;
}

// Leaves without unwinding the stack, so it can be called from deep inside a backend. _exit runs
// no destructors and flushes no streams, which is why the trace is closed and the streams are
// flushed by hand.
void end_at_once(const std::string& line, int status) {
  close_trace();
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, shown(line).c_str());
  std::fflush(nullptr);
  _exit(rt().output_failed ? kStatusOutputFailed : status);
}

}  // namespace platform
