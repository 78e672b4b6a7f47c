#pragma once
// The high-detail setting: the settings screen's On and Off buttons store it and mark the
// current choice in green; the camera's post pass follows it, at its start and at once when the
// player changes it.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace tw {

class Text;

class HDSettingController final : public Behaviour<HDSettingController> {
 public:
  static constexpr glm::vec4 kChosen{0.30f, 0.85f, 0.35f, 1};
  static constexpr glm::vec4 kOther{1, 1, 1, 1};

  Ref<Text> OnText;   // template
  Ref<Text> OffText;  // template

  static bool isOn();
  // Button handlers.
  void TurnOnHD();
  void TurnOffHD();

  void update() override;
};

class HDCameraControl final : public Behaviour<HDCameraControl> {
 public:
  Ref<Component> PPvolumn;  // template: the camera's post-processing volume

  // Every camera of the world takes the stored setting now.
  static void applyAll(World& world);
  void apply();
  void start() override;
};

}  // namespace tw
