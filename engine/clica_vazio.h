#pragma once
// Hit filters that let an irregular picture take taps only where it is opaque, and an image drawn as
// a hole in a mask.
//
// clicaVazioUI and clicaVazioUIv2 sit beside an image and, from their start on, answer its hit-filter
// question: a tap counts when the picture's texture pixel under the finger has an alpha above 0. The
// first maps the element's rectangle straight onto the picture; the second re-reads the picture at
// every tap and follows its nine-slice borders when the image is sliced. The pixel is kept inside the
// picture's rectangle (an edge tap reads the last pixel). When the picture's pixels cannot be read
// (not readable, or no picture) the filter logs it, answers false for that tap and removes itself;
// the image then takes taps on its whole rectangle.
//
// InverterMascara is an image drawn with the stencil comparison "not equal": only outside the area
// that the enclosing mask marks.
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/camera.h"
#include "platform/ui/ui.h"

namespace engine {

// The pixel (column, row) of the picture's texture that a point at (lx, ly) from the lower left
// corner of a W × H element shows; `fatiado` follows the picture's nine-slice borders.
plat::Vec2 PixelDaImagem(const std::string& picture, plat::Vec2 canto, plat::Vec2 tamanho, bool fatiado);

class FiltroPixel : public plat::Component {
 public:
  void Start() override;
  void OnDestroy() override;
  virtual bool IsRaycastLocationValid(plat::Vec2 sp, plat::Camera* eventCamera) = 0;

 protected:
  // The element's image (on this object).
  plat::Image* imagem() const;
  // The point from the element's lower left corner, in rect units, and the element's size.
  plat::Vec2 doCanto(plat::Vec2 sp, plat::Vec2& tamanho) const;
  // Alpha above 0 at the texture pixel; on a picture that cannot be read: log, removal, false.
  bool opaco(const std::string& picture, plat::Vec2 pixel);

 private:
  bool instalado_ = false;
};

class clicaVazioUI : public FiltroPixel {
 public:
  void Start() override;
  bool IsRaycastLocationValid(plat::Vec2 sp, plat::Camera* eventCamera) override;

 private:
  std::string _sprite;
};

class clicaVazioUIv2 : public FiltroPixel {
 public:
  void Start() override;
  bool IsRaycastLocationValid(plat::Vec2 sp, plat::Camera* eventCamera) override;

 private:
  plat::Comp<plat::Image> _image;
  std::string _sprite;
};

class InverterMascara : public plat::Image {
 public:
  plat::Material materialForRendering() const override;
};

}  // namespace engine
