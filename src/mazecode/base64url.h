// Bytes as base64url text without padding: letters, digits, "-" and "_", safe in links.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvin {

// Whether `character` is one of base64url's 64 digits: A-Z, a-z, 0-9, "-" and "_".
bool isBase64UrlDigit(char character);

// The bytes in base64url (RFC 4648, section 5) without "=" padding.
std::string encodeBase64Url(std::string_view bytes);

// The bytes that `text` encodes; nothing unless it is the one encoding that encodeBase64Url
// gives: only base64url digits, no padding, a length that does not leave a lone digit, and
// the unused bits of the last digit zero.
std::optional<std::string> decodeBase64Url(std::string_view text);

}  // namespace torvin
