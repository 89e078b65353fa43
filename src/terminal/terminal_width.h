// The terminal's width in columns, for wrapping the line being typed.
#pragma once

namespace torvin {

// The width of the terminal on fd; 80 when it cannot be told.
int terminalWidth(int fd);

}  // namespace torvin
