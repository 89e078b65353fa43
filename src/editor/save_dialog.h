// The questions after leaving the editor: whether to save, under which name, and another try on
// failure.
#pragma once

#include <string_view>

#include "screens/frame.h"

namespace torvin {

class Console;
class LineHistory;
struct MazeEditor;
struct Surroundings;

inline constexpr std::string_view kNewMazeDefaultName = "noname.mz";
inline constexpr std::string_view kLoadedMazeDefaultName = "modified.mz";

// Runs right after "yes" to the quit question, continuing its line. A maze without a
// start or an exit, or whose exit cannot be reached, gets a note before the save
// question but may still be saved, half done as it is. An empty name saves under
// defaultName, in the surroundings' save folder by their maze writer. A file already there is
// replaced only after the user agrees; when they do not, or a save fails (reported with its
// reason), the user may type another name. Nothing more is printed after a successful save.
// The questions stand under the editor's screen, which editorScreen writes; a redraw shows the
// two again. Up and Down at the name question walk the names typed there before.
void runSaveDialog(Console& console, const MazeEditor& editor, const FrameDrawing& editorScreen,
                   std::string_view defaultName, const Surroundings& surroundings,
                   LineHistory& typedNames);

}  // namespace torvin
