/*
 * Checks the random generator's bounds, repeatability and evenness. Each generator has a fixed
 * seed, so a run draws the same numbers every time and a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "engine/core/Random.h"

namespace tw {
namespace {

TEST(RandomTest, IntegerDrawsExcludeTheUpperBound) {
  Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 3u);
  // An empty or reversed range gives its lower bound: (5, 5) and (5, 2) both return 5.
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(5, 2), 5);
  EXPECT_GE(r.range(-3, -1), -3);
}

TEST(RandomTest, RealDrawsStayInsideBothBounds) {
  Random r(3);
  // Start at the wrong ends, so that the draws themselves must pull them to nearly 0 and 1.
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    float v = r.range(-2.0f, 2.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 2.0f);
    lo = std::min(lo, r.value());
    hi = std::max(hi, r.value());
  }
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
}

TEST(RandomTest, SameSeedSameSequenceAndUnbiasedChoice) {
  Random a(42), b(42), c(43);
  // Collected over all 100 draws, since two seeds may agree on a single one.
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t x = a.nextU32();
    EXPECT_EQ(x, b.nextU32());
    differs |= x != c.nextU32();
  }
  EXPECT_TRUE(differs);

  // Each of four outcomes within a few standard deviations of 1/4.
  Random r(9);
  int counts[4] = {};
  const int n = 40000;
  for (int i = 0; i < n; ++i) ++counts[r.range(0, 4)];
  // One standard deviation is sqrt(40000 * 1/4 * 3/4), about 87, so 450 allows roughly five.
  for (int c4 : counts) EXPECT_NEAR(c4, n / 4, 450);
}

TEST(RandomTest, InsideUnitSphereAndShuffle) {
  Random r(1);
  for (int i = 0; i < 500; ++i) EXPECT_LE(glm::length(r.insideUnitSphere()), 1.0f);
  std::vector<int> v{1, 2, 3, 4, 5, 6};
  r.shuffle(v);
  // Sorting a copy shows that the shuffle neither lost nor doubled a value.
  std::vector<int> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace tw
