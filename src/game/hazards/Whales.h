#pragma once
// Whales: one that rises to attack as the boat closes in (the lead grows with the boat's
// speed), and one that only swims along the track.
#include "engine/core/Component.h"

namespace tw {

class Animator;

class WhaleMovement : public Behaviour<WhaleMovement> {
 public:
  static constexpr float kLeadSeconds = 2.25f;
  Ref<Animator> animator;  // template

  void start() override;
  void update() override;
  void Dead();
  const HandlerTable* handlers() const override;
};

class WhaleDummyMovement : public Behaviour<WhaleDummyMovement> {
 public:
  static constexpr float kStep = 0.3f;  // per physics step
  void fixedUpdate() override;
  void Dead();
  const HandlerTable* handlers() const override;
};

}  // namespace tw
