#include "platform/front/blit.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZELTO_BLEND_AVX2 1
#endif

namespace plat::front {

namespace {

// A colour byte of `s` over `d` at alpha `a` (1-254): each part cut to whole levels on its own,
// as SDL's software renderer blends, so that what is written here and what SDL draws match.
inline uint8_t over(unsigned s, unsigned d, unsigned a) { return static_cast<uint8_t>(((s * a) >> 8) + ((d * (255 - a)) >> 8)); }

// The output's alpha is kept: it is opaque.
inline void blendOne(const uint8_t* s, uint8_t* d, unsigned a) {
  for (int c = 0; c < 3; ++c) d[c] = over(s[c], d[c], a);
}

#if defined(ZELTO_BLEND_AVX2)
// v / 255 cut to a whole number, for v up to 255 · 255: (v + 1 + (v >> 8)) >> 8 gives it exactly.
__attribute__((target("avx2"))) inline __m256i div255Avx2(__m256i v) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(1)), _mm256_srli_epi16(v, 8)), 8);
}

// Eight pixels at a time, on processors that have AVX2; the pixels left over are the caller's.
// The same sums as the loop below, lane by lane.
__attribute__((target("avx2"))) int blendRowAvx2(const uint8_t* s, uint8_t* d, int w, unsigned mod, bool srcAlpha) {
  const __m256i zero = _mm256_setzero_si256(), k255 = _mm256_set1_epi16(255);
  const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i modv = _mm256_set1_epi16(static_cast<short>(mod));
  int x = 0;
  for (; x + 8 <= w; x += 8) {
    const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 4 * x));
    if (srcAlpha && mod == 255) {
      const __m256i a = _mm256_and_si256(sp, alphaBytes);
      if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) continue;
      if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphaBytes)) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 4 * x), sp);
        continue;
      }
    }
    const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + 4 * x));
    __m256i out[2], as[2];
    for (int half = 0; half < 2; ++half) {
      const __m256i s16 = half ? _mm256_unpackhi_epi8(sp, zero) : _mm256_unpacklo_epi8(sp, zero);
      const __m256i d16 = half ? _mm256_unpackhi_epi8(dp, zero) : _mm256_unpacklo_epi8(dp, zero);
      __m256i a = srcAlpha ? _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xFF), 0xFF) : modv;
      if (srcAlpha && mod != 255) a = div255Avx2(_mm256_mullo_epi16(a, modv));
      as[half] = a;
      out[half] = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s16, a), 8),
                                   _mm256_srli_epi16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(k255, a)), 8));
    }
    const __m256i px = _mm256_or_si256(_mm256_andnot_si256(alphaBytes, _mm256_packus_epi16(out[0], out[1])),
                                       _mm256_and_si256(dp, alphaBytes));
    // A pixel at alpha 0 leaves the output as it is; one at 255 is copied.
    const __m256i aAll = _mm256_packus_epi16(as[0], as[1]);
    const __m256i none = _mm256_cmpeq_epi8(aAll, zero), full = _mm256_cmpeq_epi8(aAll, _mm256_set1_epi8(-1));
    const __m256i kept = _mm256_or_si256(_mm256_and_si256(none, dp), _mm256_and_si256(full, sp));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 4 * x),
                        _mm256_or_si256(kept, _mm256_andnot_si256(_mm256_or_si256(none, full), px)));
  }
  return x;
}

bool haveAvx2() {
  static const bool have = __builtin_cpu_supports("avx2");
  return have;
}
#endif

}  // namespace

bool bgraInMemory() {
  const uint32_t probe = 0x04030201u;
  uint8_t b[4];
  std::memcpy(b, &probe, 4);
  return b[0] == 1 && b[3] == 4;
}

void copyPixels(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h) {
  if (w <= 0) return;
  for (int y = 0; y < h; ++y)
    std::memcpy(dst + static_cast<std::ptrdiff_t>(y) * dstPitch, src + static_cast<std::ptrdiff_t>(y) * srcPitch,
                static_cast<size_t>(w) * 4);
}

void fillPixels(uint8_t* dst, int dstPitch, int w, int h, uint32_t pixel) {
  if (w <= 0) return;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * dstPitch);
    std::fill_n(row, w, pixel);
  }
}

void blendPixels(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h, int alpha, bool srcAlpha) {
  alpha = std::clamp(alpha, 0, 255);
  if (w <= 0 || alpha == 0) return;
  if (!srcAlpha && alpha == 255) {  // opaque: copied, its alpha byte made 255
    for (int y = 0; y < h; ++y) {
      const auto* s = reinterpret_cast<const uint32_t*>(src + static_cast<std::ptrdiff_t>(y) * srcPitch);
      auto* d = reinterpret_cast<uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * dstPitch);
      for (int x = 0; x < w; ++x) d[x] = s[x] | 0xFF000000u;
    }
    return;
  }
  const unsigned mod = static_cast<unsigned>(alpha);
  for (int y = 0; y < h; ++y) {
    const uint8_t* s = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
    uint8_t* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
    int x = 0;
#if defined(ZELTO_BLEND_AVX2)
    if (haveAvx2()) x = blendRowAvx2(s, d, w, mod, srcAlpha);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), k255 = _mm_set1_epi16(255);
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i modv = _mm_set1_epi16(static_cast<short>(mod));
    for (; x + 4 <= w; x += 4) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 4 * x));
      if (srcAlpha && mod == 255) {
        // Four see-through pixels leave the output as it is; four opaque ones replace it.
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, alphaBytes), zero));
        if (clear == 0xFFFF) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, alphaBytes), alphaBytes)) == 0xFFFF) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * x), sp);
          continue;
        }
      }
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 4 * x));
      __m128i out[2], as[2];
      for (int half = 0; half < 2; ++half) {
        const __m128i s16 = half ? _mm_unpackhi_epi8(sp, zero) : _mm_unpacklo_epi8(sp, zero);
        const __m128i d16 = half ? _mm_unpackhi_epi8(dp, zero) : _mm_unpacklo_epi8(dp, zero);
        // Each pixel's alpha in all four of its lanes, scaled by the picture's own.
        __m128i a = srcAlpha ? _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF) : modv;
        if (srcAlpha && mod != 255) {
          const __m128i v = _mm_mullo_epi16(a, modv);
          a = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(1)), _mm_srli_epi16(v, 8)), 8);
        }
        as[half] = a;
        out[half] = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, a), 8),
                                  _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(k255, a)), 8));
      }
      const __m128i px =
          _mm_or_si128(_mm_andnot_si128(alphaBytes, _mm_packus_epi16(out[0], out[1])), _mm_and_si128(dp, alphaBytes));
      // A pixel at alpha 0 leaves the output as it is; one at 255 is copied.
      const __m128i aAll = _mm_packus_epi16(as[0], as[1]);
      const __m128i none = _mm_cmpeq_epi8(aAll, zero), full = _mm_cmpeq_epi8(aAll, _mm_set1_epi8(-1));
      const __m128i kept = _mm_or_si128(_mm_and_si128(none, dp), _mm_and_si128(full, sp));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * x), _mm_or_si128(kept, _mm_andnot_si128(_mm_or_si128(none, full), px)));
    }
#endif
    for (; x < w; ++x) {
      const uint8_t* sx = s + 4 * x;
      const unsigned a = srcAlpha ? sx[3] * mod / 255 : mod;
      if (a == 0) continue;
      if (a == 255) {
        std::memcpy(d + 4 * x, sx, 4);
        continue;
      }
      blendOne(sx, d + 4 * x, a);
    }
  }
}

}  // namespace plat::front
