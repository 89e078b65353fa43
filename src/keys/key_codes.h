// The key values every key handler sees: one byte per read, widened from a signed char.
#pragma once

namespace torvin {

// On every platform the keys come as the Windows console's key codes: a prefix then a code byte
// for the extended keys, a single byte for the rest, so a screen compares bytes and never meets
// an escape sequence.
inline constexpr int kExtendedPrefix = -32;  // 224 as a signed char: cursor block, F11, F12
inline constexpr int kFunctionPrefix = 0;    // F1 to F10

inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kUp = 72;     // also a typed "H"
inline constexpr int kLeft = 75;   // also "K"
inline constexpr int kRight = 77;  // also "M"
inline constexpr int kDown = 80;   // also "P"
inline constexpr int kOpenBracket = 91;
inline constexpr int kCloseBracket = 93;

// Code bytes of the other extended keys (after kExtendedPrefix).
inline constexpr int kHome = 71;
inline constexpr int kPageUp = 73;
inline constexpr int kEnd = 79;
inline constexpr int kPageDown = 81;
inline constexpr int kInsert = 82;
inline constexpr int kDelete = 83;
inline constexpr int kF1 = 59;  // F1 to F10 are 59 to 68 after kFunctionPrefix
inline constexpr int kF11 = 133;
inline constexpr int kF12 = 134;

}  // namespace torvin
