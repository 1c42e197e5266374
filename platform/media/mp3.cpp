#include "platform/media/mp3.h"

#include <cmath>
#include <algorithm>
#include <cstdint>

namespace plat {

namespace {

struct Frame {
  int bytes = 0;       // whole frame, header included
  int samples = 0;     // per channel
  int sampleRate = 0;
  int sideInfo = 0;    // layer III side information after the header
};

uint8_t at(std::string_view b, size_t i) { return static_cast<uint8_t>(b[i]); }

std::optional<Frame> header(std::string_view b, size_t pos) {
  if (pos + 4 > b.size()) return std::nullopt;
  uint8_t b1 = at(b, pos + 1), b2 = at(b, pos + 2), b3 = at(b, pos + 3);
  if (at(b, pos) != 0xFF || (b1 & 0xE0) != 0xE0) return std::nullopt;
  int version = (b1 >> 3) & 3;  // 0: 2.5, 1: reserved, 2: MPEG 2, 3: MPEG 1
  int layer = (b1 >> 1) & 3;    // 1: III, 2: II, 3: I
  int bitrateIdx = (b2 >> 4) & 15, rateIdx = (b2 >> 2) & 3, padding = (b2 >> 1) & 1;
  if (version == 1 || layer == 0 || bitrateIdx == 0 || bitrateIdx == 15 || rateIdx == 3) return std::nullopt;
  static const int kBitrates[5][15] = {
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG 1 layer I
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG 1 layer II
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG 1 layer III
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG 2/2.5 layer I
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG 2/2.5 layers II, III
  };
  static const int kRates[3] = {44100, 48000, 32000};
  bool mpeg1 = version == 3;
  int row = mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
  int bitrate = kBitrates[row][bitrateIdx] * 1000;
  int rate = kRates[rateIdx] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  Frame f;
  f.sampleRate = rate;
  bool mono = ((b3 >> 6) & 3) == 3;
  if (layer == 3) {
    f.samples = 384;
    f.bytes = (12 * bitrate / rate + padding) * 4;
  } else {
    f.samples = (layer == 1 && !mpeg1) ? 576 : 1152;
    f.bytes = (layer == 1 && !mpeg1 ? 72 : 144) * bitrate / rate + padding;
  }
  if (layer == 1) f.sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
  if (f.bytes < 4) return std::nullopt;
  return f;
}

uint32_t be32(std::string_view b, size_t i) {
  return (uint32_t(at(b, i)) << 24) | (uint32_t(at(b, i + 1)) << 16) | (uint32_t(at(b, i + 2)) << 8) | at(b, i + 3);
}

// The frame count of a Xing/Info frame, when the frame is one and carries it.
std::optional<uint32_t> xingFrames(std::string_view b, size_t pos, const Frame& f) {
  size_t x = pos + 4 + static_cast<size_t>(f.sideInfo);
  if (f.sideInfo == 0 || x + 12 > b.size()) return std::nullopt;
  std::string_view tag = b.substr(x, 4);
  if (tag != "Xing" && tag != "Info") return std::nullopt;
  if (!(be32(b, x + 4) & 1) || be32(b, x + 8) == 0) return std::nullopt;  // no count, or none to trust
  return be32(b, x + 8);
}

}  // namespace

std::optional<double> mp3Length(std::string_view b) {
  size_t pos = 0;
  if (b.size() >= 10 && b.substr(0, 3) == "ID3") {
    size_t tag = (size_t(at(b, 6) & 0x7F) << 21) | (size_t(at(b, 7) & 0x7F) << 14) | (size_t(at(b, 8) & 0x7F) << 7) |
                 size_t(at(b, 9) & 0x7F);
    pos = 10 + tag + ((at(b, 5) & 0x10) ? 10 : 0);
  }
  // The first frame: a header whose successor (or the end of the data) follows at its length.
  std::optional<Frame> first;
  for (; pos + 4 <= b.size(); ++pos) {
    first = header(b, pos);
    if (!first) continue;
    // A frame that runs past the end of the data is no first frame (a file cut inside it).
    size_t next = pos + static_cast<size_t>(first->bytes);
    if (next > b.size()) {
      first.reset();
      continue;
    }
    if (next == b.size() || header(b, next) || b.substr(next, 3) == "TAG") break;
    first.reset();
  }
  if (!first) return std::nullopt;
  if (auto n = xingFrames(b, pos, *first)) return double(*n) * first->samples / first->sampleRate;
  double seconds = 0;
  while (auto f = header(b, pos)) {
    if (pos + static_cast<size_t>(f->bytes) > b.size()) break;  // a cut-off last frame
    seconds += double(f->samples) / f->sampleRate;
    pos += static_cast<size_t>(f->bytes);
  }
  if (seconds <= 0) return std::nullopt;
  return seconds;
}

std::string silentMp3(double seconds) {
  // 144 * 128000 / 44100 = 417 bytes a frame, 1152 samples; side information and data all zero.
  const int frames = std::max(1, static_cast<int>(std::ceil(seconds * 44100.0 / 1152.0)));
  std::string frame(417, '\0');
  frame[0] = '\xFF';
  frame[1] = '\xFB';  // MPEG 1, layer III, no CRC
  frame[2] = '\x90';  // 128 kbit/s, 44.1 kHz, no padding
  frame[3] = '\xC0';  // mono
  std::string out;
  out.reserve(frame.size() * static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) out += frame;
  return out;
}

}  // namespace plat
