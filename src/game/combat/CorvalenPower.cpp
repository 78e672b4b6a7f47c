/*
 * Spends one use to strike everything the physics query finds around the boat. `AttackPower`
 * raises a static flag, and the next `update` lowers it and calls `OnClick`, which gathers the
 * targets, places an effect on each and sends it "Dead". `IsAttack` then stays false until the
 * delayed `Recharge`, which also stops the star particles' emission.
 */
#include "game/combat/CorvalenPower.h"

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ambience/SunLight.h"
#include "game/hud/HudUI.h"
#include "game/ship/RunSounds.h"

namespace tw {

bool CorvalenPower::attack = false;

namespace {

const bool registered = registerStaticReset([] { CorvalenPower::attack = false; });

constexpr glm::vec3 kAboveStruck{0, 2, 0};
constexpr glm::vec3 kAheadWhenAlone{0, 0, 100};
constexpr glm::vec3 kStrikeTurn{270, 0, 0};
constexpr float kMinFlickerTimeScale = 0.1f;

void setEmission(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get())
    if (auto* ps = g->getComponent<ParticleSystem>()) ps->emissionEnabled = on;
}

}  // namespace

const HandlerTable* CorvalenPower::handlers() const {
  // "Recharge" must match the string passed to `invoke`.
  static const HandlerTable table = HandlerTable::of<CorvalenPower>({
      {"OnClick", &CorvalenPower::OnClick},
      {"Recharge", &CorvalenPower::Recharge},
  });
  return &table;
}

void CorvalenPower::AttackPower() {
  attack = true;
}

void CorvalenPower::awake() {
  (void)registered;
}

void CorvalenPower::start() {
  // A request left from the last run is not this run's.
  attack = false;
}

void CorvalenPower::update() {
  if (!attack) return;
  attack = false;
  OnClick();
}

void CorvalenPower::OnClick() {
  if (HudUI::powerCount <= 0) return;
  // The cost and the strikes both sit behind the ready flag, so a press during the recharge spends
  // nothing and strikes nothing.
  if (IsAttack) {
    if (GameObject* s = starParticles.get()) s->setActive(true);
    setEmission(starParticles, true);
    HudUI::powerCount -= 1;
    const glm::vec3 centre = Boat ? Boat->transform().position() : transform().position();
    std::vector<Collider*> struck;
    if (const PhysicsWorld* physics = PhysicsWorld::find(world()))
      struck = physics->overlapSphere(centre, kRange, Player);
    // "Dead" may switch colliders off as it goes: the positions are taken first.
    std::vector<std::pair<Ref<GameObject>, glm::vec3>> targets;
    // Each object is held by Ref and looked up again before its message, since an earlier "Dead"
    // may have removed it. The list is per collider, so an object with two in range gets two
    // strikes.
    for (Collider* c : struck)
      targets.emplace_back(Ref<GameObject>(&c->gameObject()), c->transform().position());
    for (const auto& [object, at] : targets) {
      strikeAt(at + kAboveStruck);
      if (GameObject* o = object.get()) o->sendMessage("Dead");
    }
    // The use is already spent, so with nothing in range one bolt still falls 100 ahead.
    if (targets.empty()) strikeAt(centre + kAheadWhenAlone);
  }
  IsAttack = false;
  invoke("Recharge", kRechargeSeconds);
  flicker();
}

void CorvalenPower::strikeAt(glm::vec3 at) {
  GameObject* effect = Super.get();
  // Without an effect there is no copy to carry the sound, so the strike is silent too, though
  // "Dead" is still sent.
  if (!effect) return;
  GameObject& copy = world().instantiate(*effect, at, Transform::fromEuler(kStrikeTurn));
  copy.setActive(true);
  RunSounds::PlaySound("Thunder", &copy);
  world().destroy(copy, kStrikeSeconds);
}

void CorvalenPower::flicker() {
  SunLight* light = nullptr;
  if (GameObject* s = sun.get()) light = s->getComponent<SunLight>();
  // The scene is searched when `sun` is unset or carries no SunLight.
  if (!light) light = SunLight::find(world());
  if (light) light->flash(kStrikeSeconds, kFlickerLow, kFlickerHigh, kMinFlickerTimeScale);
}

void CorvalenPower::Recharge() {
  IsAttack = true;
  setEmission(starParticles, false);
}

}  // namespace tw
