#pragma once
// The thunder power: lightning strikes every obstacle and creature around the boat at once and
// the sky flickers. Each strike costs one use; the power then recharges for 2 s.
#include "engine/core/Component.h"

namespace tw {

class CorvalenPower : public Behaviour<CorvalenPower> {
 public:
  static constexpr float kRange = 500;
  static constexpr float kRechargeSeconds = 2;
  static constexpr float kStrikeSeconds = 2;
  static constexpr float kFlickerLow = 0.2f;
  static constexpr float kFlickerHigh = 1;

  Ref<GameObject> Super;          // template: the strike effect, copied once per strike
  Ref<GameObject> Boat;           // template; the strikes fall around it
  Ref<GameObject> sun;            // template: carries the scene's SunLight
  uint32_t Player = 0;            // template: the layers the lightning strikes
  bool IsAttack = true;           // ready
  Ref<GameObject> starParticles;  // template: shown while the power recharges
  static bool attack;             // a use was requested

  static void AttackPower();
  void OnClick();
  void Recharge();

  const HandlerTable* handlers() const override;
  void awake() override;
  void start() override;
  void update() override;

 private:
  void strikeAt(glm::vec3 at);
  void flicker();
};

}  // namespace tw
