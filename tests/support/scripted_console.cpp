// A console fed with a string of key bytes whose every frame can be read back.
#include "support/scripted_console.h"

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "terminal/console_sequences.h"

namespace torvin::testing {
namespace {

// A temporary file, removed when closed, in binary mode on every platform.
std::FILE* scratchFile() {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) throw std::runtime_error("no temporary file");
  return file;
}

}  // namespace

ScriptedConsole::ScriptedConsole(const std::string& keys, Rendition rendition)
    : input_(scratchFile()), output_(scratchFile()) {
  if (std::fwrite(keys.data(), 1, keys.size(), input_) != keys.size() || std::fflush(input_) != 0) {
    throw std::runtime_error("could not store the keys");
  }
  std::rewind(input_);
  console_ = new Console(fileno(input_), fileno(output_), rendition);
}

ScriptedConsole::~ScriptedConsole() {
  delete console_;
  std::fclose(input_);
  std::fclose(output_);
}

// The console writes to the descriptor, past the stream's buffer; reading to the end
// leaves the position where the next write belongs.
std::string ScriptedConsole::output() {
  console_->flush();
  std::string text;
  char buffer[65536];
  std::fseek(output_, 0, SEEK_SET);
  for (;;) {
    const std::size_t count = std::fread(buffer, 1, sizeof buffer, output_);
    if (count == 0) break;
    text.append(buffer, count);
  }
  return text;
}

// The console reads the descriptor, past the stream's buffer, so its position counts.
std::size_t ScriptedConsole::bytesRead() const {
  const auto offset = lseek(fileno(input_), 0, SEEK_CUR);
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
