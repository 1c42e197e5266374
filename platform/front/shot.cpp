/*
 * Draws the frame into a memory surface or a hidden window's texture, and reads it back as RGBA
 * bytes or a PNG. The constructor builds the whole chain; if a link fails, draw_ stays null,
 * draw() does nothing and frame() comes back empty. frame() and save() only read what the output
 * holds, so draw() has to run first, as both free functions do on a temporary output.
 */
#include "platform/front/shot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace plat::front {

uint32_t Frame::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  // Widened before multiplying, so a large picture cannot overflow int. With w = 100, pixel (3, 2)
  // starts at byte (2 * 100 + 3) * 4 = 812.
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

Offscreen::Offscreen(int w, int h, const Renderer::Options& opts, Kind kind) : w_(std::max(w, 1)), h_(std::max(h, 1)) {
  if (kind == Kind::Software) {
    // ARGB8888: the format SDL's software blitters and fills are fastest on.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) ren_ = SDL_CreateSoftwareRenderer(surface_);
  } else if (initVideo()) {
    // The GL library stays loaded from the first such output on, rather than be loaded again for
    // each one and unloaded with its window (its driver's own allocations would then look lost).
    static const bool gl = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)gl;
    win_ = SDL_CreateWindow("", 0, 0, w_, h_, SDL_WINDOW_HIDDEN);
    if (win_) ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    SDL_RendererInfo info;
    if (ren_ && SDL_GetRendererInfo(ren_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE))
      target_ = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
    // A software fallback gets no target_, so it leaves here too, with draw_ null and ok() false.
    if (!target_ || SDL_SetRenderTarget(ren_, target_) != 0) return;
  }
  if (ren_) draw_ = std::make_unique<Renderer>(ren_, opts);
  if (draw_ && surface_) draw_->setOutputSurface(surface_);
}

Offscreen::~Offscreen() {
  // Users go before what they use: the Renderer, its texture, the SDL renderer, then the window or
  // surface.
  draw_.reset();
  if (target_) SDL_DestroyTexture(target_);
  if (ren_) SDL_DestroyRenderer(ren_);
  if (win_) SDL_DestroyWindow(win_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::draw() {
  if (!draw_) return;
  draw_->draw(w_, h_);
  SDL_RenderFlush(ren_);
}

Frame Offscreen::frame() const {
  Frame f;
  if (!draw_) return f;
  f.w = w_;
  f.h = h_;
  f.rgba.resize(static_cast<size_t>(f.w) * f.h * 4);
  // RGBA32 means bytes in the order R, G, B, A on either endianness, which at() relies on.
  if (SDL_RenderReadPixels(ren_, nullptr, SDL_PIXELFORMAT_RGBA32, f.rgba.data(), f.w * 4) != 0) return {};
  return f;
}

bool Offscreen::save(const std::string& path, std::string& error) const {
  Frame f = frame();
  // The surface borrows f.rgba, so f must outlive it.
  SDL_Surface* s = f.w ? SDL_CreateRGBSurfaceWithFormatFrom(f.rgba.data(), f.w, f.h, 32, f.w * 4, SDL_PIXELFORMAT_RGBA32)
                       : nullptr;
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

Frame renderFrame(int w, int h, const Renderer::Options& opts) {
  Offscreen out(w, h, opts);
  out.draw();
  return out.frame();
}

bool saveShot(const std::string& path, int w, int h, std::string& error, const Renderer::Options& opts) {
  // At the upper limit the pixels take 8192 * 8192 * 4 bytes, 256 MiB.
  if (w < 1 || h < 1 || w > 8192 || h > 8192) {
    error = "bad picture size";
    return false;
  }
  Offscreen out(w, h, opts);
  if (!out.ok()) {
    error = std::string("cannot draw off screen: ") + SDL_GetError();
    return false;
  }
  out.draw();
  return out.save(path, error);
}

}  // namespace plat::front
