#pragma once
// Membership of a component in one of the render scene's lists of live components.
#include <vector>

namespace tw {

// A component's place in a LiveSet. Copies start outside any set: a cloned renderer joins on
// its own when it becomes live.
struct LiveSlot {
  int index = -1;
  LiveSlot() = default;
  LiveSlot(const LiveSlot&) {}
  LiveSlot& operator=(const LiveSlot&) { return *this; }
};

// An unordered set of live components with O(1) removal; each member remembers its slot.
template <class T>
class LiveSet {
 public:
  void add(T* item, LiveSlot& slot) {
    if (slot.index >= 0) return;
    slot.index = static_cast<int>(items_.size());
    items_.push_back(item);
    slots_.push_back(&slot);
  }
  void remove(LiveSlot& slot) {
    const int i = slot.index;
    if (i < 0 || i >= static_cast<int>(items_.size()) || slots_[i] != &slot) return;
    items_[i] = items_.back();
    slots_[i] = slots_.back();
    slots_[i]->index = i;
    items_.pop_back();
    slots_.pop_back();
    slot.index = -1;
  }
  const std::vector<T*>& items() const { return items_; }
  T* first() const { return items_.empty() ? nullptr : items_.front(); }

 private:
  std::vector<T*> items_;
  std::vector<LiveSlot*> slots_;
};

}  // namespace tw
