// Tests of share codes: maze files of every size come back byte for byte from a code or a
// link, and cut, damaged, foreign and hostile codes are refused with their reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "mazecode/base64url.h"
#include "mazecode/checksum.h"
#include "mazecode/raw_deflate.h"
#include "mazecode/share_code.h"
#include "mazefile/maze_file.h"
#include "mazegen/maze_generator.h"
#include "support/pasted_codes.h"
#include "support/saved_maze.h"

namespace torvin {
namespace {

using namespace std::string_literals;
using testing::savedMazeFile;

// 3 x 3, start at the top right, exit at the bottom middle.
const std::string kSmallFile = "100 200 23 46\n12#n110111";

std::string codeOf(std::string_view file) {
  const Result<std::string> code = encodeShareCode(file);
  EXPECT_TRUE(code.ok()) << code.reason();
  return code.ok() ? code.value() : std::string();
}

struct FileCase {
  std::string name;
  std::string file;
};

std::vector<FileCase> roundTripFiles() {
  std::vector<FileCase> files{
      {"ThreeByThree", kSmallFile},
      {"ThirtyOneByThirtyOneRandom", savedMazeFile(testing::randomMaze(31, 31, 7))},
      {"LargestRandom", savedMazeFile(testing::randomMaze(kMaxMazeSide, kMaxMazeSide, 276))},
      // What the reader skips or ignores is kept too: the code holds the file, not the maze.
      {"LineBreaksAndTrailingBytes", "+100 200\t23 46\r\n12#\r\nn\n110111\r\n\xff junk\0"s},
  };
  for (int level = kFirstLevel; level <= kLastLevel; ++level)
    files.push_back({"Level" + std::to_string(level), savedMazeFile(generateMaze(level, 42))});
  return files;
}

class ShareCodeRoundTrip : public ::testing::TestWithParam<FileCase> {};

TEST_P(ShareCodeRoundTrip, GivesBackTheSameBytesAndMaze) {
  const std::string& file = GetParam().file;
  const std::string code = codeOf(file);
  ASSERT_TRUE(code.starts_with(kShareCodePrefix));
  EXPECT_TRUE(std::all_of(code.begin() + kShareCodePrefix.size(), code.end(), isBase64UrlDigit))
      << code;

  const Result<SharedMaze> shared = decodeShareCode(code);
  ASSERT_TRUE(shared.ok()) << shared.reason();
  EXPECT_EQ(shared.value().file, file);
  const Result<Maze> read = decodeMaze(file);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(shared.value().maze.grid, read.value().grid);
}

INSTANTIATE_TEST_SUITE_P(Files, ShareCodeRoundTrip, ::testing::ValuesIn(roundTripFiles()),
                         [](const ::testing::TestParamInfo<FileCase>& tested) {
                           return tested.param.name;
                         });

TEST(ShareCode, OfAThirtyOneByThirtyOneMazeFitsAChatMessage) {
  // Random cells compress worst: any 31 x 31 maze's code is at most about this long.
  EXPECT_LT(codeOf(savedMazeFile(testing::randomMaze(31, 31, 7))).size(), 2000U);
}

TEST(ShareCode, IsReadFromALinkAndThroughSpacesAndLineBreaks) {
  const std::string code = codeOf(kSmallFile);
  // As mail wraps a long line. (Made whole: MinGW's GCC 12 takes two inserts into the string
  // for an overlapping copy, and warns.)
  const std::string wrapped =
      code.substr(0, 5) + "\n" + code.substr(5, 5) + "\r\n " + code.substr(10);
  for (const std::string& given :
       {"https://torvin.invalid/play/#maze=" + code, "  \t" + code + "\r\n", wrapped,
        "see https://torvin.invalid/?x=1#maze=TM1-junk#maze= " + code + "\n"}) {
    const Result<SharedMaze> shared = decodeShareCode(given);
    ASSERT_TRUE(shared.ok()) << given << ": " << shared.reason();
    EXPECT_EQ(shared.value().file, kSmallFile) << given;
  }
}

TEST(ShareCode, IsTakenOutOfWhatPeoplePaste) {
  const std::string code = codeOf(kSmallFile);
  for (const testing::PastedCode& pasted : testing::pastedForms(code)) {
    SCOPED_TRACE(pasted.what);
    EXPECT_TRUE(looksLikeShareCode(pasted.text));
    const Result<SharedMaze> shared = decodeShareCode(pasted.text);
    ASSERT_TRUE(shared.ok()) << pasted.text << ": " << shared.reason();
    EXPECT_EQ(shared.value().file, kSmallFile);
  }
}

// The position of a bad character counts in the text as given, in characters, whatever comes
// before the code.
TEST(ShareCode, PlacesABadCharacterInTheTextAsGiven) {
  const std::string code = codeOf(kSmallFile);
  const std::string link = testing::kPastedLink;
  const std::string body = code.substr(kShareCodePrefix.size());
  const struct {
    std::string text;
    std::string place;
  } cases[] = {
      {"Try " + link + code.substr(0, 10) + "*" + code.substr(10),
       "\"*\" at position " + std::to_string(4 + link.size() + 11)},
      {link + code + ".html", "\".\" at position " + std::to_string(link.size() + code.size() + 1)},
      // "à" is one character of two bytes; "%2D" three characters of the text.
      {"Voil\u00e0: " + code.substr(0, 10) + "*" + code.substr(10), "\"*\" at position 18"},
      {link + "TM1%2D" + body.substr(0, 5) + "*" + body.substr(5),
       "\"*\" at position " + std::to_string(link.size() + 12)},
      {"\u201c" + code + "\u201dx", "byte 0xE2 at position " + std::to_string(code.size() + 2)},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.text);
    EXPECT_EQ(decodeShareCode(bad.text).reason(), "Bad character in maze code (" + bad.place + ")");
  }
}

TEST(ShareCode, OfNoMazeFileOrTooLargeAFileIsRefused) {
  EXPECT_EQ(encodeShareCode("hello").reason(), "Not a maze file (incomplete header)");
  std::string huge = kSmallFile;
  huge.resize(kMaxSharedFileBytes + 1, ' ');  // the reader would take it: its grid comes first
  ASSERT_TRUE(decodeMaze(huge).ok());
  EXPECT_EQ(encodeShareCode(huge).reason(), "Maze file too large for a code");
}

// A code of this version with the given header and deflated bytes, as a forger would make it.
std::string forgedCode(std::uint32_t size, std::uint32_t checksum, std::string_view deflated) {
  std::string payload;
  for (int shift = 16; shift >= 0; shift -= 8)
    payload += static_cast<char>((size >> shift) & 0xFFU);
  for (int shift = 24; shift >= 0; shift -= 8)
    payload += static_cast<char>((checksum >> shift) & 0xFFU);
  return std::string(kShareCodePrefix) + encodeBase64Url(payload + std::string(deflated));
}

std::string forgedCodeOf(std::string_view file) {
  return forgedCode(static_cast<std::uint32_t>(file.size()), crc32(file),
                    deflateRaw(file).value_or(""));
}

struct RefusedCase {
  std::string name;
  std::string given;
  std::string reason;
};

std::vector<RefusedCase> refusedCodes() {
  const std::string code = codeOf(kSmallFile);
  const auto size = static_cast<std::uint32_t>(kSmallFile.size());
  const std::string deflated = deflateRaw(kSmallFile).value_or("");
  const std::string bomb = deflateRaw(std::string(std::size_t{10} << 20, '0')).value_or("");
  const std::string cut = "Maze code cut short or damaged";
  const std::string body = code.substr(kShareCodePrefix.size());
  return {
      {"Empty", "", "Not a maze code"},
      {"OnlySpaces", " \r\n\t ", "Not a maze code"},
      {"AFileName", "maze.mz", "Not a maze code"},
      // A code's letters inside a path or a word start no code.
      {"InAPath", "mazes/" + code, "Not a maze code"},
      {"InAWord", "ATM1-" + body, "Not a maze code"},
      {"NoVersion", "TM-" + body, "Not a maze code"},
      {"NoDashAfterVersion", "TM1" + body, "Not a maze code"},
      {"NewerVersion", "TM2-" + body, "Unknown version of maze code (TM2)"},
      {"LongVersion", "TM10-" + body, "Unknown version of maze code (TM10)"},
      {"BadCharacter", code.substr(0, 8) + "!" + code.substr(8),
       "Bad character in maze code (\"!\" at position 9)"},
      {"ControlByte", code.substr(0, 8) + "\x1b[2J" + code.substr(8),
       "Bad character in maze code (byte 0x1B at position 9)"},
      {"NulByte", code + "\0"s,
       "Bad character in maze code (byte 0x00 at position " + std::to_string(code.size() + 1) +
           ")"},
      {"InvalidUtf8", code.substr(0, 6) + "\xc3\x28" + code.substr(6),
       "Bad character in maze code (byte 0xC3 at position 7)"},
      {"PaddedAsPlainBase64", code + "==",
       "Bad character in maze code (\"=\" at position " + std::to_string(code.size() + 1) + ")"},
      {"PrefixOnly", "TM1-", cut},
      {"CutInTheHeader", code.substr(0, 12), cut},
      {"CutShort", code.substr(0, code.size() - 4), cut},
      {"CutByOneDigit", code.substr(0, code.size() - 1), cut},
      {"Doubled", code + code, cut},
      {"DoubledWithASpace", code + " " + code, cut},
      {"WrongChecksum", forgedCode(size, crc32(kSmallFile) ^ 1U, deflated),
       "Maze code damaged (checksum does not match)"},
      {"SizeTooSmall", forgedCode(size - 1, crc32(kSmallFile), deflated), cut},
      {"SizeTooLarge", forgedCode(size + 1, crc32(kSmallFile), deflated), cut},
      {"SizeOverTheLimit",
       forgedCode(static_cast<std::uint32_t>(kMaxSharedFileBytes + 1), 0, deflated),
       "Maze code holds too large a file"},
      {"InflatesPastItsSize", forgedCode(static_cast<std::uint32_t>(kMaxSharedFileBytes), 0, bomb),
       cut},
      {"NotAMazeFile", forgedCodeOf("hello, world"), "Not a maze file (incomplete header)"},
      {"MazeFileOfNoCells", forgedCodeOf("100 200 0 46\n"), "Not a maze file (no cells)"},
      {"TenMegabytesOfDigits", "TM1-" + std::string(std::size_t{10} << 20, 'A'), cut},
      {"TenMegabytesOfJunk", std::string(std::size_t{10} << 20, '\xff'), "Not a maze code"},
  };
}

class RefusedShareCode : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedShareCode, GivesItsReason) {
  const Result<SharedMaze> shared = decodeShareCode(GetParam().given);
  ASSERT_FALSE(shared.ok());
  EXPECT_EQ(shared.reason(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Hostile, RefusedShareCode, ::testing::ValuesIn(refusedCodes()),
                         [](const ::testing::TestParamInfo<RefusedCase>& tested) {
                           return tested.param.name;
                         });

// Level 3 of seed 1 as the editor saves it, coded in the page by Chromium's compression
// stream: its deflated bytes differ from zlib's, and it opens here to the same file.
TEST(ShareCode, OpensACodeMadeInThePage) {
  const std::string madeInThePage =
      "TM1-AAfWMpupa21VOZIbMQzM_QpV-QM8hqIY7uy6yrFDx4z5_9A4GiC4cpWgoUaDs7sxOeVHSeXx7I9crx_598_8N4"
      "_Uck6D7Iusr1T5QtbWyq-58jPl3OlaZq50ZGv0kx-YK916SIWvsCr2ZB_2ZafJPvTFzrAiz8nzmpQujU4U7IMe5XT8"
      "WflCYrsx5d90SWaruPJpsruEztSXpkXJFgEFdQ9R0b0XvqR7LuOi1AtdhEI8JN1qUjz3T0VZgBl6kmEWbt99CiaIsJ"
      "MrvqZ2gwDbudp8-dbFRSA7Q_Ky8QYrMkfDMFi3ESOG1CRgTAtoyGAyim4_K5E_NEQTj4Fi9p2I7EwvodVmSFVw26YG"
      "YPoSdK3XnRT93HGqcYZtQzvw04ZSJNhmyTBIpB4FQIt3PAJbBBhLL6PTLqpdD7umozuMf64XML4Fj37UkqMaNoOH00"
      "bg6iK8GEG54XV53CLV16g9x7f5dJazFYOah4RVxkIQjtBNPLCiaccJ120CQhsmWjrerj7mgGUVqQW5eDcr_5qgZQfe"
      "z0DPt40DfNd_RmD0BO3tZtg9M3b9RkDvpu-QGuaW1bhOYJathZfCoxIHxQ5iLNuuNlOsQfrQXONiahphNxVJNuX4nN"
      "4NT7SfrdxSJ7QOerfp69BpPXwHLVtJvDSs9vZ9ArbguQAMspn7u4yP9gHDx9bIEM118AC740D7c-vBJo_FXA6N71XK"
      "X6pd7B2IvnxHBDgZG_vau7hFSphT9-5XoHrEUqPYS26_4HbesMSattIUzLLXwn3QIKwxen__-Qc";
  const Result<SharedMaze> shared = decodeShareCode(madeInThePage);
  ASSERT_TRUE(shared.ok()) << shared.reason();
  const std::string file = savedMazeFile(generateMaze(3, 1));
  EXPECT_EQ(shared.value().file, file);
  EXPECT_NE(codeOf(file), madeInThePage);
}

// Whichever digit is mistyped, as whatever other digit, the code is refused or, where the digit
// held only the stream's unused last bits, gives the same file: never another maze.
TEST(ShareCode, AMistypedDigitNeverOpensAnotherMaze) {
  const std::string code = codeOf(kSmallFile);
  const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  int refused = 0;
  for (std::size_t at = kShareCodePrefix.size(); at < code.size(); ++at) {
    for (const char digit : digits) {
      if (digit == code[at]) continue;
      std::string mistyped = code;
      mistyped[at] = digit;
      const Result<SharedMaze> shared = decodeShareCode(mistyped);
      if (shared.ok()) {
        EXPECT_EQ(shared.value().file, kSmallFile) << mistyped;
      } else {
        ++refused;
      }
    }
  }
  EXPECT_GT(refused, 0);
}

// Another program reading the layout written down in the header needs the standard forms.
TEST(ShareCode, UsesStandardBase64UrlAndCrc32) {
  EXPECT_EQ(crc32("123456789"), 0xCBF43926U);
  const std::vector<std::pair<std::string, std::string>> vectors{
      {"", ""},           {"f", "Zg"},          {"fo", "Zm8"},          {"foo", "Zm9v"},
      {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "-_-_"}};
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(encodeBase64Url(bytes), text);
    EXPECT_EQ(decodeBase64Url(text), bytes);
  }
  EXPECT_EQ(decodeBase64Url("Zh"), std::nullopt);  // "Zg" with a stray low bit: not canonical
}

}  // namespace
}  // namespace torvin
