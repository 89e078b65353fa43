// What the save dialog points out about a maze that the game would refuse or never let be won.
#pragma once

#include <string>

namespace torvin {

struct MazeEditor;

// "  Note: ..." for a maze without a start, without an exit, or whose exit cannot be
// reached from its start as the player moves; "" for a maze that can be won.
std::string saveNote(const MazeEditor& editor);

}  // namespace torvin
