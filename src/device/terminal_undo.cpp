// The bytes that turn off what the program turned on in the terminal, kept where a signal handler
// can reach them.
#include "device/terminal_undo.h"

#include <atomic>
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
  for (std::size_t at = 0; at < kSlots; ++at) {
    const auto length = static_cast<std::size_t>(gLengths[at]);
    if (length > 0) writeUndoBytes(fd, gBytes[at], length);
  }
}

void writeAndClearTerminalUndo(int fd) noexcept {
  writeTerminalUndo(fd);
  forgetTerminalUndo();
}

void forgetTerminalUndo() noexcept {
  for (auto& length : gLengths)
    length = 0;
}

}  // namespace torvin
