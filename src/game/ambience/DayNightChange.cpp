/*
 * Moves the sky's clock in timed steps and fades fog and light from each phase to the next.
 * stepSky() advances index, and during play update() notices that counter lags behind it, so
 * changePhase() sets the phase flags and restarts t. Fog and light both take their blend from
 * currentFade(), which depends on those flags and t alone. The phase's torch action waits until
 * the fade is partly done. While isEnabled is false the fog's density is left alone, though its
 * colour still fades.
 */
#include "game/ambience/DayNightChange.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "game/ambience/SceneFog.h"
#include "game/hud/HudUI.h"
#include "game/ship/ShipMovement.h"

namespace tw {

Ref<DayNightChange> DayNightChange::instance;

namespace {
const bool registered = registerStaticReset([] { DayNightChange::instance.reset(); });

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

const HandlerTable* DayNightChange::handlers() const {
  static const HandlerTable table = HandlerTable::of<DayNightChange>({
      {"ShowNightLight", &DayNightChange::ShowNightLight},
      {"HideNightLight", &DayNightChange::HideNightLight},
  });
  return &table;
}

void DayNightChange::awake() {
  (void)registered;
  instance = Ref<DayNightChange>(this);
}

void DayNightChange::onDestroy() {
  // Clears the reference only if it is still this one, so a newer instance is kept.
  if (instance.get() == this) instance.reset();
}

void DayNightChange::start() {
  // Matching counter to index keeps the first played frame from counting as a phase change.
  counter = static_cast<float>(index);
  // light() sets the sun and ambient light here, so the sky must not drive them as well.
  if (Sky* s = sky.get()) s->driveLighting = false;
  // The start panel already shows the hour the run opens in.
  fade();
  light();
}

void DayNightChange::ShowNightLight() {
  // Also stops update() from offering the torch again on the next night frame.
  isEnabled = false;
  if (SceneFog* fog = SceneFog::find(world())) fog->setDensity(dayFogDensity);
  showTorch(false);
}

void DayNightChange::HideNightLight() {
  isEnabled = true;
}

// Only three flags are tested; Day is the fallback.
DayNightChange::Phase DayNightChange::phase() const {
  if (twilight) return Twilight;
  if (night) return Night;
  if (moonlight) return Moonlight;
  return Day;
}

const char* DayNightChange::phaseName(Phase p) {
  switch (p) {
    case Twilight:
      return "twilight";
    case Night:
      return "night";
    case Moonlight:
      return "moonlight";
    case Day:
      break;
  }
  return "day";
}

void DayNightChange::stepSky(float dt) {
  timer += dt;
  if (timer >= time) {
    timer = 0;
    // index names the step to come. Starting at 1, the first step targets 18 and moves to index 2
    // (twilight), the next targets 24 and moves to 3 (night).
    nextValue = fourSeasonValues[static_cast<size_t>(index)];
    index = (index + 1) % 4;
  }
  Sky* s = sky.get();
  if (!s) return;
  // The clock only moves forward and rests once it reaches the target.
  if (s->timeOfDay < nextValue) s->timeOfDay += kSkyHoursPerSecond * dt;
  if (s->timeOfDay >= 24) nextValue = kAfterMidnight;
}

void DayNightChange::update() {
  World& w = world();
  // Runs before the play check, so the sky's hours also pass outside a run; the phase catches up
  // when play starts.
  stepSky(w.time().deltaTime);
  if (!ShipMovement::isPlay) return;
  if (night && isEnabled) showTorch(true);
  if (GameObject* bank = fogObj.get(); bank && bank->activeSelf())
    if (const GameObject* b = boat.get())
      bank->transform().setPosition(
          {0, kFogBankHeight, b->transform().position().z + kFogBankAhead});
  if (counter != static_cast<float>(index)) changePhase();
  fade();
  // With duration 5, t goes from 0.02 to 0.5 in about 2.4 s, and changed makes the action run once
  // per phase.
  if (changed && t > kActionAfterT) {
    phaseAction();
    changed = false;
  }
  // t runs on to 5 rather than 1 because twilight's pace of 0.2 needs it: that fade takes about
  // 24.9 s, inside the default 30 s step, while the others end after 4.9 s.
  if (t < kTMax) t += w.time().deltaTime / duration;
}

void DayNightChange::changePhase() {
  counter = static_cast<float>(index);
  if (GameObject* bank = fogObj.get()) bank->setActive(random_.range(0, 10) > 3);
  // index is one ahead of the Phase enum: 1 is Day (0) and 0 is Moonlight (3). Don't use one in
  // place of the other as an array index.
  day = index == 1;
  twilight = index == 2;
  night = index == 3;
  moonlight = index == 0;
  t = kPhaseStartT;
  changed = true;
  log::info("the hour turns to {}", phaseName(phase()));
}

void DayNightChange::phaseAction() {
  switch (phase()) {
    case Day:
      showTorch(false);
      if (ShipMovement* ship = ShipMovement::instance.get())
        ship->HideNightLights();
      else
        HideNightLight();
      break;
    case Night:
      showTorch(isEnabled);
      break;
    case Twilight:
    case Moonlight:
      showTorch(false);
      break;
  }
}

void DayNightChange::showTorch(bool shown) {
  // Recorded even without a HUD, so torchOffered() still answers.
  torchShown_ = shown;
  if (HudUI* hud = HudUI::instance.get())
    if (GameObject* bg = hud->torchBg.get()) bg->setActive(shown);
}

DayNightChange::Fade DayNightChange::currentFade() const {
  switch (phase()) {
    case Twilight:
      return {Day, Twilight, clamp01(t * kTwilightPace)};
    case Night:
      return {Twilight, Night, clamp01(t)};
    case Moonlight:
      return {Night, Moonlight, clamp01(t)};
    case Day:
      break;
  }
  return {Moonlight, Day, clamp01(t)};
}

glm::vec4 DayNightChange::fogColor() const {
  // Indexed by Phase, so the order must match the enum; the same goes for the densities.
  const std::array<glm::vec4, 4> colors{DayFogColor, twilightFogColor, nightFogColor,
                                        moonlightFogColor};
  const Fade f = currentFade();
  return glm::mix(colors[f.from], colors[f.to], f.factor);
}

float DayNightChange::fogDensity() const {
  const std::array<float, 4> densities{dayFogDensity, twilightFogDensity, nightFogDensity,
                                       moonlightFogDensity};
  const Fade f = currentFade();
  return glm::mix(densities[f.from], densities[f.to], f.factor);
}

void DayNightChange::fade() {
  SceneFog* fog = SceneFog::find(world());
  if (!fog) return;
  // Keeps the density ShowNightLight() set while the night lights burn.
  const float density = isEnabled ? fogDensity() : fog->density();
  fog->set(fogColor(), density);
}

// Runs outside play too, so the light follows the sky even while the fog fade waits.
void DayNightChange::lateUpdate() {
  light();
}

void DayNightChange::light() {
  const Sky* s = sky.get();
  if (!s) return;
  const SkyPalette p = s->palette();
  const Fade f = currentFade();
  const glm::vec3 ambient = glm::mix(ambientFloor[f.from], ambientFloor[f.to], f.factor);
  const float floor = glm::mix(lightFloor[f.from], lightFloor[f.to], f.factor);
  // The maximum is taken per colour channel, so a floor can lift one channel and leave the others
  // to the sky.
  RenderSettings::ensure(world()).ambientLight = glm::max(p.ambient, ambient);
  Light* l = sun.get();
  if (!l) return;
  // The night's light swings round to fall from behind the boat as the sky darkens.
  const glm::vec3 towards =
      glm::normalize(glm::mix(p.lightDirection, glm::normalize(moonFrom), p.night));
  const glm::vec3 forward = -towards;
  // A nearly vertical light would be parallel to the usual up vector and leave the rotation
  // undefined, so z takes over as up.
  const glm::vec3 up = std::abs(forward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  l->transform().setRotation(glm::quatLookAtLH(forward, up));
  l->color = p.lightColor;
  l->intensity = std::max(p.lightIntensity, floor);
}

}  // namespace tw
