// The CRC-32 that share codes carry to tell a damaged code from the maze it was made of.
#pragma once

#include <cstdint>
#include <string_view>

namespace torvin {

// The CRC-32 of zip, PNG and zlib (polynomial 0x04C11DB7, reflected, starting from and
// finished with all ones): "123456789" gives 0xCBF43926. Written here once rather than taken
// from zlib, which the page does not have, so every build computes it alike.
std::uint32_t crc32(std::string_view bytes);

}  // namespace torvin
