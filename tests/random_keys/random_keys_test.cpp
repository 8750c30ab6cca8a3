// Random keys: every program driven by seeded random key streams (digits, Enter, Backspace, "-",
// ".", "/", letters, space, arrows), each stream to its end. A stream fails on the error screen,
// a crash (a signal, a sanitizer's report) or a hang, and the failure prints the seed and the
// keys, to replay with
//   build/bin/PROGRAM --headless --seed N --keys '...'
//
// A stream runs its length: an Enter that would end the program (the main menu's last item, as
// a whole entry) becomes a Backspace, which clears the entry instead, and the stream runs again
// from the start; the same seed and the same keys before it bring the program to the same place.
//
// Each run is a forked child of the test, which runs the program in-process and reports how it
// ended; the test watches it, so that a crash or a hang is reported like any other failure, and
// every run starts from the same state, as the program does. Each program is its own test, so
// that they run side by side.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/rt.h"
#include "programs/programs.h"
#include "tests/support/failure.h"
#include "tests/support/harness.h"

namespace {

constexpr int kKeysPerStream = 2000;
constexpr auto kTimeLimit = std::chrono::seconds(60);  // a run takes under a second

// The keys a stream draws from, with their weights: the pauses take any key, the entries take
// "-", "." "/" and digits and are cleared by Backspace, the moves take the arrows.
struct KeyClass {
  int weight;
  std::vector<const char*> keys;
};
const KeyClass kKeyClasses[] = {
    {26, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {16, {"{enter}"}},
    {3, {"{bs}"}},
    {2, {"-"}},
    {2, {"."}},
    {2, {"/"}},
    {22, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
          "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"}},
    {5, {" "}},
    {22, {"{right}", "{left}", "{up}", "{down}"}},
};
// Out of this many draws, one is a whole number from 0 to kMaxChoice and Enter: a menu item, so
// that a stream goes in and out of the lessons instead of staying in the first one it enters
// (a random entry is seldom exactly a menu's last item).
constexpr unsigned kChoiceEvery = 4;
constexpr unsigned kMaxChoice = 11;

// A stream of `n` keys from `seed`, one key-script token each. The generator and the way its
// numbers become keys are fixed, so a seed gives the same stream on every machine.
std::vector<std::string> random_stream(unsigned seed, int n) {
  std::mt19937 gen(seed);
  unsigned total = 0;
  for (const KeyClass& c : kKeyClasses) total += static_cast<unsigned>(c.weight);
  std::vector<std::string> out;
  while (static_cast<int>(out.size()) < n) {
    if (gen() % kChoiceEvery == 0) {
      for (char d : std::to_string(gen() % (kMaxChoice + 1))) out.emplace_back(1, d);
      out.emplace_back("{enter}");
      continue;
    }
    unsigned pick = gen() % total;
    for (const KeyClass& c : kKeyClasses) {
      if (pick >= static_cast<unsigned>(c.weight)) {
        pick -= static_cast<unsigned>(c.weight);
        continue;
      }
      out.emplace_back(c.keys[gen() % c.keys.size()]);
      break;
    }
  }
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string script(const std::vector<std::string>& keys, size_t n) {
  std::string s;
  for (size_t i = 0; i < n && i < keys.size(); ++i) s += keys[i];
  return s;
}

std::string replay_line(const cw::Program& p, int seed, const std::string& keys) {
  return "  build/bin/" + std::string(p.name) + " --headless --seed " + std::to_string(seed) +
         " --keys '" + keys + "'";
}

// How a run in a child process ended.
struct Outcome {
  enum Kind { finished, died, hung } kind = died;
  int wait_status = 0;  // died: as waitpid gives it
  // finished: the program's exit status, whether it asked for a key past the end, keys taken
  int status = 0;
  bool keys_ran_out = false;
  int taken = 0;
};

Outcome run_in_child(const cw::Program& p, const std::string& keys, int seed,
                     std::chrono::milliseconds limit) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    harness::Run r = harness::run_program(p, keys, seed);
    int report[3] = {r.status, r.keys_ran_out, r.keys_taken()};
    ssize_t n = write(fds[1], report, sizeof report);
    // exit, not _exit: a sanitizer checks for leaks at exit and reports through the status
    std::exit(n == sizeof report ? 0 : 1);
  }
  close(fds[1]);
  Outcome o;
  const auto t0 = std::chrono::steady_clock::now();
  while (waitpid(pid, &o.wait_status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() - t0 > limit) {
      kill(pid, SIGKILL);
      waitpid(pid, &o.wait_status, 0);
      close(fds[0]);
      o.kind = Outcome::hung;
      return o;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  int report[3];
  bool reported = read(fds[0], report, sizeof report) == sizeof report;
  close(fds[0]);
  if (reported && WIFEXITED(o.wait_status) && WEXITSTATUS(o.wait_status) == 0) {
    o.kind = Outcome::finished;
    o.status = report[0];
    o.keys_ran_out = report[1];
    o.taken = report[2];
  }
  return o;
}

std::string how_it_died(int wait_status) {
  if (WIFSIGNALED(wait_status))
    return "crashes (signal " + std::to_string(WTERMSIG(wait_status)) + ")";
  return "crashes (exit status " + std::to_string(WEXITSTATUS(wait_status)) +
         ", after a sanitizer's report above)";
}

// Runs one stream to its end. Fails, and says how to replay the stream, on the error screen, a
// crash or a hang (the run not over within `limit`).
void expect_stream_runs(const cw::Program& p, int seed,
                        std::chrono::milliseconds limit = kTimeLimit) {
  std::vector<std::string> keys = random_stream(static_cast<unsigned>(seed), kKeysPerStream);
  for (;;) {
    const std::string all = script(keys, keys.size());
    const Outcome o = run_in_child(p, all, seed, limit);
    const std::string where = std::string(p.name) + ", seed " + std::to_string(seed) + ": ";
    if (o.kind == Outcome::hung) {
      ADD_FAILURE() << where << "hangs (not done within " << limit.count() << " ms); replay with\n"
                    << replay_line(p, seed, all);
      return;
    }
    if (o.kind == Outcome::died) {
      ADD_FAILURE() << where << how_it_died(o.wait_status) << "; replay with\n"
                    << replay_line(p, seed, all);
      return;
    }
    const size_t taken = static_cast<size_t>(o.taken);
    if (o.status == 0 && o.keys_ran_out) {
      EXPECT_EQ(taken, keys.size()) << where << "keys left unread";
      return;
    }
    if (o.status == 0 && taken > 0 && taken <= keys.size() && keys[taken - 1] == "{enter}") {
      keys[taken - 1] = "{bs}";  // the main menu's last item: clear the entry instead
      continue;
    }
    ADD_FAILURE() << where
                  << (o.status == 3   ? "the error screen"
                      : o.status == 0 ? "the program ends"
                                      : "exit status " + std::to_string(o.status))
                  << " after key " << taken << " of " << keys.size() << "; replay with\n"
                  << replay_line(p, seed, script(keys, taken));
    return;
  }
}

void expect_streams_run(const cw::Program& p, int seeds) {
  for (int seed = 1; seed <= seeds; ++seed) expect_stream_runs(p, seed);
}

// Main menus that take keys until the 700th, and then fail in one way each.
enum class Fault { error_screen, crash, hang };
template <Fault F>
void faulty_menu() {
  for (int n = 1;; ++n) {
    rt_inkey();
    if (n < 700) continue;
    if (F == Fault::error_screen) rt_raise(9);
    if (F == Fault::crash) raise(SIGSEGV);
    for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}
template <Fault F>
cw::Program faulty_program() {
  cw::Program p = programs::lines_moves;
  p.main_menu = faulty_menu<F>;
  return p;
}

}  // namespace

TEST(RandomKeys, LinesMoves) { expect_streams_run(programs::lines_moves, 4); }
TEST(RandomKeys, FiguresSampler) { expect_streams_run(programs::figures_sampler, 4); }
TEST(RandomKeys, SymmetryIntro) { expect_streams_run(programs::symmetry_intro, 4); }
TEST(RandomKeys, RulerCompass) { expect_streams_run(programs::ruler_compass, 4); }
// circles_sectors draws its drills' examples at random: more seeds there.
TEST(RandomKeys, CirclesSectors) { expect_streams_run(programs::circles_sectors, 8); }
TEST(RandomKeys, ChapterReview) { expect_streams_run(programs::chapter_review, 4); }

TEST(RandomKeys, AFailureSaysHowToReplayIt) {
  const std::string stream = script(random_stream(5, kKeysPerStream), kKeysPerStream);
  const std::string replay = "; replay with\n  build/bin/lines_moves --headless --seed 5 --keys '";
  // the error screen: the keys up to the one after which it came
  static const cw::Program errs = faulty_program<Fault::error_screen>();
  EXPECT_EQ(failure::of([] { expect_stream_runs(errs, 5); }),
            "lines_moves, seed 5: the error screen after key 700 of 2000" + replay +
                script(random_stream(5, kKeysPerStream), 700) + "'");
  // a crash (a signal, or a sanitizer's report and its exit status) and a hang: the whole stream
  static const cw::Program crashes = faulty_program<Fault::crash>();
  std::string crash = failure::of([] { expect_stream_runs(crashes, 5); });
  EXPECT_TRUE(crash.starts_with("lines_moves, seed 5: crashes (")) << crash;
  EXPECT_TRUE(crash.ends_with(replay + stream + "'")) << crash;
  static const cw::Program hangs = faulty_program<Fault::hang>();
  EXPECT_EQ(failure::of([] { expect_stream_runs(hangs, 5, std::chrono::milliseconds(500)); }),
            "lines_moves, seed 5: hangs (not done within 500 ms)" + replay + stream + "'");
}
