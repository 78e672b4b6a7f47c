#include "game/track/DestroyExtraUnit.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/track/Unit.h"

namespace tw {

void DestroyExtraUnit::onTriggerEnter(Collider& other) {
  Transform* otherRoot = other.transform().root();
  // Parts of the same unit never clear each other.
  if (otherRoot == transform().root()) return;
  if (otherRoot->gameObject().getComponent<Unit>()) world().destroy(gameObject());
}

}  // namespace tw
