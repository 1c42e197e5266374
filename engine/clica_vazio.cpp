/*
 * Makes an image take taps only where the picture's pixel under the pointer has alpha above zero.
 * Start puts a test on the image's raycastFilter; the test turns the screen point into an offset
 * from the rect's corner, maps that to a picture pixel and reads its alpha. One filter keeps the
 * picture found at Start, the other reads it afresh at each test and allows for sliced borders.
 */
#include "engine/clica_vazio.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/assets.h"

namespace engine {

namespace {

// One axis of the sliced mapping: the borders keep their pixel size, the middle stretches.
float fatia(float l, float tamanho, float t, int borda0, int borda1, int tt) {
  if (l < borda0) return t + l;
  if (l > tamanho - borda1) return t + tt - (tamanho - l);
  const float meio = tamanho - borda0 - borda1;
  // Only reached when the borders exactly fill the length; returning here avoids a division by
  // zero.
  if (meio <= 0) return t + borda0;
  // With length 200, borders of 10 and a picture 60 wide at t = 0, l = 100 gives 10 + 90 / 180 *
  // 40 = 30, the picture's centre.
  return t + borda0 + (l - borda0) / meio * static_cast<float>(tt - borda0 - borda1);
}

}  // namespace

plat::Vec2 PixelDaImagem(const std::string& picture, plat::Vec2 canto, plat::Vec2 tamanho, bool fatiado) {
  const plat::Picture* p = plat::assets().picture(picture);
  // (-1, -1) stands for no pixel: the picture is unknown or the rect is empty.
  if (!p || tamanho.x <= 0 || tamanho.y <= 0) return {-1, -1};
  const plat::PixelRect& r = p->rect;
  float col, row;
  if (fatiado) {
    col = fatia(canto.x, tamanho.x, r.x, p->border[0], p->border[2], r.w);
    row = fatia(canto.y, tamanho.y, r.y, p->border[1], p->border[3], r.h);
  } else {
    col = r.x + r.w * (canto.x / tamanho.x);
    row = r.y + r.h * (canto.y / tamanho.y);
  }
  // An edge tap would address the pixel just past the picture.
  col = std::clamp(std::floor(col), static_cast<float>(r.x), static_cast<float>(r.x + r.w - 1));
  row = std::clamp(std::floor(row), static_cast<float>(r.y), static_cast<float>(r.y + r.h - 1));
  return {col, row};
}

// ------------------------------------------------------------------ FiltroPixel

void FiltroPixel::Start() {
  plat::Image* img = imagem();
  if (!img) {
    plat::log(go().name() + ": a hit filter needs an image on its object");
    return;
  }
  // The lambda holds a handle, not a bare pointer: once this component is destroyed or disabled,
  // the whole rect takes taps again.
  img->raycastFilter = [h = handle<FiltroPixel>()](plat::Vec2 sp) {
    if (!h || !h->isActiveAndEnabled()) return true;
    return h->IsRaycastLocationValid(sp, nullptr);
  };
  instalado_ = true;
}

void FiltroPixel::OnDestroy() {
  // If Start installed nothing, a filter set by other code stays in place.
  if (!instalado_) return;
  if (plat::Image* img = imagem()) img->raycastFilter = nullptr;
}

plat::Image* FiltroPixel::imagem() const { return go().get<plat::Image>(); }

// The local point is measured from the pivot; with width 200 and pivot 0.5, local x -100 becomes
// 0.
plat::Vec2 FiltroPixel::doCanto(plat::Vec2 sp, plat::Vec2& tamanho) const {
  const plat::Vec2 local = plat::screenToLocalInRect(go(), sp);
  tamanho = go().rectSize();
  const plat::Vec2 pivot = go().tf().pivot;
  return {local.x + pivot.x * tamanho.x, local.y + pivot.y * tamanho.y};
}

bool FiltroPixel::opaco(const std::string& picture, plat::Vec2 pixel) {
  const plat::Picture* p = plat::assets().picture(picture);
  if (!p || !p->readable) {
    // This tap is refused, but removing the filter lets later ones through.
    plat::log(go().name() + ": the mask texture \"" + picture +
              "\" is not readable; mark the picture \"readable\": true in the asset manifest. The filter is removed.");
    plat::engine().destroy(this);
    return false;
  }
  std::optional<uint8_t> a = plat::assets().pixelAlpha(picture, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  return a && *a > 0;
}

// ------------------------------------------------------------------ the two filters

void clicaVazioUI::Start() {
  // Must be set before the filter is installed, since the test reads it.
  if (plat::Image* img = imagem()) _sprite = img->sprite;
  FiltroPixel::Start();
}

bool clicaVazioUI::IsRaycastLocationValid(plat::Vec2 sp, plat::Camera*) {
  plat::Vec2 tamanho;
  const plat::Vec2 canto = doCanto(sp, tamanho);
  return opaco(_sprite, PixelDaImagem(_sprite, canto, tamanho, false));
}

void clicaVazioUIv2::Start() {
  _image = imagem();
  FiltroPixel::Start();
}

bool clicaVazioUIv2::IsRaycastLocationValid(plat::Vec2 sp, plat::Camera*) {
  _sprite = _image ? _image->sprite : std::string();
  plat::Vec2 tamanho;
  const plat::Vec2 canto = doCanto(sp, tamanho);
  const bool fatiado = _image && _image->type == plat::Image::Type::Sliced;
  return opaco(_sprite, PixelDaImagem(_sprite, canto, tamanho, fatiado));
}

// ------------------------------------------------------------------ InverterMascara

plat::Material InverterMascara::materialForRendering() const {
  plat::Material m = plat::Image::materialForRendering();
  // Draws only where the stencil differs from the material's reference value.
  m.stencilComp = plat::CompareFunction::NotEqual;
  return m;
}

}  // namespace engine
