/*
 * Picks an effect by the struck object's tag and moves it there. Debris, wood and ice go through
 * showAt(), which also switches the effect on and starts a timer to hide it; the blood effects are
 * only moved, with their active state left alone. A tag without a branch does nothing.
 */
#include "game/damage/ExplosionPlay.h"

#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace tw {

namespace {

void moveTo(const Ref<GameObject>& effect, glm::vec3 at) {
  if (GameObject* e = effect.get()) e->transform().setPosition(at);
}

}  // namespace

void ExplosionPlay::onTriggerEnter(Collider& other) {
  play(other.gameObject());
}

void ExplosionPlay::play(const GameObject& o) {
  const glm::vec3 p = o.transform().position();
  const std::string& tag = o.tag();
  if (tag == "Rock" || tag == "LightTower") {
    showAt(rockParticle, p + glm::vec3(1, 0, 0));
  } else if (tag == "WoodenLog" || tag == "Barrel1" || tag == "Bridge") {
    showAt(woodParticle, p + glm::vec3(2, 0, 0));
  } else if (tag == "Iceberg") {
    showAt(iceParticle, p);
  } else if (tag == "BlueWhale") {
    moveTo(whaleBlood, p);
  } else if (tag == "Shark") {
    moveTo(sharkBlood, p);
  } else if (tag == "Octopus") {
    moveTo(octopusBlood, p);
  } else if (tag == "Crocodile") {
    moveTo(redBlood, p);
  }
}

void ExplosionPlay::showAt(const Ref<GameObject>& effect, glm::vec3 at) {
  GameObject* e = effect.get();
  if (!e) return;
  e->transform().setPosition(at);
  // Shown again while still up, a one-shot replays from the start at its new place.
  if (e->activeSelf()) {
    if (auto* ps = e->getComponent<ParticleSystem>()) ps->play();
  }
  e->setActive(true);
  // Each showing starts its own timer and none is cancelled: shown at 0 s and again at 0.3 s, the
  // effect goes at 0.5 s, not 0.8 s.
  startCoroutine(HideLater(effect));
}

Task ExplosionPlay::HideLater(Ref<GameObject> effect) {
  co_await wait(kShownSeconds);
  if (GameObject* e = effect.get()) e->setActive(false);
}

}  // namespace tw
