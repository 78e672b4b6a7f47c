#pragma once
// Places the destruction effects where an obstacle meets its object's trigger volume: debris
// for rock, splinters for wood, shards for ice, blood where a creature is struck. There is one
// effect of each kind, moved to the newest place; the first hide timer may hide it early.
#include "engine/core/Component.h"

namespace tw {

class ExplosionPlay : public Behaviour<ExplosionPlay> {
 public:
  static constexpr float kShownSeconds = 0.5f;

  // Template: the effects, hidden until used.
  Ref<GameObject> rockParticle;
  Ref<GameObject> iceParticle;
  Ref<GameObject> woodParticle;
  Ref<GameObject> whaleBlood;
  Ref<GameObject> sharkBlood;
  Ref<GameObject> octopusBlood;
  Ref<GameObject> redBlood;

  // The effect for what `struck` is, placed at it.
  void play(const GameObject& struck);

  void onTriggerEnter(Collider& other) override;

 private:
  void showAt(const Ref<GameObject>& effect, glm::vec3 at);
  Task HideLater(Ref<GameObject> effect);
};

}  // namespace tw
