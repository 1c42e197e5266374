// A PNG decoded row by row has the pixels SDL_image gives: every picture of the shipped pack, and
// files of the other kinds a PNG may be (grey of 1 to 16 bits, palettes, 16-bit colour, alpha,
// interlaced); a file with a transparent palette entry, or a cut one, is left to SDL_image.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/front/png_rows.h"
#include "platform/front/stretch.h"

namespace fs = std::filesystem;

namespace {

// The file's pixels as ARGB8888 (blue, green, red, alpha in memory) as SDL_image decodes them;
// empty when it cannot.
std::vector<uint32_t> bySdlImage(const std::string& path, int& w, int& h) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return {};
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!c) return {};
  w = c->w;
  h = c->h;
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    std::memcpy(&px[static_cast<size_t>(y) * w], static_cast<uint8_t*>(c->pixels) + static_cast<std::ptrdiff_t>(y) * c->pitch,
                static_cast<size_t>(w) * 4);
  SDL_FreeSurface(c);
  return px;
}

// The pixels decoded row by row, into rows a little wider than the picture (the rest untouched);
// with `alpha`, by the decoder of files with an alpha channel, which says whether all are opaque.
bool byRows(const std::string& path, std::vector<uint32_t>& px, int& w, int& h, bool alpha = false,
            bool* opaque = nullptr) {
  std::vector<uint32_t> mem;
  const auto into = [&](int pw, int ph, int& pitch) {
    w = pw;
    h = ph;
    mem.assign(static_cast<size_t>(pw + 3) * ph, 0xDEADBEEF);
    pitch = (pw + 3) * 4;
    return reinterpret_cast<uint8_t*>(mem.data());
  };
  bool allOpaque = false;
  const bool ok = alpha ? plat::front::readPngWithAlpha(path, true, into, allOpaque) : plat::front::readOpaquePng(path, true, into);
  if (opaque) *opaque = allOpaque;
  px.clear();
  for (int y = 0; ok && y < h; ++y) {
    auto row = mem.begin() + static_cast<std::ptrdiff_t>(y) * (w + 3);
    px.insert(px.end(), row, row + w);
    EXPECT_TRUE(std::all_of(row + w, row + w + 3, [](uint32_t v) { return v == 0xDEADBEEF; }));
  }
  return ok;
}

void expectSame(const std::string& path, bool alpha = false) {
  SCOPED_TRACE(path);
  int w = 0, h = 0, rw = 0, rh = 0;
  bool opaque = false;
  std::vector<uint32_t> want = bySdlImage(path, w, h), got;
  ASSERT_FALSE(want.empty()) << IMG_GetError();
  ASSERT_TRUE(byRows(path, got, rw, rh, alpha, &opaque));
  ASSERT_EQ(rw, w);
  ASSERT_EQ(rh, h);
  size_t off = 0;
  for (size_t i = 0; i < want.size(); ++i) off += want[i] != got[i];
  EXPECT_EQ(off, 0u);
  if (alpha) {
    EXPECT_EQ(opaque, std::all_of(want.begin(), want.end(), [](uint32_t v) { return (v >> 24) == 255; }));
  }
}

// A 13 × 7 PNG of the given kind, its samples a pattern.
void writePng(const std::string& path, int depth, int type, bool interlaced, bool transparent = false) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  const int w = 13, h = 7;
  png_set_IHDR(png, info, w, h, depth, type, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  for (int i = 0; i < (1 << std::min(depth, 8)); ++i)
    palette.push_back({static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11), static_cast<png_byte>(i * 5)});
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (transparent) {
    png_byte alpha[1] = {0};
    png_color_16 grey{};
    png_set_tRNS(png, info, alpha, 1, &grey);
  }
  png_write_info(png, info);
  const int channels = type == PNG_COLOR_TYPE_RGB         ? 3
                       : type == PNG_COLOR_TYPE_RGB_ALPHA  ? 4
                       : type == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                           : 1;
  const size_t rowBytes = (static_cast<size_t>(w) * channels * depth + 7) / 8;
  std::vector<std::vector<png_byte>> rows(h, std::vector<png_byte>(rowBytes));
  for (int y = 0; y < h; ++y)
    for (size_t i = 0; i < rowBytes; ++i) rows[y][i] = static_cast<png_byte>((y * 71 + i * 29) ^ (i * y));
  std::vector<png_bytep> ptrs;
  for (auto& r : rows) ptrs.push_back(r.data());
  png_write_image(png, ptrs.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

// Each picture of the pack the decoder takes (with or without an alpha channel) as SDL_image
// decodes it; how many it took.
int expectPackSame(bool alpha) {
  int n = 0;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(ZELTO_SOURCE_DIR) / "assets"))
    if (e.path().extension() == ".png") {
      std::vector<uint32_t> px;
      int w = 0, h = 0;
      if (!byRows(e.path().string(), px, w, h, alpha)) continue;  // one of the other kind
      expectSame(e.path().string(), alpha);
      ++n;
    }
  return n;
}

TEST(PngRows, ThePacksPicturesDecodeAsSdlImageDecodesThem) {
  EXPECT_GE(expectPackSame(false), 50);  // the backgrounds and the other pictures without transparency
  EXPECT_GE(expectPackSame(true), 50);   // the see-through ones
}

// Files of every kind, by the decoder of their kind: the same pixels as SDL_image's, and a file
// with an alpha channel told opaque only when every alpha is 255.
TEST(PngRows, EveryKindOfPngDecodesAsSdlImageDecodesIt) {
  const fs::path dir = fs::temp_directory_path() / ("zelto-pngrows-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  struct Case {
    const char* what;
    int depth, type;
    bool interlaced;
  } cases[] = {
      {"grey, 1 bit", 1, PNG_COLOR_TYPE_GRAY, false},
      {"grey, 2 bits", 2, PNG_COLOR_TYPE_GRAY, false},
      {"grey, 4 bits", 4, PNG_COLOR_TYPE_GRAY, false},
      {"grey, 8 bits", 8, PNG_COLOR_TYPE_GRAY, false},
      {"grey, 16 bits", 16, PNG_COLOR_TYPE_GRAY, false},
      {"colour, 8 bits", 8, PNG_COLOR_TYPE_RGB, false},
      {"colour, 16 bits", 16, PNG_COLOR_TYPE_RGB, false},
      {"colour, interlaced", 8, PNG_COLOR_TYPE_RGB, true},
      {"palette, 2 bits", 2, PNG_COLOR_TYPE_PALETTE, false},
      {"palette, 8 bits, interlaced", 8, PNG_COLOR_TYPE_PALETTE, true},
      {"colour and alpha, 8 bits", 8, PNG_COLOR_TYPE_RGB_ALPHA, false},
      {"colour and alpha, 16 bits", 16, PNG_COLOR_TYPE_RGB_ALPHA, false},
      {"colour and alpha, interlaced", 8, PNG_COLOR_TYPE_RGB_ALPHA, true},
      {"grey and alpha, 8 bits", 8, PNG_COLOR_TYPE_GRAY_ALPHA, false},
      {"grey and alpha, 16 bits, interlaced", 16, PNG_COLOR_TYPE_GRAY_ALPHA, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = (dir / "p.png").string();
    writePng(path, c.depth, c.type, c.interlaced);
    expectSame(path, (c.type & PNG_COLOR_MASK_ALPHA) != 0);
  }
  // Left to SDL_image or the other decoder: a see-through palette entry, a cut file, a file of the
  // other kind.
  struct Refused {
    const char* what;
    int type;
    bool transparent, cut, alpha;
  } refused[] = {
      {"a see-through palette entry", PNG_COLOR_TYPE_PALETTE, true, false, false},
      {"a cut file", PNG_COLOR_TYPE_RGB, false, true, false},
      {"a cut file with alpha", PNG_COLOR_TYPE_RGB_ALPHA, false, true, true},
      {"colour to the alpha decoder", PNG_COLOR_TYPE_RGB, false, false, true},
      {"alpha to the opaque decoder", PNG_COLOR_TYPE_RGB_ALPHA, false, false, false},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.what);
    const fs::path path = dir / "r.png";
    writePng(path.string(), 8, r.type, false, r.transparent);
    if (r.cut) fs::resize_file(path, fs::file_size(path) - 30);
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    EXPECT_FALSE(byRows(path.string(), px, w, h, r.alpha));
  }
  fs::remove_all(dir);
}

// Scaled down as it is decoded, a picture has the pixels of the whole one scaled by stretchPart:
// the pack's largest backgrounds at the window's sizes, small files at odd sizes, one row.
TEST(PngRows, ScaledAsDecodedIsTheWholePictureScaled) {
  const fs::path dir = fs::temp_directory_path() / ("zelto-pngscaled-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  writePng((dir / "s.png").string(), 8, PNG_COLOR_TYPE_RGB, false);
  writePng((dir / "i.png").string(), 8, PNG_COLOR_TYPE_RGB, true);
  std::vector<std::string> big;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(ZELTO_SOURCE_DIR) / "assets"))
    if (e.path().extension() == ".png" && big.size() < 3) {
      std::vector<uint32_t> px;
      int w = 0, h = 0;
      if (byRows(e.path().string(), px, w, h) && w >= 1280 && h >= 720) big.push_back(e.path().string());
    }
  ASSERT_FALSE(big.empty());  // the backgrounds of 1920 x 1080
  struct Case {
    std::string path;
    int w, h;
  };
  std::vector<Case> cases = {{(dir / "s.png").string(), 5, 3}, {(dir / "s.png").string(), 12, 6},
                             {(dir / "s.png").string(), 1, 1}, {(dir / "s.png").string(), 13, 2}};
  for (const std::string& b : big) cases.insert(cases.end(), {{b, 1280, 720}, {b, 960, 540}, {b, 1279, 333}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " at " + std::to_string(c.w) + "x" + std::to_string(c.h));
    std::vector<uint32_t> whole;
    int w = 0, h = 0;
    ASSERT_TRUE(byRows(c.path, whole, w, h));
    std::vector<uint32_t> want(static_cast<size_t>(c.w) * c.h), got(want.size(), 0xDEADBEEF);
    plat::front::stretchPart({reinterpret_cast<const uint8_t*>(whole.data()), w * 4, 0, 0, w, h}, c.w, c.h, false, false, 0,
                             0, c.w, c.h, reinterpret_cast<uint8_t*>(want.data()), c.w * 4);
    const bool ok = plat::front::readOpaquePngScaled(c.path, true, [&](int pw, int ph, int& sw, int& sh, int& pitch) {
      EXPECT_EQ(pw, w);
      EXPECT_EQ(ph, h);
      sw = c.w;
      sh = c.h;
      pitch = c.w * 4;
      return reinterpret_cast<uint8_t*>(got.data());
    });
    ASSERT_TRUE(ok);
    size_t off = 0;
    for (size_t i = 0; i < want.size(); ++i) off += want[i] != got[i];
    EXPECT_EQ(off, 0u);
  }
  // Interlaced rows come more than once: not scaled as they come (decoded whole instead).
  std::vector<uint32_t> mem(10);
  EXPECT_FALSE(plat::front::readOpaquePngScaled((dir / "i.png").string(), true, [&](int, int, int& sw, int& sh, int& pitch) {
    sw = 5, sh = 2, pitch = 20;
    return reinterpret_cast<uint8_t*>(mem.data());
  }));
  fs::remove_all(dir);
}

}  // namespace
