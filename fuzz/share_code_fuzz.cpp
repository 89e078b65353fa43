// Fuzzing share codes: any text is opened as a code or refused without fault, what opens is a
// maze file within the limit, and a text that does not look like a code is refused as none;
// any maze file the reader takes comes back from its code byte for byte, also from the code
// pasted in a sentence.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "mazecode/share_code.h"
#include "mazefile/maze_file.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

void openAsCode(std::string_view text) {
  const torvin::Result<torvin::SharedMaze> shared = torvin::decodeShareCode(text);
  if (!torvin::looksLikeShareCode(text))
    require(!shared.ok() && shared.reason() == "Not a maze code");
  if (!shared.ok()) {
    const std::string& reason = shared.reason();
    require(!reason.empty() && reason.find('\n') == std::string::npos);
    return;
  }
  require(shared.value().file.size() <= torvin::kMaxSharedFileBytes);
  const torvin::Result<torvin::Maze> read = torvin::decodeMaze(shared.value().file);
  require(read.ok() && read.value().grid == shared.value().maze.grid);
}

void shareAsFile(std::string_view file) {
  if (!torvin::decodeMaze(file).ok()) return;
  const torvin::Result<std::string> code = torvin::encodeShareCode(file);
  require(code.ok());
  const torvin::Result<torvin::SharedMaze> shared = torvin::decodeShareCode(code.value());
  require(shared.ok() && shared.value().file == file);
  const torvin::Result<torvin::SharedMaze> pasted = torvin::decodeShareCode(
      "See <https://torvin.example/#maze=" + code.value() + ">, or " + code.value() + ".");
  require(pasted.ok() && pasted.value().file == file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  openAsCode(bytes);
  shareAsFile(bytes);
  return 0;
}
