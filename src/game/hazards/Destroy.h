#pragma once
// Removes its object a little while after the boat has passed it.
#include "engine/core/Component.h"

namespace tw {

class Destroy : public Behaviour<Destroy> {
 public:
  static constexpr float kDelay = 3;

  void awake() override;
  void update() override;

 private:
  Ref<GameObject> Ship;
  bool scheduled_ = false;
};

}  // namespace tw
