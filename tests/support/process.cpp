/*
 * Starts a built program as a child process, with its output in a temporary file, and collects its
 * exit status and lines. The constructor prepares arguments and environment, forks, and sets up
 * the child before execve; wait polls for the end and remembers the status. The destructor ends a
 * child that still runs and removes the file, so the lines have to be read while the object lives.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "tests/support/harness.h"

namespace harness {

ProgramProcess::ProgramProcess(const std::string& name, const std::vector<std::string>& args,
                               const Setup& setup) {
  // Tests run side by side, and a test may start several: a file of this one's own.
  static std::atomic<int> count = 0;
  out_ = testing::TempDir() + "courseware_process_" + std::to_string(getpid()) + "_" +
         std::to_string(count++) + ".txt";
  // Everything the child needs is made before the fork: another thread may hold a lock.
  std::vector<std::string> argv = {program_path(name)}, env;
  argv.insert(argv.end(), args.begin(), args.end());
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e, k = kv.substr(0, kv.find('='));
    bool changed = false;
    // A variable named in the setup is left out here whether or not it has a value; the loop below
    // adds back those with one, so none appears twice.
    for (const auto& change : setup.env) changed |= change.first == k;
    if (!changed) env.push_back(kv);
  }
  for (const auto& [k, v] : setup.env)
    if (v) env.push_back(k + "=" + *v);
  // These pointers lead into the strings of argv and env, which must stay unchanged until execve.
  std::vector<char*> a, ev;
  for (auto& s : argv) a.push_back(s.data());
  a.push_back(nullptr);
  for (auto& s : env) ev.push_back(s.data());
  ev.push_back(nullptr);
  pid_ = fork();
  if (pid_ != 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that dies
  const int fd = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // _exit, not exit: the child must not flush the stdio buffers or run the exit handlers it
  // inherited from the test.
  if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0) _exit(127);
  // The limit survives execve and counts for the redirected output file too.
  if (setup.file_limit > 0) {
    const rlimit limit{static_cast<rlim_t>(setup.file_limit),
                       static_cast<rlim_t>(setup.file_limit)};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // As a shell starts it: every signal at its default.
  sigset_t none;
  // Blocked and ignored signals stay so across execve, so both are reset here.
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ, SIGPIPE}) signal(sig, SIG_DFL);
  execve(a[0], a.data(), ev.data());
  _exit(127);
}

ProgramProcess::~ProgramProcess() {
  if (!wait(0)) {
    kill(pid_, SIGKILL);
    wait();
  }
  std::remove(out_.c_str());
}

std::optional<int> ProgramProcess::wait(double seconds) {
  // A child can be reaped only once, so later calls answer from the remembered status.
  if (status_ || pid_ <= 0) return status_;
  const auto t0 = std::chrono::steady_clock::now();
  for (;;) {
    int ws = 0;
    if (waitpid(pid_, &ws, WNOHANG) == pid_) {
      // Exit code 3 gives 3; an end by SIGKILL, signal 9, gives 137.
      status_ = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
      return status_;
    }
    // Tested after waitpid, so wait(0) still looks once.
    if (std::chrono::steady_clock::now() - t0 >= std::chrono::duration<double>(seconds))
      return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::vector<std::string> ProgramProcess::lines() const {
  std::vector<std::string> lines;
  std::ifstream in(out_);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Exit run_binary(const std::string& name, const std::vector<std::string>& args,
                const ProgramProcess::Setup& setup) {
  ProgramProcess p(name, args, setup);
  Exit e;
  // -1 stands for a program still running after the default wait; p's destructor then kills it.
  e.status = p.wait().value_or(-1);
  e.lines = p.lines();
  return e;
}

}  // namespace harness
