// A share code as people paste it: in a sentence, in a mail's angle brackets, with the rest of
// a link after it, with its "-" escaped. Every reader of codes (the decoder, the game's file
// prompt, torvin-maze) is tested with the same texts.
#pragma once

#include <string>
#include <vector>

namespace torvin::testing {

struct PastedCode {
  std::string what;
  std::string text;
};

inline constexpr const char* kPastedLink = "https://torvin.example/play/#maze=";

// Texts that each hold `code` (one of "TM1-" and its digits) and nothing else that is a code.
inline std::vector<PastedCode> pastedForms(const std::string& code) {
  const std::string link = kPastedLink + code;
  std::string dashesEscaped;
  for (const char character : code)
    dashesEscaped += character == '-' ? std::string("%2D") : std::string(1, character);
  return {
      {"a link ending a sentence", "Try this one: " + link + "."},
      {"a link before a comma", link + ", it took me an hour"},
      {"a link before a question", "Can you get out of " + link + "?!"},
      {"a link in a mail's angle brackets", "<" + link + ">"},
      {"angle brackets ending a sentence", "See <" + link + ">."},
      {"a link in parentheses", "(the maze is at " + link + ")"},
      {"more parameters after the code", link + "&utm_source=mail&x=1"},
      {"a second fragment after the code", link + "#top"},
      {"its dashes escaped", kPastedLink + dashesEscaped},
      {"its first dash escaped in lower case",
       kPastedLink + code.substr(0, 3) + "%2d" + code.substr(4)},
      {"a bare code ending a sentence", "Here is my maze: " + code + "."},
      {"a bare code in quotes", "\"" + code + "\""},
      {"a bare code in curly quotes", "\u201c" + code + "\u201d"},
      {"a code wrapped by mail in a sentence",
       "The code:\r\n" + code.substr(0, 20) + "\r\n " + code.substr(20) + ".\r\n"},
  };
}

}  // namespace torvin::testing
