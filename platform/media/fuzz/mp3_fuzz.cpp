// Fuzz target: the MP3 length reader takes any bytes (cut, damaged, not audio at all) without a
// fault and gives nothing or a finite, positive length.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/media/mp3.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto seconds = plat::mp3Length(bytes))
    if (!std::isfinite(*seconds) || *seconds <= 0) __builtin_trap();
  return 0;
}
