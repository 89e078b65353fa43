// Base64url without padding: each 3 bytes as 4 digits of 6 bits, the last group shortened.
#include "mazecode/base64url.h"

#include <cstdint>

namespace torvin {

namespace {

constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The value of a base64url digit, or -1.
int digitValue(char character) {
  const std::size_t at = kDigits.find(character);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

bool isBase64UrlDigit(char character) {
  return digitValue(character) >= 0;
}

std::string encodeBase64Url(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() * 4 + 2) / 3);
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char byte : bytes) {
    bits = (bits << 8) | static_cast<unsigned char>(byte);
    bitCount += 8;
    while (bitCount >= 6) {
      bitCount -= 6;
      text += kDigits[(bits >> bitCount) & 0x3FU];
    }
  }
  if (bitCount > 0) text += kDigits[(bits << (6 - bitCount)) & 0x3FU];
  return text;
}

std::optional<std::string> decodeBase64Url(std::string_view text) {
  if (text.size() % 4 == 1) return std::nullopt;  // a lone digit holds no whole byte
  std::string bytes;
  bytes.reserve(text.size() * 3 / 4);
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char character : text) {
    const int value = digitValue(character);
    if (value < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes += static_cast<char>((bits >> bitCount) & 0xFFU);
    }
  }
  if ((bits & ((1U << bitCount) - 1)) != 0) return std::nullopt;  // not the encoder's own
  return bytes;
}

}  // namespace torvin
