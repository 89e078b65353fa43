// The line being typed at a prompt: its text, cursor, history walk and completion, fed key by key.
#include "lineedit/line_edit_state.h"

#include <optional>
#include <utility>

#include "keys/key_codes.h"
#include "text/character_width.h"

namespace torvin {
namespace {

constexpr int ctrl(char letter) {
  return letter - '@';
}

constexpr int kBackspace = 127;
constexpr int kTab = 9;

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The longest UTF-8 character, in bytes.
constexpr std::size_t kLongestUtf8Character = 4;

bool canLeadCp949(unsigned char byte) {
  return byte >= 0x81 && byte <= 0xFE;
}

bool canTrailCp949(unsigned char byte) {
  return byte >= 0x41 && byte <= 0xFE;
}

}  // namespace

LineEditState::LineEditState(Rendition rendition, std::vector<std::string> history,
                             LineCompleter completer, std::size_t maxLength)
    : rendition_(rendition),
      maxLength_(maxLength),
      history_(std::move(history)),
      historyIndex_(history_.size()),
      completion_(std::move(completer)) {}

LineEditResult LineEditState::feed(const InputKey& key) {
  if (pasting_) return feedPasted(key);
  bool tab = key.kind == KeyKind::BackTab || (key.kind == KeyKind::Byte && key.code == kTab);
  if (!tab) completion_.reset();  // a round of Tabs ends
  if (key.kind == KeyKind::Byte && key.code >= 0x20 && key.code != kBackspace) {
    return typeTextByte(static_cast<unsigned char>(key.code));
  }
  LineEditResult flushed = flushPartial();
  LineEditResult result = LineEditResult::Editing;
  switch (key.kind) {
    case KeyKind::Byte:
      result = feedByte(key.code);
      break;
    case KeyKind::Extended:
      result = feedExtended(key.code);
      break;
    case KeyKind::BackTab:
      result = complete(true);
      break;
    case KeyKind::PasteStart:
      pasting_ = true;
      pasteCut_ = false;
      break;
    case KeyKind::Function:
    case KeyKind::PasteEnd:
    case KeyKind::Mouse:
      break;
  }
  return result == LineEditResult::Editing ? flushed : result;
}

LineEditResult LineEditState::feedByte(int byte) {
  switch (byte) {
    case kEnter:
    case '\n':
      return LineEditResult::Accepted;
    case kEscape:
      replaceLine("");
      break;
    case ctrl('A'):
      cursor_ = 0;
      break;
    case ctrl('E'):
      cursor_ = line_.size();
      break;
    case ctrl('B'):
      cursor_ = previousBoundary(cursor_);
      break;
    case ctrl('F'):
      cursor_ = nextBoundary(cursor_);
      break;
    case ctrl('H'):
    case kBackspace:
      erase(previousBoundary(cursor_), cursor_);
      break;
    case ctrl('D'):
      erase(cursor_, nextBoundary(cursor_));
      break;
    case ctrl('K'):
      erase(cursor_, line_.size());
      break;
    case ctrl('U'):
      erase(0, cursor_);
      break;
    case ctrl('W'):
      erase(wordStartBefore(cursor_), cursor_);
      break;
    case ctrl('P'):
      walkHistory(-1);
      break;
    case ctrl('N'):
      walkHistory(1);
      break;
    case kTab:
      return complete(false);
    default:
      break;  // every other control key means nothing here
  }
  return LineEditResult::Editing;
}

LineEditResult LineEditState::feedExtended(int code) {
  switch (code) {
    case kLeft:
      cursor_ = previousBoundary(cursor_);
      break;
    case kRight:
      cursor_ = nextBoundary(cursor_);
      break;
    case kHome:
      cursor_ = 0;
      break;
    case kEnd:
      cursor_ = line_.size();
      break;
    case kDelete:
      erase(cursor_, nextBoundary(cursor_));
      break;
    case kUp:
      walkHistory(-1);
      break;
    case kDown:
      walkHistory(1);
      break;
    default:
      break;  // Page Up, Page Down, Insert, F11, F12
  }
  return LineEditResult::Editing;
}

// Pasted text is typed up to the limit; line breaks, control bytes and keys are
// dropped, so a paste never accepts the line.
LineEditResult LineEditState::feedPasted(const InputKey& key) {
  if (key.kind == KeyKind::PasteEnd) {
    pasting_ = false;
    LineEditResult flushed = flushPartial();
    return pasteCut_ ? LineEditResult::Bell : flushed;
  }
  if (key.kind == KeyKind::Byte && key.code >= 0x20 && key.code != kBackspace) {
    if (typeTextByte(static_cast<unsigned char>(key.code)) == LineEditResult::Bell) {
      pasteCut_ = true;
    }
  }
  return LineEditResult::Editing;
}

// Bytes of a character are gathered until it is whole, so a character is taken
// or refused whole and none of its bytes is left behind for another key.
LineEditResult LineEditState::typeTextByte(unsigned char byte) {
  if (!partial_.empty()) {
    bool continues = usesCodePage949(rendition_) ? canTrailCp949(byte) : isContinuation(byte);
    if (!continues) {
      LineEditResult flushed = flushPartial();
      LineEditResult typed = typeTextByte(byte);
      return typed == LineEditResult::Editing ? flushed : typed;
    }
    partial_.push_back(static_cast<char>(byte));
    if (partial_.size() < partialLength()) return LineEditResult::Editing;
    std::string whole = std::exchange(partial_, "");
    CharacterSpan span = characterAt(whole, 0, rendition_);
    if (span.length == whole.size())
      return span.printable ? insert(whole) : LineEditResult::Editing;
    partial_ = whole;  // overlong or out of range: each byte on its own
    return flushPartial();
  }
  partial_.push_back(static_cast<char>(byte));
  if (partialLength() > 1) return LineEditResult::Editing;
  return flushPartial();
}

// The bytes a character starting with the first partial byte needs; 1 when that
// byte starts no longer character.
std::size_t LineEditState::partialLength() const {
  const auto first = static_cast<unsigned char>(partial_.front());
  if (usesCodePage949(rendition_)) return canLeadCp949(first) ? 2 : 1;
  return first >= 0xF0 && first < 0xF5   ? 4
         : first >= 0xE0 && first < 0xF0 ? 3
         : first >= 0xC2 && first < 0xE0 ? 2
                                         : 1;
}

// An unfinished character: each byte is a character of its own.
LineEditResult LineEditState::flushPartial() {
  LineEditResult result = LineEditResult::Editing;
  for (char byte : std::exchange(partial_, "")) {
    if (insertByte(byte) == LineEditResult::Bell) result = LineEditResult::Bell;
  }
  return result;
}

// A byte is inserted as a char: inserting it as a string of one char makes GCC 12
// at -O3 warn of an overlapping copy that cannot happen (GCC bug 105651).
LineEditResult LineEditState::insertByte(char byte) {
  if (line_.size() + 1 > maxLength_) return LineEditResult::Bell;
  lineChangesFrom(cursor_);
  line_.insert(cursor_, 1, byte);
  cursor_ = boundaryFrom(cursor_ + 1);  // as in insert()
  return LineEditResult::Editing;
}

LineEditResult LineEditState::insert(const std::string& character) {
  if (line_.size() + character.size() > maxLength_) return LineEditResult::Bell;
  lineChangesFrom(cursor_);
  line_.insert(cursor_, character);
  // A lone byte may join its neighbours into one character; the cursor then
  // moves past the whole of it.
  cursor_ = boundaryFrom(cursor_ + character.size());
  return LineEditResult::Editing;
}

LineEditResult LineEditState::complete(bool backwards) {
  if (!completion_.completes()) return LineEditResult::Editing;
  std::optional<std::string> completed = completion_.complete(line_, backwards);
  if (!completed || completed->size() > maxLength_) {
    completion_.reset();
    return LineEditResult::Bell;
  }
  replaceLine(*completed);
  return LineEditResult::Editing;
}

void LineEditState::replaceLine(std::string line) {
  lineChangesFrom(0);
  line_ = std::move(line);
  cursor_ = line_.size();
}

void LineEditState::walkHistory(int step) {
  std::size_t target = historyIndex_ + step;
  if (step < 0 && historyIndex_ == 0) return;
  if (target > history_.size()) return;
  if (historyIndex_ == history_.size()) keptLine_ = line_;
  historyIndex_ = target;
  replaceLine(target == history_.size() ? keptLine_ : history_[target]);
}

void LineEditState::erase(std::size_t from, std::size_t to) {
  lineChangesFrom(from);
  line_.erase(from, to - from);
  cursor_ = boundaryFrom(from);  // the bytes either side of the gap may now be one character
}

// In code page 949 the bytes up to a boundary tell that it is one, so a boundary before the
// first byte changed stays one, and a walk may resume there; any other is forgotten. (No walk
// in UTF-8 needs to resume: the bytes just around a boundary tell it.)
void LineEditState::lineChangesFrom(std::size_t offset) {
  if (resume_ >= offset) resume_ = 0;
}

// Whether the cursor may stop before line_[at] (0 < at < size) whatever came before. In UTF-8
// that can always be told from the few bytes around it: a character starts at any byte but a
// continuation byte of a well-formed sequence, and the zero-width ones go with the character
// before. In code page 949 only where a byte cannot be a second byte (below "A"), or where the
// byte before cannot be a first one (ASCII, such as a letter): inside a run of double-byte
// characters it cannot.
bool LineEditState::certainlyStartsAStep(std::size_t at) const {
  auto byte = [this](std::size_t k) { return static_cast<unsigned char>(line_[k]); };
  if (usesCodePage949(rendition_)) return !canTrailCp949(byte(at)) || !canLeadCp949(byte(at - 1));
  if (!isContinuation(byte(at))) return characterAt(line_, at, rendition_).columns != 0;
  for (std::size_t back = 1; back < kLongestUtf8Character && back <= at; ++back) {
    if (isContinuation(byte(at - back))) continue;
    char32_t ignored = 0;
    return utf8CharacterLength(line_, at - back, ignored) <= back;  // 0 when broken
  }
  return true;  // a stray continuation byte, a character of its own
}

// A character with the zero-width characters drawn over it (combining marks, joiners,
// variation selectors) is one step of the cursor, so every step moves it on screen.
std::size_t LineEditState::stepEnd(std::size_t at) {
  ++stepsWalked_;
  at += characterAt(line_, at, rendition_).length;
  while (at < line_.size()) {
    ++stepsWalked_;
    CharacterSpan next = characterAt(line_, at, rendition_);
    if (next.columns != 0) break;
    at += next.length;
  }
  return at;
}

// A boundary at or before offset from which to walk: the nearest that is one whatever comes
// earlier, or where the last walk can resume, so that a long line (a pasted code) is not
// measured from its start at every key.
std::size_t LineEditState::walkStart(std::size_t offset) {
  if (offset >= line_.size()) return line_.size();
  const std::size_t floor = usesCodePage949(rendition_) && resume_ <= offset ? resume_ : 0;
  for (std::size_t at = offset; at > floor; --at) {
    ++stepsWalked_;
    if (certainlyStartsAStep(at)) return at;
  }
  return floor;
}

std::size_t LineEditState::boundaryFrom(std::size_t offset) {
  std::size_t at = walkStart(offset);
  while (at < offset && at < line_.size()) {
    resume_ = at;
    at = stepEnd(at);
  }
  return at;
}

std::size_t LineEditState::nextBoundary(std::size_t offset) {
  return offset >= line_.size() ? line_.size() : boundaryFrom(offset + 1);
}

std::size_t LineEditState::previousBoundary(std::size_t offset) {
  if (offset == 0) return 0;
  std::size_t last = walkStart(offset - 1);
  for (std::size_t at = stepEnd(last); at < offset && at < line_.size(); at = stepEnd(at)) {
    resume_ = last;
    last = at;
  }
  return last;
}

// As a shell does: the spaces before the cursor, then the word before them.
std::size_t LineEditState::wordStartBefore(std::size_t offset) const {
  std::size_t at = offset;
  while (at > 0 && line_[at - 1] == ' ')
    --at;
  while (at > 0 && line_[at - 1] != ' ')
    --at;
  return at;
}

}  // namespace torvin
