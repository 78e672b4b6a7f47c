/*
 * Each setter records the call before forwarding it, so the recorded values do not depend on an
 * animator being there.
 */
#include "game/ship/AnimatorLink.h"

#include "engine/anim/Animator.h"

namespace tw {

void AnimatorLink::setTrigger(std::string_view name) {
  lastTrigger_ = name;
  ++triggerCount_;
  if (Animator* a = animator.get()) a->setTrigger(name);
}

void AnimatorLink::setInteger(std::string_view name, int value) {
  auto it = integers_.find(name);
  if (it == integers_.end())
    integers_.emplace(std::string(name), value);
  else
    it->second = value;
  if (Animator* a = animator.get()) a->setInteger(name, value);
}

void AnimatorLink::setBool(std::string_view name, bool value) {
  // Flags share the map with integers: integer() reads them as 1 or 0, and a later setInteger of
  // the same name replaces the value.
  integers_.insert_or_assign(std::string(name), value ? 1 : 0);
  if (Animator* a = animator.get()) a->setBool(name, value);
}

int AnimatorLink::integer(std::string_view name) const {
  auto it = integers_.find(name);
  return it == integers_.end() ? 0 : it->second;
}

}  // namespace tw
