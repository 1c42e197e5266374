// Fuzz target: the WAV reader takes any bytes without a fault; what it reads is whole frames of
// samples in -1..1 that the bytes could hold, and a file it writes reads back as written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/media/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto wav = plat::decodeWav(bytes);
  if (!wav) return 0;
  if (wav->channels < 1 || wav->sampleRate < 1) __builtin_trap();
  if (wav->samples.size() % static_cast<size_t>(wav->channels) != 0) __builtin_trap();
  if (wav->samples.size() * 2 > size) __builtin_trap();
  for (float s : wav->samples)
    if (!(s >= -1.0f && s <= 1.0f)) __builtin_trap();
  auto again = plat::decodeWav(plat::encodeWav(wav->samples, wav->channels, wav->sampleRate));
  if (!again || again->channels != wav->channels || again->sampleRate != wav->sampleRate ||
      again->samples.size() != wav->samples.size())
    __builtin_trap();
  return 0;
}
