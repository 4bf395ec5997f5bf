// One store, one running game: a second copy of the game on the same store would overwrite the
// first one's saves with its own stale progress. The lock is the operating system's (flock on a
// file beside the store), so the kernel releases it when the process ends in any way, a crash
// or a kill included; nothing is left behind that could keep the next start out.
#pragma once

#include <string>

namespace bp {

class StoreLock {
 public:
  enum class State {
    held,     // this process is the one game on the store
    taken,    // another running game holds it
    unknown,  // no lock can be made here (read-only folder, no such folder): the game runs, and
              // the store reports what it finds
  };

  // Takes the lock for the store at storePath (the file storePath + ".lock"), without waiting.
  explicit StoreLock(const std::string& storePath);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  State state() const { return state_; }
  const std::string& path() const { return path_; }

 private:
  int fd_ = -1;
  State state_ = State::unknown;
  std::string path_;
};

// The exit status of a copy of the game that found its store in use by another.
constexpr int kAlreadyRunningExit = 3;
constexpr const char* kAlreadyRunning = "Bloompot is already running";

}  // namespace bp
