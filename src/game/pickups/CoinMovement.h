#pragma once
// Spins a coin about the chosen local axes.
#include "engine/core/Component.h"

namespace tw {

class CoinMovement : public Behaviour<CoinMovement> {
 public:
  float myRotationSpeed = 10;  // degrees per second
  bool isRotateX = false;
  bool isRotateY = true;
  bool isRotateZ = false;
  bool positiveRotation = true;
  int posOrNeg = 1;

  void awake() override;
  void update() override;
};

}  // namespace tw
