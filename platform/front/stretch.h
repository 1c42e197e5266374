#pragma once
// Smooth scaling of a part of a picture the way SDL's software renderer scales (each output pixel
// the mix of the four source pixels round its centre, in 128ths, the edges held), worked out for
// any part of the result alone: a picture scaled past the window, or cut by a clip, is computed
// only where it shows, with the very pixels the whole scaled picture has there.
#include <cstdint>

namespace plat::front {

// A rect of 4-byte pixels (x, y, w × h) in a picture whose rows are `pitch` bytes apart.
struct PixelsIn {
  const uint8_t* pixels = nullptr;
  int pitch = 0;
  int x = 0, y = 0, w = 0, h = 0;
};

// Writes the columns [x0, x1) and rows [y0, y1) of `src` scaled to w × h (mirrored across when
// flipX, upside down when flipY) to `out`, rows `outPitch` bytes apart, (x0, y0) first. Each
// byte of a pixel is scaled on its own.
void stretchPart(const PixelsIn& src, int w, int h, bool flipX, bool flipY, int x0, int y0, int x1, int y1, uint8_t* out,
                 int outPitch);

// The last of the source rows (of n, scaled to m) that output row i is mixed from: rows scaled in
// the order they come need no more than it and the one before it.
int lastSourceRow(int n, int m, int i);

}  // namespace plat::front
