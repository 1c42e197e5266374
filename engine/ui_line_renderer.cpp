/*
 * Turns a list of points into the quads of a thick line. onPopulateMesh() asks pontosDaLinha() for
 * the points, inserts a cap point near each end, maps them into the rectangle and emits one quad
 * per segment, with a joining quad between neighbours. The two subclasses supply the points and
 * decide what happens when there are too few. The setters build nothing; they only mark what has
 * to be rebuilt.
 */
#include "engine/ui_line_renderer.h"

#include <cmath>

#include "platform/core/log.h"

namespace engine {

namespace {

plat::Vec2 unitario(plat::Vec2 v) {
  // Avoids dividing by zero: when two end points coincide, the direction is zero and the cap has
  // no length.
  const float n = v.length();
  return n < 1e-5f ? plat::Vec2{} : v / n;
}

constexpr float kPi = 3.1415927f;

}  // namespace

void LinhaUIBase::setTexture(const std::string& t) {
  if (t == m_Texture) return;
  m_Texture = t;
  setVerticesDirty();
  setMaterialDirty();
}

void LinhaUIBase::setUvRect(const plat::Rect& r) {
  if (r == m_UVRect) return;
  m_UVRect = r;
  setVerticesDirty();
}

std::array<plat::UIVertex, 4> LinhaUIBase::SetVbo(const std::vector<plat::Vec2>&,
                                                   const std::array<plat::Vec2, 4>& vertices,
                                                   const std::array<plat::Vec2, 4>& uvs) const {
  const plat::Color32 c = plat::Color32::from(color);
  std::array<plat::UIVertex, 4> q{};
  for (size_t i = 0; i < 4; ++i) q[i] = plat::UIVertex{{vertices[i].x, vertices[i].y, 0}, c, uvs[i]};
  return q;
}

plat::Vec3 LinhaUIBase::RotatePointAroundPivot(plat::Vec3 point, plat::Vec3 pivot, plat::Vec3 angles) {
  plat::Vec3 d = point - pivot;
  auto gira = [](float& a, float& b, float graus) {
    const float r = graus * kPi / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    const float na = a * c - b * s, nb = a * s + b * c;
    a = na;
    b = nb;
  };
  gira(d.x, d.y, angles.z);  // about z
  gira(d.y, d.z, angles.x);  // about x
  gira(d.z, d.x, angles.y);  // about y
  return pivot + d;
}

void LinhaUIBase::onPopulateMesh(plat::VertexHelper& vh) {
  vh.clear();
  const std::vector<plat::Vec2>* pontos = pontosDaLinha();
  if (!pontos) return;
  const std::vector<plat::Vec2>& P = *pontos;
  const float c = capa();
  const plat::Vec2 tamanho = go().rectSize();
  const plat::Vec2 pivo = go().tf().pivot;
  float sx = relativeSize ? tamanho.x : 1, sy = relativeSize ? tamanho.y : 1;
  float ox = -pivo.x * tamanho.x, oy = -pivo.y * tamanho.y;

  const size_t n = P.size();
  std::vector<plat::Vec2> T;
  T.reserve(n + 2);
  // Gives n + 2 points. With (0,0), (100,0) and a cap of 24, x runs 0, 24, 76, 100, which makes
  // three segments.
  T.push_back(P[0]);
  T.push_back(P[0] + unitario(P[1] - P[0]) * c);
  for (size_t i = 1; i + 1 < n; ++i) T.push_back(P[i]);
  T.push_back(P[n - 1] - unitario(P[n - 1] - P[n - 2]) * c);
  T.push_back(P[n - 1]);

  if (UseMargins) {
    sx -= Margin.x;
    sy -= Margin.y;
    ox += Margin.x / 2;
    oy += Margin.y / 2;
  }

  const float t = LineThickness;
  const std::vector<plat::Vec2> semUso;
  plat::Vec2 ant3, ant4;
  const size_t ultimo = T.size() - 1;
  for (size_t i = 1; i < T.size(); ++i) {
    const plat::Vec2 a{T[i - 1].x * sx + ox, T[i - 1].y * sy + oy};
    const plat::Vec2 b{T[i].x * sx + ox, T[i].y * sy + oy};
    // In degrees, because RotatePointAroundPivot() converts to radians itself.
    const float theta = std::atan2(b.y - a.y, b.x - a.x) * 180.0f / kPi;
    const plat::Vec3 ang{0, 0, theta};
    // Corners of the segment as if it ran to the right, half the thickness below and above each
    // end, then turned about that end.
    const plat::Vec2 k1 = RotatePointAroundPivot(a + plat::Vec2{0, -t / 2}, a, ang).xy();
    const plat::Vec2 k2 = RotatePointAroundPivot(a + plat::Vec2{0, t / 2}, a, ang).xy();
    const plat::Vec2 k3 = RotatePointAroundPivot(b + plat::Vec2{0, t / 2}, b, ang).xy();
    const plat::Vec2 k4 = RotatePointAroundPivot(b + plat::Vec2{0, -t / 2}, b, ang).xy();
    const std::array<plat::Vec2, 4> meio{{{0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}}};
    // Joins the previous segment's end corners to this one's start, so it needs a predecessor. On
    // a straight run the corners coincide and the quad has no area.
    if (i >= 2) vh.addUIVertexQuad(SetVbo(semUso, {ant3, ant4, k1, k2}, meio));
    std::array<plat::Vec2, 4> uv = meio;
    // At least two points plus two caps give three segments or more, so the first and the last are
    // never the same one.
    if (i == 1)
      uv = {{{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}}};
    else if (i == ultimo)
      uv = {{{0.5f, 0}, {0.5f, 1}, {1, 1}, {1, 0}}};
    vh.addUIVertexQuad(SetVbo(semUso, {k1, k2, k3, k4}, uv));
    ant3 = k3;
    ant4 = k4;
  }
}

const std::vector<plat::Vec2>* UILineRenderer_52_5::pontosDaLinha() {
  if (Points.size() >= 2) return &Points;
  plat::log("UILineRenderer_52_5 \"" + name() + "\": " + std::to_string(Points.size()) +
            " ponto(s); a linha precisa de dois ou mais e fica vazia");
  return nullptr;
}

const std::vector<plat::Vec2>* UILineRenderer_Personal::pontosDaLinha() {
  // Overwrites the public list itself, so a single point is lost and the caller sees the diagonal
  // afterwards.
  if (Points.size() < 2) Points = {{0, 0}, {1, 1}};
  return &Points;
}

}  // namespace engine
