#pragma once
// A picture of the current frame, drawn off screen with SDL's software renderer (no display needed).
#include <string>

#include "platform/front/renderer.h"

namespace plat::front {

// An RGBA picture of the frame, w × h pixels, row by row from the top.
struct Frame {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  // The pixel at output x, y (from the upper left), as 0xRRGGBBAA; 0 outside.
  uint32_t at(int x, int y) const;
};

// Draws the frame at w × h; false (empty frame) when SDL cannot make the surface.
Frame renderFrame(int w, int h, const Renderer::Options& opts = {});
// Writes the frame at w × h as a PNG file; on failure says why in `error`.
bool saveShot(const std::string& path, int w, int h, std::string& error, const Renderer::Options& opts = {});

}  // namespace plat::front
