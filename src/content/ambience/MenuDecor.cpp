// The menu's boat turns at anchor before a slowly turning shine of gold rays.
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "content/ambience/Ambience.h"
#include "engine/core/World.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "game/ambience/Decor.h"
#include "game/ambience/HDSettingController.h"

namespace tw::content::ambience {
namespace {

constexpr int kRays = 12;
constexpr float kShineRadius = 9;
constexpr float kShineBehind = 7;  // beyond the boat, seen from the quay
constexpr float kShineUp = 2.5f;
constexpr glm::vec4 kRay{1.0f, 0.86f, 0.45f, 0.22f};

// Rays fanned round the centre in the xy plane, facing the camera along -z.
MeshPtr shineMesh() {
  MeshBuilder b;
  b.setGlow(1);
  constexpr float kPi = std::numbers::pi_v<float>;
  for (int i = 0; i < kRays; ++i) {
    const float a0 = 2 * kPi * (static_cast<float>(i) + 0.3f) / kRays;
    const float a1 = 2 * kPi * (static_cast<float>(i) + 0.7f) / kRays;
    b.triangle({0, 0, 0}, {kShineRadius * std::cos(a1), kShineRadius * std::sin(a1), 0},
               {kShineRadius * std::cos(a0), kShineRadius * std::sin(a0), 0}, kRay);
  }
  return b.buildShared("Shine");
}

}  // namespace

void dressMenuBoat(World& world, GameObject& boat) {
  boat.addComponent<RotateShipInMEnu>();
  const glm::vec3 at = boat.transform().position();
  const GameObject* cam = world.findWithTag("MainCamera");
  glm::vec3 away{0, 0, 1};
  if (cam) {
    const glm::vec3 d = at - cam->transform().position();
    if (glm::length(glm::vec3(d.x, 0, d.z)) > 0.01f) away = glm::normalize(glm::vec3(d.x, 0, d.z));
  }
  GameObject& shine = world.createObject("ShineBehindShip");
  shine.transform().setPosition(at + away * kShineBehind + glm::vec3(0, kShineUp, 0));
  shine.transform().lookAt(shine.transform().position() + away);
  auto material = std::make_shared<Material>(glm::vec4(1), "Shine");
  material->transparent = true;
  material->emission = 1;
  shine.addComponent<MeshRenderer>(shineMesh(), material);
  shine.addComponent<RotateShineBehindShip>();
}

void addHighDetail(GameObject& camera) {
  auto& volume = camera.addComponent<PostProcessVolume>();
  volume.setEnabled(false);  // until the camera has read the setting
  camera.addComponent<HDCameraControl>().PPvolumn = Ref<Component>(&volume);
}

}  // namespace tw::content::ambience
