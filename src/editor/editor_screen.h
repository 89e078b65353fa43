// The editor screen: size and location lines, the framed 17 x 35 window with its cursor and arrows.
#pragma once

#include "screens/layout.h"

namespace torvin {

class Console;
class Frame;
struct MazeEditor;

// The widest file name on the size line.
inline constexpr int kEditorNameColumns = editorGeometry(kClassicLayout).nameColumns;

// Only a maze loaded from a file has a name to show.
enum class ShowFileName : bool { No, Yes };

// Clears the console and draws the whole editor screen; after Escape it ends with the
// quit question. The mouse is reported while the screen shows no question.
void drawEditor(Console& console, const MazeEditor& editor, ShowFileName showFileName);
// The editor screen written into a frame.
void writeEditor(Frame& frame, const MazeEditor& editor, ShowFileName showFileName);

}  // namespace torvin
