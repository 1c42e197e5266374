#pragma once
// A PNG without transparency (grey, colour or palette pixels, no tRNS chunk) decoded row by row
// straight into memory its caller gives, 4 bytes a pixel: a background of 1920 × 1080 goes into its
// texture without first lying whole in the decoder's own picture as well (6 MB more at once).
#include <cstdint>
#include <functional>
#include <string>

namespace plat::front {

// Decodes such a PNG into the memory `into(w, h, pitch)` returns (null: not wanted), rows `pitch`
// bytes apart, each pixel's bytes blue, green, red, 255 (`bgr`) or red, green, blue, 255: the
// colours SDL_image gives. False when the file is not such a PNG, is damaged or no memory was
// given; what was written is then not a picture.
bool readOpaquePng(const std::string& path, bool bgr, const std::function<uint8_t*(int w, int h, int& pitch)>& into);

// The same, scaled down as it is decoded when `into(w, h, sw, sh, pitch)` makes sw × sh smaller
// than the picture's w × h and gives memory for that many: the pixels the whole picture scaled by
// stretchPart has, with no more than two of its rows held at once (a background of 1920 × 1080
// shown in a 1280 × 720 window never lies whole in memory). False too for an interlaced file to
// be scaled.
using ScaledInto = std::function<uint8_t*(int w, int h, int& sw, int& sh, int& pitch)>;
bool readOpaquePngScaled(const std::string& path, bool bgr, const ScaledInto& into);

// A PNG with an alpha channel (colour or grey with alpha, no tRNS chunk) decoded the same way, each
// pixel's bytes blue, green, red, alpha (`bgr`) or red, green, blue, alpha, as SDL_image gives them;
// `opaque` tells whether every pixel's alpha is 255. False when the file is not such a PNG.
bool readPngWithAlpha(const std::string& path, bool bgr, const std::function<uint8_t*(int w, int h, int& pitch)>& into,
                      bool& opaque);

}  // namespace plat::front
