#pragma once
// Dove time: while the track runs its dove stretch, a dove flies over the boat and its coin
// collector rises into the air, where the stretch's coins hang; afterwards it comes down.
#include "engine/core/Component.h"

namespace tw {

class BirdTime : public Behaviour<BirdTime> {
 public:
  static constexpr float kAbove = 23;
  static constexpr float kTop = 9.2f;
  static constexpr float kRest = 0.6f;
  static constexpr float kStep = 0.85f;  // per frame

  static Ref<BirdTime> instance;
  Ref<GameObject> aim;  // template: the coin collector
  bool isDoveTime = false;
  Ref<GameObject> bird;  // template: the dove
  Ref<GameObject> ship;  // template: the boat

  void DoveTimeStart();
  void DoveTimeEnd();

  void awake() override;
  void update() override;
  void onDestroy() override;
};

// The collector's catch: every coin it meets counts as one the boat took.
class BirdCoinCollection : public Behaviour<BirdCoinCollection> {
 public:
  Ref<GameObject> ship;  // template: the boat

  void onTriggerEnter(Collider& other) override;
};

}  // namespace tw
