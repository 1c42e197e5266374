#pragma once
// Renderers of scene objects (outside the UI toolkit), kept as data: a renderer with a material
// whose main texture can scroll, and a line through points in scene space.
//
//   auto* linha = ponto->add<plat::LineRenderer>();
//   linha->material = plat::RendererMaterial{"Particles/Additive"};
//   linha->setPositions({a, b});
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace plat {

struct RendererMaterial {
  std::string shader;
  std::string mainTexture;
  Vec2 mainTextureOffset;
  bool operator==(const RendererMaterial&) const = default;
};

// A quad or mesh drawn with one material.
class Renderer : public Component {
 public:
  RendererMaterial material;
  bool isVisible() const { return isActiveAndEnabled(); }
};

// A polyline through `positions`, in scene space (or the object's local space when useWorldSpace is
// off), with a width and a colour at each end.
class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  float startWidth = 1, endWidth = 1;
  Color startColor = Color::white(), endColor = Color::white();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void setPositionCount(int n) { positions_.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
  // An index outside the points is ignored.
  void setPosition(int i, Vec3 p) {
    if (i >= 0 && static_cast<size_t>(i) < positions_.size()) positions_[static_cast<size_t>(i)] = p;
  }
  // The point, or the origin for an index outside the points.
  Vec3 getPosition(int i) const {
    return i >= 0 && static_cast<size_t>(i) < positions_.size() ? positions_[static_cast<size_t>(i)] : Vec3{};
  }
  void setPositions(std::vector<Vec3> p) { positions_ = std::move(p); }
  const std::vector<Vec3>& positions() const { return positions_; }

 private:
  std::vector<Vec3> positions_;
};

}  // namespace plat
