// What Tab may make of a typed line, as the prompt that asks for the line finds it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace torvin {

struct Completions {
  std::vector<std::string> lines;  // each match as a whole line, in the order Tab steps through
  std::string commonLine;          // with several matches: the whole line as far as they agree
};

// The matches of a typed line; the prompt that asks for the line supplies it, the line editor
// steps through what it gives.
using LineCompleter = std::function<Completions(const std::string& line)>;

}  // namespace torvin
