/*
 * Turns a button press into three projectiles. `AttackWeapon` raises a static flag and the attack
 * pose; `update` re-reads the stored weapon, shows its model and, when the flag is up, calls
 * `Fire`, which copies that model, aims the copies and hands them to their `WeaponFireObject`. The
 * cannon has one more gate, a loaded flag that `Reload` sets. Ammunition lives in
 * `HudUI::weaponCount`, which pickups and shots both change.
 */
#include "game/combat/Attack.h"

#include <climits>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/WeaponFireObject.h"
#include "game/hud/HudUI.h"
#include "game/session/Global.h"

namespace tw {

AnimatorLink Attack::anim;
bool Attack::isAttack = false;

namespace {

const bool registered = registerStaticReset([] {
  Attack::anim = AnimatorLink{};
  Attack::isAttack = false;
});

constexpr float kNoTarget = 100000;
constexpr glm::vec3 kAimAbove{0, 1, 0};
constexpr glm::vec3 kSpread{0.1f, 0, 0};
constexpr glm::vec3 kCannonReachNoTarget{0, 0, 20};
const std::array<glm::vec3, 3> kStraightAhead{glm::vec3{0, -0.07f, 1}, glm::vec3{0.1f, -0.07f, 1},
                                              glm::vec3{-0.1f, -0.07f, 1}};

void show(const Ref<GameObject>& o, bool shown) {
  // `showKind` calls this every frame for each model, so an unchanged state is left alone.
  if (GameObject* g = o.get(); g && g->activeSelf() != shown) g->setActive(shown);
}

}  // namespace

const HandlerTable* Attack::handlers() const {
  // The name must match the string `Fire` passes to `invoke`.
  static const HandlerTable table = HandlerTable::of<Attack>({{"Reload", &Attack::Reload}});
  return &table;
}

void Attack::AttackWeapon() {
  isAttack = true;
  anim.setBool("Attack", true);
}

void Attack::addAmmo(int amount) {
  int& count = HudUI::weaponCount;
  // The room left is compared before adding, because signed overflow is undefined: at INT_MAX - 4,
  // adding 10 gives INT_MAX.
  count = amount > 0 && count > INT_MAX - amount ? INT_MAX : count + amount;
}

int Attack::storedKind() const {
  // A damaged choice falls to the nearest weapon, as the HUD's icon and damage do.
  const int choice =
      Global::clampLevel(Global::currentWeapon(), static_cast<int>(Arrowattack.size()));
  return Arrowattack[static_cast<size_t>(choice)];
}

void Attack::awake() {
  (void)registered;
}

void Attack::start() {
  currentWeapon = storedKind();
  show(Arrow[0], true);
  arrow2 = Arrow[0];
  // The static link lets `AttackWeapon` reach this boat's animator without an instance.
  if (auto* a = getComponent<Animator>()) anim.animator = Ref<Animator>(a);
  isAttack = false;
}

void Attack::showKind(int kind) {
  // Only the chosen weapon stands on the deck, also when the store switches back mid-run.
  show(Ballistae, kind == 1);
  show(Cannon, kind == 2);
  for (int k = 0; k < 3; ++k) show(Arrow[static_cast<size_t>(k)], k == kind);
  arrow2 = Arrow[static_cast<size_t>(std::clamp(kind, 0, 2))];
}

void Attack::update() {
  currentWeapon = storedKind();
  showKind(currentWeapon);
  if (currentWeapon == 2) {
    // While the cannon is unloaded the request stays up, so a press during the reload fires once
    // `cannon` is true again.
    if (cannon && isAttack) {
      isAttack = false;
      cannon = false;
      Fire();
    }
  } else if (isAttack) {
    isAttack = false;
    Fire();
  }
  if (arrow) {
    addAmmo(kAmmoPickup);
    arrow = false;
  }
}

Collider* Attack::chooseTarget(World& world, glm::vec3 from, uint32_t layers) {
  const PhysicsWorld* physics = PhysicsWorld::find(world);
  if (!physics) return nullptr;
  Collider* best = nullptr;
  float bound = kNoTarget;
  for (Collider* c : physics->overlapSphere(from, kTargetRange, layers)) {
    const glm::vec3 p = c->transform().position();
    // Seen from x 0 and z 0, a collider at x 1.9 and z 45 qualifies, but one at x 2 or at z 40
    // does not. Between z 45 and z 60 the first wins, since `bound` falls to 45.
    if (std::abs(p.x - from.x) >= kLaneHalfWidth || p.z <= from.z + kTooClose) continue;
    // What has already gone under is no target: a shot would dive after it.
    if (c->worldBounds().max.y < 0) continue;
    const float d = p.z - from.z;
    if (d < bound) {
      bound = d;
      best = c;
    }
  }
  return best;
}

void Attack::Fire() {
  GameObject* model = arrow2.get();
  // Two requests a frame apart with one unit left: the second finds none and fires nothing.
  if (!model || HudUI::weaponCount <= 0) {
    anim.setBool("Attack", false);
    return;
  }
  Collider* target = chooseTarget(world(), transform().position(), Player);
  const glm::vec3 at = model->transform().position();
  const glm::quat rot = model->transform().rotation();
  std::array<GameObject*, 3> copies{};
  for (GameObject*& c : copies) c = &world().instantiate(*model, at, rot);
  copies[0]->setActive(true);
  if (currentWeapon == 0)
    for (GameObject* c : copies) {
      if (c->transform().childCount() > 0) c->transform().child(0)->gameObject().setActive(true);
      c->transform().setLocalScale(arrowFlightScale);
    }
  HudUI::weaponCount -= 1;
  const glm::vec3 targetAt = target ? target->transform().position() : glm::vec3(0);
  for (size_t i = 0; i < copies.size(); ++i) {
    GameObject& c = *copies[i];
    glm::vec3 d = kStraightAhead[i];
    if (target) {
      d = glm::normalize(targetAt + kAimAbove - c.transform().position());
      // The spread is added after normalising: a side shot drifts about 0.1 sideways for each unit
      // ahead, so some 5 units at a target 50 away.
      if (i == 1) d += kSpread;
      if (i == 2) d -= kSpread;
    }
    if (auto* shot = c.getComponent<WeaponFireObject>()) {
      // The cannon takes a point to lob at, the other weapons a direction. All three balls get the
      // same point; the spread in d doesn't reach them.
      if (currentWeapon == 2)
        shot->AddForce(target ? targetAt : c.transform().position() + kCannonReachNoTarget);
      else
        shot->SetDirection(d);
    }
  }
  anim.setBool("Attack", false);
  // A copy that damages something destroys itself on the hit; this timer bounds the life of the
  // rest.
  for (GameObject* c : copies) world().destroy(*c, kShotSeconds);
  invoke("Reload", kReloadSeconds);
}

void Attack::Reload() {
  cannon = true;
}

void Attack::onTriggerEnter(Collider& other) {
  GameObject& o = other.gameObject();
  // The boat lists this component before its pickups, which remove the pickup at once.
  if (!o.compareTag("Ammo")) return;
  addAmmo(kAmmoPickup);
  world().destroy(o);
}

}  // namespace tw
