#include "engine/render/Sky.h"

#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"

namespace tw {

namespace {

struct Look {
  glm::vec3 zenith, horizon, light;
  float intensity;
  glm::vec3 ambient;
  float night;
};

struct Key {
  float hour;
  Look look;
};

constexpr Look kNight{{0.02f, 0.03f, 0.09f}, {0.07f, 0.09f, 0.18f},
                      {0.55f, 0.65f, 0.95f}, 0.28f,
                      {0.13f, 0.15f, 0.24f}, 1.0f};

// The day as a painter would key it; hours between keys blend smoothly. Night holds from
// 21:00 to 04:36.
// clang-format off
constexpr std::array<Key, 9> kKeys{{
    // hour   zenith                 horizon                light colour           power   ambient                stars
    {0.0f,  kNight},
    {4.6f,  kNight},
    {5.8f,  {{0.18f, 0.22f, 0.42f}, {0.88f, 0.52f, 0.36f}, {1.00f, 0.62f, 0.42f}, 0.40f, {0.36f, 0.31f, 0.36f}, 0.35f}},
    {7.2f,  {{0.30f, 0.52f, 0.86f}, {0.86f, 0.83f, 0.76f}, {1.00f, 0.90f, 0.76f}, 0.85f, {0.45f, 0.47f, 0.52f}, 0.0f}},
    {12.0f, {{0.20f, 0.46f, 0.90f}, {0.68f, 0.83f, 0.96f}, {1.00f, 0.97f, 0.90f}, 1.00f, {0.48f, 0.50f, 0.56f}, 0.0f}},
    {16.2f, {{0.24f, 0.47f, 0.86f}, {0.78f, 0.82f, 0.86f}, {1.00f, 0.92f, 0.78f}, 0.92f, {0.46f, 0.47f, 0.50f}, 0.0f}},
    {18.0f, {{0.26f, 0.30f, 0.56f}, {0.98f, 0.55f, 0.30f}, {1.00f, 0.56f, 0.30f}, 0.60f, {0.42f, 0.34f, 0.36f}, 0.1f}},
    {19.6f, {{0.08f, 0.09f, 0.26f}, {0.46f, 0.28f, 0.36f}, {0.60f, 0.60f, 0.88f}, 0.26f, {0.20f, 0.18f, 0.27f}, 0.7f}},
    {21.0f, kNight},
}};
// clang-format on

float wrapHours(float h) {
  if (!std::isfinite(h)) return 12;
  float w = std::fmod(h, 24.0f);
  return w < 0 ? w + 24 : w;
}

}  // namespace

SkyPalette Sky::paletteAt(float hours) {
  const float h = wrapHours(hours);
  size_t i = 0;
  while (i + 1 < kKeys.size() && kKeys[i + 1].hour <= h) ++i;
  const Look& a = kKeys[i].look;
  const Look& b = (i + 1 < kKeys.size() ? kKeys[i + 1] : kKeys[0]).look;
  const float start = kKeys[i].hour;
  const float span = (i + 1 < kKeys.size() ? kKeys[i + 1].hour : 24.0f) - start;
  const float t = glm::smoothstep(0.0f, 1.0f, span > 0 ? (h - start) / span : 0.0f);

  SkyPalette p;
  p.zenith = glm::mix(a.zenith, b.zenith, t);
  p.horizon = glm::mix(a.horizon, b.horizon, t);
  p.lightColor = glm::mix(a.light, b.light, t);
  p.ambient = glm::mix(a.ambient, b.ambient, t);
  p.night = glm::mix(a.night, b.night, t);
  // The sun rises at 6 on the right of the track, stands high ahead at noon and sets at 18 on
  // the left. The moon keeps low and ahead, where a portrait view looking down the track
  // still catches it around midnight.
  const float angle = (h - 6.0f) / 12.0f * glm::pi<float>();
  p.sunDirection = glm::normalize(glm::vec3(std::cos(angle), std::sin(angle), 0.5f));
  p.moonDirection =
      glm::normalize(glm::vec3(-0.5f * std::cos(angle), -0.2f * std::sin(angle), 1.0f));
  const bool sunUp = p.sunDirection.y > 0;
  p.lightDirection = sunUp ? p.sunDirection : p.moonDirection;
  // Fade the light out as its body nears the horizon, so the switch from sun to moon is unseen.
  p.lightIntensity = glm::mix(a.intensity, b.intensity, t) *
                     glm::smoothstep(0.0f, 0.15f, std::abs(p.lightDirection.y));
  return p;
}

void Sky::lateUpdate() {
  timeOfDay = wrapHours(timeOfDay);
  if (!driveLighting) return;
  const SkyPalette p = palette();
  RenderScene& scene = RenderScene::ensure(world());
  scene.settings.ambientLight = p.ambient;
  for (Light* light : scene.lights.items()) {
    if (light->type != LightType::Directional) continue;
    const glm::vec3 forward = -p.lightDirection;
    const glm::vec3 up = std::abs(forward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    light->transform().setRotation(glm::quatLookAtLH(forward, up));
    light->color = p.lightColor;
    light->intensity = p.lightIntensity;
    break;
  }
}

void Sky::onEnable() {
  RenderScene::ensure(world()).skies.add(this, slot_);
}
void Sky::onDisable() {
  RenderScene::ensure(world()).skies.remove(slot_);
}

}  // namespace tw
