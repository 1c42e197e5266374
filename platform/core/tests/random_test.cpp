/*
 * Checks that the shared generator repeats its sequence for a given seed, that draws stay within
 * their limits and are spread evenly, and that generators made for a single call are independent
 * of it. Both the shared generator and the factory for per-call ones are process-wide, so the
 * fixture resets the statics after each test. Tests that compare sequences seed first, since
 * earlier draws move the shared generator on.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "platform/core/statics.h"

namespace {

class Random : public ::testing::Test {
 protected:
  void TearDown() override { plat::Statics::resetAll(); }
};

std::vector<int> draws(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(plat::randomRange(0, 1000));
  return v;
}

TEST_F(Random, SameSeedSameSequence) {
  plat::seedRandom(7);
  auto first = draws(50);
  float f1 = plat::random01();
  plat::seedRandom(7);
  EXPECT_EQ(draws(50), first);
  EXPECT_EQ(plat::random01(), f1);
  plat::seedRandom(8);
  EXPECT_NE(draws(50), first);

  plat::Rng a(99), b(99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.range(-5, 5), b.range(-5, 5));
}

TEST_F(Random, ResetReseedsTheSharedGenerator) {
  plat::seedRandom(1);
  plat::Statics::resetAll();
  auto afterReset = draws(20);
  // Resetting the statics puts the shared generator back to this seed, so both series start from
  // the same point.
  plat::seedRandom(12345);
  EXPECT_EQ(draws(20), afterReset);
}

TEST_F(Random, RangesStayInBounds) {
  struct Case {
    int lo, hi;
    // The limits of what may come out, both included. For integers the upper end of a range is
    // left out, and an empty or reversed range gives its lower argument: 5 to 2 yields 5.
    long long min, max;
  } ints[] = {
      {0, 1, 0, 0},   {0, 4, 0, 3},   {-3, 3, -3, 2},   {5, 5, 5, 5},
      {5, 2, 5, 5},   {-1, -2, -1, -1}, {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX - 1},
  };
  plat::seedRandom(3);
  for (const auto& c : ints) {
    // Widened because the last case spans almost 2^32 values, more than an int difference can
    // hold.
    long long lo = INT32_MAX, hi = INT32_MIN;
    for (int i = 0; i < 500; ++i) {
      long long v = plat::randomRange(c.lo, c.hi);
      lo = std::min(lo, v), hi = std::max(hi, v);
    }
    EXPECT_GE(lo, c.min) << c.lo << ".." << c.hi;
    EXPECT_LE(hi, c.max) << c.lo << ".." << c.hi;
    // 500 draws are enough to meet each value of a small range, but not of the full int range.
    if (c.max - c.min < 10) {
      EXPECT_EQ(hi - lo, c.max - c.min) << "every value of a small range shows up";
    }
  }
  for (auto [lo, hi] : {std::pair{0.f, 1.f}, {-2.5f, 2.5f}, {3.f, 3.f}, {4.f, 1.f}}) {
    for (int i = 0; i < 500; ++i) {
      float v = plat::randomRange(lo, hi);
      EXPECT_GE(v, std::min(lo, hi));
      EXPECT_LE(v, std::max(lo, hi));
    }
  }
  for (int i = 0; i < 500; ++i) {
    float v = plat::random01();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
  }
}

TEST_F(Random, SmallRangeIsRoughlyUniform) {
  plat::seedRandom(2024);
  std::array<int, 4> counts{};
  const int n = 40000;
  // at() throws on an index outside 0 to 3, so a draw out of range cannot go unnoticed.
  for (int i = 0; i < n; ++i) ++counts.at(static_cast<size_t>(plat::randomRange(0, 4)));
  for (int c : counts) EXPECT_NEAR(c, n / 4, 500);
  double mean = 0;
  for (int i = 0; i < n; ++i) mean += plat::random01();
  EXPECT_NEAR(mean / n, 0.5, 0.01);
}

TEST_F(Random, PerCallGeneratorsCanBeInjected) {
  // Default: independent generators, not the shared one.
  plat::seedRandom(5);
  auto before = draws(5);
  plat::seedRandom(5);
  auto own = plat::makePerCallRng();
  ASSERT_TRUE(own);
  (void)own->range(0, 10);
  // Making a generator and drawing from it must not move the shared one, so the same five numbers
  // come again.
  EXPECT_EQ(draws(5), before);

  int made = 0;
  plat::setPerCallRng([&made] {
    ++made;
    return std::make_unique<plat::Rng>(42);
  });
  std::vector<int> v1(10), v2(10);
  std::iota(v1.begin(), v1.end(), 0);
  v2 = v1;
  // The temporary generator lives until the end of the statement, long enough for shuffle. Both
  // start from seed 42, so equal lists end up in equal order.
  std::shuffle(v1.begin(), v1.end(), *plat::makePerCallRng());
  std::shuffle(v2.begin(), v2.end(), *plat::makePerCallRng());
  EXPECT_EQ(made, 2);
  EXPECT_EQ(v1, v2);

  // A scripted generator decides what a per-call draw returns.
  struct Fixed : plat::Rng {
    int range(int lo, int) override { return lo; }
  };
  plat::setPerCallRng([] { return std::make_unique<Fixed>(); });
  EXPECT_EQ(plat::makePerCallRng()->range(3, 9), 3);

  plat::setPerCallRng([] { return std::unique_ptr<plat::Rng>(); });  // a factory that gives nothing
  EXPECT_TRUE(plat::makePerCallRng());

  plat::setPerCallRng([&made] {
    ++made;
    return std::make_unique<plat::Rng>(1);
  });
  // Set to zero so that a call of the old factory after the reset would show.
  made = 0;
  plat::Statics::resetAll();  // drops the factory
  EXPECT_TRUE(plat::makePerCallRng());
  EXPECT_EQ(made, 0);
}

}  // namespace
