// A maze file as a share code: one line of letters, digits, "-" and "_" that chats, mail and
// links carry, from which the file comes back byte for byte.
//
// A share code is "TM1-" followed by its payload in base64url without padding (RFC 4648,
// section 5). "TM" says what the code is, a TORVIN maze, and "1" the payload's layout:
//   3 bytes   the file's length in bytes, big-endian (at most kMaxSharedFileBytes)
//   4 bytes   the CRC-32 of the file's bytes, big-endian (see mazecode/checksum.h)
//   the rest  the file's bytes as one raw deflate stream (RFC 1951), ending with the payload
// Any deflater may make the stream: codes of one file made by different builds may differ,
// and each gives back the same bytes. A link carries the code after "#maze=".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/result.h"
#include "maze/maze.h"

namespace torvin {

inline constexpr std::string_view kShareCodePrefix = "TM1-";
inline constexpr std::string_view kShareLinkMarker = "#maze=";

// The largest maze file a code holds: the largest file the maze writer makes (16 header bytes
// and at most 2 bytes a cell of a 276 x 276 maze) with room for the line breaks and trailing
// text that the reader allows. A code that claims more is refused before it is inflated.
inline constexpr std::size_t kMaxSharedFileBytes = std::size_t{256} * 1024;

// What a share code holds: the file's exact bytes and the maze they decode to.
struct SharedMaze {
  std::string file;
  Maze maze;
};

// The code of a maze file's bytes. Refused, with the reader's reason, when the bytes are not
// a maze file the game reads, or when they pass kMaxSharedFileBytes.
Result<std::string> encodeShareCode(std::string_view file);

// The file in a code, or in a link with "#maze=" and a code, as people paste them: the code
// starts after the link's last "#maze=", or, with no link, where "TM", digits and "-" start a
// word ("Here: TM1-..."). Line breaks and spaces inside it (as mail wraps long lines) are
// skipped, and a link's percent escapes read as what they stand for ("%2D" for "-"). What
// follows it is no part of it: the rest of a link ("&x=1", a second "#" part), or marks that
// end a sentence or close a bracket or quote (".", ",", "?", ">", ")", quotes), where the end
// or a space follows them. A failure's reason is one line for the screen, e.g. "Not a maze
// code", "Unknown version of maze code (TM2)", "Bad character in maze code ("!" at position
// 9)" (counted in characters of the whole text given), "Maze code cut short or damaged",
// "Maze code damaged (checksum does not match)", "Maze code holds too large a file", or the
// maze reader's reason when the bytes are no maze file.
Result<SharedMaze> decodeShareCode(std::string_view codeOrLink);

// Whether the text is meant as a code, sound or not: one that holds "#maze=", or in which a
// code of any version starts a word as decodeShareCode finds it. Texts that are not are
// refused by decodeShareCode as "Not a maze code".
bool looksLikeShareCode(std::string_view text);

}  // namespace torvin
