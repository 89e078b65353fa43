// Decoding a maze file's text fed in pieces, so a reader can stop once the grid is full.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "mazefile/maze_file.h"

namespace torvin {

// The modulus of the encoded sizes in the header; one more than the largest side.
inline constexpr int kSizeModulus = 277;

// No legal file needs this many bytes before its last cell (the body takes at most two bytes
// a cell, line breaks aside); reading stops here so a huge or endless file is refused.
inline constexpr std::size_t kMaxMazeFileBytes = std::size_t{1} << 20;

// The side that `encoded` stands for under `multiplier` (1 to 276): the one value in 0 to 276
// whose product with the multiplier is `encoded` modulo 277.
int decodeSide(int multiplier, int encoded);

class MazeDecoder {
 public:
  // Takes the next bytes of the file; bytes after the grid is full or after a fault are ignored.
  void feed(std::string_view bytes);
  // True once more bytes cannot change the outcome.
  bool finished() const { return stage_ == Stage::Full || stage_ == Stage::Refused; }
  // The outcome once the input has ended (or finished() holds).
  Result<Maze> finish();

 private:
  enum class Stage { Header, AfterHeader, Token, Count, Full, Refused };

  void take(unsigned char byte);
  void takeHeaderByte(unsigned char byte);
  void appendDigit(unsigned char digit);
  void endNumber();
  void startBody();
  void takeToken(unsigned char byte);
  void takeCount(unsigned char byte);
  void store(char cell, int count);
  void storeGroup(char outer, char inner);
  void refuse(const char* reason);

  Stage stage_ = Stage::Header;
  std::size_t consumed_ = 0;
  std::array<long long, 4> header_{};
  int numbersDone_ = 0;
  bool inNumber_ = false;
  bool signPending_ = false;
  char runCell_ = 0;
  std::size_t filled_ = 0;
  Maze maze_;
  const char* refusal_ = "";  // the reason, once Refused
};

}  // namespace torvin
