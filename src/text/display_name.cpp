// File names made fit for a screen: the last path part, safe to print, cut to a width.
#include "text/display_name.h"

#include <vector>

#include "text/character_width.h"
#include "text/glyphs.h"

namespace torvin {
namespace {

struct Character {
  std::string bytes;
  int columns;
};

// Broken and control bytes become "?", so no name can move the cursor or change the terminal.
std::vector<Character> splitCharacters(std::string_view name, Rendition rendition) {
  std::vector<Character> characters;
  for (std::size_t i = 0; i < name.size();) {
    CharacterSpan span = characterAt(name, i, rendition);
    if (span.printable) {
      characters.push_back({std::string(name.substr(i, span.length)), span.columns});
    } else {
      characters.push_back({"?", 1});
    }
    i += span.length;
  }
  return characters;
}

std::string_view lastPathPart(std::string_view path) {
  std::size_t separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace

std::string displayName(std::string_view path, int maxColumns, Rendition rendition) {
  std::string_view name = lastPathPart(path);
  std::vector<Character> characters = splitCharacters(name, rendition);
  int total = 0;
  for (const Character& c : characters)
    total += c.columns;

  std::string shown;
  int columns = 0;
  int limit = total <= maxColumns ? maxColumns : maxColumns - 2;
  for (const Character& c : characters) {
    if (columns + c.columns > limit) break;
    shown += c.bytes;
    columns += c.columns;
  }
  if (total > maxColumns) appendRendered(shown, "…", rendition);
  return shown;
}

std::string printableText(std::string_view text, Rendition rendition) {
  std::string shown;
  for (const Character& c : splitCharacters(text, rendition))
    shown += c.bytes;
  return shown;
}

}  // namespace torvin
