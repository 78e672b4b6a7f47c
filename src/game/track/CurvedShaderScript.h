#pragma once
// Drives the world bend: on river stretches the track ahead wanders out to one side and back
// every few seconds; when the river ends the world straightens quickly. The bend itself is the
// renderer's (RenderSettings::bend); this component only decides its offset, one step per
// physics step.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace tw {

class CurvedShaderScript : public Behaviour<CurvedShaderScript> {
 public:
  static constexpr float kLimit = 40;
  static constexpr float kStep = 0.1f;
  static constexpr float kQuickStep = 1.0f;
  static constexpr float kWanderPeriod = 5;
  static constexpr float kRestAfterReturn = 2;

  static Ref<CurvedShaderScript> instance;

  glm::vec2 Offset{0};
  float wanderPeriod = kWanderPeriod;  // template

  void awake() override;
  void onDestroy() override;
  void fixedUpdate() override;

  void StartOffset();  // begins the wandering cycle
  void Check();        // ends every move and straightens quickly

  bool wandering() const { return wandering_; }
  size_t runningMoves() const { return moves_.size(); }
  // The value last written to the renderer (lags the stored offset by the final step).
  glm::vec2 applied() const { return applied_; }

 private:
  enum class Kind { Decide, SwingOut, Return, Quick, Rest };
  struct Move {
    Kind kind;
    float side;  // +1 or -1
    float rest;  // seconds left of a Rest
  };
  void apply();
  bool stepMove(Move& m, float dt);  // false when the move has ended

  std::vector<Move> moves_;
  bool wandering_ = false;
  float untilWander_ = 0;
  glm::vec2 applied_{0};
};

}  // namespace tw
