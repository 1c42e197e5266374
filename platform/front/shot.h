#pragma once
// Pictures of the frame, drawn off screen (no display needed): one at a time (a shot), or frame
// after frame on one output as a window draws them.
#include <memory>
#include <string>

#include "platform/front/renderer.h"

struct SDL_Surface;
struct SDL_Window;

namespace plat::front {

// An RGBA picture of the frame, w × h pixels, row by row from the top.
struct Frame {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  // The pixel at output x, y (from the upper left), as 0xRRGGBBAA; 0 outside.
  uint32_t at(int x, int y) const;
};

// An output of w × h pixels off screen, drawn by one Renderer frame after frame: each draw() brings
// it up to the current frame, drawing what changed. In memory with SDL's software renderer, or on
// an accelerated renderer (into a texture, in a hidden window) when the video driver offers one:
// ok() is false when it could not be made.
class Offscreen {
 public:
  enum class Kind { Software, Accelerated };
  Offscreen(int w, int h, const Renderer::Options& opts = {}, Kind kind = Kind::Software);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  bool ok() const { return draw_ != nullptr; }
  Renderer& renderer() { return *draw_; }
  void draw();
  // The pixels the output holds.
  Frame frame() const;
  // Writes them as a PNG file; on failure says why in `error`.
  bool save(const std::string& path, std::string& error) const;

 private:
  int w_, h_;
  SDL_Surface* surface_ = nullptr;
  SDL_Window* win_ = nullptr;
  SDL_Texture* target_ = nullptr;
  SDL_Renderer* ren_ = nullptr;
  std::unique_ptr<Renderer> draw_;
};

// Draws the frame at w × h; false (empty frame) when SDL cannot make the surface.
Frame renderFrame(int w, int h, const Renderer::Options& opts = {});
// Writes the frame at w × h as a PNG file; on failure says why in `error`.
bool saveShot(const std::string& path, int w, int h, std::string& error, const Renderer::Options& opts = {});

}  // namespace plat::front
