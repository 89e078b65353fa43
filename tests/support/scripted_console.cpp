// A console fed with a string of key bytes whose every frame can be read back.
#include "support/scripted_console.h"

#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

namespace torvin::testing {
namespace {

constexpr std::string_view kClearAndHome = "\x1b[H\x1b[2J";

int memoryFile(const char* name) {
  int fd = memfd_create(name, 0);
  if (fd < 0) throw std::runtime_error("memfd_create failed");
  return fd;
}

}  // namespace

ScriptedConsole::ScriptedConsole(const std::string& keys, Rendition rendition)
    : inputFd_(memoryFile("keys")), outputFd_(memoryFile("screen")) {
  if (write(inputFd_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
    throw std::runtime_error("could not store the keys");
  }
  lseek(inputFd_, 0, SEEK_SET);
  console_ = new Console(inputFd_, outputFd_, rendition);
}

ScriptedConsole::~ScriptedConsole() {
  delete console_;
  close(inputFd_);
  close(outputFd_);
}

std::string ScriptedConsole::output() {
  console_->flush();
  std::string text;
  char buffer[65536];
  for (off_t offset = 0;;) {
    ssize_t count = pread(outputFd_, buffer, sizeof buffer, offset);
    if (count <= 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
    offset += count;
  }
  return text;
}

std::size_t ScriptedConsole::bytesRead() const {
  off_t offset = lseek(inputFd_, 0, SEEK_CUR);
  return offset < 0 ? 0 : static_cast<std::size_t>(offset);
}

std::vector<std::string> ScriptedConsole::frames() {
  std::string text = output();
  std::vector<std::string> result;
  std::size_t at = text.find(kClearAndHome);
  while (at != std::string::npos) {
    std::size_t start = at + kClearAndHome.size();
    std::size_t next = text.find(kClearAndHome, start);
    result.push_back(text.substr(start, next == std::string::npos ? next : next - start));
    at = next;
  }
  return result;
}

}  // namespace torvin::testing
