/*
 * Keeps its own running total and overwrites the boat's scoreCoins with it on every trigger entry,
 * coin or not.
 */
#include "game/pickups/CoinCollection.h"

#include "engine/physics/Collider.h"
#include "game/pickups/PowerupandCoins.h"

namespace tw {

void CoinCollection::onTriggerEnter(Collider& other) {
  if (other.gameObject().compareTag("Coin")) ++scoreCoin;
  if (PowerupandCoins* p = power.get()) p->scoreCoins = scoreCoin;
}

}  // namespace tw
