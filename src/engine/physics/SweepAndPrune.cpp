#include "engine/physics/SweepAndPrune.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {
namespace {

// Drops the proxies that end before z: nothing later in the sweep can reach them.
void prune(std::vector<uint32_t>& active, const std::vector<SweepAndPrune::Proxy>& proxies,
           float z) {
  std::erase_if(active, [&](uint32_t i) { return proxies[i].bounds.max.z < z; });
}

}  // namespace

void SweepAndPrune::sortOrder(const std::vector<Proxy>& proxies) {
  const auto n = static_cast<uint32_t>(proxies.size());
  // Keep the previous order for the indices that still exist, so the sort has little to do.
  std::erase_if(order_, [n](uint32_t i) { return i >= n; });
  for (auto i = static_cast<uint32_t>(order_.size()); i < n; ++i) order_.push_back(i);
  // A broken transform (NaN) must not break the ordering the sort relies on.
  auto key = [&](uint32_t i) {
    const float z = proxies[i].bounds.min.z;
    return std::isnan(z) ? std::numeric_limits<float>::infinity() : z;
  };
  auto less = [&](uint32_t a, uint32_t b) {
    const float za = key(a), zb = key(b);
    return za < zb || (za == zb && a < b);
  };
  // Insertion sort is linear on a nearly sorted list; a list that changed a lot (a scene
  // load, a piece of track moved to the front) gets a full sort instead.
  const size_t budget = 8 * order_.size() + 64;
  size_t moves = 0;
  for (size_t i = 1; i < order_.size(); ++i) {
    const uint32_t item = order_[i];
    size_t j = i;
    for (; j > 0 && less(item, order_[j - 1]); --j) order_[j] = order_[j - 1];
    order_[j] = item;
    moves += i - j;
    if (moves > budget) {
      std::sort(order_.begin(), order_.end(), less);
      return;
    }
  }
}

void SweepAndPrune::findPairs(const std::vector<Proxy>& proxies, std::vector<IndexPair>& pairs) {
  pairs.clear();
  sortOrder(proxies);
  activeMoving_.clear();
  activeStill_.clear();
  size_t stillPruneAt = 64;
  for (const uint32_t i : order_) {
    const Proxy& p = proxies[i];
    const float z = p.bounds.min.z;
    prune(activeMoving_, proxies, z);
    for (const uint32_t m : activeMoving_)
      if (p.bounds.intersects(proxies[m].bounds)) pairs.emplace_back(m, i);
    if (p.moving) {
      prune(activeStill_, proxies, z);
      for (const uint32_t s : activeStill_)
        if (p.bounds.intersects(proxies[s].bounds)) pairs.emplace_back(s, i);
      activeMoving_.push_back(i);
      continue;
    }
    activeStill_.push_back(i);
    // Between moving proxies the still list is only trimmed now and then.
    if (activeStill_.size() >= stillPruneAt) {
      prune(activeStill_, proxies, z);
      stillPruneAt = 2 * activeStill_.size() + 64;
    }
  }
}

}  // namespace tw
