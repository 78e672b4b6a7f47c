#pragma once
// What makes an obstacle destructible: its hit points, weapon damage through "ApplyDamage",
// and "Dead", which the boat's collisions, the thunder and the dolphin call on what they
// destroy. A destroyed obstacle does not vanish: it is let go to sink out of the way, its
// collider off for a moment so nothing meets it twice on the way down.
#include "engine/core/Component.h"

namespace tw {

class ObstacleDamageReceiver : public Behaviour<ObstacleDamageReceiver> {
 public:
  // How long a destroyed obstacle lets everything through.
  static constexpr float kPassableSeconds = 1.5f;
  // The push that starts the sink, applied over one physics step.
  static constexpr float kSinkForce = -200;

  float health = 100;  // template, per obstacle kind

  void ApplyDamage(float damage);
  void Dead();
  void EnableCollider();

  const HandlerTable* handlers() const override;
};

}  // namespace tw
