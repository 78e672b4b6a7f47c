#pragma once
// Fireballs of the mountain and cave levels: a thrower hurls them at the boat from above the
// track ahead (silent while a cave stretch is active), a dropper lets them fall from fixed
// places ahead of the boat, and a fireball stops where it meets a "FireballCollision" surface.
#include <vector>

#include "engine/core/Component.h"

namespace tw {

class FireballGenerator : public Behaviour<FireballGenerator> {
 public:
  static constexpr float kHeight = 15;
  static constexpr float kAhead = 50;

  Ref<GameObject> _fireballObject;   // template
  Ref<GameObject> _playerTransform;  // aimed at; its parent's z is the boat's
  float _forceFactor = 50;
  int thrown = 0;  // for the dump and tests

  void onEnable() override;
  void onDisable() override;
  void Throw_Fireball();
  const HandlerTable* handlers() const override;
};

class FireballDropper : public Behaviour<FireballDropper> {
 public:
  Ref<GameObject> _fireballObject;
  Ref<GameObject> _playerPosition;
  std::vector<Ref<GameObject>> spawnPositions;
  int dropped = 0;

  void onEnable() override;
  void onDisable() override;
  void Drop_Fireball();
  const HandlerTable* handlers() const override;
};

class FireBall : public Behaviour<FireBall> {
 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace tw
