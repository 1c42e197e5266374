#include "platform/testkit/rect_index.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace plat::testkit {

namespace {

bool finite(const Rect& r) { return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h); }

// A rectangle listed in more cells than this is asked about every time instead (a backdrop over
// the whole screen, a list's long content): few of a screen's graphics are so large.
constexpr int64_t kMostCells = 256;
// An area of more cells than this is answered with every rectangle.
constexpr int64_t kMostAsked = 4096;
// Cells past this many from the origin are not kept (the rectangles lie far off any screen).
constexpr double kFarthest = 1 << 30;

}  // namespace

RectIndex::RectIndex(const std::vector<Rect>& rects, float margin) : count_(rects.size()) {
  // Cells about as large as a usual rectangle: most lie in one to four of them.
  std::vector<float> sizes;
  for (const Rect& r : rects) {
    const float s = std::max(std::fabs(r.w), std::fabs(r.h));
    if (std::isfinite(s) && s > 0) sizes.push_back(s);
  }
  if (!sizes.empty()) {
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2), sizes.end());
    cell_ = std::clamp(sizes[sizes.size() / 2] + 2 * margin, 16.0f, 4096.0f);
  }
  for (size_t i = 0; i < rects.size(); ++i) {
    const Rect& r = rects[i];
    Span s{};
    const bool placed = finite(r) && span(std::min(r.x, r.x + r.w) - margin, std::min(r.y, r.y + r.h) - margin,
                             std::max(r.x, r.x + r.w) + margin, std::max(r.y, r.y + r.h) + margin, s);
    if (!placed || (s.x1 - s.x0 + 1) * (s.y1 - s.y0 + 1) > kMostCells) {
      wide_.push_back(i);
      continue;
    }
    for (int64_t x = s.x0; x <= s.x1; ++x)
      for (int64_t y = s.y0; y <= s.y1; ++y) cells_[key(x, y)].push_back(i);
  }
}

bool RectIndex::span(float x0, float y0, float x1, float y1, Span& out) const {
  const double c[4] = {std::floor(x0 / cell_), std::floor(y0 / cell_), std::floor(x1 / cell_), std::floor(y1 / cell_)};
  for (double v : c)
    if (!std::isfinite(v) || std::fabs(v) > kFarthest) return false;
  out = {static_cast<int64_t>(c[0]), static_cast<int64_t>(c[1]), static_cast<int64_t>(c[2]), static_cast<int64_t>(c[3])};
  return out.x0 <= out.x1 && out.y0 <= out.y1;
}

std::vector<size_t> RectIndex::all() const {
  std::vector<size_t> out(count_);
  for (size_t i = 0; i < count_; ++i) out[i] = i;
  return out;
}

std::vector<size_t> RectIndex::at(Vec2 p) const {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return all();
  Span s{};
  // A point too far out for the grid lies in no rectangle kept in cells.
  if (!span(p.x, p.y, p.x, p.y, s)) return wide_;
  auto c = cells_.find(key(s.x0, s.y0));
  if (c == cells_.end()) return wide_;
  std::vector<size_t> out;
  out.reserve(c->second.size() + wide_.size());
  std::merge(c->second.begin(), c->second.end(), wide_.begin(), wide_.end(), std::back_inserter(out));
  return out;
}

std::vector<size_t> RectIndex::meeting(const Rect& area) const {
  Span s{};
  const float x0 = std::min(area.x, area.x + area.w), x1 = std::max(area.x, area.x + area.w);
  const float y0 = std::min(area.y, area.y + area.h), y1 = std::max(area.y, area.y + area.h);
  if (!finite(area)) return all();
  if (!span(x0, y0, x1, y1, s) || (s.x1 - s.x0 + 1) * (s.y1 - s.y0 + 1) > kMostAsked) return all();
  std::vector<size_t> out = wide_;
  for (int64_t x = s.x0; x <= s.x1; ++x)
    for (int64_t y = s.y0; y <= s.y1; ++y)
      if (auto c = cells_.find(key(x, y)); c != cells_.end()) out.insert(out.end(), c->second.begin(), c->second.end());
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace plat::testkit
