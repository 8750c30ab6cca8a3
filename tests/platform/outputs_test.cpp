// What a headless run writes: the trace and the snapshots. A write that fails ends the run
// with status 4 and one line, and leaves nothing half-written behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/output.h"
#include "tests/support/harness.h"
#include "tests/support/process.h"

namespace fs = std::filesystem;

namespace {

using harness::Exit;

// Runs lines_moves headless with `args` in a process of its own, started as a shell starts it.
// With `file_limit`, no file that it writes may grow beyond that many bytes (as ulimit -f): a
// write past it fails as on a full disk.
Exit run_lines_moves(const std::vector<std::string>& args, long file_limit = 0) {
  std::vector<std::string> all = {"--headless"};
  all.insert(all.end(), args.begin(), args.end());
  harness::ProgramProcess::Setup setup;
  setup.file_limit = file_limit;
  return harness::run_binary("lines_moves", all, setup);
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

// A PNG that was written whole: its signature, and its last chunk.
bool whole_png(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string png(std::istreambuf_iterator<char>(in), {});
  return png.starts_with("\x89PNG\r\n\x1a\n") && png.ends_with(std::string("IEND\xae\x42\x60\x82"));
}

// Many waits, each with a snapshot: the blank item of the main menu draws the menu again.
const std::string kManyWaits = [] {
  std::string keys;
  for (int i = 0; i < 400; ++i) keys += "7{enter}";
  return keys;
}();

// Until `count` files are in `dir` (made by a run under way), for 20 seconds at most.
void wait_for_files(const std::string& dir, size_t count) {
  for (int i = 0; i < 2000; ++i) {
    std::error_code ec;
    size_t n = 0;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) ++n;
    if (n >= count) return;
    usleep(10 * 1000);
  }
}

// A signal to stop (a terminal's Ctrl-C, a logout, kill) ends the run as the keys running out
// would: the snapshot under way is finished, the trace ends on its last whole line, one line
// says which signal it was, and the status is 128 + its number, as a shell reports it.
TEST(Outputs, ASignalToStopEndsTheRunWithEveryOutputWhole) {
  const struct {
    int signal;
    const char* name;
  } cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
  for (const auto& c : cases) {
    const std::string dir = fresh_folder("outputs_signal");
    const std::string shots = dir + "/shots", trace = dir + "/t.jsonl";
    harness::ProgramProcess p(
        "lines_moves", {"--headless", "--keys", kManyWaits, "--snapshots", shots, "--trace", trace,
                        "--snapshot", dir + "/end.png"});
    wait_for_files(shots, 3);
    kill(p.pid(), c.signal);
    EXPECT_EQ(p.wait(20), 128 + c.signal) << c.name;
    EXPECT_EQ(p.lines(),
              std::vector<std::string>{std::string("lines_moves: stopped by ") + c.name});
    std::ifstream in(trace);
    const std::string all(std::istreambuf_iterator<char>(in), {});
    EXPECT_TRUE(all.ends_with("}\n")) << c.name << ": the trace ends on a line cut short";
    EXPECT_TRUE(whole_png(dir + "/end.png")) << c.name;
    const std::vector<std::string> names = files_in(shots);
    EXPECT_LT(names.size(), 400u) << c.name << ": the run was not stopped";
    for (const std::string& name : names)
      EXPECT_TRUE(name.size() == 8 && whole_png(shots + "/" + name)) << c.name << ": " << name;
    fs::remove_all(dir);
  }
}

// What SIGKILL may leave (it cannot be caught): a snapshot's temporary file. A later run
// writes the snapshot of that name beside it, and leaves it as it was.
TEST(Outputs, WhatAKilledRunLeftDoesNotDisturbALaterRun) {
  const std::string dir = fresh_folder("outputs_killed");
  {
    harness::ProgramProcess p("lines_moves", {"--headless", "--keys", kManyWaits, "--snapshots",
                                              dir, "--trace", dir + "/t.jsonl"});
    wait_for_files(dir, 4);
    kill(p.pid(), SIGKILL);
    EXPECT_EQ(p.wait(20), 128 + SIGKILL);
  }
  // A leftover of this very process's number, as a killed run whose number comes again leaves.
  std::ofstream(dir + "/0001.png." + std::to_string(getpid()) + "-0.tmp") << "half a snapshot";
  auto leftovers = [&] {
    std::vector<std::pair<std::string, std::string>> tmp;  // name, content
    for (const std::string& name : files_in(dir)) {
      std::ifstream in(dir + "/" + name);
      if (name.ends_with(".tmp")) tmp.push_back({name, {std::istreambuf_iterator<char>(in), {}}});
    }
    return tmp;
  };
  const auto left = leftovers();
  ASSERT_GE(left.size(), 1u);
  platform::OutputFile out;
  ASSERT_TRUE(out.open(dir + "/0001.png", platform::OutputFile::kReplace));
  ASSERT_TRUE(out.write("a snapshot") && out.close());
  std::ifstream written(dir + "/0001.png");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "a snapshot");
  EXPECT_EQ(leftovers(), left);
  // A later run into the folder: every snapshot whole, and what was left stays as it was.
  Exit e = run_lines_moves({"--keys", "7{enter}8{enter}", "--snapshots", dir});
  EXPECT_EQ(e.status, 0);
  for (const std::string& name : files_in(dir)) {
    EXPECT_TRUE(!name.ends_with(".png") || whole_png(dir + "/" + name)) << name;
  }
  EXPECT_EQ(leftovers(), left);
  fs::remove_all(dir);
}
