// The game screen: the framed 19 x 19 window with its scroll arrows and the side panel.
#pragma once

#include "screens/layout.h"

namespace torvin {

class Console;
struct MazeGame;

// Width in columns that a file name may take in the side panel, ellipsis included.
inline constexpr int kGameNameColumns = gameGeometry(kClassicLayout).nameColumns;

// Clears the console and draws the whole game screen; after Escape it ends with the
// quit question.
void drawGame(Console& console, const MazeGame& game);

}  // namespace torvin
