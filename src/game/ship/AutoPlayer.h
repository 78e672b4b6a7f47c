#pragma once
// The built-in player for demos and soak runs. It looks at what lies ahead in each lane and
// steers, jumps and collects through the very swipes a person makes: it pushes pointer
// events into the input, so the boat cannot tell it from a finger.
#include <array>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace tw {

class ShipMovement;
struct Bounds;

class AutoPlayer : public Behaviour<AutoPlayer> {
 public:
  // Switched by --autoplay and the driver's "autoplay on|off".
  static bool active;

  static constexpr int kLanes = 3;
  static constexpr float kSwipePixels = 120;

  // What one lane holds ahead of the boat.
  struct LaneView {
    float hazardSeconds = 1e9f;  // until the boat's bow meets the nearest hazard
    float value = 0;             // coins and power-ups before that hazard
  };

  void update() override;

  // The nearest bend ahead: the lane it wrecks and when the boat meets its trigger.
  struct BendView {
    int outerLane = -1;  // -1: no bend in sight
    float seconds = 1e9f;
  };

  // The lanes as the player saw them last frame (for the dump and tests).
  const std::array<LaneView, kLanes>& lanes() const { return lanes_; }
  const BendView& bend() const { return bend_; }

 private:
  enum class Move { None, Left, Right, Jump, Tap };

  void look(const ShipMovement& ship);
  void lookAtBends(const Bounds& boat, float horizon, float speed);
  void pushWhenStalling();
  Move decide(const ShipMovement& ship) const;
  Move leaveBendLane(const ShipMovement& ship, int lane, float x) const;
  bool mayEnter(int lane) const;
  int bestNeighbour(int lane) const;
  void startSwipe(Move move);
  void continueSwipe();

  std::array<LaneView, kLanes> lanes_{};
  BendView bend_;
  int swipeFrame_ = -1;  // -1: no swipe under way
  glm::vec2 swipeDir_{0};
};

}  // namespace tw
