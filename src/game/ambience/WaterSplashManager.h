#pragma once
// Splashes beside the track: once the boat passes the manager it moves 1000 further on, and
// 3 s later its splashes come back on the right only, on both sides or on the left only.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Random.h"

namespace tw {

class WaterSplashManager final : public Behaviour<WaterSplashManager> {
 public:
  static constexpr float kAhead = 1000;
  static constexpr float kShowAfter = 3;

  Ref<GameObject> boat;      // template
  Ref<GameObject> rightObj;  // template
  Ref<GameObject> leftObj;   // template
  // Template: floating pieces that come round with the splashes. Each goes back to where it
  // was placed, so their drift never carries them out of the river.
  std::vector<Ref<GameObject>> debris;

  void start() override;
  void update() override;

 private:
  Task showSides(int e);
  std::vector<glm::vec3> homes_;
  // Its own draws: scenery never moves the draws that decide play.
  Random random_{0x5b1a};
};

}  // namespace tw
