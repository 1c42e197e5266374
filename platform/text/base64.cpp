#include "platform/text/base64.h"

#include <array>
#include <cstdint>

namespace plat {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> kValue = [] {
  std::array<int8_t, 256> v{};
  v.fill(-1);
  for (int i = 0; i < 64; ++i) v[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return v;
}();

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::string base64Encode(std::string_view in) {
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  for (size_t i = 0; i < in.size(); i += 3) {
    const size_t n = std::min<size_t>(3, in.size() - i);
    uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k) group = group << 8 | (k < n ? static_cast<unsigned char>(in[i + k]) : 0u);
    for (size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  uint32_t group = 0;
  int have = 0;        // characters of the current group, padding included
  int pad = 0;         // '=' in the current group
  bool ended = false;  // a padded group has closed the text
  for (char c : text) {
    if (isSpace(c)) continue;
    if (ended) return std::nullopt;
    int v = 0;
    if (c == '=') {
      if (have < 2) return std::nullopt;  // padding only ends a group of two or three characters
      ++pad;
    } else {
      v = kValue[static_cast<unsigned char>(c)];
      if (v < 0 || pad > 0) return std::nullopt;
    }
    group = group << 6 | static_cast<uint32_t>(v);
    if (++have < 4) continue;
    for (int k = 0; k < 3 - pad; ++k) out += static_cast<char>((group >> (16 - 8 * k)) & 0xff);
    ended = pad > 0;
    group = 0;
    have = 0;
  }
  if (have != 0) return std::nullopt;
  return out;
}

}  // namespace plat
