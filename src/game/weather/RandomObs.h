#pragma once
// The run's weather, on the boat: lightning that flashes the sun and drops a bolt and a splash
// into a lane ahead (in forest stretches it also knocks a branch onto the river), and rain that
// comes and goes. The patch chain switches the lightning on for one stretch of each cycle; a
// stormy level keeps it on throughout.
#include <array>

#include "engine/core/Component.h"

namespace tw {

class RandomObs : public Behaviour<RandomObs> {
 public:
  static constexpr float kRestingSun = 1.29f;
  static constexpr float kStrikeEvery = 7;
  static constexpr float kRainEvery = 20;
  static constexpr float kFlickerSeconds = 2;
  static constexpr float kFlickerLo = 1, kFlickerHi = 8;
  static constexpr float kStrikeAhead = 80;
  static constexpr float kForestBranchAhead = 160;
  static constexpr float kBranchHeight = 15;
  static constexpr float kBranchWater = 0.5f;
  static constexpr float kBranchDelay = 1.5f;
  static constexpr float kStrikeShown = 10;
  static constexpr float kRainShown = 15;
  static constexpr float kSplashY = 44;

  static Ref<RandomObs> instance;

  Ref<GameObject> Thunder;  // template: the bolt, with the "Thunder" source
  Ref<GameObject> Storm;    // template: the rain, with the "Rain" source
  Ref<GameObject> sun;      // template: the scene's sun (flashed through its SunLight)
  bool lit = false;
  Ref<GameObject> waterSplash;  // template
  Ref<GameObject> branch;       // template: has a rigid body
  bool fall = false;
  float counter = 15;
  float rainCounter = 20;
  float gameFactor = 1;
  float speedFactor = 0;
  std::array<float, 3> chooseX{-6, 0, 6};
  bool isLightningEnabled = false;
  // Template: a stormy level's lightning stays on whatever stretch the track is in.
  bool stormyLevel = false;

  // For the dump and tests.
  int strikes = 0;
  int rains = 0;
  float lastStrikeX = 0;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void EnableLightning();
  void DisableLightning();
  // One lightning strike; `a` (1 or 2) and the lane are drawn inside unless given.
  void strike();
  void strikeAt(int a, float x);

 private:
  void flashSun();
  void restSun();
  void moveBranch(float dt);
  void startRain();
  Task DisplayThunder();
  Task DisplayIntensity();
  Task DisplayRain();
  Task BranchDelay();
};

}  // namespace tw
