#include "platform/front/stretch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::front {

namespace {

// An output pixel's two source pixels along one axis and the weight of the second, in 128ths.
struct Tap {
  int i0, i1, f;
};

// The taps of the output pixels [from, to) when `n` source pixels are scaled to `m`: the centre of
// output pixel i lies at (i + 1/2) n / m - 1/2 source pixels, in 16.16 fixed point, stepped as
// SDL steps it; before the first pixel's centre and past the last one's, that pixel alone.
Tap tapOf(int n, int m, int i) {
  const int64_t step = (int64_t{n} << 16) / m;
  const int64_t start = int64_t{n} * 32768 / m - 32768;
  const int64_t pos = start + i * step;
  int i0 = static_cast<int>(pos >> 16), f = static_cast<int>((pos >> 9) & 127);
  if (pos < 0) i0 = 0, f = 0;
  if (i0 >= n - 1) i0 = n - 1, f = 0;
  return {i0, std::min(i0 + 1, n - 1), f};
}

std::vector<Tap> taps(int n, int m, bool mirror, int from, int to) {
  std::vector<Tap> t;
  t.reserve(static_cast<size_t>(std::max(0, to - from)));
  for (int i = from; i < to; ++i) t.push_back(tapOf(n, m, mirror ? m - 1 - i : i));
  return t;
}

}  // namespace

int lastSourceRow(int n, int m, int i) { return tapOf(n, m, i).i1; }

void stretchPart(const PixelsIn& src, int w, int h, bool flipX, bool flipY, int x0, int y0, int x1, int y1, uint8_t* out,
                 int outPitch) {
  if (src.w <= 0 || src.h <= 0 || w <= 0 || h <= 0 || x1 <= x0 || y1 <= y0) return;
  const std::vector<Tap> cols = taps(src.w, w, flipX, x0, x1);
  const std::vector<Tap> rows = taps(src.h, h, flipY, y0, y1);
  const size_t n = cols.size();
  // Source rows mixed across, each byte of a pixel times 128 on its own (at most 15 bits), the two
  // last made, by their row: upscaled, one source row serves several output rows. Bytes are taken
  // in their order in memory, the same in and out.
  std::vector<uint16_t> across[2] = {std::vector<uint16_t>(4 * n), std::vector<uint16_t>(4 * n)};
  int rowOf[2] = {-1, -1};
  auto row = [&](int sy, int keep) -> const uint16_t* {
    for (int k = 0; k < 2; ++k)
      if (rowOf[k] == sy) return across[k].data();
    const int k = rowOf[0] == keep ? 1 : 0;
    rowOf[k] = sy;
    const uint8_t* p = src.pixels + static_cast<std::ptrdiff_t>(src.y + sy) * src.pitch + 4 * static_cast<std::ptrdiff_t>(src.x);
    uint16_t* o = across[k].data();
    size_t i = 0;
#if defined(__SSE2__)
    // Each pixel's bytes beside the other pixel's, times their weights, summed in pairs.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 2 <= n; i += 2, o += 8) {
      __m128i ab[2];
      for (int q = 0; q < 2; ++q) {
        const Tap& t = cols[i + static_cast<size_t>(q)];
        uint32_t a, b;
        std::memcpy(&a, p + 4 * t.i0, 4);
        std::memcpy(&b, p + 4 * t.i1, 4);
        const __m128i a16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(a)), zero);
        const __m128i b16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(b)), zero);
        const __m128i wts = _mm_set1_epi32(static_cast<int>(static_cast<unsigned>(128 - t.f) | (static_cast<unsigned>(t.f) << 16)));
        ab[q] = _mm_madd_epi16(_mm_unpacklo_epi16(a16, b16), wts);
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_packs_epi32(ab[0], ab[1]));
    }
#endif
    for (; i < n; ++i, o += 4) {
      const uint8_t* a = p + 4 * cols[i].i0;
      const uint8_t* b = p + 4 * cols[i].i1;
      const unsigned wb = static_cast<unsigned>(cols[i].f), wa = 128 - wb;
      o[0] = static_cast<uint16_t>(a[0] * wa + b[0] * wb);
      o[1] = static_cast<uint16_t>(a[1] * wa + b[1] * wb);
      o[2] = static_cast<uint16_t>(a[2] * wa + b[2] * wb);
      o[3] = static_cast<uint16_t>(a[3] * wa + b[3] * wb);
    }
    return across[k].data();
  };
  const size_t bytes = 4 * n;
  for (size_t j = 0; j < rows.size(); ++j) {
    const Tap& r = rows[j];
    const uint16_t* __restrict top = row(r.i0, r.i1);
    uint8_t* __restrict o = out + static_cast<std::ptrdiff_t>(j) * outPitch;
    size_t k = 0;
    if (r.f == 0) {
#if defined(__SSE2__)
      for (; k + 16 <= bytes; k += 16) {
        const __m128i t0 = _mm_srli_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + k)), 7);
        const __m128i t1 = _mm_srli_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + k + 8)), 7);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + k), _mm_packus_epi16(t0, t1));
      }
#endif
      for (; k < bytes; ++k) o[k] = static_cast<uint8_t>(top[k] >> 7);
      continue;
    }
    const uint16_t* __restrict bottom = row(r.i1, r.i0);
    const unsigned wb = static_cast<unsigned>(r.f), wt = 128 - wb;
#if defined(__SSE2__)
    // Each byte above beside the one below, times their weights, summed in pairs.
    const __m128i wts = _mm_set1_epi32(static_cast<int>(wt | (wb << 16)));
    for (; k + 16 <= bytes; k += 16) {
      __m128i sums[4];
      for (int q = 0; q < 2; ++q) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + k + 8 * q));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + k + 8 * q));
        sums[2 * q] = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(t, b), wts), 14);
        sums[2 * q + 1] = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(t, b), wts), 14);
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + k),
                       _mm_packus_epi16(_mm_packs_epi32(sums[0], sums[1]), _mm_packs_epi32(sums[2], sums[3])));
    }
#endif
    for (; k < bytes; ++k) o[k] = static_cast<uint8_t>((top[k] * wt + bottom[k] * wb) >> 14);
  }
}

}  // namespace plat::front
