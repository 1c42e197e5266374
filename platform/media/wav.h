#pragma once
// 16-bit PCM RIFF/WAVE files with the canonical 44-byte header; samples are interleaved, -1..1.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Each sample is clamped to -1..1, times 32767, truncated toward zero. Empty for a channel count
// or rate below 1.
std::string encodeWav(const std::vector<float>& samples, int channels, int sampleRate);

struct WavData {
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;  // interleaved, value / 32767 (clamped to -1)
};

// Reads PCM 16-bit files; other chunks may come before "data". A header that is cut short or
// describes another format gives nothing; a data chunk longer than the bytes present is read up to
// the last whole frame.
std::optional<WavData> decodeWav(std::string_view bytes);

}  // namespace plat
