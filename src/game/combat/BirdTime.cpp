/*
 * Keeps a bird over the ship and moves a coin collector up or down by fixed steps, depending on a
 * flag. `DoveTimeStart` and `DoveTimeEnd` just flip the flag; `update` does the movement and hides
 * both objects once the collector is down. A coin the collector meets is credited through the
 * ship's `PowerupandCoins` and destroyed.
 */
#include "game/combat/BirdTime.h"

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/pickups/PowerupandCoins.h"

namespace tw {

Ref<BirdTime> BirdTime::instance;

namespace {
const bool registered = registerStaticReset([] { BirdTime::instance.reset(); });

void show(GameObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->setActive(shown);
}
}  // namespace

void BirdTime::awake() {
  (void)registered;
  instance = Ref<BirdTime>(this);
}

void BirdTime::onDestroy() {
  if (instance.get() == this) instance.reset();
}

void BirdTime::DoveTimeStart() {
  isDoveTime = true;
}

void BirdTime::DoveTimeEnd() {
  isDoveTime = false;
}

void BirdTime::update() {
  GameObject* s = ship.get();
  GameObject* b = bird.get();
  if (s && b) {
    const glm::vec3 p = s->transform().position();
    b->transform().setPosition({p.x, p.y + kAbove, p.z});
  }
  GameObject* a = aim.get();
  if (!a) return;
  glm::vec3 local = a->transform().localPosition();
  if (isDoveTime) {
    // From 0.6, eleven steps of 0.85 end at 9.95, the first value above 9.2. On the way down a
    // step can land below 0, and the next frame then lifts it back to 0.6.
    if (local.y < kTop) local.y += kStep;
  } else if (local.y > kRest) {
    local.y -= kStep;
  } else if (local.y < 0) {
    local.y = kRest;
  }
  a->transform().setLocalPosition(local);
  // Outside its stretch, once the collector is home, neither the dove nor its catch is there.
  const bool out = isDoveTime || local.y > kRest;
  show(a, out);
  show(b, out);
}

void BirdCoinCollection::onTriggerEnter(Collider& other) {
  GameObject& coin = other.gameObject();
  if (!coin.compareTag("Coin") || coin.isDestroying()) return;
  if (GameObject* s = ship.get())
    if (auto* pickups = s->getComponent<PowerupandCoins>()) pickups->ScoreByBird();
  world().destroy(coin);
}

}  // namespace tw
