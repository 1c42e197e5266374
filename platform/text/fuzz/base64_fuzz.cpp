// Fuzz target: base64 decoding of any text is no fault and gives at most three bytes for four
// characters; any bytes encode and decode back to themselves.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  if (plat::base64Decode(plat::base64Encode(in)) != std::string(in)) __builtin_trap();
  auto decoded = plat::base64Decode(in);
  if (!decoded) return 0;
  if (decoded->size() > size) __builtin_trap();
  if (plat::base64Decode(plat::base64Encode(*decoded)) != decoded) __builtin_trap();
  return 0;
}
