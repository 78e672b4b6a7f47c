/*
 * Times lightning and rain during a run and drops a branch with some of the strikes. update()
 * counts both timers down; strike() draws a variant and a lane, and strikeAt() places the bolt,
 * splash and branch. Coroutines then hide what was shown and rest the sun. They share two flags
 * with the rest: lit while the sun flickers, and fall while moveBranch() may lower the branch.
 */
#include "game/weather/RandomObs.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/ambience/SunLight.h"
#include "game/audio/SoundController.h"
#include "game/ship/ShipMovement.h"
#include "game/track/EnvironmentGenerator.h"

namespace tw {

Ref<RandomObs> RandomObs::instance;

namespace {

const bool registered = registerStaticReset([] { RandomObs::instance = {}; });

void show(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->setActive(shown);
}

// Rotations the designer's sheet gives as raw quaternion components, normalised as set.
glm::quat raw(float x, float y, float z, float w) {
  // glm's constructor takes w first, unlike the order of these parameters. The sheet's numbers are
  // not unit length: (0, 183, 0, 0) becomes (0, 1, 0, 0), a half turn about y.
  return glm::normalize(glm::quat(w, x, y, z));
}

Environment currentEnvironment() {
  // Scenes laid by the older generators have no patch chain: they count as open river.
  const EnvironmentGenerator* g = EnvironmentGenerator::instance.get();
  return g ? g->currentEnvironment : Environment::Forest;
}

}  // namespace

void RandomObs::awake() {
  (void)registered;
  instance = Ref<RandomObs>(this);
}

void RandomObs::onDestroy() {
  // If another instance has taken the place since, its reference is kept.
  if (instance.get() == this) instance = {};
}

void RandomObs::start() {
  restSun();
  // strike() indexes this with 0 to 2, so it needs three entries.
  chooseX = {-6, 0, 6};
  if (stormyLevel) EnableLightning();
}

void RandomObs::EnableLightning() {
  isLightningEnabled = true;
  // The counter also runs down while lightning is off. Without this refill, switching it on could
  // strike on the very next frame.
  counter = kStrikeEvery;
  log::info("Lightning Enabled {}", world().time().time);
}

void RandomObs::DisableLightning() {
  // A stormy level keeps its lightning whoever asks to end it.
  if (stormyLevel) return;
  isLightningEnabled = false;
}

void RandomObs::flashSun() {
  lit = true;
  // The sun's one owner draws the flicker every live frame and rests it when the flash ends.
  if (SunLight* s = SunLight::find(world()))
    s->flash(kFlickerSeconds, kFlickerLo, kFlickerHi, 0.1f);
}

void RandomObs::restSun() {
  if (SunLight* s = SunLight::find(world())) s->set(kRestingSun);
}

void RandomObs::update() {
  const float dt = world().time().deltaTime;
  // The timers hold while the run is not playing or time is almost stopped.
  if (!ShipMovement::isPlay || world().time().timeScale < 0.1f) return;
  counter -= dt;
  rainCounter -= dt;
  // The threshold is 1, not 0, so a strike comes one second before the counter would run out.
  if (counter < 1 && isLightningEnabled) {
    counter = kStrikeEvery;
    log::info("Lightning Shown {}", world().time().time);
    strike();
  }
  const Environment env = currentEnvironment();
  // Refilling on each cave frame keeps both timers from running down there, and the countdown
  // starts afresh outside.
  if (env == Environment::Cave) {
    counter = kStrikeEvery;
    rainCounter = kStrikeEvery;
  }
  speedFactor += dt;
  // Every 20 seconds of play add 0.05, so after a minute the branch's fall and spin are scaled by
  // 0.15 more.
  if (speedFactor >= 20) {
    speedFactor = 0;
    gameFactor += 0.05f;
  }
  if (rainCounter < 1) {
    rainCounter = kRainEvery;
    startRain();
  }
  if (env == Environment::Forest) {
    moveBranch(dt);
  } else {
    show(branch, false);
    fall = false;
  }
}

void RandomObs::moveBranch(float dt) {
  GameObject* b = branch.get();
  if (!fall || !b) return;
  // The fall is scripted, so the body's own velocity and gravity are switched off to keep physics
  // from adding to it.
  if (Rigidbody* body = b->getComponent<Rigidbody>()) {
    body->velocity = glm::vec3(0);
    body->useGravity = false;
  }
  Transform& t = b->transform();
  // At a gameFactor of 1 the branch drops 15 units per second.
  t.translate({0, -gameFactor * 15 * dt, 0}, Space::World);
  t.rotate(t.up() * 50.0f * gameFactor * dt);
  if (t.position().y < kBranchWater) {
    glm::vec3 p = t.position();
    p.y = kBranchWater;
    t.setPosition(p);
    fall = false;
  }
}

void RandomObs::strike() {
  // The upper bound is exclusive: the variant is 1 or 2.
  const int a = world().random().range(1, 3);
  const float x = chooseX[static_cast<size_t>(world().random().range(0, 3))];
  strikeAt(a, x);
}

void RandomObs::strikeAt(int a, float x) {
  ++strikes;
  lastStrikeX = x;
  show(Thunder, true);
  flashSun();
  const float z = transform().position().z;
  const bool forest = currentEnvironment() == Environment::Forest;
  GameObject* b = branch.get();
  // A strike in the middle lane leaves the branch alone.
  if (b && (x == -6 || x == 6)) {
    const bool left = x < 0;
    const float zb = z + (forest ? kForestBranchAhead : kStrikeAhead);
    b->transform().setPosition({left ? -7.0f : 7.0f, kBranchHeight, zb});
    bool falls = false;
    // Only a forest strike drops the branch: in the right lane with either variant, in the left
    // lane with variant 2 alone. Left with variant 1 turns the branch but does not show it.
    if (forest && a == 2) {
      b->transform().setRotation(left ? glm::quat(1, 0, 0, 0)
                                      : glm::quat(glm::radians(glm::vec3(0, 180, 0))));
      falls = true;
    } else if (left && (forest || a == 2)) {
      b->transform().setRotation(raw(0, 183, 153, 0));
    } else if (!left) {
      b->transform().setRotation(raw(0, 183, 0, 0));
      falls = forest;
    }
    if (falls) {
      b->setActive(true);
      // The branch hangs in view until the delay sets fall, and only then does moveBranch() lower
      // it.
      startCoroutine(BranchDelay());
    }
  }
  if (GameObject* bolt = Thunder.get()) {
    const glm::vec3 p = bolt->transform().position();
    // The bolt keeps its own height and moves only to the lane and ahead of this object.
    bolt->transform().setPosition({x, p.y, z + kStrikeAhead});
  }
  if (GameObject* s = waterSplash.get()) {
    s->transform().setPosition({x, kSplashY, z + kStrikeAhead});
    s->setActive(true);
  }
  startCoroutine(DisplayThunder());
  SoundController::PlaySound("Thunder", Thunder ? Thunder->getComponent<AudioSource>() : nullptr);
  startCoroutine(DisplayIntensity());
}

Task RandomObs::BranchDelay() {
  co_await wait(kBranchDelay);
  fall = true;
}

Task RandomObs::DisplayIntensity() {
  co_await wait(kFlickerSeconds);
  // Cleared so that DisplayThunder() can tell a finished flicker from one still running.
  lit = false;
  restSun();
}

Task RandomObs::DisplayThunder() {
  co_await wait(kStrikeShown);
  // A later strike's flicker keeps running: only a sun at rest is set to rest again.
  if (!lit) restSun();
  show(Thunder, false);
  show(branch, false);
  // A branch still on its way down is stopped here, as it has just been hidden.
  fall = false;
  show(waterSplash, false);
}

void RandomObs::startRain() {
  ++rains;
  show(Storm, true);
  SoundController::PlaySound("Rain", Storm ? Storm->getComponent<AudioSource>() : nullptr);
  startCoroutine(DisplayRain());
}

Task RandomObs::DisplayRain() {
  // Rain ends by its own wait, independent of the strikes.
  co_await wait(kRainShown);
  show(Storm, false);
}

}  // namespace tw
