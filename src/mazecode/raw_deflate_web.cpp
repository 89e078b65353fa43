// Raw deflate in the page: the browser's CompressionStream and DecompressionStream.
#include <emscripten.h>

#include <climits>

#include "mazecode/raw_deflate.h"

// The streams answer through promises, so the program's stack is unwound while they work
// (Asyncify), as it is while the terminal waits for a key. The compressed bytes wait in the
// module until the program has made room for them. (The script is kept as written: the
// formatter takes it for C++.)
// clang-format off
EM_ASYNC_JS(int, torvin_deflate_raw, (const char* bytes, int size), {
  try {
    const input = new Blob([HEAPU8.slice(bytes, bytes + size)]);
    const stream = input.stream().pipeThrough(new CompressionStream("deflate-raw"));
    Module["torvinDeflated"] = new Uint8Array(await new Response(stream).arrayBuffer());
    return Module["torvinDeflated"].length;
  } catch (error) {
    return -1;
  }
});

EM_JS(void, torvin_take_deflated, (char* destination), {
  HEAPU8.set(Module["torvinDeflated"], destination);
  Module["torvinDeflated"] = null;
});

// Reads the inflated bytes as they come and stops once they would pass `capacity`; -1 for a
// damaged, cut or overlong stream, or bytes after its end.
EM_ASYNC_JS(int, torvin_inflate_raw,
            (const char* deflated, int size, char* destination, int capacity), {
  try {
    const input = new Blob([HEAPU8.slice(deflated, deflated + size)]);
    const reader = input.stream().pipeThrough(new DecompressionStream("deflate-raw")).getReader();
    let filled = 0;
    for (;;) {
      const chunk = await reader.read();
      if (chunk.done) return filled;
      if (chunk.value.length > capacity - filled) {
        await reader.cancel();
        return -1;
      }
      HEAPU8.set(chunk.value, destination + filled);
      filled += chunk.value.length;
    }
  } catch (error) {
    return -1;
  }
});
// clang-format on

namespace torvin {

namespace {

bool fitsInt(std::size_t count) {
  return count <= INT_MAX;
}

}  // namespace

std::optional<std::string> deflateRaw(std::string_view bytes) {
  if (!fitsInt(bytes.size())) return std::nullopt;
  const int size = torvin_deflate_raw(bytes.data(), static_cast<int>(bytes.size()));
  if (size < 0) return std::nullopt;
  std::string deflated(static_cast<std::size_t>(size), '\0');
  torvin_take_deflated(deflated.data());
  return deflated;
}

std::optional<std::string> inflateRaw(std::string_view deflated, std::size_t size) {
  if (!fitsInt(deflated.size()) || !fitsInt(size)) return std::nullopt;
  std::string bytes(size, '\0');
  const int filled = torvin_inflate_raw(deflated.data(), static_cast<int>(deflated.size()),
                                        bytes.data(), static_cast<int>(size));
  if (filled < 0 || static_cast<std::size_t>(filled) != size) return std::nullopt;
  return bytes;
}

}  // namespace torvin
