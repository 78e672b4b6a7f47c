#pragma once
// Finding where a time falls among sorted keys, shared by curves and colour gradients.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace tw {

struct KeySpan {
  size_t from = 0;
  size_t to = 0;
  float u = 0;  // 0 at `from`, 1 at `to`
};

// Keys must be sorted by `time` and not empty. Before the first key and after the last the
// span sits on that key, so its value is held.
template <class Key>
KeySpan keySpan(const std::vector<Key>& keys, float t) {
  const size_t last = keys.size() - 1;
  if (!(t > keys.front().time)) return {0, 0, 0};
  if (t >= keys.back().time) return {last, last, 0};
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const Key& k) { return time < k.time; });
  const auto to = static_cast<size_t>(next - keys.begin());
  const float span = keys[to].time - keys[to - 1].time;
  return {to - 1, to, span > 0 ? (t - keys[to - 1].time) / span : 1.0f};
}

template <class Key>
void sortKeys(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace tw
