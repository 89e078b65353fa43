// Running a check in a child process of its own (POSIX).
#include "support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

namespace torvin::testing {

namespace {

// The child's text travels through a pipe: the child writes the result of check and exits, while
// the parent reads to the end and then collects the exit status.
void writeAll(int descriptor, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

std::string readAll(int descriptor) {
  std::string text;
  char chunk[256];
  ssize_t got = 0;
  while ((got = read(descriptor, chunk, sizeof chunk)) > 0) {
    text.append(chunk, static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace

std::string inChildProcess(const std::function<std::string()>& check) {
  int ends[2];
  if (pipe(ends) != 0) return kCheckDidNotFinish;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    writeAll(ends[1], check());
    // Skips exit handlers and the flushing of stdio buffers copied from the parent.
    _exit(0);
  }
  // While the parent held this end open, its read would never see the end.
  close(ends[1]);
  // Read before waiting, or a child filling the pipe would block forever.
  std::string text = child < 0 ? "" : readAll(ends[0]);
  close(ends[0]);
  int status = 0;
  const bool finished = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
  return finished ? text : kCheckDidNotFinish;
}

}  // namespace torvin::testing
