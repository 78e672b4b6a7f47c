#pragma once
// Places the sea's four islands far ahead of the boat, one each pass, on the sides of the track
// this placer is made for. Only an island switched off is free to be placed again.
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace tw {

class IslandPlacer : public Behaviour<IslandPlacer> {
 public:
  enum class Kind { IslandEnd, IslandGenerate, IslandGenerateRight, IslandLeftEnd, IslandNew };
  static constexpr std::array<float, 4> kHeights{2, 11.49f, 9.5f, 7};
  static constexpr float kPeriod = 10;

  Kind kind = Kind::IslandNew;             // template
  std::array<Ref<GameObject>, 4> islands;  // template
  Ref<GameObject> Ship;                    // template
  // Keeps every island inside the view: the nearer candidate is at most this far ahead.
  float farClip = 1000;  // template
  std::vector<float> chooseX;
  std::array<float, 2> chooseZ{};
  glm::vec3 temp{0};
  float z = 0;

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  // One placing pass (public for the designer's preview and tests).
  void IslandDisplayed();

 private:
  void begin();
  float timer_ = 0;
  bool running_ = false;
  // Scenery draws of their own: where an island stands must not move the draws of play.
  Random draws_{0x151a};
};

// Switches its island off once it has been seen and no camera sees it any longer.
class CameraRender : public Behaviour<CameraRender> {
 public:
  void update() override;
  void onEnable() override { seen_ = false; }

 private:
  bool seen_ = false;
};

}  // namespace tw
