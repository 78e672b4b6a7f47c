/*
 * A tap only raises isCollect, on this item and perhaps on its siblings. From then on each flagged
 * item moves itself, one flight step per frame in update, for as long as a Ship was found in
 * awake.
 */
#include "game/pickups/CollectableItem.h"

#include "engine/core/World.h"
#include "game/pickups/NoahAnimation.h"
#include "game/pickups/PickupFlight.h"

namespace tw {

void CollectableItem::awake() {
  player = Ref<GameObject>(world().findWithTag("Ship"));
  back = Ref<GameObject>(world().findWithTag("Back"));
}

void CollectableItem::onTapped() {
  isCollect = true;
  if (NoahAnimation* n = NoahAnimation::instance.get()) n->Collect(transform());
  Transform* parent = transform().parent();
  if (!gameObject().compareTag("Coin") || !parent) return;
  const float z = transform().localPosition().z;
  // Siblings qualify by a strictly greater local z: with coins at 0, 2 and 4, tapping the middle
  // one also takes the one at 4.
  for (Transform* sibling : parent->children())
    if (sibling->localPosition().z > z)
      if (auto* item = sibling->gameObject().getComponent<CollectableItem>())
        item->isCollect = true;
}

void CollectableItem::update() {
  GameObject* p = player.get();
  if (!isCollect || !p) return;
  if (gameObject().compareTag("Coin")) gameObject().setLayer(PickupFlight::kCollectedLayer);
  PickupFlight::step(gameObject(), *p, back.get(), world().time().deltaTime);
}

}  // namespace tw
