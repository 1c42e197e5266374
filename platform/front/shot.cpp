#include "platform/front/shot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace plat::front {

uint32_t Frame::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

namespace {
// Draws into a new surface; null when SDL cannot make it.
SDL_Surface* drawSurface(int w, int h, const Renderer::Options& opts) {
  // ARGB8888: the format SDL's software blitters and fills are fastest on.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  {
    Renderer draw(r, opts);
    draw.draw(s->w, s->h);
    SDL_RenderFlush(r);
  }
  SDL_DestroyRenderer(r);
  return s;
}
}  // namespace

Frame renderFrame(int w, int h, const Renderer::Options& opts) {
  Frame f;
  SDL_Surface* drawn = drawSurface(w, h, opts);
  if (!drawn) return f;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!s) return f;
  f.w = s->w;
  f.h = s->h;
  f.rgba.resize(static_cast<size_t>(f.w) * f.h * 4);
  SDL_LockSurface(s);
  for (int y = 0; y < f.h; ++y)
    std::memcpy(&f.rgba[static_cast<size_t>(y) * f.w * 4], static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                static_cast<size_t>(f.w) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return f;
}

bool saveShot(const std::string& path, int w, int h, std::string& error, const Renderer::Options& opts) {
  if (w < 1 || h < 1 || w > 8192 || h > 8192) {
    error = "bad picture size";
    return false;
  }
  SDL_Surface* s = drawSurface(w, h, opts);
  if (!s) {
    error = std::string("cannot draw off screen: ") + SDL_GetError();
    return false;
  }
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace plat::front
