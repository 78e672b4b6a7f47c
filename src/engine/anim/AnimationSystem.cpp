/*
 * Holds refs to the animators and walks them twice a frame, taking offsets off in beginFrame and
 * putting them on in afterLateUpdate. Each walk prunes first, because the loops dereference every
 * ref without a check.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace tw {

AnimationSystem& AnimationSystem::ensure(World& world) {
  if (auto* s = world.system<AnimationSystem>()) return *s;
  return world.addSystem(std::make_unique<AnimationSystem>());
}

void AnimationSystem::add(Animator& animator) {
  animators_.emplace_back(&animator);
}

void AnimationSystem::beginFrame(World&) {
  prune();
  for (auto& ref : animators_) ref->removeOffset();
}

void AnimationSystem::afterLateUpdate(World&) {
  prune();
  for (auto& ref : animators_) ref->applyOffset();
}

void AnimationSystem::sceneChanged(World&) {
  prune();
}

void AnimationSystem::prune() {
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

}  // namespace tw
