// Every screen family on terminals larger than the classic screen, in both glyph widths: each
// line stops short of the last column, and nothing goes past the last row (which no line end
// closes, so the terminal never scrolls).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "app/menu.h"
#include "editor/editor_screen.h"
#include "editor/maze_editor.h"
#include "editor/maze_size_screen.h"
#include "game/game_fixtures.h"
#include "game/game_screen.h"
#include "game/maze_game.h"
#include "maze/maze.h"
#include "screens/file_prompt.h"
#include "screens/frame.h"
#include "support/scripted_console.h"
#include "text/character_width.h"

namespace torvin {
namespace {

using testing::ScriptedConsole;

// A path whose name is longer than any panel shows.
const std::string kLongPath = "/home/someone/mazes/" + std::string(120, 'n') + ".mz";

// Pairs a screen's name, used only in failure messages, with a function that draws it. Drawing
// waits until a frame exists, because what is drawn depends on that frame's layout and rendition.
struct Family {
  const char* name;
  std::function<void(Frame&)> write;
};

// A failed load is reported with EXPECT_TRUE because ASSERT_TRUE returns without a value, which a
// function returning a game can't do.
MazeGame playedGame(int side) {
  MazeGame game;
  EXPECT_TRUE(game.loadMaze(kLongPath, testing::serpentineMaze(side)));
  return game;
}

MazeEditor editedMaze(int rows, int columns) {
  MazeEditor editor;
  editor.setUpMaze(rows, columns);
  editor.path = kLongPath;
  // Puts the cursor on the last row, halfway across: an editor of 7 x 8 gets row 6, column 4.
  editor.cursor = editor.cellIndex(rows - 1, columns / 2);
  editor.fastMode = true;
  return editor;
}

// The functions keep a reference to `menu`, so it must outlive the returned list. Loop values such
// as `cursor` and `side` are captured by copy, since they are gone by the time a screen is drawn.
std::vector<Family> families(Menu& menu) {
  std::vector<Family> all;
  for (int cursor : {0, 2}) {
    all.push_back({"main menu", [&menu, cursor](Frame& f) {
                     // Set as the screen is drawn, not as the list is built: the entries share one
                     // menu, and the previous one drawn leaves its own cursor behind.
                     menu.cursor = cursor;
                     menu.writeMainMenu(f);
                   }});
    all.push_back({"new game menu", [&menu, cursor](Frame& f) {
                     menu.cursor = cursor;
                     menu.writeNewGameMenu(f);
                   }});
    all.push_back({"editor menu", [&menu, cursor](Frame& f) {
                     menu.cursor = cursor;
                     menu.writeEditorMenu(f);
                   }});
  }
  all.push_back({"difficulty", [&menu](Frame& f) {
                   menu.cursor = 4;
                   menu.writeDifficulty(f);
                 }});
  all.push_back({"file prompt", [](Frame& f) {
                   writeFilePrompt(f, "Ver 1", "File name is too long: " + std::string(40, 'x'));
                 }});
  // Side 7 is less than the row count of each size tested below, and 275 is more than the largest,
  // 100.
  for (int side : {7, 275}) {
    all.push_back({"game", [side](Frame& f) {
                     MazeGame game = playedGame(side);
                     game.escaped = true;
                     // The game is built anew for each drawing, so its window has to be fitted to
                     // this frame's layout before it is written.
                     game.fitWindow(f.layout());
                     writeGame(f, game);
                   }});
    all.push_back({"won game", [side](Frame& f) {
                     MazeGame game = playedGame(side);
                     game.fitWindow(f.layout());
                     writeGame(f, game, "Moves 99999, shortest way 99999, time 999:59");
                   }});
    all.push_back({"editor", [side](Frame& f) {
                     MazeEditor editor = editedMaze(side, side + 1);
                     editor.fitWindow(f.layout());
                     writeEditor(f, editor, ShowFileName::Yes);
                   }});
    all.push_back({"editor's question", [side](Frame& f) {
                     MazeEditor editor = editedMaze(side, side);
                     editor.escaped = true;
                     editor.fitWindow(f.layout());
                     writeEditor(f, editor, ShowFileName::Yes);
                   }});
    all.push_back({"size screen", [side](Frame& f) {
                     SizeMenu sizes;
                     sizes.escaped = true;
                     writeMazeSize(f, sizes, kMaxMazeSide, side);
                   }});
  }
  return all;
}

TEST(ScreenSizesTest, EveryScreenStaysInsideATerminalLargerThanTheClassicOne) {
  // The first two sizes exceed 80 x 24 by a single column or a single row, where an off-by-one
  // shows; the last two grow in one direction only.
  const TerminalSize sizes[] = {{81, 24},   {80, 25}, {100, 30}, {120, 40},
                                {300, 100}, {80, 60}, {250, 24}};
  ScriptedConsole s("");
  Menu menu(s.console());
  menu.version = "Ver 1.0";
  for (const Rendition rendition : {Rendition::Utf8Narrow, Rendition::Utf8Wide, Rendition::Cp949}) {
    for (const TerminalSize size : sizes) {
      for (const Family& family : families(menu)) {
        Frame frame(rendition, layoutFor(size));
        family.write(frame);
        const std::string where = std::string(family.name) + " at " + std::to_string(size.columns) +
                                  " x " + std::to_string(size.rows) + ", rendition " +
                                  std::to_string(static_cast<int>(rendition));
        std::string_view rest = frame.bytes();
        int row = 0;
        // `row` counts line feeds, so it ends as the index of the last row: "a\nb" leaves it at 1.
        // The piece after the last line feed is measured too, before the loop breaks.
        for (;; ++row) {
          const std::size_t end = rest.find('\n');
          const std::string_view line = rest.substr(0, end);
          EXPECT_LE(textColumns(line, rendition), size.columns - 1) << where << ", row " << row;
          if (end == std::string_view::npos) break;
          rest.remove_prefix(end + 1);
        }
        // With 25 rows, 24 line feeds pass; a 25th, even with nothing after it, would scroll the
        // terminal and fails here.
        EXPECT_LE(row, size.rows - 1) << where;
      }
    }
  }
}

}  // namespace
}  // namespace torvin
