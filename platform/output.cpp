#include "platform/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {
constexpr size_t kBufferBytes = 64 * 1024;

// The file that `path` stands for: the path itself, or where its symbolic links lead (the last
// one may lead to a file not made yet). False with errno when the links cannot be followed.
bool link_target(const std::string& path, std::string& target) {
  target = path;
  for (int hops = 0;; ++hops) {
    struct stat st;
    if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    char to[PATH_MAX];
    const ssize_t n = hops < 40 ? readlink(target.c_str(), to, sizeof to) : -1;
    if (hops == 40) errno = ELOOP;
    if (n == sizeof to) errno = ENAMETOOLONG;
    if (n < 0 || n == sizeof to) return false;
    // A relative link leads from the folder that holds it.
    const size_t slash = target.rfind('/');
    if (to[0] == '/' || slash == std::string::npos) target.assign(to, static_cast<size_t>(n));
    else target = target.substr(0, slash + 1) + std::string(to, static_cast<size_t>(n));
  }
}

// A path that is written straight, whatever the mode, and never removed: a device, a pipe.
bool is_special(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

// Makes a file of a temporary name beside `target`, for writing; its descriptor, or -1.
int make_temp(const std::string& target, std::string& temp) {
  for (int n = 0; n < 100; ++n) {
    temp = target + "." + std::to_string(getpid()) + "-" + std::to_string(n) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}
}  // namespace

OutputFile::~OutputFile() { discard(); }

bool OutputFile::can_open(const std::string& path, Mode mode, std::string& why) {
  std::string target, made;
  struct stat st;
  int fd = -1;
  if (!link_target(path, target)) {
    // errno says why
  } else if (stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    errno = EISDIR;
  } else if (is_special(target)) {
    return true;
  } else if (mode == kReplace) {
    fd = make_temp(target, made);
  } else if (access(target.c_str(), F_OK) == 0) {
    fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);  // opened, not truncated
  } else {
    fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) made = target;
  }
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  ::close(fd);
  if (!made.empty()) unlink(made.c_str());
  return true;
}

bool OutputFile::open(const std::string& path, Mode mode) {
  discard();
  error_.clear();
  rename_ = false;
  if (!link_target(path, path_)) return fail(errno);
  if (is_special(path_)) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  } else if (mode == kStream) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ >= 0) unfinished_ = path_;
  } else {
    rename_ = true;
    fd_ = make_temp(path_, unfinished_);
    if (fd_ < 0) unfinished_.clear();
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
