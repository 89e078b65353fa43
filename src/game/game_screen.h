// The game screen: the framed 19 x 19 window with its scroll arrows and the side panel.
#pragma once

#include <string_view>

#include "screens/layout.h"

namespace torvin {

class Console;
class Frame;
struct MazeGame;

// Width in columns that a file name may take in the side panel, ellipsis included.
inline constexpr int kGameNameColumns = gameGeometry(kClassicLayout).nameColumns;

// Clears the console and draws the whole game screen; after Escape it ends with the
// quit question.
void drawGame(Console& console, const MazeGame& game);
// The game screen written into a frame; once the game is won, the win line and its summary follow
// the window.
void writeGame(Frame& frame, const MazeGame& game, std::string_view winSummary = {});

}  // namespace torvin
