#pragma once
// Copying, blending and filling rows of 4-byte pixels straight into an output the processor draws
// on. The bytes of a pixel lie in memory as blue, green, red, alpha (SDL's ARGB8888 and RGB888 on a
// little-endian machine; RGB888's fourth byte is unused). Blending is "over", each colour byte
// (s·a >> 8) + (d·(255 − a) >> 8), the sums SDL's software renderer makes (a picture drawn here and
// one SDL draws match pixel for pixel); the output's alpha is kept (outputs are opaque).
#include <cstdint>

namespace plat::front {

// Whether this machine lays out SDL's 32-bit pixel formats as above.
bool bgraInMemory();

void copyPixels(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h);
// Each source pixel over the one under it. `alpha` (0-255) scales every pixel's alpha; when
// `srcAlpha` is false the source has no alpha of its own and `alpha` is used alone (at 255 the
// pixels are copied, opaque).
void blendPixels(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h, int alpha, bool srcAlpha);
void fillPixels(uint8_t* dst, int dstPitch, int w, int h, uint32_t pixel);

}  // namespace plat::front
