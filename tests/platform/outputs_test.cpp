// What a headless run writes: the trace and the snapshots. A write that fails ends the run
// with status 4 and one line, and leaves nothing half-written behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace fs = std::filesystem;

namespace {

struct Exit {
  int status = -1;
  std::vector<std::string> lines;  // standard error
};

// Runs lines_moves headless with `args` in a process of its own. With `file_limit`, no file
// that it writes may grow beyond that many bytes: a write past it fails as on a full disk.
Exit run_lines_moves(const std::vector<std::string>& args, long file_limit = 0) {
  // Tests run side by side: a file of this process's own.
  const std::string err =
      testing::TempDir() + "outputs_stderr_" + std::to_string(getpid()) + ".txt";
  std::vector<std::string> argv = {harness::program_path("lines_moves"), "--headless"};
  argv.insert(argv.end(), args.begin(), args.end());
  pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(err.c_str(), "w", stderr)) _exit(127);
    if (file_limit > 0) {
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit{static_cast<rlim_t>(file_limit), static_cast<rlim_t>(file_limit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<char*> a;
    for (auto& s : argv) a.push_back(s.data());
    a.push_back(nullptr);
    execv(a[0], a.data());
    _exit(127);
  }
  Exit e;
  int ws = 0;
  if (pid > 0 && waitpid(pid, &ws, 0) == pid)
    e.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
  std::ifstream in(err);
  for (std::string line; std::getline(in, line);) e.lines.push_back(line);
  fs::remove(err);
  return e;
}

std::string fresh_folder(const std::string& name) {
  std::string dir = testing::TempDir() + name + "_" + std::to_string(getpid());
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::vector<std::string> files_in(const std::string& dir) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Long enough that its trace outgrows the writer's buffer before the run ends.
const std::string kLongWalk = "2{enter}1{enter}" + std::string(30, 'x');

}  // namespace

TEST(Outputs, WrittenWholeWhenThereIsRoom) {
  const std::string dir = fresh_folder("outputs_room");
  Exit e = run_lines_moves({"--keys", "18{bs}8{enter}", "--trace", dir + "/t.jsonl", "--snapshot",
                            dir + "/end.png", "--snapshots", dir + "/shots"});
  EXPECT_EQ(e.status, 0);
  EXPECT_TRUE(e.lines.empty()) << testing::PrintToString(e.lines);
  std::ifstream trace(dir + "/t.jsonl");
  const std::string all(std::istreambuf_iterator<char>(trace), {});
  ASSERT_GT(all.size(), 1000u);
  EXPECT_EQ(all.substr(all.size() - 2), "}\n");  // ends on a whole line
  EXPECT_GT(fs::file_size(dir + "/end.png"), 1000u);
  for (const std::string& name : files_in(dir + "/shots")) EXPECT_EQ(name.size(), 8u) << name;
  EXPECT_FALSE(files_in(dir + "/shots").empty());
  EXPECT_EQ(files_in(dir).size(), 3u);  // no temporary file beside them
  fs::remove_all(dir);
}

TEST(Outputs, AFailedWriteEndsTheRunWithStatus4AndLeavesNothingHalfWritten) {
  const std::string dir = fresh_folder("outputs_full");
  const std::string trace = dir + "/t.jsonl", shot = dir + "/end.png", shots = dir + "/shots";
  const std::string earlier = "the snapshot of an earlier run";
  std::ofstream(shot) << earlier;
  const long kSmall = 16 * 1024;
  struct Case {
    std::vector<std::string> args;
    long file_limit;
    std::string line;
  } cases[] = {
      {{"--keys", "8{enter}", "--trace", "/dev/full"},
       0,
       "the trace /dev/full (No space left on device)"},
      {{"--keys", "8{enter}", "--snapshot", "/dev/full"},
       0,
       "the snapshot /dev/full (No space left on device)"},
      // A full disk, here a limit on the size of a file: the trace fails during the run, which
      // stops there (the keys would run out otherwise, with a line of their own).
      {{"--keys", kLongWalk, "--trace", trace}, kSmall, "the trace " + trace + " (File too large)"},
      {{"--keys", "8{enter}", "--snapshot", shot},
       kSmall,
       "the snapshot " + shot + " (File too large)"},
      {{"--keys", "1{enter}", "--snapshots", shots},
       kSmall,
       "the snapshot " + shots + "/0001.png (File too large)"},
  };
  for (const auto& c : cases) {
    Exit e = run_lines_moves(c.args, c.file_limit);
    EXPECT_EQ(e.status, 4) << c.line;
    ASSERT_EQ(e.lines.size(), 1u) << c.line;
    EXPECT_EQ(e.lines[0], "lines_moves: cannot write " + c.line);
  }
  EXPECT_FALSE(fs::exists(trace));  // not a trace cut short
  std::ifstream kept(shot);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), earlier);
  EXPECT_EQ(files_in(dir), (std::vector<std::string>{"end.png", "shots"}));
  EXPECT_TRUE(files_in(shots).empty());
  fs::remove_all(dir);
}

// An output named by a symbolic link is written through it, as other programs write: the link
// stays, and what is written, kept or removed is the file it leads to.
TEST(Outputs, ASymbolicLinkIsWrittenThroughAndStays) {
  const std::string dir = fresh_folder("outputs_links");
  const std::string earlier = "the file of an earlier run";
  enum After { kWritten, kEarlier, kGone };
  const long kSmall = 16 * 1024;
  const struct {
    const char* name;
    std::string link_to;  // what the link holds: a path from its folder, or an absolute one
    bool earlier_target;  // the target is there before the run, holding `earlier`
    std::vector<std::string> args;  // the link's path follows the last of them
    long file_limit;
    int status;
    After target;
  } cases[] = {
      {"trace", dir + "/t1", true, {"--keys", "8{enter}", "--trace"}, 0, 0, kWritten},
      {"trace, full", "t2", true, {"--keys", kLongWalk, "--trace"}, kSmall, 4, kGone},
      {"snapshot", "sub/s1.png", true, {"--keys", "8{enter}", "--snapshot"}, 0, 0, kWritten},
      {"snapshot, full",
       dir + "/s2.png",
       true,
       {"--keys", "8{enter}", "--snapshot"},
       kSmall,
       4,
       kEarlier},
      {"snapshot, no target yet",
       "s3.png",
       false,
       {"--keys", "8{enter}", "--snapshot"},
       0,
       0,
       kWritten},
  };
  fs::create_directories(dir + "/sub");
  for (const auto& c : cases) {
    const std::string link = dir + "/link" + std::to_string(&c - cases);
    const std::string target = c.link_to.front() == '/' ? c.link_to : dir + "/" + c.link_to;
    if (c.earlier_target) std::ofstream(target) << earlier;
    fs::create_symlink(c.link_to, link);
    std::vector<std::string> args = c.args;
    args.push_back(link);
    Exit e = run_lines_moves(args, c.file_limit);
    EXPECT_EQ(e.status, c.status) << c.name;
    EXPECT_TRUE(fs::is_symlink(link)) << c.name << ": the link was replaced or removed";
    EXPECT_EQ(fs::read_symlink(link).string(), c.link_to) << c.name;
    std::ifstream in(target);
    const std::string after(std::istreambuf_iterator<char>(in), {});
    switch (c.target) {
      case kWritten:
        EXPECT_TRUE(after.starts_with("\x89PNG") || after.ends_with("}\n")) << c.name;
        EXPECT_GT(after.size(), 1000u) << c.name;
        break;
      case kEarlier: EXPECT_EQ(after, earlier) << c.name; break;
      case kGone: EXPECT_FALSE(fs::exists(target)) << c.name; break;
    }
  }
  // No temporary file is left beside a target.
  EXPECT_EQ(files_in(dir), (std::vector<std::string>{"link0", "link1", "link2", "link3", "link4",
                                                     "s2.png", "s3.png", "sub", "t1"}));
  EXPECT_EQ(files_in(dir + "/sub"), std::vector<std::string>{"s1.png"});
  fs::remove_all(dir);
}
