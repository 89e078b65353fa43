// The prompts' histories for one run of the menus: each kind of line typed keeps its own.
#pragma once

#include "lineedit/line_history.h"

namespace torvin {

struct PromptHistories {
  LineHistory paths;  // at the file prompts
  LineHistory names;  // at the save question
};

}  // namespace torvin
