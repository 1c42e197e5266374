#include "platform/front/stretch.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace plat::front {

namespace {

// An output pixel's two source pixels along one axis and the weight of the second, in 128ths.
struct Tap {
  int i0, i1, f;
};

// The taps of the output pixels [from, to) when `n` source pixels are scaled to `m`: the centre of
// output pixel i lies at (i + 1/2) n / m - 1/2 source pixels, in 16.16 fixed point, stepped as
// SDL steps it; before the first pixel's centre and past the last one's, that pixel alone.
std::vector<Tap> taps(int n, int m, bool mirror, int from, int to) {
  const int64_t step = (int64_t{n} << 16) / m;
  const int64_t start = int64_t{n} * 32768 / m - 32768;
  std::vector<Tap> t;
  t.reserve(static_cast<size_t>(std::max(0, to - from)));
  for (int i = from; i < to; ++i) {
    const int64_t pos = start + (mirror ? m - 1 - i : i) * step;
    int i0 = static_cast<int>(pos >> 16), f = static_cast<int>((pos >> 9) & 127);
    if (pos < 0) i0 = 0, f = 0;
    if (i0 >= n - 1) i0 = n - 1, f = 0;
    t.push_back({i0, std::min(i0 + 1, n - 1), f});
  }
  return t;
}

// A pixel's bytes 0 and 2, and 1 and 3, each pair in the two 32-bit halves of a word: room for
// a byte times 128 times 128.
uint64_t evens(uint32_t p) { return (p & 0xFFu) | (uint64_t{(p >> 16) & 0xFFu} << 32); }
uint64_t odds(uint32_t p) { return ((p >> 8) & 0xFFu) | (uint64_t{p >> 24} << 32); }

}  // namespace

void stretchPart(const PixelsIn& src, int w, int h, bool flipX, bool flipY, int x0, int y0, int x1, int y1, uint8_t* out,
                 int outPitch) {
  if (src.w <= 0 || src.h <= 0 || w <= 0 || h <= 0 || x1 <= x0 || y1 <= y0) return;
  const std::vector<Tap> cols = taps(src.w, w, flipX, x0, x1);
  const std::vector<Tap> rows = taps(src.h, h, flipY, y0, y1);
  const size_t n = cols.size();
  // Source rows mixed across (each byte times 128), the two last made, by their row: upscaled,
  // one source row serves several output rows.
  std::vector<uint64_t> across[2] = {std::vector<uint64_t>(2 * n), std::vector<uint64_t>(2 * n)};
  int rowOf[2] = {-1, -1};
  auto row = [&](int sy, int keep) -> const uint64_t* {
    for (int k = 0; k < 2; ++k)
      if (rowOf[k] == sy) return across[k].data();
    const int k = rowOf[0] == keep ? 1 : 0;
    rowOf[k] = sy;
    const auto* p = reinterpret_cast<const uint32_t*>(src.pixels + static_cast<std::ptrdiff_t>(src.y + sy) * src.pitch) + src.x;
    uint64_t* o = across[k].data();
    for (size_t i = 0; i < n; ++i) {
      const uint32_t a = p[cols[i].i0], b = p[cols[i].i1];
      const uint64_t wa = 128 - static_cast<uint64_t>(cols[i].f), wb = static_cast<uint64_t>(cols[i].f);
      o[2 * i] = evens(a) * wa + evens(b) * wb;
      o[2 * i + 1] = odds(a) * wa + odds(b) * wb;
    }
    return o;
  };
  for (size_t j = 0; j < rows.size(); ++j) {
    const Tap& r = rows[j];
    const uint64_t* top = row(r.i0, r.i1);
    const uint64_t* bottom = r.f ? row(r.i1, r.i0) : top;
    const uint64_t wt = 128 - static_cast<uint64_t>(r.f), wb = static_cast<uint64_t>(r.f);
    auto* o = reinterpret_cast<uint32_t*>(out + static_cast<std::ptrdiff_t>(j) * outPitch);
    for (size_t i = 0; i < n; ++i) {
      const uint64_t e = (top[2 * i] * wt + bottom[2 * i] * wb) >> 14;
      const uint64_t d = (top[2 * i + 1] * wt + bottom[2 * i + 1] * wb) >> 14;
      o[i] = static_cast<uint32_t>((e & 0xFFu) | ((e >> 16) & 0xFF0000u) | ((d & 0xFFu) << 8) | ((d >> 8) & 0xFF000000u));
    }
  }
}

}  // namespace plat::front
