#pragma once
// Whales: one that rises to attack as the boat closes in (the lead grows with the boat's
// speed), and one that only swims along the track. Both blow a spout; the attacking one lies
// under the surface with only its flukes and spout showing until it breaches, and a splash marks
// the moment it leaves the water.
#include "engine/core/Component.h"

namespace tw {

class Animator;
class ParticleSystem;

// The signs a whale gives above the water: the flukes standing out while it lies below, the spout
// it blows and the splash of its breach. Any may be missing on a template; a copy links its own.
struct WhaleSigns {
  Ref<GameObject> fin;
  Ref<GameObject> spout;
  Ref<GameObject> splash;
  void adopt(const Component& self);
  // The breach: the flukes go under, the spout stops, the splash plays.
  void surface() const;
};

class WhaleMovement : public Behaviour<WhaleMovement> {
 public:
  static constexpr float kLeadSeconds = 2.25f;
  Ref<Animator> animator;  // template
  WhaleSigns signs;        // template

  void start() override;
  void update() override;
  void Dead();
  const HandlerTable* handlers() const override;
};

class WhaleDummyMovement : public Behaviour<WhaleDummyMovement> {
 public:
  static constexpr float kStep = 0.3f;  // per physics step
  WhaleSigns signs;                     // template
  void start() override;
  void fixedUpdate() override;
  void Dead();
  const HandlerTable* handlers() const override;
};

}  // namespace tw
