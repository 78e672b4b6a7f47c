#pragma once
// How an attracted or tapped pickup flies to the boat: straight at it, at a bounded speed,
// and put back ahead of the boat if the boat has already left it behind.
#include "engine/core/GameObject.h"

namespace tw {

struct PickupFlight {
  static constexpr float kSpeed = 40;        // world units per second
  static constexpr float kAheadOfBoat = 10;  // where a left-behind pickup is put back
  static constexpr int kCollectedLayer = 9;

  static void step(GameObject& item, const GameObject& player, const GameObject* back, float dt);
};

}  // namespace tw
