// A forked child process for the tests that kill the game: the child runs `body` with the write
// end of a pipe and ends there; the parent gets its pid and the pipe's read end.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <functional>

namespace bp::testing {

struct Child {
  pid_t pid = -1;  // -1: no child was made
  int fd = -1;     // read end of the child's pipe
};

inline Child forkChild(const std::function<void(int fd)>& body) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return {};
  }
  if (pid == 0) {
    close(fds[0]);
    body(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  return {pid, fds[0]};
}

}  // namespace bp::testing
