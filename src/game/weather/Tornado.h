#pragma once
// The tornado of the sea levels: it drops from the sky onto the water and then circles the
// middle lane, its funnels spinning, for as long as it lives.
#include <array>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

class Tornado : public Behaviour<Tornado> {
 public:
  static constexpr float kDropHeight = 20;
  static constexpr float kSinkSpeed = 10;
  static constexpr float kCircleRate = 150;  // degrees per second
  static constexpr float kSpinRate = 360;

  static Ref<Tornado> instance;

  Ref<GameObject> tornado;                  // template
  std::array<Ref<GameObject>, 4> spinning;  // tornadoObj1..3 and tornadoRotor
  bool enableTornadoes = false;
  float startY = 0;
  glm::vec3 startTrans{0};
  Ref<GameObject> player;

  void awake() override;
  void update() override;
  void onDestroy() override;
  void EnableTornado() { enableTornadoes = true; }
  void DisableTornado() { enableTornadoes = false; }
};

class rotateTornado : public Behaviour<rotateTornado> {
 public:
  static constexpr float kRate = 50;
  glm::vec3 centre{0};  // the point it circles around
  void start() override;
  void update() override;
};

}  // namespace tw
