#include "platform/front/png_rows.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/front/stretch.h"

namespace plat::front {

namespace {

// libpng reports a damaged file by a jump back to the setjmp below: no object with a destructor
// lives in this function.
// `alpha`: a file with an alpha channel, kept as it is (`opaque` tells whether every alpha is 255);
// else one without transparency, given an alpha of 255.
bool decode(FILE* f, bool bgr, const ScaledInto& into, bool alpha, bool* opaque) {
  uint8_t* volatile two = nullptr;  // scaled: the last two rows read
  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp p, png_const_charp) { png_longjmp(p, 1); },
      [](png_structp, png_const_charp) {});  // no word on the error stream
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::free(two);
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  png_uint_32 pw = 0, ph = 0;
  int depth = 0, type = 0, interlace = 0;
  png_get_IHDR(png, info, &pw, &ph, &depth, &type, &interlace, nullptr, nullptr);
  const bool plain = type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_PALETTE;
  const bool withAlpha = type == PNG_COLOR_TYPE_RGB_ALPHA || type == PNG_COLOR_TYPE_GRAY_ALPHA;
  if (!(alpha ? withAlpha : plain) || png_get_valid(png, info, PNG_INFO_tRNS) || pw == 0 || ph == 0 || pw > 16384 ||
      ph > 16384) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  const int w = static_cast<int>(pw), h = static_cast<int>(ph);
  // As SDL_image reads it: 8 bits a sample (16 cut to their high byte), small depths unpacked,
  // palettes and grey spread to colours; then a fourth byte of 255 where there is no alpha.
  png_set_strip_16(png);
  png_set_packing(png);
  png_set_expand(png);
  png_set_gray_to_rgb(png);
  if (bgr) png_set_bgr(png);
  if (!alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  int pitch = 0, sw = w, sh = h;
  uint8_t* out = png_get_rowbytes(png, info) == static_cast<size_t>(w) * 4 ? into(w, h, sw, sh, pitch) : nullptr;
  // Scaled only down, and only from rows that come once each, in order.
  const bool scaled = out && (sw != w || sh != h);
  if (!out || (scaled && (sw <= 0 || sh <= 0 || sw > w || sh > h || passes != 1))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  if (!scaled) {
    for (int pass = 0; pass < passes; ++pass)
      for (int y = 0; y < h; ++y) png_read_row(png, out + static_cast<size_t>(y) * static_cast<size_t>(pitch), nullptr);
  } else {
    // Each output row is mixed from two neighbouring source rows at most, the later ones for later
    // rows: the last two read are all that is held, the later in the second place.
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    two = static_cast<uint8_t*>(std::malloc(2 * rowBytes));
    if (!two) png_error(png, "no memory");
    int read = -1;
    for (int j = 0; j < sh; ++j) {
      for (const int need = lastSourceRow(h, sh, j); read < need; ++read) {
        std::memmove(two, two + rowBytes, rowBytes);
        png_read_row(png, two + rowBytes, nullptr);
      }
      // Source row `read` lies in the second place, the one before it in the first.
      const PixelsIn in{two, static_cast<int>(rowBytes), 0, 1 - read, w, h};
      stretchPart(in, sw, sh, false, false, 0, j, sw, j + 1, out + static_cast<size_t>(j) * static_cast<size_t>(pitch), pitch);
    }
    for (; read < h - 1; ++read) png_read_row(png, two, nullptr);  // the rest, not needed
    std::free(two);
    two = nullptr;
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  if (opaque) {
    *opaque = true;
    for (int y = 0; y < sh && *opaque; ++y) {
      const uint8_t* row = out + static_cast<size_t>(y) * static_cast<size_t>(pitch);
      for (int x = 0; x < sw; ++x)
        if (row[4 * x + 3] != 255) {
          *opaque = false;
          break;
        }
    }
  }
  return true;
}

bool decodeFile(const std::string& path, bool bgr, const ScaledInto& into, bool alpha, bool* opaque) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  const bool ok = decode(f, bgr, into, alpha, opaque);
  std::fclose(f);
  return ok;
}

}  // namespace

bool readPngWithAlpha(const std::string& path, bool bgr, const std::function<uint8_t*(int w, int h, int& pitch)>& into,
                      bool& opaque) {
  return decodeFile(
      path, bgr, [&](int w, int h, int&, int&, int& pitch) { return into(w, h, pitch); }, true, &opaque);
}

bool readOpaquePngScaled(const std::string& path, bool bgr, const ScaledInto& into) {
  return decodeFile(path, bgr, into, false, nullptr);
}

bool readOpaquePng(const std::string& path, bool bgr, const std::function<uint8_t*(int w, int h, int& pitch)>& into) {
  return readOpaquePngScaled(path, bgr, [&](int w, int h, int&, int&, int& pitch) { return into(w, h, pitch); });
}

}  // namespace plat::front
