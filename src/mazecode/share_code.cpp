// Making a share code of a maze file, and reading one back with the reason it is refused.
#include "mazecode/share_code.h"

#include <cstdint>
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

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSkippedSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isSkippedSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

// The code alone, from a bare code or from a link that ends in one.
std::string_view codeText(std::string_view codeOrLink) {
  std::string_view text = trimmed(codeOrLink);
  const std::size_t marker = text.rfind(kShareLinkMarker);
  if (marker != std::string_view::npos)
    text = trimmed(text.substr(marker + kShareLinkMarker.size()));
  return text;
}

// The version digits of a text that starts as a code does; nothing for any other text.
std::optional<std::string_view> versionOf(std::string_view code) {
  if (!code.starts_with(kTag)) return std::nullopt;
  const std::size_t versionEnd = code.find_first_not_of("0123456789", kTag.size());
  const std::size_t versionLength = versionEnd - kTag.size();
  if (versionEnd == std::string_view::npos || code[versionEnd] != '-' || versionLength == 0 ||
      versionLength > kLongestVersion) {
    return std::nullopt;
  }
  return code.substr(kTag.size(), versionLength);
}

// The payload's base64url digits after the prefix, with spaces and line breaks left out; or
// why the text is not a code of this version.
Result<std::string> payloadDigits(std::string_view code) {
  const std::optional<std::string_view> found = versionOf(code);
  if (!found) return Failure{kNotACode};
  const std::string_view version = *found;
  const std::size_t versionEnd = kTag.size() + version.size();
  if (version != kVersion) {
    return Failure{"Unknown version of maze code (" + std::string(kTag) + std::string(version) +
                   ")"};
  }
  std::string digits;
  digits.reserve(code.size());
  for (std::size_t at = versionEnd + 1; at < code.size(); ++at) {
    if (isSkippedSpace(code[at])) continue;
    if (!isBase64UrlDigit(code[at])) {
      return Failure{"Bad character in maze code (" + byteName(code[at]) + " at position " +
                     std::to_string(at + 1) + ")"};
    }
    digits += code[at];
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
  const Result<std::string> digits = payloadDigits(codeText(codeOrLink));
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
  return text.find(kShareLinkMarker) != std::string_view::npos ||
         versionOf(trimmed(text)).has_value();
}

}  // namespace torvin
