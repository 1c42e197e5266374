#include "platform/store/received_picture.h"

#include <cstdint>
#include <map>

#include "platform/store/assets.h"

namespace plat {

namespace {

struct Received {
  std::string name;
  std::string bytes;
};

// By name, and the latest name of each source. Never destroyed: a texture may be drawn from them
// while the program's statics go.
std::map<std::string, std::string>& porNome() {
  static auto* m = new std::map<std::string, std::string>;
  return *m;
}
std::map<std::string, Received>& porOrigem() {
  static auto* m = new std::map<std::string, Received>;
  return *m;
}

}  // namespace

std::optional<std::pair<int, int>> pngHeaderSize(std::string_view b) {
  static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
  if (b.size() < 24 || b.substr(0, 8) != kSignature || b.substr(12, 4) != "IHDR") return std::nullopt;
  auto u32 = [&](size_t i) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(b[i])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[i + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[i + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[i + 3]));
  };
  const uint32_t w = u32(16), h = u32(20);
  if (w == 0 || h == 0 || w > (1u << 14) || h > (1u << 14)) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(w), static_cast<int>(h)};
}

std::string receivePicture(const std::string& source, std::string bytes) {
  std::optional<std::pair<int, int>> size = pngHeaderSize(bytes);
  // A download cut short lacks the end chunk (its length, "IEND" and its checksum close the file).
  static constexpr std::string_view kEnd{"\0\0\0\0IEND", 8};
  if (!size || bytes.size() < 12 || std::string_view(bytes).substr(bytes.size() - 12, 8) != kEnd) return "";
  Received& r = porOrigem()[source];
  if (!r.name.empty() && r.bytes == bytes) {
    // Known again after the assets went back to the manifest (the statics' reset between tests).
    assets().addPicture(r.name, size->first, size->second);
    return r.name;
  }
  static int serial = 0;
  r.name = "received/" + std::to_string(++serial) + "/" + source;
  r.bytes = bytes;
  porNome()[r.name] = std::move(bytes);
  assets().addPicture(r.name, size->first, size->second);
  return r.name;
}

const std::string* receivedPictureBytes(const std::string& name) {
  auto it = porNome().find(name);
  return it == porNome().end() ? nullptr : &it->second;
}

}  // namespace plat
