// The line being typed at a prompt: its text, cursor, history walk and completion, fed key by key.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "keys/key_decoder.h"
#include "lineedit/completion_cycle.h"
#include "lineedit/line_completion.h"
#include "lineedit/line_limits.h"
#include "text/rendition.h"

namespace torvin {

enum class LineEditResult {
  Editing,   // draw the line again
  Bell,      // the key was refused: ring the bell, the line is unchanged
  Accepted,  // Enter: the line is done
};

// Knows nothing of the terminal: keys in, line and cursor out. The line holds at
// most maxLength bytes and the cursor is always on a character boundary, whatever
// arrives; characters are whole UTF-8 sequences or code page 949 double-byte
// characters, and a byte that is neither is a character of its own. The cursor
// steps over a character together with the zero-width characters after it.
class LineEditState {
 public:
  // history: earlier lines of this kind, oldest first. completer: empty where Tab
  // means nothing.
  LineEditState(Rendition rendition, std::vector<std::string> history, LineCompleter completer,
                std::size_t maxLength = kMaxLineLength);

  LineEditResult feed(const InputKey& key);

  const std::string& line() const { return line_; }
  std::size_t cursor() const { return cursor_; }
  // The bytes and characters looked at so far to find where the cursor may stop: the work the
  // keys took, which stays the same for a key however long the line is.
  std::size_t stepsWalked() const { return stepsWalked_; }

 private:
  LineEditResult feedByte(int byte);
  LineEditResult feedExtended(int code);
  LineEditResult feedPasted(const InputKey& key);
  LineEditResult typeTextByte(unsigned char byte);
  LineEditResult flushPartial();
  LineEditResult insert(const std::string& character);
  LineEditResult insertByte(char byte);
  LineEditResult complete(bool backwards);
  void replaceLine(std::string line);
  void walkHistory(int step);
  void erase(std::size_t from, std::size_t to);
  void lineChangesFrom(std::size_t offset);
  bool certainlyStartsAStep(std::size_t at) const;
  std::size_t stepEnd(std::size_t at);
  std::size_t walkStart(std::size_t offset);
  std::size_t boundaryFrom(std::size_t offset);  // the first at or after offset
  std::size_t previousBoundary(std::size_t offset);
  std::size_t nextBoundary(std::size_t offset);
  std::size_t wordStartBefore(std::size_t offset) const;
  std::size_t partialLength() const;

  Rendition rendition_;
  std::size_t maxLength_;
  std::string line_;
  std::size_t cursor_ = 0;  // a byte offset
  // A boundary that the last walk passed before it stopped, where a later walk can start: in
  // code page 949 a run of double-byte characters tells its boundaries only from its start.
  std::size_t resume_ = 0;
  std::size_t stepsWalked_ = 0;
  std::string partial_;  // the first bytes of a character still being typed
  std::vector<std::string> history_;
  std::size_t historyIndex_;  // history_.size() while on the line being typed
  std::string keptLine_;      // the line being typed, while walking the history
  CompletionCycle completion_;
  bool pasting_ = false;
  bool pasteCut_ = false;  // the paste went past the limit
};

}  // namespace torvin
