// The share code of this build as a filter, for the page's tests to compare codes with:
// "encode" reads a maze file and writes its code, "decode" reads a code or link and writes
// the file's bytes; a refusal's reason goes to standard error, with exit status 1.
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "mazecode/share_code.h"

int main(int argc, char** argv) {
  const std::string_view mode = argc == 2 ? argv[1] : "";
  if (mode != "encode" && mode != "decode") {
    std::cerr << "usage: share_code_filter encode|decode < input > output\n";
    return 2;
  }
  const std::string input{std::istreambuf_iterator<char>(std::cin), {}};
  if (mode == "encode") {
    const torvin::Result<std::string> code = torvin::encodeShareCode(input);
    if (!code.ok()) {
      std::cerr << code.reason() << '\n';
      return 1;
    }
    std::cout << code.value();
  } else {
    const torvin::Result<torvin::SharedMaze> shared = torvin::decodeShareCode(input);
    if (!shared.ok()) {
      std::cerr << shared.reason() << '\n';
      return 1;
    }
    std::cout << shared.value().file;
  }
  return std::cout.flush() ? 0 : 1;
}
