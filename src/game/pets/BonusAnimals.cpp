#include "game/pets/BonusAnimals.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "game/audio/SoundController.h"
#include "game/pets/PetBar.h"
#include "game/pets/PetUIManager.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"

namespace tw {
namespace {

constexpr std::string_view kWallTag = "InvisibleWall";

std::string storedText(double seconds) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", seconds);
  return buf;
}

float yawOf(glm::vec3 d) {
  return std::atan2(d.x, d.z);
}

}  // namespace

const HandlerTable* BonusAnimals::handlers() const {
  static const HandlerTable table = HandlerTable::of<BonusAnimals>({
      {"MovePet", &BonusAnimals::MovePet},
  });
  return &table;
}

std::optional<double> BonusAnimals::parseStored(std::string_view text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

double BonusAnimals::TimeInSeconds() const {
  Platform* p = world().service<Platform>();
  if (!p) return 0;
  const int64_t ticks = p->clock().utcNowTicks() - kUnixEpochTicks;
  return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond) - kEpochOffsetSeconds;
}

float BonusAnimals::fill() const {
  if (!(fillTime > 0) || timer >= fillTime) return 1;
  return static_cast<float>(std::max(timer, 0.0) / fillTime);
}

void BonusAnimals::start() {
  const std::string key = keys::lastClicked(gameObject().name());
  PrefStore* s = Global::store();
  const std::string stored = s ? StoredKeys::getString(*s, key) : std::string("0");
  const std::optional<double> last = parseStored(stored);
  if (!last) log::warn("stored {} '{}' is not a time; the bonus is ready", key, stored);
  if (!last || *last <= 0) {
    // Never tapped (or a damaged time, read the same way): the bar starts full.
    LastTimeClicked = 0;
    timer = fillTime;
  } else {
    const double now = TimeInSeconds();
    LastTimeClicked = *last;
    if (LastTimeClicked > now) {
      // A clock set back before the last tap would lock the pet until the clock caught up,
      // possibly for years; the wait restarts from now instead.
      log::info("{} was tapped after the clock's now; its wait restarts", gameObject().name());
      LastTimeClicked = now;
      if (s) {
        s->setString(key, storedText(now));
        s->save();
      }
    }
    timer = now - LastTimeClicked;
  }
  normalWalkSpeed = moveSpeed;
  MovePet();
}

void BonusAnimals::MovePet() {
  stopAllCoroutines();
  startCoroutine(MoveCycle());
}

Task BonusAnimals::MoveCycle() {
  // One sequence that goes round, rather than one that restarts itself: a sequence stopping
  // itself from inside would free the very frame it runs in.
  Random& r = world().random();
  for (;;) {
    co_await wait(static_cast<float>(r.range(7, 30)));
    moving = true;
    if (r.range(0, 10) < 6) {
      play("walk");
      moveSpeed = normalWalkSpeed;
    } else {
      play("run");
      moveSpeed = 2 * normalWalkSpeed;
    }
    co_await wait(static_cast<float>(r.range(7, 20)));
    moving = false;
  }
}

void BonusAnimals::update() {
  timer += world().time().deltaTime;
  if (PetBar* bar = fillImage.get()) bar->fillAmount = fill();
  MoveRandomly();
}

void BonusAnimals::MoveRandomly() {
  Transform& t = transform();
  if (!moving) {
    if (!hasChangedAnimation) {
      play("idle_01");
      hasChangedAnimation = true;
    }
    return;
  }
  hasChangedAnimation = false;
  const glm::vec3 at = t.position();
  if (!isTargetSet) {
    Random& r = world().random();
    const float x = r.range(-kTargetRange, kTargetRange);
    const float z = r.range(-kTargetRange, kTargetRange);
    target = {x, at.y, z};
    isTargetSet = true;
  } else {
    const float dt = world().time().deltaTime;
    const glm::vec3 goal(target.x, at.y, target.z);
    const glm::vec3 to = goal - at;
    const float dist = glm::length(to);
    const float step = moveSpeed * dt;
    t.setPosition(dist <= step || dist == 0 ? goal : at + to * (step / dist));
    if (dist > 1e-4f) {
      // Turn the heading towards the target by at most rotationSpeed this frame.
      const float want = yawOf(to), have = yawOf(t.forward());
      float turn = std::remainder(want - have, 2 * glm::pi<float>());
      const float most = rotationSpeed * dt;
      turn = std::clamp(turn, -most, most);
      t.setRotation(glm::angleAxis(have + turn, glm::vec3(0, 1, 0)));
    }
  }
  const glm::vec3 now = t.position();
  if (glm::length(glm::vec3(target.x - now.x, 0, target.z - now.z)) < kArriveDistance)
    isTargetSet = false;
}

void BonusAnimals::touched(const GameObject& other) {
  if (other.compareTag(kWallTag)) isTargetSet = false;
}

void BonusAnimals::onTriggerEnter(Collider& other) {
  touched(other.gameObject());
}
void BonusAnimals::onTriggerStay(Collider& other) {
  touched(other.gameObject());
}
void BonusAnimals::onCollisionEnter(const Collision& c) {
  if (c.gameObject) touched(*c.gameObject);
}
void BonusAnimals::onCollisionStay(const Collision& c) {
  if (c.gameObject) touched(*c.gameObject);
}

void BonusAnimals::onTapped() {
  if (!ready()) return;
  // The engine's taps pass through pictures that are no buttons, such as the dim behind the
  // shop; an animal under it is out of reach.
  if (const PetUIManager* ui = PetUIManager::live(); ui && ui->coversMeadow()) return;
  World& w = world();
  if (const GameObject* burst = coinParticleSystem.get()) {
    GameObject& copy = w.instantiate(*burst, &transform());
    // The coins fly from the bar that was full, or from the animal without one.
    const PetBar* bar = fillImage.get();
    copy.transform().setPosition(bar ? bar->transform().position() : transform().position());
    copy.setActive(true);
  }
  timer = 0;
  if (Animator* a = animator()) {
    curr_AnimationName = std::string(a->currentClipName(0));
    play("jump");
    stopCoroutine(jumpRecovery_);
    jumpRecovery_ = startCoroutine(ResumeAfterJump());
  }
  SoundController::PlayCollectable("MoreCoins");
  if (gameObject().name() == kTutorialPet)
    if (PetUIManager* ui = PetUIManager::instance.get(); ui && ui->tutorial) ui->OnClick_Chicken();
  LastTimeClicked = TimeInSeconds();
  if (PrefStore* s = Global::store())
    s->setString(keys::lastClicked(gameObject().name()), storedText(LastTimeClicked));
  // The tap's time and its coins reach the file in the one save of the credit.
  Global::coins += coinsToGive;
  Global::Save();
  if (PetUIManager* ui = PetUIManager::live()) {
    const PetBar* bar = fillImage.get();
    ui->ShowCoins(bar ? bar->transform().position() : transform().position(), coinsToGive);
  }
}

Task BonusAnimals::ResumeAfterJump() {
  co_await wait(kJumpSeconds);
  if (!curr_AnimationName.empty() && curr_AnimationName != "jump") play(curr_AnimationName);
}

// The body and, on a rigged animal, each leg play the state of the same name together.
void BonusAnimals::play(std::string_view state) {
  for (Animator* a : gameObject().getComponentsInChildren<Animator>(true)) a->play(state);
}

// The body's animator: the one whose clip a jump returns to.
Animator* BonusAnimals::animator() const {
  if (Animator* a = getComponent<Animator>()) return a;
  return gameObject().getComponentInChildren<Animator>(true);
}

}  // namespace tw
