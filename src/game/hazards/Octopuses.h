#pragma once
// Octopuses face the boat and sway across all three lanes; within 120 units they raise their
// arms. The third kind waits below the surface, rises as the boat nears and lunges at it from
// the last 20 units.
#include "engine/core/Component.h"

namespace tw {

class Animator;

class octuController : public Behaviour<octuController> {
 public:
  static constexpr float kSwayWidth = 7;
  static constexpr float kSwayRate = 1.5f;
  static constexpr float kAttackDistance = 120;

  Ref<GameObject> player;
  Ref<Animator> anim;
  float distance = 0;
  Ref<GameObject> target;  // the boat, which the octopus faces

  void start() override;
  void update() override;
  void Dead();
  const HandlerTable* handlers() const override;

 protected:
  void findBoat();
  void faceBoat();
  void sway();
  void raiseArms();
};

// The second swaying octopus of the designer's sheet behaves as the first.
class octuController2 : public Behaviour<octuController2, octuController> {};

class octuController3 : public Behaviour<octuController3, octuController> {
 public:
  static constexpr float kHiddenY = -10;
  static constexpr float kRisenY = -1;
  static constexpr float kRiseSpeed = 5;
  static constexpr float kLungeDistance = 20;
  static constexpr float kLungeSpeed = 20;

  void start() override;
  void update() override;
};

}  // namespace tw
