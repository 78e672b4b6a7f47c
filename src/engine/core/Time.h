#pragma once
#include <cstdint>

namespace tw {

// The world's clocks. Game time is scaled by timeScale; unscaled time is not; real time
// follows the wall clock (simulated in headless runs, where it advances by the step).
struct Time {
  float deltaTime = 0;          // scaled frame time
  float unscaledDeltaTime = 0;  // frame time before scaling
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long hitch is not simulated in one huge step
  float timeScale = 1;
  double time = 0;          // game time: sum of scaled frame times
  double fixedTime = 0;     // game time of the last fixed step
  double unscaledTime = 0;  // sum of unscaled frame times
  double realtimeSinceStartup = 0;
  int64_t frameCount = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;
};

}  // namespace tw
