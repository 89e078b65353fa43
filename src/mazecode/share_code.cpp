// Making a share code of a maze file, and reading one back with the reason it is refused.
#include "mazecode/share_code.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "mazecode/base64url.h"
#include "mazecode/checksum.h"
#include "mazecode/raw_deflate.h"
#include "mazefile/maze_file.h"
#include "text/byte_name.h"

namespace torvin {

namespace {

constexpr std::string_view kTag = "TM";
constexpr std::string_view kVersion = "1";
constexpr std::size_t kLongestVersion = 8;  // more digits than this are no version
constexpr std::size_t kLengthBytes = 3;
constexpr std::size_t kChecksumBytes = 4;
constexpr std::size_t kHeaderBytes = kLengthBytes + kChecksumBytes;
constexpr const char* kNotACode = "Not a maze code";
constexpr const char* kCutOrDamaged = "Maze code cut short or damaged";

// What mail and chats may put around a code or inside it when they wrap a long line.
bool isSkippedSpace(char character) {
  return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

bool endsWithAny(std::string_view text, std::initializer_list<std::string_view> marks) {
  return std::any_of(marks.begin(), marks.end(),
                     [&](std::string_view mark) { return text.ends_with(mark); });
}

// What may come just before a code in a sentence, a mail or a link's parameters.
bool opensCode(std::string_view before) {
  return before.empty() || isSkippedSpace(before.back()) ||
         endsWithAny(before,
                     {"<", "(", "[", "{", "\"", "'", ":", "=", "\u201c", "\u2018", "\u00ab"});
}

// What may end a sentence or close what opened before a code: never a digit of the code.
std::size_t closingMarkLength(std::string_view text) {
  for (const std::string_view mark : {".", ",", ";", ":", "!", "?", ")", "]", "}", ">", "\"", "'",
                                      "\u201d", "\u2019", "\u00bb"}) {
    if (text.starts_with(mark)) return mark.size();
  }
  return 0;
}

int hexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

// A pasted text read a character at a time from where its code starts, with a link's percent
// escapes ("%2D" for "-", as some programs write links) read as the character they stand for.
class PastedText {
 public:
  PastedText(std::string_view text, std::size_t at) : text_(text), at_(at) {}

  bool atEnd() const { return at_ >= text_.size(); }
  std::size_t offset() const { return at_; }
  std::string_view rest() const { return text_.substr(at_); }
  char peek() const {
    if (!isEscape()) return text_[at_];
    return static_cast<char>(hexValue(text_[at_ + 1]) * 16 + hexValue(text_[at_ + 2]));
  }
  void next() { at_ += isEscape() ? 3 : 1; }
  bool take(char expected) {
    if (atEnd() || peek() != expected) return false;
    next();
    return true;
  }

 private:
  bool isEscape() const {
    return text_[at_] == '%' && at_ + 2 < text_.size() && hexValue(text_[at_ + 1]) >= 0 &&
           hexValue(text_[at_ + 2]) >= 0;
  }

  std::string_view text_;
  std::size_t at_;
};

// The version digits of a code that starts where the text is read, the text read past its
// "-"; nothing when no code starts there.
std::optional<std::string> readVersion(PastedText& text) {
  if (!text.take(kTag[0]) || !text.take(kTag[1])) return std::nullopt;
  std::string version;
  while (!text.atEnd() && version.size() <= kLongestVersion && text.peek() >= '0' &&
         text.peek() <= '9') {
    version += text.peek();
    text.next();
  }
  if (version.empty() || version.size() > kLongestVersion || !text.take('-')) return std::nullopt;
  return version;
}

bool startsCode(std::string_view text, std::size_t at) {
  PastedText reader(text, at);
  return readVersion(reader).has_value();
}

// Where the code begins: after a link's last "#maze=" and the spaces after it, else where the
// first code of the text starts a word; nothing when neither is there.
std::optional<std::size_t> codeStart(std::string_view text) {
  const std::size_t marker = text.rfind(kShareLinkMarker);
  if (marker != std::string_view::npos) {
    std::size_t at = marker + kShareLinkMarker.size();
    while (at < text.size() && isSkippedSpace(text[at]))
      ++at;
    return at;
  }
  for (std::size_t at = text.find(kTag); at != std::string_view::npos;
       at = text.find(kTag, at + 1)) {
    if (opensCode(text.substr(0, at)) && startsCode(text, at)) return at;
  }
  return std::nullopt;
}

// The place of a byte in the text as the user sees it: characters, counted from 1.
std::size_t positionOf(std::string_view text, std::size_t offset) {
  const auto continuation = [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
  };
  return 1 + offset -
         static_cast<std::size_t>(std::count_if(
             text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), continuation));
}

// Whether what follows the code's digits is no part of it: the rest of a link ("&x=1", a
// second "#" part), or marks that end a sentence or close a bracket or quote, followed by the
// end or a space.
bool endsCode(std::string_view rest) {
  if (rest.empty() || rest.front() == '&' || rest.front() == '#') return true;
  std::size_t marks = 0;
  while (const std::size_t length = closingMarkLength(rest.substr(marks)))
    marks += length;
  return marks > 0 && (marks == rest.size() || isSkippedSpace(rest[marks]));
}

// The payload's base64url digits of the code in a pasted text, with spaces and line breaks
// left out; or why the text holds no code of this version. A bad character's position counts
// in the whole text.
Result<std::string> payloadDigits(std::string_view pasted) {
  const std::optional<std::size_t> start = codeStart(pasted);
  if (!start) return Failure{kNotACode};
  PastedText text(pasted, *start);
  const std::optional<std::string> version = readVersion(text);
  if (!version) return Failure{kNotACode};
  if (*version != kVersion) {
    return Failure{"Unknown version of maze code (" + std::string(kTag) + *version + ")"};
  }
  std::string digits;
  digits.reserve(pasted.size() - text.offset());
  for (; !text.atEnd(); text.next()) {
    const char character = text.peek();
    if (isBase64UrlDigit(character)) {
      digits += character;
    } else if (!isSkippedSpace(character)) {
      break;
    }
  }
  if (!endsCode(text.rest())) {
    return Failure{"Bad character in maze code (" + byteName(text.peek()) + " at position " +
                   std::to_string(positionOf(pasted, text.offset())) + ")"};
  }
  return digits;
}

void appendBigEndian(std::string& bytes, std::uint32_t value, std::size_t count) {
  for (std::size_t index = count; index-- > 0;)
    bytes += static_cast<char>((value >> (8 * index)) & 0xFFU);
}

std::uint32_t readBigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes)
    value = (value << 8) | static_cast<unsigned char>(byte);
  return value;
}

}  // namespace

Result<std::string> encodeShareCode(std::string_view file) {
  if (file.size() > kMaxSharedFileBytes) return Failure{"Maze file too large for a code"};
  const Result<Maze> maze = decodeMaze(file);
  if (!maze.ok()) return maze.failure();
  const std::optional<std::string> deflated = deflateRaw(file);
  if (!deflated) return Failure{"Maze could not be compressed"};
  std::string payload;
  payload.reserve(kHeaderBytes + deflated->size());
  appendBigEndian(payload, static_cast<std::uint32_t>(file.size()), kLengthBytes);
  appendBigEndian(payload, crc32(file), kChecksumBytes);
  payload += *deflated;
  return std::string(kShareCodePrefix) + encodeBase64Url(payload);
}

Result<SharedMaze> decodeShareCode(std::string_view codeOrLink) {
  const Result<std::string> digits = payloadDigits(codeOrLink);
  if (!digits.ok()) return digits.failure();
  const std::optional<std::string> payload = decodeBase64Url(digits.value());
  if (!payload || payload->size() <= kHeaderBytes) return Failure{kCutOrDamaged};
  const std::string_view bytes = *payload;
  const std::size_t size = readBigEndian(bytes.substr(0, kLengthBytes));
  if (size > kMaxSharedFileBytes) return Failure{"Maze code holds too large a file"};
  std::optional<std::string> file = inflateRaw(bytes.substr(kHeaderBytes), size);
  if (!file) return Failure{kCutOrDamaged};
  if (crc32(*file) != readBigEndian(bytes.substr(kLengthBytes, kChecksumBytes))) {
    return Failure{"Maze code damaged (checksum does not match)"};
  }
  Result<Maze> maze = decodeMaze(*file);
  if (!maze.ok()) return maze.failure();
  return SharedMaze{std::move(*file), std::move(maze).value()};
}

bool looksLikeShareCode(std::string_view text) {
  return codeStart(text).has_value();
}

}  // namespace torvin
