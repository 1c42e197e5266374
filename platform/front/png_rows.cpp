#include "platform/front/png_rows.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace plat::front {

namespace {

// libpng reports a damaged file by a jump back to the setjmp below: no object with a destructor
// lives in this function.
bool decode(FILE* f, bool bgr, const std::function<uint8_t*(int, int, int&)>& into) {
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
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  png_uint_32 pw = 0, ph = 0;
  int depth = 0, type = 0, interlace = 0;
  png_get_IHDR(png, info, &pw, &ph, &depth, &type, &interlace, nullptr, nullptr);
  const bool plain = type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_PALETTE;
  if (!plain || png_get_valid(png, info, PNG_INFO_tRNS) || pw == 0 || ph == 0 || pw > 16384 || ph > 16384) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  const int w = static_cast<int>(pw), h = static_cast<int>(ph);
  // As SDL_image reads it: 8 bits a sample (16 cut to their high byte), small depths unpacked,
  // palettes and grey spread to colours; then a fourth byte of 255.
  png_set_strip_16(png);
  png_set_packing(png);
  png_set_expand(png);
  png_set_gray_to_rgb(png);
  if (bgr) png_set_bgr(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  int pitch = 0;
  uint8_t* out = png_get_rowbytes(png, info) == static_cast<size_t>(w) * 4 ? into(w, h, pitch) : nullptr;
  if (!out) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < h; ++y) png_read_row(png, out + static_cast<size_t>(y) * static_cast<size_t>(pitch), nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

bool readOpaquePng(const std::string& path, bool bgr, const std::function<uint8_t*(int w, int h, int& pitch)>& into) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  const bool ok = decode(f, bgr, into);
  std::fclose(f);
  return ok;
}

}  // namespace plat::front
