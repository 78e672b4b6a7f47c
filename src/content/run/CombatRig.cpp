// Designer's sheet: the boat's weapons and powers.
// - Weapons stand at the bow, just ahead of Noah. Projectiles leave from there at 160 (arrows),
//   130 (bolts) and 85 (cannon balls) units a second times the boat's speed factor: a bolt
//   crosses 500 units in about 3 s, so what is in range when fired is reached within the 2 s a
//   shot lives once the boat's own closing speed is counted.
// - A cannon ball's arc lifts it 2.5 units and brings it down about a second later, some 100
//   units ahead; its wide volume meets anything standing in the lane on the way.
// - The dolphin and the dove collector carry their own kinematic bodies, so their contacts are
//   theirs and never the boat's.
#include "content/run/CombatRig.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/anim/Controllers.h"
#include "content/fx/Effects.h"
#include "content/models/Models.h"
#include "content/run/RunParts.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/Attack.h"
#include "game/combat/BirdTime.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/CorvalenPower.h"
#include "game/combat/Dolphin.h"
#include "game/combat/WeaponFireObject.h"
#include "game/damage/ExplosionPlay.h"
#include "game/ship/ShipMovement.h"

namespace tw::content {
namespace {

constexpr glm::vec3 kBowAhead{0, 0.1f, 1.7f};  // from where Noah stands
struct ShotSheet {
  const char* name;
  const char* model;
  float speed;
  float radius;
  int type;
  glm::vec3 local;  // from the weapon's mount
  glm::vec3 scale;
  glm::vec4 trail;
};
// clang-format off
constexpr ShotSheet kShots[3] = {
    //          model           speed radius type mount offset        scale               trail
    {"ArrowShot",  "Arrow",        160, 0.6f, 0, {0.5f, 0.9f, 0},   {1, 1, 1},          {1, 0.95f, 0.8f, 0.8f}},
    {"BoltShot",   "BallistaBolt", 130, 0.8f, 1, {0, 0.8f, 0.1f},   {1, 1, 1},          {0.9f, 0.85f, 0.7f, 0.8f}},
    {"CannonShot", "CannonBall",   85,  1.5f, 2, {0, 0.75f, 0.75f}, {1.6f, 1.6f, 1.6f}, {0.35f, 0.33f, 0.32f, 0.7f}},
};
// clang-format on
// Our arrow is drawn a hand long; in flight it is shown as long as a bolt, so it reads ahead.
constexpr glm::vec3 kArrowFlightScale{1.8f, 1.8f, 1.8f};

constexpr glm::vec3 kDolphinSize{3.5f, 3, 7};
constexpr float kDolphinScale = 1.8f;
constexpr glm::vec3 kCollectorRest{0, BirdTime::kRest, 0};
constexpr float kCollectorRadius = 2.5f;
// The dove's object rides 23 above the boat; its model is drawn lower and ahead of it, where
// the camera behind the boat sees it leading the way.
constexpr glm::vec3 kDoveInView{0, -13, 16};
constexpr float kDoveScale = 3;

GameObject& child(World& world, GameObject& parent, const char* name, glm::vec3 local = {}) {
  GameObject& o = world.createObject(name, &parent.transform());
  o.transform().setLocalPosition(local);
  return o;
}

GameObject& debrisEffect(World& world, const char* name, fx::Debris kind) {
  GameObject& o = world.createObject(name);
  fx::debris(o.addComponent<ParticleSystem>(), kind);
  o.setActive(false);
  return o;
}

ExplosionPlay& explosions(World& world, GameObject& on) {
  auto& e = on.addComponent<ExplosionPlay>();
  e.rockParticle = &debrisEffect(world, "RockDebris", fx::Debris::Rock);
  e.woodParticle = &debrisEffect(world, "WoodSplinters", fx::Debris::Wood);
  e.iceParticle = &debrisEffect(world, "IceShards", fx::Debris::Ice);
  // The blood clouds are only moved: they play each time they are shown, and stay shown.
  for (auto [name, slot] :
       {std::pair{"WhaleBlood", &e.whaleBlood}, std::pair{"SharkBlood", &e.sharkBlood},
        std::pair{"OctopusBlood", &e.octopusBlood}, std::pair{"RedBlood", &e.redBlood}}) {
    GameObject& b = world.createObject(name);
    fx::blood(b.addComponent<ParticleSystem>());
    b.transform().setPosition({0, -500, 0});
    *slot = &b;
  }
  return e;
}

WeaponFireObject& shot(World& world, GameObject& mount, const ShotSheet& s, ExplosionPlay& fx,
                       GameObject& impact) {
  GameObject& o = child(world, mount, s.name, s.local);
  o.transform().setLocalScale(s.scale);
  // Kind 0 shows its first child in flight: the trail, which the arrow on deck keeps hidden.
  GameObject& streak = child(world, o, "Trail");
  auto& trail = (s.type == 0 ? streak : o).addComponent<TrailRenderer>();
  trail.time = 0.25f;
  trail.startWidth = s.radius * 0.5f;
  trail.startColor = s.trail;
  trail.endColor = {s.trail.x, s.trail.y, s.trail.z, 0};
  trail.emitting = s.type != 2;  // a cannon ball lights its trail as it is fired
  streak.setActive(s.type != 0);
  addModelChild(world, o, s.model, {});
  auto& c = o.addComponent<SphereCollider>();
  c.radius = s.radius;
  c.isTrigger = true;
  c.setEnabled(false);  // the one on deck meets nothing
  addKinematicBody(o);
  auto& w = o.addComponent<WeaponFireObject>();
  w.speed = s.speed;
  w.hitLayer = combat::kTargetMask;
  w.type = s.type;
  w.explosions = Ref<ExplosionPlay>(&fx);
  w.part = Ref<GameObject>(&impact);
  return w;
}

void buildWeapons(World& world, GameObject& boat, ExplosionPlay& fx) {
  Attack& attack = *boat.getComponent<Attack>();
  attack.Player = combat::kTargetMask;
  attack.arrowFlightScale = kArrowFlightScale;
  const glm::vec3 mountAt = models::heroStand(chosenBoat()) + kBowAhead;
  GameObject& mount = child(world, boat, "WeaponMount", mountAt);
  GameObject& ballista = addModelChild(world, mount, "Ballista", {});
  GameObject& cannon = addModelChild(world, mount, "Cannon", {});
  ballista.setActive(false);
  cannon.setActive(false);
  attack.Ballistae = &ballista;
  attack.Cannon = &cannon;
  GameObject& impact = world.createObject("CannonImpact");
  fx::explosion(impact.addComponent<ParticleSystem>());
  impact.setActive(false);
  for (int k = 0; k < 3; ++k) {
    WeaponFireObject& w = shot(world, mount, kShots[k], fx, impact);
    w.gameObject().setActive(k == 0);
    attack.Arrow[static_cast<size_t>(k)] = &w.gameObject();
    if (k == 0) boat.getComponent<ShipMovement>()->weapon = Ref<WeaponFireObject>(&w);
  }
}

void buildThunder(World& world, GameObject& boat) {
  GameObject& o = world.createObject("CorvalenPower");
  auto& power = o.addComponent<CorvalenPower>();
  power.Boat = &boat;
  power.Player = combat::kTargetMask;
  power.sun = Ref<GameObject>(world.find("Sun"));

  GameObject& strike = world.createObject("ThunderStrike");
  strike.addComponent<AudioSource>();
  // The strike is turned as it is placed; its parts stand upright whatever the turn.
  GameObject& upright = child(world, strike, "Upright");
  upright.transform().setLocalRotation(glm::inverse(Transform::fromEuler({270, 0, 0})));
  addModelChild(world, upright, "Lightning", {0, -2, 0});
  fx::lightningGlow(child(world, upright, "Glow", {0, 2, 0}).addComponent<ParticleSystem>());
  fx::sparks(child(world, upright, "Sparks").addComponent<ParticleSystem>());
  fx::splash(child(world, upright, "Splash", {0, -2, 0}).addComponent<ParticleSystem>());
  strike.setActive(false);
  power.Super = &strike;

  GameObject& stars = child(world, boat, "PowerStars", {0, 2, 0});
  fx::stars(stars.addComponent<ParticleSystem>()).emissionEnabled = false;
  stars.setActive(false);
  power.starParticles = &stars;
}

void buildDolphin(World& world, GameObject& boat) {
  GameObject& o = world.createObject("DolphinPower");
  addKinematicBody(o);
  auto& d = o.addComponent<Dolphin>();
  d.Boat = &boat;
  explosions(world, o);
  GameObject& swimmer = child(world, o, "Dolphin");
  // Drawn larger than life, so it reads 40 units ahead of the boat.
  addModelChild(world, swimmer, "Dolphin", {}, glm::vec3(kDolphinScale));
  swimmer.addComponent<Animator>().controller = anim::dolphinController();
  addTriggerBox(swimmer, kDolphinSize, {0, kDolphinSize.y * 0.5f, 0});
  fx::wake(child(world, swimmer, "Wake", {0, 0, -2}).addComponent<ParticleSystem>());
  swimmer.setActive(false);
  d.dolphin = &swimmer;
  boat.getComponent<ShipMovement>()->dolph = Ref<Dolphin>(&d);
}

MeshPtr collectorMesh() {
  static const MeshPtr ring = [] {
    MeshBuilder b;
    b.torus(glm::mat4(1), 1.6f, 0.18f, 16, 6, {1, 0.82f, 0.2f, 1});
    return b.buildShared("DoveCollector");
  }();
  return ring;
}

void buildDove(World& world, GameObject& boat) {
  GameObject& o = world.createObject("DoveTime");
  auto& dove = o.addComponent<BirdTime>();
  dove.ship = &boat;
  GameObject& bird = world.createObject("Dove");
  addModelChild(world, bird, "Dove", kDoveInView, glm::vec3(kDoveScale));
  bird.setActive(false);
  dove.bird = &bird;

  GameObject& aim = child(world, boat, "CoinCollector", kCollectorRest);
  auto material = std::make_shared<Material>(glm::vec4(1), "Run");
  aim.addComponent<MeshRenderer>(collectorMesh(), material);
  auto& catchZone = aim.addComponent<SphereCollider>();
  catchZone.radius = kCollectorRadius;
  catchZone.isTrigger = true;
  addKinematicBody(aim);
  aim.addComponent<BirdCoinCollection>().ship = &boat;
  fx::coinSparkle(child(world, aim, "Sparkle").addComponent<ParticleSystem>());
  aim.setActive(false);
  dove.aim = &aim;
}

}  // namespace

void addCombat(World& world, GameObject& boat) {
  ExplosionPlay& fx = explosions(world, boat);
  buildWeapons(world, boat, fx);
  buildThunder(world, boat);
  buildDolphin(world, boat);
  buildDove(world, boat);
}

void linkWeaponHint(World& world, GameObject& hint) {
  if (ShipMovement* ship = world.findObjectOfType<ShipMovement>(true))
    ship->message = Ref<GameObject>(&hint);
  for (WeaponFireObject* w : world.findObjectsOfType<WeaponFireObject>(true))
    w->message = Ref<GameObject>(&hint);
}

}  // namespace tw::content
