// The bytes that turn off what the program turned on in the terminal, kept where a signal handler
// can reach them.
#pragma once

#include <cstddef>
#include <string_view>

namespace torvin {

// A terminal mode beyond the settings that tcsetattr restores: each has one slot. A feature that
// turns its mode on stores the bytes that turn it off again; it clears them when it turns the
// mode off itself. Whatever is still stored when the program ends is written for it: on the
// normal way out when the terminal is restored, and from the handler of a fatal signal
// (SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL), which may run at any moment.
//
//   writeToTerminal("\x1b[?2004h");
//   setTerminalUndo(TerminalUndoSlot::BracketedPaste, "\x1b[?2004l");
//   ...
//   writeToTerminal("\x1b[?2004l");
//   clearTerminalUndo(TerminalUndoSlot::BracketedPaste);
//
// Store the undo bytes right after the mode is turned on and clear them right before it is
// turned off, so that a signal in between never leaves a mode on. Add a slot for a new mode.
enum class TerminalUndoSlot {
  BracketedPaste,  // while a line is read
  MouseReporting,  // while the editor takes mouse clicks
  OwnScreen,       // from the start on a terminal: the shell's screen comes back
  Count,
};

inline constexpr std::size_t kMaxTerminalUndoBytes = 31;

// Longer sequences are refused (nothing is stored): they would not fit the fixed buffer.
void setTerminalUndo(TerminalUndoSlot slot, std::string_view bytes);
void clearTerminalUndo(TerminalUndoSlot slot);

// Writes every stored sequence to fd; async-signal-safe (no allocation, no lock).
void writeTerminalUndo(int fd) noexcept;
// The same, then clears them all: for the normal way out.
void writeAndClearTerminalUndo(int fd) noexcept;
// Clears them all without writing: for a terminal that is left as it is.
void forgetTerminalUndo() noexcept;

// Each platform's side (terminal_undo_posix.cpp, terminal_undo_windows.cpp): writes all
// the bytes to fd with the calls a signal handler may make, and leaves errno as it was.
void writeUndoBytes(int fd, const char* bytes, std::size_t length) noexcept;

}  // namespace torvin
