#pragma once
// UI graphics that draw a thick textured polyline through points of their own rectangle.
//
// A screen changes `Points` and then switches the component off and on again: the toolkit then
// builds the mesh anew (Graphic::onPopulateMesh) from the current points. Both classes build the same
// geometry: the polyline gets a cap at each end (24 units long for UILineRenderer_52_5, 1 unit for
// UILineRenderer_Personal), the texture's left half shows on the first segment, its right half on the
// last and its middle column along the rest; a joining quad closes the gap at each bend.
//
//   auto* linha = plat::ui::node(canvas, "Linha", {0, 0, 200, 100})->add<engine::UILineRenderer_52_5>();
//   linha->Points = {{0, 0}, {100, 0}};
//   linha->setEnabled(false);
//   linha->setEnabled(true);
//
// Points are in rectangle units from its lower left corner, or fractions of its size with
// relativeSize; UseMargins shrinks the scale by Margin and moves the origin by half of it.
#include <array>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui.h"

namespace engine {

class LinhaUIBase : public plat::Graphic {
 public:
  float LineThickness = 2;
  bool UseMargins = false;
  plat::Vec2 Margin{0, 0};
  bool relativeSize = false;

  // The texture to draw with: m_Texture, or the toolkit's plain white (no picture) when none.
  std::string mainTexture() const override { return m_Texture; }
  const std::string& texture() const { return m_Texture; }
  // A different texture marks the geometry and the material for rebuilding; the same one nothing.
  void setTexture(const std::string& t);
  const plat::Rect& uvRect() const { return m_UVRect; }
  // A different rectangle marks the geometry for rebuilding; an equal one nothing.
  void setUvRect(const plat::Rect& r);

  // The four UI vertices of one quad, in the graphic's colour; `vbo` is not used.
  std::array<plat::UIVertex, 4> SetVbo(const std::vector<plat::Vec2>& vbo, const std::array<plat::Vec2, 4>& vertices,
                                       const std::array<plat::Vec2, 4>& uvs) const;
  // pivot + (rotation by the Euler angles in degrees, z then x then y) of (point - pivot).
  static plat::Vec3 RotatePointAroundPivot(plat::Vec3 point, plat::Vec3 pivot, plat::Vec3 angles);

 protected:
  // The whole mesh, rebuilt from pontosDaLinha() with caps of capa() units.
  void onPopulateMesh(plat::VertexHelper& vh) override;
  // The points to draw, at least two; null for an empty mesh.
  virtual const std::vector<plat::Vec2>* pontosDaLinha() = 0;
  virtual float capa() const = 0;

 private:
  std::string m_Texture;
  plat::Rect m_UVRect{0, 0, 1, 1};
};

// Points in a growable list; caps of 24 units; fewer than two points draw nothing (one debug line).
class UILineRenderer_52_5 : public LinhaUIBase {
 public:
  std::vector<plat::Vec2> Points;

 protected:
  const std::vector<plat::Vec2>* pontosDaLinha() override;
  float capa() const override { return 24; }
};

// Points in an array; caps of 1 unit; fewer than two points become (0, 0), (1, 1).
class UILineRenderer_Personal : public LinhaUIBase {
 public:
  std::vector<plat::Vec2> Points;

 protected:
  const std::vector<plat::Vec2>* pontosDaLinha() override;
  float capa() const override { return 1; }
};

}  // namespace engine
