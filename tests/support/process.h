// A built program run in a process of its own, for what only a process shows: its exit status,
// what it says on standard error, how it takes signals and limits.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace harness {

class ProgramProcess {
 public:
  struct Setup {
    // Variables of the environment to set, or (without a value) to take away.
    std::vector<std::pair<std::string, std::optional<std::string>>> env;
    long file_limit = 0;  // the size a file that it writes may reach (as ulimit -f); 0: none
  };

  // Starts build/bin/NAME with `args`; standard output and error go to a file of their own.
  ProgramProcess(const std::string& name, const std::vector<std::string>& args, const Setup& setup);
  ProgramProcess(const std::string& name, const std::vector<std::string>& args)
      : ProgramProcess(name, args, Setup{}) {}
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;
  ~ProgramProcess();  // a process still running is killed

  pid_t pid() const { return pid_; }
  // The exit status once the process has ended within `seconds` (128 + N when signal N ended
  // it), else empty.
  std::optional<int> wait(double seconds = 60);
  // What it has written on standard output and error, line by line.
  std::vector<std::string> lines() const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string out_;
};

struct Exit {
  int status = -1;
  std::vector<std::string> lines;  // standard output and error
};
// Runs build/bin/NAME with `args` to its end.
Exit run_binary(const std::string& name, const std::vector<std::string>& args,
                const ProgramProcess::Setup& setup = {});

}  // namespace harness
