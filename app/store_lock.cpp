#include "app/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace bp {

StoreLock::StoreLock(const std::string& storePath) : path_(storePath + ".lock") {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(storePath).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  // Never waits: not on a FIFO put in its place, not on the other game.
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  struct stat st;
  if (fd_ < 0 || fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    state_ = State::unknown;
    return;
  }
  // flock, not fcntl: its lock belongs to this open file, so no other descriptor of the same
  // file in this process (SQLite's own) can drop it by closing.
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0)
    state_ = State::held;
  else
    state_ = errno == EWOULDBLOCK ? State::taken : State::unknown;
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);  // the lock goes with it
}

}  // namespace bp
