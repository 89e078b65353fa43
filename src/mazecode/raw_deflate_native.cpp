// Raw deflate with zlib, in the Linux and Windows builds.
#include <climits>

#include "mazecode/raw_deflate.h"

#define ZLIB_CONST  // next_in points to const bytes
#include <zlib.h>

namespace torvin {

namespace {

constexpr int kRawWindowBits = -MAX_WBITS;  // negative: no zlib header or trailer
constexpr int kMemoryLevel = 9;

bool fitsZlibCount(std::size_t count) {
  return count <= UINT_MAX;
}

}  // namespace

std::optional<std::string> deflateRaw(std::string_view bytes) {
  if (!fitsZlibCount(bytes.size())) return std::nullopt;
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    return std::nullopt;
  }
  std::string deflated(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
  stream.avail_out = static_cast<uInt>(deflated.size());
  const int status = deflate(&stream, Z_FINISH);
  deflated.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return deflated;
}

std::optional<std::string> inflateRaw(std::string_view deflated, std::size_t size) {
  if (!fitsZlibCount(deflated.size()) || !fitsZlibCount(size)) return std::nullopt;
  z_stream stream{};
  if (inflateInit2(&stream, kRawWindowBits) != Z_OK) return std::nullopt;
  std::string bytes(size, '\0');
  stream.next_in = reinterpret_cast<const Bytef*>(deflated.data());
  stream.avail_in = static_cast<uInt>(deflated.size());
  stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
  stream.avail_out = static_cast<uInt>(size);
  // With all the input and room for exactly `size` bytes, one call either ends the stream or
  // stops: at a fault, at the input's end, or with the room full.
  const int status = inflate(&stream, Z_FINISH);
  const bool whole = status == Z_STREAM_END && stream.avail_in == 0 && stream.avail_out == 0;
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return bytes;
}

}  // namespace torvin
