// The share code's browser side on its own, for the page's tests: codes made and opened by
// the test's script through the page's own compression streams.
#include <emscripten.h>

#include <string>

#include "mazecode/share_code.h"

namespace {

std::string answer;  // kept until the next call, for the script to read

const char* answerWith(const std::string& text) {
  answer = text;
  return answer.c_str();
}

}  // namespace

extern "C" {

// "code <code>", or "error <reason>".
EMSCRIPTEN_KEEPALIVE const char* torvin_check_encode(const char* file) {
  const torvin::Result<std::string> code = torvin::encodeShareCode(file);
  return answerWith(code.ok() ? "code " + code.value() : "error " + code.reason());
}

// "file <the file's bytes>", or "error <reason>".
EMSCRIPTEN_KEEPALIVE const char* torvin_check_decode(const char* code) {
  const torvin::Result<torvin::SharedMaze> shared = torvin::decodeShareCode(code);
  return answerWith(shared.ok() ? "file " + shared.value().file : "error " + shared.reason());
}
}
