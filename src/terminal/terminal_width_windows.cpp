// The terminal's width in columns, for wrapping the line being typed (Windows console).
#include <io.h>
#include <windows.h>

#include "terminal/terminal_width.h"

namespace torvin {

int terminalWidth(int fd) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  const HANDLE output = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (!GetConsoleScreenBufferInfo(output, &info)) return 80;
  return info.srWindow.Right - info.srWindow.Left + 1;
}

}  // namespace torvin
