// How a program is started and how it ends: the key script, the options, and what it says
// when something it was asked for cannot be done.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/launch.h"
#include "platform/runtime.h"
#include "programs/programs.h"
#include "tests/support/harness.h"
#include "tests/support/process.h"

namespace {

// The lines written to standard error while `body` runs.
template <class F>
std::vector<std::string> stderr_lines(F body) {
  // googletest allows one stderr capture at a time, so `body` must not start its own. Reading the
  // captured text also ends the capture, which lets the next call begin afresh.
  testing::internal::CaptureStderr();
  body();
  return harness::lines_of(testing::internal::GetCapturedStderr());
}

}  // namespace

TEST(KeyScript, NamesAndCharacters) {
  // The blank between `a` and `{enter}` is a key too, so the script gives 13 keys. The arrows come
  // as the control codes 0x1c to 0x1f, in the order right, left, up, down.
  EXPECT_EQ(platform::parse_key_script("1-./a {enter}{bs}{right}{left}{up}{down}駅"),
            (std::vector<std::string>{"1", "-", ".", "/", "a", " ", "\r", "\b", "\x1c", "\x1d",
                                      "\x1e", "\x1f", "駅"}));
  // A refused script also gives an empty list, so the error text is what tells the two apart. It
  // starts non-empty here to show that a good parse clears it.
  std::string error = "left from before";
  EXPECT_TRUE(platform::parse_key_script("", &error).empty());
  EXPECT_EQ(error, "");
}

TEST(KeyScript, AnythingElseIsRefusedAtItsCharacter) {
  // Positions start at 1 and count characters, not bytes: in `{bs}駅{ent` the name takes 1 to 4 and
  // 駅 takes 5, so the open brace is at 6 although 駅 is three bytes long. A broken UTF-8 sequence
  // is reported at its first byte.
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"{return}", "unknown key name {return} at character 1"},
      {"2{ENTER}", "unknown key name {ENTER} at character 2"},
      {"{}", "unknown key name {} at character 1"},
      {"{ret\nurn}", "unknown key name {ret\\x0aurn} at character 1"},  // said on one line
      {"1{ENTER", "the key name at character 2 has no closing }"},
      {"{ent", "the key name at character 1 has no closing }"},
      {"{ent{enter}", "the key name at character 1 has no closing }"},
      {"enter}", "a } that closes no key name at character 6"},
      {"\xff{enter}", "the byte 0xff at character 1 is not UTF-8"},
      {"駅\xe9\xa7{enter}", "the byte 0xe9 at character 2 is not UTF-8"},
      // A name counts as the characters it is written with.
      {"{enter}{enter}{enter}}", "a } that closes no key name at character 22"},
      {"{bs}駅{ent", "the key name at character 6 has no closing }"},
      {"{up}\xff", "the byte 0xff at character 5 is not UTF-8"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_TRUE(platform::parse_key_script(c.script, &error).empty()) << c.script;
    // Compares just the beginning of the message, so the parser may add an explanation after the
    // expected text. A message that is shorter than expected still fails.
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.script;
  }
}

TEST(KeyScript, ARefusedScriptEndsTheRunBeforeItStarts) {
  platform::reset_runtime(nullptr);  // a run that starts leaves its drawing in the log
  harness::Run r;
  auto lines =
      stderr_lines([&] { r = harness::run_program(programs::lines_moves, "1{enter}{return}"); });
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.log.empty());  // nothing drawn, no key taken
  // An assertion that stops the test, because the next check indexes `lines[0]`.
  ASSERT_EQ(lines.size(), 1u);
  // `1` is character 1 and `{enter}` takes 2 to 8, which puts `{return}` at 9. The good keys in
  // front of it must not be played first.
  EXPECT_NE(lines[0].find("--keys: unknown key name {return} at character 9"), std::string::npos)
      << lines[0];
}

TEST(KeyScript, FullWidthKeysComeAsTheirOneByteForms) {
  // As in the window, where an input method types them: ８ and Enter choose the last item.
  harness::Run r = harness::run_program(programs::lines_moves, "８{enter}");
  EXPECT_EQ(r.status, 0);
  // Status 0 is not enough by itself: a headless run whose keys run out ends with 0 as well. This
  // check shows that the two keys were taken and carried the program to its own end.
  EXPECT_FALSE(r.keys_ran_out);

  // No program runs here; the keys go straight from the backend to `rt_inkey`, one for each call.
  // The script holds ten characters, and the last three (駅, the half-width ｱ and the full-width
  // blank) must come through unchanged.
  platform::reset_runtime(
      platform::make_headless_backend(platform::parse_key_script("０９－．／Ａｚ駅ｱ　"), "", ""));
  std::vector<std::string> got;
  for (int i = 0; i < 10; ++i) got.push_back(rt_inkey());
  EXPECT_EQ(got, (std::vector<std::string>{"0", "9", "-", ".", "/", "A", "z", "駅", "ｱ", "　"}));
}

TEST(Options, TheSeedIsAWholeNumberFrom0To4294967295) {
  // The values sit around the edges of 32 bits: 4294967296 and 4294967297 would wrap to 0 and 1 if
  // they were cut down, and the one with twenty digits does not fit 64 bits either. `007` is
  // decimal, with its leading zeros ignored.
  struct Case {
    const char* value;
    std::optional<uint32_t> seed;  // none: refused
  } cases[] = {
      {"0", 0},
      {"141", 141},
      {"007", 7},
      {"4294967295", 4294967295u},
      {"4294967296", {}},
      {"4294967297", {}},
      {"99999999999999999999", {}},
      {"", {}},
      {" 1", {}},
      {"1 ", {}},
      {"-1", {}},
      {"+1", {}},
      {"1.0", {}},
      {"0x10", {}},
      {"1e3", {}},
  };
  for (const auto& c : cases) {
    // Laid out as `main` receives it, program name first, hence the count of 4 below. The parser
    // takes `char**`, so the const is cast away; the strings are literals and must not be written
    // to.
    const char* argv[] = {"lines_moves", "--headless", "--seed", c.value};
    platform::LaunchOptions o;
    int status = 0;
    auto lines = stderr_lines(
        [&] { status = platform::parse_options(4, const_cast<char**>(argv), "lines_moves", o); });
    // -1 means that the options were accepted and the run may go on. Any refusal gives the exit
    // status 2 instead, with one line on standard error.
    if (c.seed) {
      EXPECT_EQ(status, -1) << '"' << c.value << '"';
      EXPECT_EQ(o.seed, c.seed) << '"' << c.value << '"';
      EXPECT_TRUE(lines.empty());
    } else {
      EXPECT_EQ(status, 2) << '"' << c.value << '"';
      ASSERT_EQ(lines.size(), 1u) << '"' << c.value << '"';
      // The quotes in the message make values such as an empty string or ` 1` readable.
      EXPECT_EQ(lines[0], "lines_moves: --seed needs a whole number from 0 to 4294967295, not \"" +
                              std::string(c.value) + "\"");
    }
  }
}

TEST(Options, OutputsThatCannotBeMadeStopTheRunBeforeItStarts) {
  // A plain file standing where a folder is wanted makes every path below it impossible to create.
  // The process ID in the name keeps test processes that run at once from sharing it.
  const std::string file = testing::TempDir() + "snapshots_is_a_file_" + std::to_string(getpid());
  std::fclose(std::fopen(file.c_str(), "w"));
  using O = platform::LaunchOptions;
  const std::string trace = file + "/trace.jsonl";
  struct Case {
    // A pointer to a member, so that one table can set different string options of
    // `LaunchOptions`.
    std::string O::*option;
    std::string path, line;
  } cases[] = {
      {&O::snapshots_dir, file, "--snapshots: cannot make the folder " + file + " ("},
      {&O::snapshots_dir, file + "/below", "--snapshots: cannot make the folder "},
      {&O::snapshots_dir, "/proc/self/snapshots", "--snapshots: cannot make the folder "},
      // Folders that are there but take no file (even for root): a snapshot is tried there.
      {&O::snapshots_dir, "/proc", "--snapshots: cannot write into the folder /proc ("},
      {&O::snapshots_dir, "/sys/kernel", "--snapshots: cannot write into the folder /sys/kernel ("},
      {&O::trace, trace, "--trace: cannot write " + trace + " ("},
      {&O::snapshot, file + "/end.png", "--snapshot: cannot write " + file + "/end.png ("},
      {&O::snapshot, "/proc/end.png", "--snapshot: cannot write /proc/end.png ("},
  };
  for (const auto& c : cases) {
    platform::LaunchOptions o;
    o.headless = true;
    // The keys are valid and would let the program draw. The refusal can then come from the output
    // path alone, and the empty log checked below means something.
    o.keys = "1{enter}";
    // Reads as `o.*(c.option)`: the member access binds tighter than `.*`.
    o.*c.option = c.path;
    o.keep_log = true;
    platform::reset_runtime(nullptr);  // a run that starts leaves its drawing in the log
    int status = 0;
    auto lines = stderr_lines([&] { status = cw::run_program(programs::lines_moves, o); });
    EXPECT_EQ(status, 2) << c.path;
    EXPECT_TRUE(platform::rt().log.empty()) << c.path;  // the program never ran
    ASSERT_EQ(lines.size(), 1u) << c.path;
    EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
    // Some expected texts stop just before the path, so the path is looked for separately.
    EXPECT_NE(lines[0].find(c.path), std::string::npos) << lines[0];
  }
  std::remove(file.c_str());
}

TEST(Messages, EachEndingThatSaysSomethingSaysItInOneLineAfterTheProgramsName) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string line;
  } cases[] = {
      {{"--trace", ""}, 2, "--trace needs a file name, not an empty one"},
      {{"--headless", "--snapshot", ""}, 2, "--snapshot needs a file name, not an empty one"},
      {{"--headless", "--snapshots", ""}, 2, "--snapshots needs a folder name, not an empty one"},
      // Not the whole usage, and no control character on the terminal.
      {{"--bogus\x1b[2J"}, 2, "unknown option --bogus\\x1b[2J (see --help)"},
      {{"--headless", "--keys", "{enter}{enter}{enter}}"},
       2,
       "--keys: a } that closes no key name at character 22"},
      {{"--headless", "--keys", "1{enter}"}, 0, "the keys ran out"},
  };
  for (const auto& c : cases) {
    harness::Exit e = harness::run_binary("lines_moves", c.args);
    EXPECT_EQ(e.status, c.status) << c.line;
    // Comparing the whole list demands exactly one line, with the program's name put in front of
    // the expected text. Running out of keys also gives a message, yet its status is 0.
    EXPECT_EQ(e.lines, std::vector<std::string>{"lines_moves: " + c.line});
  }
}

// Whatever refuses a run is found before the run makes or truncates a file or a folder: the
// trace of an earlier run stays as it was, and no folder is made.
TEST(Options, ARefusedRunChangesNothing) {
  const std::string dir = testing::TempDir() + "refused_" + std::to_string(getpid());
  // `trace` exists before each case, while `fresh` and `shots` must never come into being.
  const std::string trace = dir + "/t.jsonl", fresh = dir + "/fresh.jsonl", shots = dir + "/new";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // These variables are given no value, so a run in a window has no display to use. The two cases
  // with this setup leave out `--headless` and must end with 1, not with the 2 of a bad option.
  const harness::ProgramProcess::Setup no_display = {{{"DISPLAY", std::nullopt},
                                                      {"WAYLAND_DISPLAY", std::nullopt},
                                                      {"SDL_VIDEODRIVER", std::nullopt}}};
  // The headless cases pair an output that could be made with something that is refused. Making
  // outputs one by one while checking them would leave a folder behind or empty the old trace.
  const struct {
    std::vector<std::string> args;
    int status;
    harness::ProgramProcess::Setup setup = {};
  } cases[] = {
      {{"--trace", trace}, 1, no_display},
      {{"--trace", fresh}, 1, no_display},
      {{"--headless", "--snapshots", shots, "--trace", "/nonexistent/t"}, 2},
      {{"--headless", "--snapshots", shots + "/a/b", "--trace", trace, "--snapshot", "/proc/x.png"},
       2},
      {{"--headless", "--trace", trace, "--snapshots", "/proc"}, 2},
      {{"--headless", "--trace", trace, "--keys", "{return}"}, 2},
  };
  for (const auto& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the program starts. Writing it anew keeps a damaged trace in one case from failing the next.
    std::ofstream(trace) << "the trace of an earlier run\n";
    harness::Exit e = harness::run_binary("lines_moves", c.args, c.setup);
    const std::string what = testing::PrintToString(c.args);
    EXPECT_EQ(e.status, c.status) << what;
    EXPECT_EQ(e.lines.size(), 1u) << what;
    std::ifstream in(trace);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) ==
                "the trace of an earlier run\n")
        << what << ": the trace was changed";
    // Besides `fresh` and `shots`, this catches any trial file left behind by a check for writing.
    // The folder is not emptied between cases, so a leftover makes the later cases fail too.
    std::vector<std::string> left;
    for (const auto& f : std::filesystem::directory_iterator(dir))
      left.push_back(f.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"t.jsonl"}) << what;
  }
  std::filesystem::remove_all(dir);
}
