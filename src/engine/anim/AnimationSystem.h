#pragma once
// Puts the animators' offsets on and takes them off around the frame: off before anything of
// the frame runs, on after every lateUpdate. The world gets it with its first animator.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace tw {

class Animator;

class AnimationSystem : public EngineSystem {
 public:
  SystemSlot slot() const override { return SystemSlot::Animation; }
  // The world's animation system, added if it has none. Call it from a component's update or
  // between frames, never from inside another system's hook.
  static AnimationSystem& ensure(World& world);
  static AnimationSystem* find(const World& world) { return world.system<AnimationSystem>(); }

  void add(Animator& animator);
  size_t size() const { return animators_.size(); }

  void beginFrame(World&) override;
  void afterLateUpdate(World&) override;
  void sceneChanged(World&) override;

 private:
  void prune();
  std::vector<Ref<Animator>> animators_;
};

}  // namespace tw
