#pragma once
// Whales: one that rises to attack as the boat closes in (the lead grows with the boat's
// speed), and one that only swims along the track. Both blow a spout; the attacking one lies
// under the surface with only its flukes and spout showing until it breaches, and a splash marks
// the moment it leaves the water.
#include "engine/core/Component.h"
#include "game/hazards/HazardCommon.h"

namespace tw {

class Animator;
class ParticleSystem;

class WhaleMovement : public Behaviour<WhaleMovement> {
 public:
  static constexpr float kLeadSeconds = 2.25f;
  Ref<Animator> animator;  // template
  CreatureSigns signs;     // template

  void start() override;
  void update() override;
  void Dead();
  const HandlerTable* handlers() const override;
};

class WhaleDummyMovement : public Behaviour<WhaleDummyMovement> {
 public:
  static constexpr float kStep = 0.3f;  // per physics step
  CreatureSigns signs;                  // template
  void start() override;
  void fixedUpdate() override;
  void Dead();
  const HandlerTable* handlers() const override;
};

}  // namespace tw
