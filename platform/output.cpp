#include "platform/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {
constexpr size_t kBufferBytes = 64 * 1024;
}  // namespace

OutputFile::~OutputFile() { discard(); }

bool OutputFile::open(const std::string& path, Mode mode) {
  discard();
  error_.clear();
  path_ = path;
  rename_ = false;
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  } else if (mode == kStream) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ >= 0) unfinished_ = path;
  } else {
    rename_ = true;
    for (int n = 0; fd_ < 0 && n < 100; ++n) {
      std::string temp = path + "." + std::to_string(getpid()) + "-" + std::to_string(n) + ".tmp";
      fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) unfinished_ = temp;
      else if (errno != EEXIST) break;
    }
  }
  return fd_ >= 0 || fail(errno);
}

bool OutputFile::write(std::string_view data) {
  if (fd_ < 0) return false;
  buffer_ += data;
  return buffer_.size() < kBufferBytes || flush();
}

bool OutputFile::flush() {
  for (size_t done = 0; done < buffer_.size();) {
    ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(n < 0 ? errno : EIO);
    done += static_cast<size_t>(n);
  }
  buffer_.clear();
  return true;
}

bool OutputFile::close() {
  if (fd_ < 0 || !flush()) return false;
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) return fail(errno);
  if (rename_ && std::rename(unfinished_.c_str(), path_.c_str()) != 0) return fail(errno);
  unfinished_.clear();
  return true;
}

bool OutputFile::fail(int err) {
  error_ = std::strerror(err);
  discard();
  return false;
}

void OutputFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!unfinished_.empty()) unlink(unfinished_.c_str());
  unfinished_.clear();
  buffer_.clear();
}

}  // namespace platform
