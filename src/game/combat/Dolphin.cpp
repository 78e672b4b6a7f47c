/*
 * Runs a timed helper that kills what it touches. `AttackDolphin` records a request while none is
 * swimming; the next `update` passes it to `OnClick`, which spends a use, places the dolphin ahead
 * of the boat and starts a repeating countdown. `DecreaseTime` ends the swim and allows the next
 * release.
 */
#include "game/combat/Dolphin.h"

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/hud/HudUI.h"

namespace tw {

bool Dolphin::dolphactive = true;
bool Dolphin::attack = false;

namespace {
const bool registered = registerStaticReset([] {
  Dolphin::dolphactive = true;
  Dolphin::attack = false;
});
}  // namespace

const HandlerTable* Dolphin::handlers() const {
  static const HandlerTable table = HandlerTable::of<Dolphin>({
      {"OnClick", &Dolphin::OnClick},
      {"DecreaseTime", &Dolphin::DecreaseTime},
  });
  return &table;
}

void Dolphin::AttackDolphin() {
  if (dolphactive) attack = true;
}

void Dolphin::awake() {
  (void)registered;
}

void Dolphin::start() {
  // A run left while the dolphin swam would otherwise keep it away for the rest of the launch.
  dolphactive = true;
  attack = false;
}

void Dolphin::update() {
  if (attack) {
    attack = false;
    OnClick();
  }
  const float dt = world().time().deltaTime;
  speedFactor += dt;
  if (speedFactor >= kSpeedUpEvery) {
    speedFactor = 0;
    // The factor goes from 1.2 to 1.25 after 20 s and reaches 1.35 after a minute. The timer also
    // runs while the dolphin is hidden.
    gameFactor += kSpeedUpStep;
  }
  if (GameObject* d = dolphin.get()) {
    glm::vec3 p = d->transform().position();
    p.z += dt * gameFactor * speed1;
    d->transform().setPosition(p);
  }
}

void Dolphin::OnClick() {
  // Leaves before dolphactive is cleared, so a press with no uses left doesn't block later ones.
  if (HudUI::spPowerCount <= 0) return;
  dolphactive = false;
  HudUI::spPowerCount -= 1;
  if (GameObject* d = dolphin.get()) {
    const glm::vec3 b = Boat ? Boat->transform().position() : glm::vec3(0);
    d->transform().setPosition({b.x, kSwimHeight, b.z + kAhead});
    d->setActive(true);
  }
  time = kSwimCalls;
  // Any countdown still running must go first, or two would both take from `time` and shorten the
  // swim.
  cancelInvoke("DecreaseTime");
  invokeRepeating("DecreaseTime", 0, 1);
}

void Dolphin::DecreaseTime() {
  time -= 1;
  if (time > 0) return;
  dolphactive = true;
  if (GameObject* d = dolphin.get()) d->setActive(false);
  cancelInvoke("DecreaseTime");
}

void Dolphin::onTriggerEnter(Collider& other) {
  GameObject& o = other.gameObject();
  if (o.compareTag("WhirlPool")) return;
  o.sendMessage("Dead");
}

}  // namespace tw
