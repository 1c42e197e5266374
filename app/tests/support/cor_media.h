#pragma once
// What the layout check needs to read pictures as the front end shows them, for the app's tests
// that run it over the app's own scenes.
#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <optional>
#include <string>

#include "platform/front/front.h"
#include "platform/store/assets.h"
#include "platform/testkit/layout_check.h"
#include "platform/testkit/step_check.h"

namespace cor_media {

// A picture's colour as the front end shows it: the average of its pixels, weighted by their alpha
// (alpha: their mean); white for a picture the front end draws as a plain rectangle.
inline std::optional<plat::Color> corMedia(const std::string& nome) {
  static std::map<std::string, plat::Color> lidas;
  if (auto it = lidas.find(nome); it != lidas.end()) return it->second;
  plat::Color cor = plat::Color::white();
  SDL_Surface* s = plat::assets().picture(nome) ? IMG_Load(plat::front::assetPath(nome, ".png").c_str()) : nullptr;
  if (SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr) {
    double r = 0, g = 0, b = 0, a = 0;
    const auto* px = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
      for (int x = 0; x < rgba->w; ++x) {
        const uint8_t* p = px + y * rgba->pitch + x * 4;
        const double al = p[3] / 255.0;
        r += p[0] / 255.0 * al;
        g += p[1] / 255.0 * al;
        b += p[2] / 255.0 * al;
        a += al;
      }
    const double n = static_cast<double>(rgba->w) * rgba->h;
    if (a > 0) cor = {static_cast<float>(r / a), static_cast<float>(g / a), static_cast<float>(b / a), static_cast<float>(a / n)};
    SDL_FreeSurface(rgba);
  }
  if (s) SDL_FreeSurface(s);
  return lidas[nome] = cor;
}

// The layout check after every Driver step reads pictures by their colour too.
inline const bool kCoresNoPasso = (plat::testkit::StepCheck::check().pictureColor = corMedia, true);

// The layout check over what is loaded now, pictures read by their colour: "" when it passes, else
// one line per offending object.
inline std::string problemasDeLeitura() {
  plat::testkit::LayoutCheck check;
  check.pictureColor = corMedia;
  return plat::testkit::report(check.run());
}

}  // namespace cor_media
