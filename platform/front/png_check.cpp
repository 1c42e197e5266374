/*
 * Walks a PNG's chunks, checking bounds and checksums, and joins the image data. From the header
 * it works out how many rows of what length must follow, then inflates the data and counts it off
 * against them. The first problem found ends the check and becomes the returned text. Pixels are
 * not decoded: of the inflated bytes, only the filter byte starting each row is examined.
 */
#include "platform/front/png_check.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <vector>

namespace plat::front {
namespace {

// Big-endian, as PNG stores its numbers. The caller must make sure four bytes exist at `at`. The
// casts to unsigned char keep bytes from 0x80 up from being sign-extended.
uint32_t be32(std::string_view b, size_t at) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

struct Header {
  uint32_t width = 0, height = 0;
  int depth = 0, colour = 0, interlace = 0;
};

// Rows of the filtered image data, in order: per interlace pass, a count of rows and their length
// (a filter byte, then the pixels).
struct Rows {
  uint64_t count;
  uint64_t length;
};

bool rowsOf(const Header& h, std::vector<Rows>& out) {
  int channels = 0;
  switch (h.colour) {
    case 0: channels = 1; break;
    case 2: channels = 3; break;
    case 3: channels = 1; break;
    case 4: channels = 2; break;
    case 6: channels = 4; break;
    default: return false;
  }
  if (h.width == 0 || h.height == 0 || (h.depth != 1 && h.depth != 2 && h.depth != 4 && h.depth != 8 && h.depth != 16) ||
      h.interlace > 1)
    return false;
  const uint64_t bits = static_cast<uint64_t>(channels) * static_cast<uint64_t>(h.depth);
  auto add = [&](uint64_t w, uint64_t rows) {
    // Bits are rounded up to whole bytes: 5 pixels of 1 bit give 1 + (5 + 7) / 8 = 2. An empty
    // pass adds nothing, since it has no filter bytes in the data either.
    if (w > 0 && rows > 0) out.push_back({rows, 1 + (w * bits + 7) / 8});
  };
  if (h.interlace == 0) {
    add(h.width, h.height);
  } else {
    static constexpr std::array<std::array<uint64_t, 4>, 7> passes = {
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    // Each pass starts at x0, y0 and steps by dx, dy, with counts rounded up: at width 5 the
    // second pass has (5 - 4 + 7) / 8 = 1 column. The comparison comes first because the unsigned
    // subtraction would wrap on a narrower picture.
    for (const auto& [x0, y0, dx, dy] : passes)
      add(h.width > x0 ? (h.width - x0 + dx - 1) / dx : 0, h.height > y0 ? (h.height - y0 + dy - 1) / dy : 0);
  }
  return true;
}

// Inflates the image data and walks its rows: "" when they are exactly the rows expected.
std::string checkImageData(const std::string& data, const std::vector<Rows>& rows) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return "cannot check its image data";
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  std::array<unsigned char, 65536> buf;
  size_t pass = 0;
  uint64_t rowsLeft = rows.empty() ? 0 : rows[0].count, toFilter = 0;  // bytes until the next row's filter byte
  std::string problem;
  int rc = Z_OK;
  while (problem.empty() && rc == Z_OK) {
    z.next_out = buf.data();
    z.avail_out = static_cast<uInt>(buf.size());
    rc = inflate(&z, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) {
      // Z_BUF_ERROR means inflate could make no progress, here because the input ran out; empty
      // image data ends up here too.
      problem = rc == Z_BUF_ERROR ? "its image data is cut short" : "its image data is damaged";
      // Leaves by break rather than return, so that inflateEnd still runs.
      break;
    }
    const size_t produced = buf.size() - z.avail_out;
    for (size_t i = 0; i < produced && problem.empty();) {
      // The rest of a row is skipped in one step. `toFilter` outlives the buffer, so a row may
      // span several rounds of inflate.
      if (toFilter > 0) {
        uint64_t skip = std::min<uint64_t>(toFilter, produced - i);
        toFilter -= skip;
        i += skip;
        continue;
      }
      while (pass < rows.size() && rowsLeft == 0 && ++pass < rows.size()) rowsLeft = rows[pass].count;
      if (pass >= rows.size()) {
        problem = "more image data than its size";
      } else if (buf[i] > 4) {
        problem = "its image data is damaged (row filter " + std::to_string(buf[i]) + ")";
      } else {
        --rowsLeft;
        toFilter = rows[pass].length - 1;
        ++i;
      }
    }
    // Room left in the buffer shows that inflate held nothing back, so the stream stopped before
    // its end. With a full buffer more may be waiting, and the loop goes round again.
    if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) problem = "its image data is cut short";
  }
  inflateEnd(&z);
  if (!problem.empty()) return problem;
  while (pass < rows.size() && rowsLeft == 0 && ++pass < rows.size()) rowsLeft = rows[pass].count;
  // Finished passes have just been stepped over, so what remains is a row begun but not completed,
  // or rows that never came.
  if (toFilter > 0 || pass < rows.size()) return "its image data is cut short";
  return "";
}

}  // namespace

std::string pngDamage(std::string_view b) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (b.size() < kSignature.size() || b.substr(0, kSignature.size()) != kSignature) return "no PNG signature";
  Header h;
  bool header = false;
  std::string data;
  for (size_t at = kSignature.size();;) {
    if (at == b.size()) return "cut short at byte " + std::to_string(b.size()) + " (no end chunk)";
    // A chunk takes 12 bytes besides its body: length, type and checksum. The first test makes it
    // possible to read the length; the second subtracts instead of adding, so a huge length cannot
    // overflow.
    if (b.size() - at < 12 || b.size() - at - 12 < be32(b, at))
      return "cut short at byte " + std::to_string(b.size()) + " (inside a chunk)";
    const uint32_t length = be32(b, at);
    const std::string_view type = b.substr(at + 4, 4), body = b.substr(at + 8, length);
    // The checksum covers type and body, but not the length.
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(type.data()), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(length));
    if (crc != be32(b, at + 8 + length)) return "the chunk " + std::string(type) + " at byte " + std::to_string(at) + " is damaged";
    if (!header) {
      if (type != "IHDR" || length != 13) return "no header chunk";
      if (body[10] != 0 || body[11] != 0) return "a header this decoder does not take";
      h = {be32(body, 0), be32(body, 4), static_cast<unsigned char>(body[8]), static_cast<unsigned char>(body[9]),
           static_cast<unsigned char>(body[12])};
      header = true;
    } else if (type == "IDAT") {
      // The image data is one zlib stream that may be split between chunks at any byte, so it is
      // joined before inflating.
      data.append(body);
    } else if (type == "IEND") {
      break;
    }
    at += 12 + length;
  }
  std::vector<Rows> rows;
  if (!rowsOf(h, rows)) return "a header this decoder does not take";
  return checkImageData(data, rows);
}

}  // namespace plat::front
