#pragma once
// The broad phase. The world is a long strip along z, so proxies are kept sorted by the
// minimum z of their bounds (from step to step, since most things barely move) and swept once.
// Only pairs with at least one moving proxy are wanted: the many still colliders along the
// track cost one pass between them, not a test each.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Shape.h"

namespace tw {

class SweepAndPrune {
 public:
  struct Proxy {
    Bounds bounds;
    bool moving = false;
  };
  using IndexPair = std::pair<uint32_t, uint32_t>;

  // Fills `pairs` with every pair of proxies whose bounds overlap and of which at least one
  // is moving. Proxies are named by their index; the list may change between calls.
  void findPairs(const std::vector<Proxy>& proxies, std::vector<IndexPair>& pairs);

 private:
  void sortOrder(const std::vector<Proxy>& proxies);

  std::vector<uint32_t> order_;  // proxy indices by minimum z
  std::vector<uint32_t> activeMoving_;
  std::vector<uint32_t> activeStill_;
};

}  // namespace tw
