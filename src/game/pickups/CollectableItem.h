#pragma once
// A coin or item the player can tap: it flies to the boat, and a tapped coin takes the coins
// of its row beyond it along.
#include "engine/core/Component.h"

namespace tw {

class CollectableItem : public Behaviour<CollectableItem> {
 public:
  bool isCollect = false;
  Ref<GameObject> player;
  Ref<GameObject> back;

  void ForceCollect() { isCollect = true; }

  void awake() override;
  void update() override;
  void onTapped() override;
};

}  // namespace tw
