/*
 * Drives the boat through a run: start places it and picks its base speed, then update ramps the
 * speed factor, moves the boat forward, reads the swipe and carries out the jump or lane change.
 * Swipes only set state (isJumpStatus, moveToPoint, the boosts and the base speed), and the
 * movement steps act on it. Boosts multiply the base speed and undo that when they end, while
 * speedFactor carries the ramp over time apart from them. Touching the river's last patch turns
 * the open sea on.
 */
#include "game/ship/ShipMovement.h"
#include "game/ambience/DayNightChange.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PrefStore.h"
#include "game/combat/Dolphin.h"
#include "game/combat/WeaponFireObject.h"
#include "game/hud/HudUI.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"
#include "game/ship/RunSounds.h"
#include "game/track/BoundaryGenerate.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/Generator.h"
#include "game/tutorial/Tutorial.h"

namespace tw {

Ref<ShipMovement> ShipMovement::instance;
bool ShipMovement::isPlay = true;
int ShipMovement::tut = -1;

namespace {

// Puts the statics back to their initial values; with tut at -1 the next start reads the stored
// choice again.
const bool registered = registerStaticReset([] {
  ShipMovement::instance.reset();
  ShipMovement::isPlay = true;
  ShipMovement::tut = -1;
});

// Ramp: every 20 s of game time the factor grows by 0.1, up to 1.75 (reached after 120 s).
constexpr float kRampPeriod = 20;
// From the default factor of 1.2 five steps lead to 1.7; the sixth would give 1.8 and is cut to
// 1.75.
constexpr float kRampStep = 0.1f;
constexpr float kMaxSpeedFactor = 1.75f;
constexpr float kDistancePerUnit = 0.125f;  // metres per world unit
constexpr float kSwipeThreshold = 20;       // pixels, strictly greater
constexpr float kJumpHeight = 12;
constexpr float kBoostSeconds = 2;
constexpr float kJumpBoost = 1.5f;
constexpr float kSlowDown = 0.5f;
constexpr float kLaneSnap = 0.5f;  // closer than this to the target lane counts as there
// Expert runs start faster with every run: 40, 42, ... 58, then 60 for good.
constexpr int kExpertRunsCounted = 10;
constexpr float kExpertBaseSpeed = 38;
constexpr float kExpertSpeedPerRun = 2;
constexpr float kExpertTopSpeed = 60;

void setShown(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->setActive(shown);
}

// A scene the catalog does not list yields the number of names, one past the last valid index.
int sceneIndex(const World& world) {
  const std::vector<std::string> names = world.catalog().sceneNames();
  const auto it = std::find(names.begin(), names.end(), world.activeScene());
  return static_cast<int>(it - names.begin());
}

}  // namespace

// The names must match the strings used for calls by name, such as invoke and cancelInvoke of
// "DisableMessage" below.
const HandlerTable* ShipMovement::handlers() const {
  static const HandlerTable table = HandlerTable::of<ShipMovement>({
      {"DisableMessage", &ShipMovement::DisableMessage},
      {"Check", &ShipMovement::Check},
      {"EnableNightLights", &ShipMovement::EnableNightLights},
      {"HideNightLights", &ShipMovement::HideNightLights},
  });
  return &table;
}

void ShipMovement::awake() {
  (void)registered;
  instance = Ref<ShipMovement>(this);
}

void ShipMovement::start() {
  isJumpStatus = "no";
  HudUI::needleSpeed = 0;
  currentLevel = sceneIndex(world());
  levelName_ = world().activeScene();
  // A choice already held in memory wins over the stored one, so the store is read only while tut
  // is still -1.
  if (tut == -1) tut = Global::storedInt(keys::tut);
  i = Global::storedInt(keys::expertRuns);
  gc = Ref<Generator>(getComponent<Generator>());
  bc = Ref<BoundaryGenerate>(getComponent<BoundaryGenerate>());
  setShown(plane, true);
  HudUI::distance = 0;
  // Until the start panel takes this over, a new run is live from its first frame; a run
  // that follows a wreck would otherwise start frozen.
  isPlay = true;
  if (Global::gameMode == Global::GameModes::Expert) applyExpertStart();

  if (tut == 0) {
    // The tutorial enables the generator and the hazards when its guided part is done; a
    // scene without its template starts on the open track instead.
    if (Tutorial* t = Tutorial::ShowUI(world())) {
      tutorial = Ref<GameObject>(&t->gameObject());
      return;
    }
  }
  transform().setPosition(kRunStart);
  // The zero point for distance: it must equal the boat's starting place for the count to begin at
  // 0. When the tutorial takes over, start has returned before this and temp keeps its value.
  temp = kRunStart;
  moveToPoint = kRunStart.x;
  if (EnvironmentGenerator* g = generator.get()) g->setEnabled(true);
  if (Component* h = randomHazards.get()) h->setEnabled(true);
}

// The count goes up before it is used: a stored 0 gives 38 + 2 * 1 = 40, a stored 9 gives 58. From
// a stored 10 on, the count stays and the speed is 60.
void ShipMovement::applyExpertStart() {
  expert = true;
  if (i < 0) i = 0;  // a damaged count starts the ramp again rather than below it
  if (i < kExpertRunsCounted) {
    ++i;
    speed = kExpertBaseSpeed + kExpertSpeedPerRun * static_cast<float>(i);
    if (PrefStore* s = Global::store()) s->setInt(keys::expertRuns, i);
  } else {
    speed = kExpertTopSpeed;
  }
}

void ShipMovement::update() {
  const float dt = world().time().deltaTime;
  distance = (transform().position().z - temp.z) * kDistancePerUnit;
  HudUI::distance = static_cast<int>(distance);
  if (world().activeScene() != levelName_)
    if (GameObject* t = tutorial.get()) world().destroy(*t);
  rampSpeed(dt);
  // A factor of 1.2 puts the needle at 0.8, the cap of 1.75 at 3. During a boost runBoosts sets
  // the needle instead.
  if (!up && !down) HudUI::needleSpeed = (speedFactor - 1) * 4;
  if (Dolphin* d = dolph.get()) d->speed1 = speed;
  if (WeaponFireObject* w = weapon.get()) w->Check(speedFactor);
  glm::vec3 e = transform().localEulerAngles();
  if (e.y != 0) transform().setLocalEulerAngles({e.x, 0, e.z});

  // The steps above also run while the run is not live, so the ramp, the HUD, the dolphin and the
  // weapon keep up; boosts, movement and input wait.
  if (!isPlay) return;
  if (isHit) {
    anim.setTrigger("IsHit");
    // A one-shot request: clearing it here fires the trigger once for each time it is set.
    isHit = false;
  }
  runBoosts(dt);
  // World space keeps the advance along the track's z axis however the boat is tilted. The default
  // speed of 30 at factor 1.2 gives 36 units a second.
  transform().translate({0, 0, speed * speedFactor * dt}, Space::World);
  decideSwipe(readSwipe());
  moveVertically(dt);
}

void ShipMovement::rampSpeed(float dt) {
  gameTime += dt;
  if (gameTime >= kRampPeriod) {
    gameTime = 0;
    speedFactor += kRampStep;
  }
  speedFactor = std::min(speedFactor, kMaxSpeedFactor);
}

// Both boosts count down the same boostTime, refilled to 2 s when one ends. Each undoes the factor
// that began it: 30 * 1.5 = 45 and 45 * 2 / 3 = 30, or 40 * 0.5 = 20 and 20 * 2 = 40. A change to
// kJumpBoost or kSlowDown needs the matching change here.
void ShipMovement::runBoosts(float dt) {
  if (up) {
    HudUI::needleSpeed = 2;
    boostTime -= dt;
    if (boostTime < 0) {
      up = false;
      boostTime = kBoostSeconds;
      speed = speed * 2 / 3;
    }
  }
  if (down) {
    HudUI::needleSpeed = -1;
    boostTime -= dt;
    if (boostTime < 0) {
      down = false;
      boostTime = kBoostSeconds;
      speed = speed * 2;
    }
  }
}

// Returns the drag from the press point to the pointer in pixels, or zero without one. It reports
// while the finger is still down, so a swipe acts once it is long enough and need not wait for the
// release. A press made while the UI is selected starts no drag.
glm::vec2 ShipMovement::readSwipe() {
  const Input* in = Input::find(world());
  if (!in) return {0, 0};
  const bool free = !in->uiSelected();
  const glm::vec2 p = in->pointerPosition();
  if (in->pointerDown() && !du && free) {
    du = true;
    startPosition = {p, 0};
    return {0, 0};
  }
  if (du && free && (in->pointerHeld() || in->pointerUp())) {
    // The release frame ends the tracking but still returns its drag, so a quick flick counts.
    if (in->pointerUp()) du = false;
    endPosition = {p, 0};
    return glm::vec2(endPosition - startPosition);
  }
  return {0, 0};
}

// The longer axis decides, and a tie goes sideways: (15, 40) jumps, (30, 25) goes right, and (20,
// 0) does nothing because the threshold must be exceeded. The up and down flags keep a held drag
// from starting the same boost again while it lasts.
void ShipMovement::decideSwipe(glm::vec2 s) {
  if (std::abs(s.y) > std::abs(s.x)) {
    if (s.y > kSwipeThreshold && !up) {
      jump();
    } else if (s.y < -kSwipeThreshold && !down && expert) {
      log::info("DOWN DOWN");
      down = true;
      speed *= kSlowDown;
    }
  } else if (s.x > kSwipeThreshold) {
    log::info("RIGHT =>");
    // Ending the tracking here makes one drag worth one lane; the next change needs a new press.
    // Clearing animState lets a second swipe to the same side fire its animation again.
    du = false;
    animState = 0;
    // The lane bound doubles as the step: 0 becomes 6, and -6 becomes 0. From the right lane it
    // gives 12, which moveToLane clamps back to 6.
    moveToPoint += xMax;
  } else if (s.x < -kSwipeThreshold) {
    log::info("LEFT <=");
    du = false;
    animState = 0;
    moveToPoint += xMin;
  }
}

void ShipMovement::jump() {
  log::info("JUMP");
  isJumpStatus = "up";
  setFloating(false);
  log::info("UP UP UP");
  up = true;
  speed *= kJumpBoost;
}

// Off for the whole jump, so that buoyancy does not work against the height moveVertically sets;
// landing turns both back on.
void ShipMovement::setFloating(bool floating) {
  if (Component* b = buoyancy.get()) b->setEnabled(floating);
  if (auto* box = getComponent<BoxCollider>()) box->setEnabled(floating);
}

// With tiltSpeed 24 the boat rises at 48 units a second, about 0.25 s to height 12, and falls at
// 96. Height is checked before moving, so a step may overshoot either end. Lane changes wait until
// the jump is over: swipes in the air only shift moveToPoint.
void ShipMovement::moveVertically(float dt) {
  const float y = transform().position().y;
  if (isJumpStatus == "up") {
    if (y < kJumpHeight)
      transform().translate({0, 2 * tiltSpeed * dt, 0});
    else
      isJumpStatus = "down";
  } else if (isJumpStatus == "down") {
    if (y > 0) {
      transform().translate({0, -4 * tiltSpeed * dt, 0});
    } else {
      isJumpStatus = "no";
      setFloating(true);
    }
  } else {
    moveToLane(dt);
  }
}

void ShipMovement::moveToLane(float dt) {
  moveToPoint = std::clamp(moveToPoint, xMin, xMax);
  const float step = tiltSpeed * 1.5f * dt;
  auto setX = [&](float x) {
    glm::vec3 p = transform().position();
    p.x = x;
    transform().setPosition(p);
  };
  // Near enough counts as arrived and x is left alone, so small offsets do not set off the turn
  // animations.
  if (std::abs(transform().position().x - moveToPoint) <= kLaneSnap) return;
  if (moveToPoint < transform().position().x) {
    if (animState != -1) anim.setTrigger("IsLeft");
    animState = -1;
    transform().translate({-step, 0, 0});
    // Pinning an overshoot to the lane also keeps the branch below from turning the boat back in
    // the same frame.
    if (transform().position().x < moveToPoint) setX(moveToPoint);
  }
  if (moveToPoint > transform().position().x) {
    if (animState != 1) anim.setTrigger("IsRight");
    animState = 1;
    transform().translate({step, 0, 0});
    if (transform().position().x > moveToPoint) setX(moveToPoint);
  }
}

void ShipMovement::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("LastPatch")) return;
  setShown(plane, false);
  startCoroutine(ShowOpenSea());
}

// Waits a frame so that the objects and generators are switched outside the trigger callback.
Task ShipMovement::ShowOpenSea() {
  co_await nextFrame();
  for (const Ref<GameObject>* o : {&Sea, &Rain, &Thunder, &Cloud}) setShown(*o, true);
  if (Generator* g = gc.get()) g->setEnabled(true);
  if (BoundaryGenerate* b = bc.get()) b->setEnabled(true);
  RunSounds::PlaySound("Sea");
}

void ShipMovement::EnableNightLights() {
  for (const Ref<GameObject>& l : nightlights) setShown(l, true);
  if (DayNightChange* d = DayNightChange::instance.get()) d->ShowNightLight();
}

void ShipMovement::HideNightLights() {
  for (const Ref<GameObject>& l : nightlights) setShown(l, false);
  if (DayNightChange* d = DayNightChange::instance.get()) d->HideNightLight();
}

// The message goes after 2 seconds unless CancelMessageInDelay drops the pending call, which it
// finds by the same name.
void ShipMovement::DisableMessageInDelay() {
  invoke("DisableMessage", 2);
}
void ShipMovement::CancelMessageInDelay() {
  cancelInvoke("DisableMessage");
}
void ShipMovement::DisableMessage() {
  setShown(message, false);
}
// Replaces the base speed only; speedFactor goes on multiplying the new value.
void ShipMovement::Check(float speed1) {
  speed = speed1;
}

}  // namespace tw
