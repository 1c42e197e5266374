// The index of rectangles by place: whatever the rectangles (tiny, huge, turned inside out, far
// off, not numbers), a question gets every one that holds the point or meets the area, ascending
// and once each; over a long list of small ones it gets only those near.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/testkit/rect_index.h"

using plat::Rect;
using plat::Vec2;
using plat::testkit::RectIndex;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The box a rect covers grown by `m`, as Rect::contains and Rect::overlaps read its sides.
bool holds(const Rect& r, float m, Vec2 p) {
  return p.x >= std::min(r.x, r.x + r.w) - m && p.x <= std::max(r.x, r.x + r.w) + m &&
         p.y >= std::min(r.y, r.y + r.h) - m && p.y <= std::max(r.y, r.y + r.h) + m;
}
bool meets(const Rect& r, float m, const Rect& a) {
  return std::min(a.x, a.x + a.w) <= std::max(r.x, r.x + r.w) + m && std::min(r.x, r.x + r.w) - m <= std::max(a.x, a.x + a.w) &&
         std::min(a.y, a.y + a.h) <= std::max(r.y, r.y + r.h) + m && std::min(r.y, r.y + r.h) - m <= std::max(a.y, a.y + a.h);
}

void ascendingOnce(const std::vector<size_t>& v, size_t n) {
  for (size_t k = 0; k < v.size(); ++k) {
    ASSERT_LT(v[k], n);
    if (k > 0) {
      ASSERT_LT(v[k - 1], v[k]);
    }
  }
}

bool has(const std::vector<size_t>& v, size_t i) { return std::binary_search(v.begin(), v.end(), i); }

TEST(RectIndex, GivesEveryRectangleThatHoldsThePointOrMeetsTheArea) {
  std::mt19937 rng(7);
  auto f = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  std::vector<Rect> rects;
  for (int i = 0; i < 3000; ++i) rects.push_back({f(-2000, 2000), f(-2000, 2000), f(0, 200), f(0, 120)});
  const std::vector<Rect> odd = {
      {0, 0, 1920, 1080},          // the whole screen
      {-5, -100000, 300, 200000},  // a list's long content
      {50, 50, 0, 0},              // no size
      {400, 300, -80, -40},        // turned inside out
      {1e12f, 1e12f, 10, 10},      // far off any grid
      {-1e30f, -1e30f, 2e30f, 2e30f},
      {kNaN, 0, 10, 10},
      {0, 0, kNaN, 10},
      {0, 0, kInf, 10},
      {123.456f, 789.012f, 0.001f, 0.001f},
  };
  rects.insert(rects.end(), odd.begin(), odd.end());
  for (float margin : {0.0f, 2.0f}) {
    SCOPED_TRACE(margin);
    const RectIndex index(rects, margin);
    std::vector<Vec2> points;
    for (int i = 0; i < 2000; ++i) points.push_back({f(-2500, 2500), f(-2500, 2500)});
    for (const Rect& r : rects)  // the corners and sides themselves, where rounding could go wrong
      points.insert(points.end(), {{r.x, r.y}, {r.x + r.w, r.y + r.h}, {r.x - margin, r.y + r.h + margin}});
    points.insert(points.end(), {{kNaN, 0}, {0, kInf}, {1e12f + 5, 1e12f + 5}, {3e38f, -3e38f}});
    for (Vec2 p : points) {
      const std::vector<size_t> got = index.at(p);
      ascendingOnce(got, rects.size());
      const bool notANumber = !std::isfinite(p.x) || !std::isfinite(p.y);
      for (size_t i = 0; i < rects.size(); ++i)
        if (notANumber || holds(rects[i], margin, p) || !std::isfinite(rects[i].w)) {
          ASSERT_TRUE(has(got, i)) << "rect " << i << " at " << p.x << " " << p.y;
        }
    }
    std::vector<Rect> areas;
    for (int i = 0; i < 500; ++i) areas.push_back({f(-2500, 2500), f(-2500, 2500), f(-300, 300), f(-300, 300)});
    areas.insert(areas.end(), {{0, 0, 0, 0}, {-1e6f, -1e6f, 2e6f, 2e6f}, {kNaN, 0, 1, 1}, {0, 0, 1, kInf}});
    for (const Rect& a : areas) {
      const std::vector<size_t> got = index.meeting(a);
      ascendingOnce(got, rects.size());
      const bool notANumber = !std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.w) || !std::isfinite(a.h);
      for (size_t i = 0; i < rects.size(); ++i)
        if (notANumber || meets(rects[i], margin, a) || !std::isfinite(rects[i].x) || !std::isfinite(rects[i].w)) {
          ASSERT_TRUE(has(got, i)) << "rect " << i << " meeting " << a.x << " " << a.y << " " << a.w << " " << a.h;
        }
    }
  }
}

TEST(RectIndex, OverALongListAQuestionGetsOnlyTheRectanglesNearIt) {
  // A list of 20,000 rows of three pieces each (a button, its label, its icon) and a backdrop.
  std::vector<Rect> rects = {{0, 0, 1920, 1080}};
  for (int row = 0; row < 20000; ++row) {
    const float y = 1000 - 110.0f * static_cast<float>(row);
    rects.insert(rects.end(), {{100, y, 600, 100}, {110, y + 10, 400, 80}, {620, y + 20, 60, 60}});
  }
  const RectIndex index(rects, 2);
  for (int row : {0, 1, 777, 19999}) {
    const float y = 1000 - 110.0f * static_cast<float>(row);
    const std::vector<size_t> here = index.at({150, y + 50});
    EXPECT_LE(here.size(), 16u) << "row " << row;
    EXPECT_TRUE(has(here, 1 + 3 * static_cast<size_t>(row)));
    EXPECT_LE(index.meeting({100, y, 600, 100}).size(), 40u) << "row " << row;
  }
}

}  // namespace
