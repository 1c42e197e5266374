/*
 * Turns float samples into a 16-bit PCM WAV byte string and back. Encoding writes a fixed 44-byte
 * header, then the samples; decoding walks the chunks in file order, takes the format from "fmt "
 * and returns at the first "data". Refused input gives an empty string or nullopt, but a data
 * chunk cut short still yields its whole frames.
 */
#include "platform/media/wav.h"

#include <cmath>
#include <cstdint>

namespace plat {
namespace {

void put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}
void put32(std::string& out, uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}
// The unsigned cast keeps a byte such as 0x80 from sign-extending over the higher bits. Callers
// check the bounds.
uint32_t get16(std::string_view b, size_t at) {
  return uint32_t(static_cast<unsigned char>(b[at])) | uint32_t(static_cast<unsigned char>(b[at + 1])) << 8;
}
uint32_t get32(std::string_view b, size_t at) { return get16(b, at) | get16(b, at + 2) << 16; }

}  // namespace

std::string encodeWav(const std::vector<float>& samples, int channels, int sampleRate) {
  // The sample limit keeps 36 + 2 * samples within the 32-bit size fields.
  if (channels < 1 || channels > 0xffff || sampleRate < 1 || samples.size() > 0x7fff0000u) return {};
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  const uint32_t ch = static_cast<uint32_t>(channels), rate = static_cast<uint32_t>(sampleRate);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, ch);
  put32(out, rate);
  put32(out, rate * ch * 2);
  put16(out, ch * 2);
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (float s : samples) {
    // NaN goes first: fmin(1, NaN) is 1 and would write full volume.
    float c = std::isnan(s) ? 0.0f : std::fmax(-1.0f, std::fmin(1.0f, s));
    put16(out, static_cast<uint16_t>(static_cast<int16_t>(c * 32767.0f)));
  }
  return out;
}

std::optional<WavData> decodeWav(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
  WavData w;
  bool haveFormat = false;
  // The subtraction is unsigned; the checks on size and on at keep it from wrapping.
  for (size_t at = 12; b.size() - at >= 8;) {
    const std::string_view id = b.substr(at, 4);
    const size_t size = get32(b, at + 4);
    const size_t body = at + 8, avail = b.size() - body;
    if (id == "fmt ") {
      if (size < 16 || avail < 16) return std::nullopt;
      const uint32_t format = get16(b, body), ch = get16(b, body + 2), rate = get32(b, body + 4);
      const uint32_t align = get16(b, body + 12), bits = get16(b, body + 14);
      if (format != 1 || bits != 16 || ch < 1 || rate < 1 || rate > 0x7fffffff || align != ch * 2)
        return std::nullopt;
      w.channels = static_cast<int>(ch);
      w.sampleRate = static_cast<int>(rate);
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return std::nullopt;
      const size_t frame = size_t(w.channels) * 2;
      // With 5 bytes of stereo left: 5 / 4 * 4 / 2 = 2 samples.
      const size_t n = (std::min(size, avail) / frame) * frame / 2;
      w.samples.resize(n);
      for (size_t i = 0; i < n; ++i) {
        const auto v = static_cast<int16_t>(get16(b, body + 2 * i));
        // -32768 / 32767 falls just below -1.
        w.samples[i] = std::fmax(-1.0f, static_cast<float>(v) / 32767.0f);
      }
      return w;
    }
    if (size > avail) return std::nullopt;
    at = body + size + (size & 1);  // chunks are padded to an even size
    // An odd last chunk lacking its pad byte puts at one past the end.
    if (at > b.size()) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace plat
