// The name a save offers for a maze that came from no file: one that replaces nothing.
#pragma once

#include <string>
#include <string_view>

namespace torvin {

// The name that a maze opened from a share code is saved under when the user types none.
inline constexpr std::string_view kSharedMazeStem = "shared";

// stem + ".mz", or stem-2.mz, stem-3.mz ... : the first that nothing in the save folder
// `saveFolder` has yet (a folder, a named pipe or a link, dangling or not, takes its name as a
// file does). stem + ".mz" when every one is taken or there is no save folder, so that the save
// dialog asks before replacing or says why it cannot save.
std::string freeSaveName(std::string_view saveFolder, std::string_view stem);

}  // namespace torvin
