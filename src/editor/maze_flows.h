// The MZ Editor's two flows: a new maze from a chosen size, and a maze opened from a file.
#pragma once

#include <string_view>

#include "screens/done.h"

namespace torvin {

class Console;
struct ChosenMaze;
struct MazeEditor;
struct PromptHistories;
struct Surroundings;

// Both answer "show your menu again", whichever way the user leaves, so that the MZ
// Editor menu is shown again. Mazes are saved as the surroundings say; the lines typed at the
// prompts join the histories.
Done runNewMaze(Console& console, const Surroundings& surroundings, PromptHistories& histories);
// Load Maze's file prompt shows the version under its first line.
Done runLoadMaze(Console& console, std::string_view version, const Surroundings& surroundings,
                 PromptHistories& histories);
// Load Maze's editing of a maze chosen before it, as if chosen at its prompt: the same editor,
// questions, default save name and answer.
Done editChosenMaze(Console& console, const ChosenMaze& chosen, const Surroundings& surroundings,
                    PromptHistories& histories);

// One step of the edit loop: reads keys and mouse events until one that is an editor
// command, applies it and returns without drawing.
void editKey(Console& console, MazeEditor& editor);

}  // namespace torvin
