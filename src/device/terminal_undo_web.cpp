// Writing the bytes that turn off what the program turned on, to the page's terminal (web).
#include "device/page_pty_web.h"
#include "device/terminal_undo.h"

namespace torvin {

// A page has one terminal and no signal handlers: the bytes join its output.
void writeUndoBytes(int, const char* bytes, std::size_t length) noexcept {
  torvin_pty_write(reinterpret_cast<const unsigned char*>(bytes), static_cast<int>(length));
}

}  // namespace torvin
