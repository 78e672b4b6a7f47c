#pragma once
// Turning decor: beacons, sparkles, the menu's boat and the shine behind it, the pointer arrow;
// and two small helpers of the scenery.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tw {

// Turns about its own up axis in ticks of 0.1 s, by `degreesPerSecond` times the frame time of
// the tick, starting 0.1 s in.
class Rotate : public Behaviour<Rotate> {
 public:
  static constexpr float kTick = 0.1f;
  float degreesPerSecond = 360;

  void start() override;
  void Turn();
  const HandlerTable* handlers() const override;
};

// The same faster: a beacon's lamp.
class RotateLight final : public Behaviour<RotateLight> {
 public:
  float degreesPerSecond = 1200;

  void start() override;
  void Turn();
  const HandlerTable* handlers() const override;
};

// Turns every frame about one of its own axes by `degreesPerSecond` times the frame time.
template <class Self, int Axis, int Degrees>
class SteadyTurn : public Behaviour<Self> {
 public:
  void update() override {
    glm::vec3 e{0};
    e[Axis] = static_cast<float>(Degrees) * this->world().time().deltaTime;
    this->transform().rotate(e);
  }
};

// Its interface rectangle about its own up axis.
class RotateArrowPointer final : public SteadyTurn<RotateArrowPointer, 1, 120> {};
class RotateShineBehindShip final : public SteadyTurn<RotateShineBehindShip, 2, 6> {};
class RotateShipInMEnu final : public SteadyTurn<RotateShipInMEnu, 1, 7> {};

// Tints its picture pure blue before its first frame.
class SpriteChange final : public Behaviour<SpriteChange> {
 public:
  void start() override;
};

// Remembers where it stood before its first frame; removes its object while `same` is set.
class MoveToPos final : public Behaviour<MoveToPos> {
 public:
  glm::vec3 temp{0};
  bool same = false;  // template

  void start() override;
  void update() override;
};

}  // namespace tw
