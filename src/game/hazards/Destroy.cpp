#include "game/hazards/Destroy.h"

#include "engine/core/World.h"

namespace tw {

void Destroy::awake() {
  Ship = Ref<GameObject>(world().findWithTag("Ship"));
}

void Destroy::update() {
  const GameObject* ship = Ship.get();
  // The first scheduled removal is the one that counts, so it is asked for once.
  if (scheduled_ || !ship || transform().position().z >= ship->transform().position().z) return;
  scheduled_ = true;
  world().destroy(gameObject(), kDelay);
}

}  // namespace tw
