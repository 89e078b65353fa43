// Turns the terminal's input bytes into the two-byte key codes the key handlers expect.
#include "keys/key_decoder.h"

#include <cstdlib>
#include <string_view>

#include "keys/key_codes.h"

namespace torvin {
namespace {

constexpr unsigned char kEsc = 0x1b;
constexpr std::size_t kLongestSequence = 32;
constexpr std::string_view kLegacyMouseStart = "\x1b[M";  // then three bytes of any value
constexpr int kPasteStartNumber = 200;                    // ESC [ 200 ~
constexpr int kPasteEndNumber = 201;                      // ESC [ 201 ~

bool isCsiParameter(unsigned char b) {
  return b >= 0x20 && b <= 0x3f;
}
bool isCsiFinal(unsigned char b) {
  return b >= 0x40 && b <= 0x7e;
}

// The first number of a CSI parameter list ("5;2" gives 5), or 0 when there is none.
int firstParameter(const std::string& parameters) {
  return std::atoi(parameters.c_str());
}

// Keys whose last byte is a letter, the same in CSI and SS3 form ("ESC [ A", "ESC O A").
int letterKey(unsigned char letter) {
  switch (letter) {
    case 'A':
      return kUp;
    case 'B':
      return kDown;
    case 'C':
      return kRight;
    case 'D':
      return kLeft;
    case 'H':
      return kHome;
    case 'F':
      return kEnd;
    default:
      return -1;
  }
}

// Function keys F1 to F4 in SS3 form, and F1 to F5 as the Linux console sends them.
int functionLetter(unsigned char letter, unsigned char first) {
  return letter >= first && letter < first + 5 ? kF1 + (letter - first) : -1;
}

}  // namespace

bool KeyDecoder::hasKey() {
  // Keys without a key byte (Shift+Tab, the paste marks) are the line editor's alone.
  while (pendingCode_ < 0 && !keys_.empty() && keys_.front().kind != KeyKind::Byte &&
         keys_.front().kind != KeyKind::Extended && keys_.front().kind != KeyKind::Function &&
         keys_.front().kind != KeyKind::Mouse) {
    keys_.pop_front();
  }
  return pendingCode_ >= 0 || !keys_.empty();
}

void KeyDecoder::emitMouse(const MouseEvent& event) {
  emit(KeyKind::Mouse, 0);
  mouse_.push_back(event);
}

MouseEvent KeyDecoder::takeMouse() {
  MouseEvent event = mouse_.front();
  mouse_.pop_front();
  return event;
}

int KeyDecoder::nextKey() {
  if (pendingCode_ >= 0) {
    int code = pendingCode_;
    pendingCode_ = -1;
    return static_cast<signed char>(code);
  }
  InputKey key = keys_.front();
  keys_.pop_front();
  if (key.kind == KeyKind::Byte) return static_cast<signed char>(key.code);
  if (key.kind == KeyKind::Mouse) return kMouseInput;
  pendingCode_ = key.code;
  return key.kind == KeyKind::Extended ? kExtendedPrefix : kFunctionPrefix;
}

InputKey KeyDecoder::nextLineKey() {
  if (pendingCode_ >= 0) {  // the rest of a key a screen began to read
    int code = pendingCode_;
    pendingCode_ = -1;
    return {KeyKind::Byte, code};
  }
  InputKey key = keys_.front();
  keys_.pop_front();
  if (key.kind == KeyKind::Mouse) mouse_.pop_front();  // a line has no use for the mouse
  return key;
}

void KeyDecoder::feed(unsigned char byte) {
  if (!sequence_.empty()) {
    feedSequence(byte);
  } else if (byte == kEsc) {
    sequence_.push_back(static_cast<char>(byte));
  } else {
    emitByte(byte);
  }
}

void KeyDecoder::expire() {
  // A lone Escape, or Escape then "[" or "O" typed faster than a sequence would end.
  if (sequence_.size() <= 2 && !skipping_) {
    for (char c : sequence_)
      emitByte(static_cast<unsigned char>(c));
  }
  sequence_.clear();
  skipping_ = false;
}

void KeyDecoder::feedSequence(unsigned char byte) {
  if (sequence_.size() == 1) {
    if (byte == '[' || byte == 'O') {
      sequence_.push_back(static_cast<char>(byte));
      return;
    }
    // Escape followed by a byte that starts no sequence: both are keys.
    sequence_.clear();
    emitByte(kEsc);
    feed(byte);
    return;
  }
  if (sequence_[1] == 'O') {
    finishSs3(byte);
    return;
  }
  if (sequence_.starts_with(kLegacyMouseStart)) {
    feedLegacyMouse(byte);
    return;
  }
  if (sequence_.size() == 2 && byte == 'M') {  // no parameters: a mouse report follows
    sequence_.push_back(static_cast<char>(byte));
    return;
  }
  if (sequence_ == "\x1b[[") {  // Linux console function keys: ESC [ [ A to E
    int key = functionLetter(byte, 'A');
    if (key >= 0) emit(KeyKind::Function, key);
    sequence_.clear();
    return;
  }
  if (sequence_.size() == 2 && byte == '[') {
    sequence_.push_back(static_cast<char>(byte));
    return;
  }
  if (isCsiParameter(byte)) {
    if (sequence_.size() < kLongestSequence) {
      sequence_.push_back(static_cast<char>(byte));
    } else {
      skipping_ = true;
    }
    return;
  }
  if (isCsiFinal(byte)) {
    if (!skipping_) finishCsi(byte);
    sequence_.clear();
    skipping_ = false;
    return;
  }
  // A control byte cannot be part of a sequence: drop the broken sequence and
  // take the byte as a key of its own.
  sequence_.clear();
  skipping_ = false;
  feed(byte);
}

void KeyDecoder::feedLegacyMouse(unsigned char byte) {
  sequence_.push_back(static_cast<char>(byte));
  if (sequence_.size() < kLegacyMouseStart.size() + 3) return;
  auto at = [this](std::size_t i) { return static_cast<unsigned char>(sequence_[i]); };
  const std::size_t first = kLegacyMouseStart.size();
  if (auto event = decodeLegacyMouse(at(first), at(first + 1), at(first + 2))) emitMouse(*event);
  sequence_.clear();
}

void KeyDecoder::finishSs3(unsigned char byte) {
  sequence_.clear();
  if (byte < 0x20) {  // not a sequence after all: the control byte is a key
    feed(byte);
    return;
  }
  int key = letterKey(byte);
  if (key >= 0) {
    emit(KeyKind::Extended, key);
    return;
  }
  key = functionLetter(byte, 'P');
  if (key >= 0 && key < kF1 + 4) emit(KeyKind::Function, key);
}

void KeyDecoder::finishCsi(unsigned char finalByte) {
  std::string parameters = sequence_.substr(2);
  if (auto event = decodeSgrMouse(parameters, static_cast<char>(finalByte))) {
    emitMouse(*event);
    return;
  }
  if (parameters.find_first_not_of("0123456789;") != std::string::npos) return;  // private forms
  if (finalByte == 'Z' && parameters.empty()) {
    emit(KeyKind::BackTab, 0);
    return;
  }
  if (finalByte != '~') {
    int key = letterKey(finalByte);
    if (key >= 0) emit(KeyKind::Extended, key);
    return;
  }
  switch (int number = firstParameter(parameters)) {
    case 1:
    case 7:
      emit(KeyKind::Extended, kHome);
      break;
    case 2:
      emit(KeyKind::Extended, kInsert);
      break;
    case 3:
      emit(KeyKind::Extended, kDelete);
      break;
    case 4:
    case 8:
      emit(KeyKind::Extended, kEnd);
      break;
    case 5:
      emit(KeyKind::Extended, kPageUp);
      break;
    case 6:
      emit(KeyKind::Extended, kPageDown);
      break;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      emit(KeyKind::Function, kF1 + number - 11);
      break;
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      emit(KeyKind::Function, kF1 + 5 + number - 17);
      break;
    case 23:
      emit(KeyKind::Extended, kF11);
      break;
    case 24:
      emit(KeyKind::Extended, kF12);
      break;
    case kPasteStartNumber:
      emit(KeyKind::PasteStart, 0);
      break;
    case kPasteEndNumber:
      emit(KeyKind::PasteEnd, 0);
      break;
    default:
      break;  // unknown: swallowed
  }
}

}  // namespace torvin
