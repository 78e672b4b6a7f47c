/*
 * Flies one projectile and settles what it hits. `SetDirection` sends it straight and `AddForce`
 * lobs it; both go through `launch` to wake the collider and body, and `fixedUpdate` then drives
 * the flight. A lob is split in two: a carrier object travels along the line while the body moves
 * up and down. `cannonSpeed` is shared by all projectiles and starts at 0, so they make no headway
 * until `Check` has set it.
 */
#include "game/combat/WeaponFireObject.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <glm/geometric.hpp>

#include "engine/core/StaticRegistry.h"
#include "engine/core/World.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/damage/ExplosionPlay.h"
#include "game/hud/HudUI.h"
#include "game/ship/ShipMovement.h"

namespace tw {

float WeaponFireObject::cannonSpeed = 0;

namespace {

const bool registered = registerStaticReset([] { WeaponFireObject::cannonSpeed = 0; });

constexpr float kArcFall = 20;     // upward speed lost per second
constexpr float kMaxArcLift = 10;  // the most upward speed an arc starts with
constexpr float kLandingHeight = 0.5f;
constexpr float kPartSeconds = 0.5f;

constexpr std::array<std::string_view, 6> kHard{"Rock",       "BrokenBridge", "Bridge",
                                                "LightTower", "Iceberg",      "BlueWhale"};
constexpr std::array<std::string_view, 5> kAnimals{"Whale", "BlueWhale", "Octopus", "Shark",
                                                   "Crocodile"};

}  // namespace

const HandlerTable* WeaponFireObject::handlers() const {
  static const HandlerTable table = HandlerTable::of<WeaponFireObject>({
      {"Check", &WeaponFireObject::Check},
      {"HidePart", &WeaponFireObject::HidePart},
  });
  return &table;
}

bool WeaponFireObject::isHard(std::string_view tag) {
  return std::find(kHard.begin(), kHard.end(), tag) != kHard.end();
}

bool WeaponFireObject::isAnimal(std::string_view tag) {
  return std::find(kAnimals.begin(), kAnimals.end(), tag) != kAnimals.end();
}

void WeaponFireObject::awake() {
  (void)registered;
  rigid = Ref<Rigidbody>(getComponent<Rigidbody>());
}

void WeaponFireObject::Check(float speedfactor) {
  cannonSpeed = speedfactor;
}

void WeaponFireObject::launch() {
  // The model on the deck is inert; only a copy on its way meets anything.
  if (auto* c = getComponent<Collider>()) c->setEnabled(true);
  if (Rigidbody* body = rigid.get()) body->isKinematic = false;
}

void WeaponFireObject::SetDirection(glm::vec3 direction) {
  launch();
  dir = direction;
  isMove = true;
  if (Rigidbody* body = rigid.get()) body->useGravity = false;
}

void WeaponFireObject::AddForce(glm::vec3 pos) {
  launch();
  invoke("HidePart", kPartSeconds);
  if (auto* trail = getComponent<TrailRenderer>()) trail->emitting = true;
  isProjectile = true;
  GameObject& carrier = world().createObject("ProjectileCarrier");
  carrier.transform().setPosition(transform().position());
  transform().setParent(&carrier.transform(), true);
  parent = Ref<GameObject>(&carrier);
  Rigidbody* body = rigid.get();
  if (body) body->useGravity = true;
  const glm::vec3 from = transform().position();
  const glm::vec3 to = pos - from;
  const float distance = glm::length(to);
  // A target on the spot gives no direction, so straight ahead is used instead of dividing by 0.
  dir = distance > 0 ? to / distance : glm::vec3(0, 0, 1);
  // A start at 10, losing 20 a second, peaks after 0.5 s about 2.5 up and is back at launch height
  // after 1 s. A target nearer than 10 gets a lower lob.
  mag = std::min(distance, kMaxArcLift);
}

void WeaponFireObject::HidePart() {
  if (GameObject* p = part.get()) p->setActive(false);
}

void WeaponFireObject::fixedUpdate() {
  if (!ShipMovement::isPlay)
    if (GameObject* m = message.get()) m->setActive(false);
  const float dt = world().time().fixedDeltaTime;
  Rigidbody* body = rigid.get();
  if (isProjectile) {
    if (GameObject* p = parent.get()) p->transform().translate(dir * speed * cannonSpeed * dt);
    // Writing the velocity each step lets `mag` shape the arc. x and z stay 0 because the carrier
    // supplies the movement along the line.
    if (body) body->velocity = {0, mag, 0};
    mag -= kArcFall * dt;
    if (transform().position().y < kLandingHeight) {
      if (body) body->velocity = glm::vec3(0);
      // From here the carrier stands still and `onTriggerEnter` ignores further contacts of this
      // lob.
      isProjectile = false;
      if (GameObject* p = part.get()) {
        p->transform().setPosition(transform().position());
        p->setActive(true);
      }
    }
  }
  if (isMove && body) body->velocity = dir * speed * cannonSpeed;
}

void WeaponFireObject::onTriggerEnter(Collider& other) {
  if (!isMove && !isProjectile) return;
  GameObject& o = other.gameObject();
  const int layer = o.layer();
  // The range test must come first, as shifting a 32-bit value by 32 or more is undefined. Layer
  // 8, for example, needs bit 256 in `hitLayer`.
  if (layer < 0 || layer >= 32 || !(hitLayer & (1u << static_cast<unsigned>(layer)))) return;
  if (gameObject().isDestroying()) return;  // one projectile, one hit
  // A type 0 shot deals a hard target no damage and isn't destroyed here. "BlueWhale" is in both
  // lists: type 0 stops at this branch, while other types go on to count it as an animal.
  if (type == 0 && isHard(o.tag())) {
    if (ShipMovement* ship = ShipMovement::instance.get()) ship->CancelMessageInDelay();
    if (GameObject* m = message.get()) m->setActive(true);
    if (ShipMovement* ship = ShipMovement::instance.get()) ship->DisableMessageInDelay();
    return;
  }
  if (isAnimal(o.tag())) {
    if (HudUI* hud = HudUI::instance.get()) hud->countAnimal();
  }
  if (ExplosionPlay* fx = explosions.get()) fx->play(o);
  o.sendMessage("ApplyDamage", static_cast<float>(HudUI::currentDamage));
  world().destroy(gameObject());
}

void WeaponFireObject::onDisable() {
  isMove = false;
}

void WeaponFireObject::onDestroy() {
  // The carrier was made for this shot and goes with it. The check avoids destroying it a second
  // time when its own removal is what takes the projectile down.
  if (GameObject* p = parent.get())
    if (!p->isDestroying()) world().destroy(*p);
}

}  // namespace tw
