// Raw deflate (RFC 1951) by the platform's library: zlib, or in the page the browser's own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace torvin {

// The bytes compressed as one raw deflate stream (no zlib or gzip wrapper); nothing when the
// platform's compressor fails. Platforms may compress the same bytes differently: every
// inflater gives back the same bytes.
std::optional<std::string> deflateRaw(std::string_view bytes);

// The bytes of the raw deflate stream `deflated`, which must give exactly `size` bytes and end
// exactly where `deflated` ends; nothing when it is damaged, cut short, followed by more bytes or
// would inflate to another size. Never holds more than `size` bytes of output, whatever the
// stream claims.
std::optional<std::string> inflateRaw(std::string_view deflated, std::size_t size);

}  // namespace torvin
