#pragma once
// Rectangles found by where they lie. Each is listed in the cells of a grid that it touches, so a
// question about a point or an area visits the rectangles near it and not all of them: what reads
// one frame at many points (the layout check, the runner's `screen`) asks which graphics may lie
// there, then asks each of those exactly what it asked before of every graphic.
//
//   plat::testkit::RectIndex near(rects, 2);  // each grown by 2 pixels on every side
//   for (size_t i : near.at(p))              // ascending, as the rects were given
//     if (rects[i].contains(p)) ...
//
// What it gives is every rectangle (grown by the margin) that holds the point or meets the area,
// and maybe a few more: rectangles with a side that is not a finite number are always given, and a
// point or area that is not finite is given all of them.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

namespace plat::testkit {

class RectIndex {
 public:
  RectIndex() = default;
  explicit RectIndex(const std::vector<Rect>& rects, float margin = 0);

  // The rectangles that may hold `p`, ascending.
  std::vector<size_t> at(Vec2 p) const;
  // The rectangles that may meet `area` (touching counts), ascending.
  std::vector<size_t> meeting(const Rect& area) const;
  size_t size() const { return count_; }

 private:
  struct Span {
    int64_t x0, y0, x1, y1;  // cells, inclusive
  };
  // The cells a box covers; false when it is not finite or lies too far out for the grid.
  bool span(float x0, float y0, float x1, float y1, Span& out) const;
  static uint64_t key(int64_t x, int64_t y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
  }
  std::vector<size_t> all() const;

  size_t count_ = 0;
  float cell_ = 64;
  std::unordered_map<uint64_t, std::vector<size_t>> cells_;
  std::vector<size_t> wide_;  // given for every question: too large for cells, or not finite
};

}  // namespace plat::testkit
