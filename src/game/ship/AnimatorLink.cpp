#include "game/ship/AnimatorLink.h"

namespace tw {

void AnimatorLink::setTrigger(std::string_view name) {
  lastTrigger_ = name;
  ++triggerCount_;
}

void AnimatorLink::setInteger(std::string_view name, int value) {
  auto it = integers_.find(name);
  if (it == integers_.end())
    integers_.emplace(std::string(name), value);
  else
    it->second = value;
}

void AnimatorLink::setBool(std::string_view name, bool value) { setInteger(name, value ? 1 : 0); }

int AnimatorLink::integer(std::string_view name) const {
  auto it = integers_.find(name);
  return it == integers_.end() ? 0 : it->second;
}

}  // namespace tw
