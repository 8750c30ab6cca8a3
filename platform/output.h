// The files that a run is asked to write (the trace and the PNG snapshots). Every write is
// checked, and a file that cannot be written whole is not left behind half-written.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class OutputFile {
 public:
  enum Mode {
    // Written beside its path under a temporary name and renamed over the path once whole.
    kReplace,
    // Written at its path as it goes, so that what a run has written can be read while it
    // runs; removed when a write fails.
    kStream,
  };

  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();  // a file that was not closed whole is removed

  // A path that is no regular file (a device, a pipe) is written straight, whatever the mode,
  // and never removed. A symbolic link is written through: what is written, replaced or removed
  // is the file it leads to, and the link stays.
  bool open(const std::string& path, Mode mode);
  // Whether open(path, mode) can be expected to succeed, found out without changing what is
  // there: a file that would be written in place is opened for writing and closed, one that
  // would be made is made and removed, and so is a file of a temporary name beside the path.
  // False with the reason in `why`.
  static bool can_open(const std::string& path, Mode mode, std::string& why);
  bool is_open() const { return fd_ >= 0; }
  bool write(std::string_view data);
  // Everything written and the file whole at its path; on failure nothing is left there.
  bool close();
  // Why the last open, write or close failed.
  const std::string& error() const { return error_; }

 private:
  bool flush();
  bool fail(int err);
  void discard();

  std::string path_;
  std::string unfinished_;  // what to remove when the file cannot be written whole
  bool rename_ = false;     // written under a temporary name (unfinished_)
  int fd_ = -1;
  std::string buffer_;
  std::string error_;
};

}  // namespace platform
