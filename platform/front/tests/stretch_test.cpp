// A part of a scaled picture worked out alone has the pixels SDL's software scaler gives the whole
// picture there: upscaled and downscaled, mirrored, cut on every side, a part of a larger picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/front/stretch.h"

namespace {

using plat::front::PixelsIn;

// The pitch counts bytes, so the row offset is added to a byte pointer before the cast to 32-bit
// pixels. There is no bounds check: x and y must lie inside the surface.
uint32_t at(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch)[x];
}

TEST(Stretch, APartHasThePixelsOfTheWholeScaledPicture) {
  struct Case {
    const char* what;
    int picW, picH;     // the picture
    SDL_Rect src;       // the part of it scaled
    int w, h;           // scaled to
    bool flipX, flipY;
    SDL_Rect part;      // of the result
  } cases[] = {
      {"a background scaled up past every edge", 550, 350, {0, 0, 550, 350}, 1467, 933, false, false, {93, 40, 1280, 720}},
      {"scaled down", 300, 200, {0, 0, 300, 200}, 97, 61, false, false, {5, 3, 80, 50}},
      {"a part of a larger picture", 64, 48, {10, 6, 20, 30}, 133, 71, false, false, {0, 0, 133, 71}},
      {"mirrored across, cut on the left", 40, 30, {0, 0, 40, 30}, 150, 90, true, false, {37, 0, 113, 90}},
      {"upside down, cut at the bottom", 40, 30, {0, 0, 40, 30}, 150, 90, false, true, {0, 0, 150, 45}},
      {"both ways, the same size", 40, 30, {0, 0, 40, 30}, 40, 30, true, true, {3, 4, 30, 20}},
      {"one pixel to a column", 1, 3, {0, 0, 1, 3}, 7, 300, false, false, {2, 100, 3, 150}},
      {"a 4 × 4 mosaic to the window", 4, 4, {0, 0, 4, 4}, 1280, 720, false, false, {640, 360, 1, 1}},
  };
  // The seed is fixed, so each run draws the same pictures. The generator runs on through the
  // cases: adding or moving one changes the pixels of those after it.
  std::mt19937 random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, c.picW, c.picH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(pic, nullptr);
    for (int y = 0; y < c.picH; ++y)
      for (int x = 0; x < c.picW; ++x)
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pic->pixels) + static_cast<std::ptrdiff_t>(y) * pic->pitch)[x] =
            static_cast<uint32_t>(random());
    // SDL scales the whole.
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_NONE);
    SDL_Rect src = c.src, dst{0, 0, c.w, c.h};
    // The reference is scaled without mirroring, from the same source rectangle the part uses.
    // SDL's linear stretch needs both surfaces to be 32-bit and of one format.
    ASSERT_EQ(SDL_SoftStretchLinear(pic, &src, whole, &dst), 0) << SDL_GetError();
    // The part alone.
    std::vector<uint32_t> part(static_cast<size_t>(c.part.w) * c.part.h);
    // The pointer and pitch are those of the whole picture, with the source rectangle given beside
    // them. The view points into the surface's memory, so the picture is freed only after the
    // comparison.
    const PixelsIn in{static_cast<const uint8_t*>(pic->pixels), pic->pitch, c.src.x, c.src.y, c.src.w, c.src.h};
    // The part goes in as left, top, right and bottom, the last two exclusive: {93, 40, 1280, 720}
    // becomes 93, 40, 1373, 760. The output rows are packed, four bytes a pixel.
    plat::front::stretchPart(in, c.w, c.h, c.flipX, c.flipY, c.part.x, c.part.y, c.part.x + c.part.w, c.part.y + c.part.h,
                             reinterpret_cast<uint8_t*>(part.data()), c.part.w * 4);
    int off = 0;
    std::string first;
    for (int y = 0; y < c.part.h; ++y)
      for (int x = 0; x < c.part.w; ++x) {
        const int wx = c.part.x + x, wy = c.part.y + y;
        // Mirroring is applied here by reading the reference from the other end: at width 150,
        // column 37 is compared with 150 - 1 - 37 = 112.
        const uint32_t want = at(whole, c.flipX ? c.w - 1 - wx : wx, c.flipY ? c.h - 1 - wy : wy);
        const uint32_t got = part[static_cast<size_t>(y) * c.part.w + x];
        // The count goes up only on a mismatch, and only the first one is described, so a broken
        // case gives one message instead of thousands.
        if (got != want && off++ == 0)
          first = "at " + std::to_string(wx) + "," + std::to_string(wy) + ": " + std::to_string(got) + " not " +
                  std::to_string(want);
      }
    EXPECT_EQ(off, 0) << first;
    SDL_FreeSurface(whole);
    SDL_FreeSurface(pic);
  }
}

}  // namespace
