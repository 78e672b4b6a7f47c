#pragma once
// Turns the hero on the boat towards what is being collected.
#include "engine/core/Component.h"
#include "game/ship/AnimatorLink.h"

namespace tw {

class NoahAnimation : public Behaviour<NoahAnimation> {
 public:
  static Ref<NoahAnimation> instance;

  AnimatorLink anim;
  int currentState = 0;  // 1 left, 2 ahead, 3 right, 0 idle

  void Collect(const Transform& item);
  void StopAnim();

  const HandlerTable* handlers() const override;
  void awake() override;
  void onDestroy() override;

 private:
  Task StartAnim(int dir);
};

}  // namespace tw
