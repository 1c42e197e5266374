// Copies, blends and fills written straight into an output: every pixel as the "over" sum says,
// whatever the width (the wide paths and the pixels left after them), the picture's own alpha and
// whether the source has an alpha of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/front/blit.h"

using namespace plat::front;

namespace {

uint8_t over(unsigned s, unsigned d, unsigned a) { return static_cast<uint8_t>(((s * a) >> 8) + ((d * (255 - a)) >> 8)); }

TEST(Blit, BlendingGivesTheOverSumForEveryWidthAndAlpha) {
  std::mt19937 rng(7);
  for (bool srcAlpha : {true, false})
    for (int alpha : {255, 200, 128, 1, 0})
      for (int w = 0; w <= 37; ++w) {
        SCOPED_TRACE("width " + std::to_string(w) + " alpha " + std::to_string(alpha) + (srcAlpha ? " own alpha" : ""));
        constexpr int kH = 3, kPad = 2;
        const int pitch = (w + kPad) * 4;
        std::vector<uint8_t> src(static_cast<size_t>(pitch) * kH), dst(src.size());
        for (auto& b : src) b = static_cast<uint8_t>(rng());
        for (auto& b : dst) b = static_cast<uint8_t>(rng());
        // Runs of see-through and opaque pixels, which the wide paths take apart.
        for (int y = 0; y < kH; ++y)
          for (int x = 0; x < w; ++x)
            if ((x / 8) % 3 == 1) {
              src[static_cast<size_t>(y * pitch + x * 4 + 3)] = 0;
            } else if ((x / 8) % 3 == 2) {
              src[static_cast<size_t>(y * pitch + x * 4 + 3)] = 255;
            }
        std::vector<uint8_t> want = dst;
        for (int y = 0; y < kH; ++y)
          for (int x = 0; x < w; ++x) {
            const uint8_t* s = &src[static_cast<size_t>(y * pitch + x * 4)];
            uint8_t* d = &want[static_cast<size_t>(y * pitch + x * 4)];
            const unsigned a = srcAlpha ? s[3] * static_cast<unsigned>(alpha) / 255 : static_cast<unsigned>(alpha);
            if (a == 0) continue;
            if (a == 255) {
              for (int c = 0; c < 4; ++c) d[c] = c == 3 && !srcAlpha ? 255 : s[c];
              continue;
            }
            for (int c = 0; c < 3; ++c) d[c] = over(s[c], d[c], a);
          }
        blendPixels(src.data(), pitch, dst.data(), pitch, w, kH, alpha, srcAlpha);
        for (size_t i = 0; i < dst.size(); ++i)
          ASSERT_EQ(dst[i], want[i]) << "byte " << i;
      }
}

TEST(Blit, CopyAndFillTouchOnlyTheirRectangle) {
  constexpr int kW = 9, kH = 4, pitch = kW * 4;
  std::vector<uint8_t> src(pitch * kH, 7), dst(pitch * kH, 0);
  copyPixels(src.data() + 4, pitch, dst.data() + pitch + 8, pitch, 5, 2);
  fillPixels(dst.data() + 3 * pitch, pitch, 3, 1, 0x01020304u);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const uint8_t b = dst[static_cast<size_t>(y * pitch + x * 4)];
      if (y >= 1 && y <= 2 && x >= 2 && x < 7)
        EXPECT_EQ(b, 7) << x << "," << y;
      else if (y == 3 && x < 3)
        EXPECT_EQ(b, 4) << x << "," << y;
      else
        EXPECT_EQ(b, 0) << x << "," << y;
    }
}

}  // namespace
