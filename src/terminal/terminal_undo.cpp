// The bytes that turn off what the program turned on in the terminal, kept where a signal handler
// can reach them.
#include "terminal/terminal_undo.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace torvin {
namespace {

constexpr auto kSlots = static_cast<std::size_t>(TerminalUndoSlot::Count);

// Fixed storage: a signal handler cannot allocate. A slot's length is 0 while its bytes change,
// so the handler sees either the old sequence, nothing, or the new one, never a mix.
char gBytes[kSlots][kMaxTerminalUndoBytes];
volatile std::sig_atomic_t gLengths[kSlots] = {};

std::size_t indexOf(TerminalUndoSlot slot) {
  return static_cast<std::size_t>(slot);
}

void writeAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

}  // namespace

void setTerminalUndo(TerminalUndoSlot slot, std::string_view bytes) {
  const std::size_t at = indexOf(slot);
  gLengths[at] = 0;
  if (bytes.size() > kMaxTerminalUndoBytes) return;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::memcpy(gBytes[at], bytes.data(), bytes.size());
  std::atomic_signal_fence(std::memory_order_seq_cst);
  gLengths[at] = static_cast<std::sig_atomic_t>(bytes.size());
}

void clearTerminalUndo(TerminalUndoSlot slot) {
  gLengths[indexOf(slot)] = 0;
}

void writeTerminalUndo(int fd) noexcept {
  const int savedErrno = errno;  // the handler must not disturb the code it interrupted
  for (std::size_t at = 0; at < kSlots; ++at) {
    const auto length = static_cast<std::size_t>(gLengths[at]);
    if (length > 0) writeAll(fd, gBytes[at], length);
  }
  errno = savedErrno;
}

void writeAndClearTerminalUndo(int fd) noexcept {
  writeTerminalUndo(fd);
  for (std::size_t at = 0; at < kSlots; ++at)
    gLengths[at] = 0;
}

}  // namespace torvin
