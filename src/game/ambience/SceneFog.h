#pragma once
// The one owner of the run's fog. The day-night cycle sets the fog of the hour here; a flash of
// the sun (the lightning, the thunder power) lights the mist with it for as long as it lasts,
// and nothing else writes the scene's fog colour or density, so neither can leave the other's
// value behind.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace tw {

class SceneFog final : public Behaviour<SceneFog> {
 public:
  // How much of a flash's extra light reaches the mist: a full lightning strike (eight times
  // the resting sun) turns the fog a little over a third of the way to white.
  static constexpr float kFlashShare = 0.05f;
  static constexpr float kFlashMax = 0.45f;

  // The run's fog, or null where none is placed (menus, tests).
  static SceneFog* find(World& world);

  void set(glm::vec4 color, float density);
  void setDensity(float density);
  glm::vec4 color() const { return color_; }
  float density() const { return density_; }
  // The colour the scene was given in the last frame, the flash included.
  glm::vec4 shownColor() const { return shown_; }

  void awake() override;
  void lateUpdate() override;

 private:
  void apply();

  glm::vec4 color_{0.62f, 0.74f, 0.86f, 1};
  float density_ = 0.003f;
  glm::vec4 shown_{0};
};

}  // namespace tw
