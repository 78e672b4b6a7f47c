// Designer's sheet: the creatures. Each waits in its lane, shows well ahead (the track is laid
// 15 s ahead of the boat) and makes its move inside the last second or two: the crocodile's leap
// from 70 units, the whale's breach from 2.25 s of the boat's travel, the octopus's raised arms
// from 120 units while it sways across the lanes.
#include "content/hazards/HazardRigs.h"

#include "content/anim/Controllers.h"
#include "content/fx/Effects.h"
#include "content/run/RunParts.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "game/combat/CombatLayers.h"
#include "game/hazards/Crocodiles.h"
#include "game/hazards/HazardCommon.h"
#include "game/hazards/Octopuses.h"
#include "game/hazards/Whales.h"

namespace tw::content::hazards {

namespace {

using Env = Environment;
constexpr std::array<bool, 3> kAll{true, true, true};
constexpr Env kRiver = Env::Forest | Env::Mountains;

constexpr float kCrocHitPoints = 100;
constexpr float kWhaleHitPoints = 200;
constexpr float kOctopusHitPoints = 150;

// clang-format off
constexpr UnitLook kLeapingCroc{"Crocodile",     "Crocodile", 2.5f, kAll, kRiver,   90,  {3, 2, 5},   "Crocodile"};
constexpr UnitLook kLurkingCroc{"CrocodileLurk", "Crocodile", 1.5f, kAll, kRiver,   90,  {3, 2, 5},   "Crocodile"};
constexpr UnitLook kWhale      {"Whale",         "BlueWhale", 2,    kAll, Env::Sea, 120, {4, 4, 10},  "Whale"};
constexpr UnitLook kSwimWhale  {"WhaleSwim",     "BlueWhale", 1,    kAll, Env::Sea, 120, {4, 4, 10},  "Whale"};
constexpr UnitLook kOctopus    {"Octopus",       "Octopus",   2,    {false, true, false}, Env::Sea, 180, {4, 5, 4}, "Octopus"};
constexpr UnitLook kRisingOcto {"OctopusRise",   "Octopus",   1,    {false, true, false}, Env::Sea, 180, {4, 5, 4}, "Octopus"};
// clang-format on

// A crocodile, whale or octopus copy: its model under an animated child, a sound source of its
// own and hit points for the weapons.
GameObject& creature(World& world, GameObject& holder, const UnitLook& look, ControllerPtr c,
                     float hitPoints, glm::vec3 scale) {
  GameObject& root = laneUnit(world, holder, look);
  GameObject& body = addModelChild(world, root, look.model, {}, scale);
  body.addComponent<Animator>().controller = std::move(c);
  root.addComponent<AudioSource>();
  root.addComponent<HazardHitPoints>().health = hitPoints;
  // On the weapons' layer, or no shot, strike or cannon ball would ever find it.
  root.setLayer(combat::kTargetLayer);
  return root;
}

// The attacking whale lies this far down (model units, before its scale), its back just under
// the surface, so until the breach only its flukes and its spout stand out of the water.
constexpr float kWhaleScale = 1.5f;
constexpr float kWhaleDepth = -1.9f;
// In the whale's own space: the blowhole on the back, behind the head, and the flukes, nearest
// the boat (whales face the way the boat sails).
constexpr glm::vec3 kBlowhole{0, 2.0f, 4.95f};
constexpr glm::vec3 kFlukes{0, 0, -7.0f};

// A blow every couple of seconds, a tall white plume that shows over the swell from far off.
// Few particles, each gone in a second and a half, so a sea of whales keeps a flat count.
void spout(ParticleSystem& ps) {
  ps.looping = true;
  ps.playOnAwake = true;
  ps.duration = 2.2f;
  ps.rateOverTime = 0;
  ps.bursts = {{0, 6, 4, 0.08f}};
  ps.shape = EmitterShape::Cone;
  ps.radius = 0.25f;
  ps.angle = 12;
  ps.startLifetime = {1.0f, 1.5f};
  ps.startSpeed = {9, 12};
  ps.startSize = {1.0f, 1.6f};
  ps.startColor = ColorRange({0.85f, 0.92f, 1, 0.85f}, {1, 1, 1, 0.95f});
  ps.gravityModifier = 0.6f;
  ps.drag = 0.8f;
  ps.maxParticles = 40;
  ps.colorOverLifetime = {{0, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
  ps.sizeOverLifetime = Curve::ease(1, 2.2f, 1);
}

// The splash of a creature's move, hidden until the move shows it.
Ref<GameObject> moveSplash(World& world, GameObject& creature) {
  GameObject& splash = world.createObject("Splash", &creature.transform());
  fx::splash(splash.addComponent<ParticleSystem>());
  splash.setActive(false);
  return Ref<GameObject>(&splash);
}

// Spout on every whale; flukes and the breach's splash on the one that attacks.
CreatureSigns whaleSigns(World& world, GameObject& whale, bool attacks) {
  CreatureSigns signs;
  GameObject& blow = world.createObject("Spout", &whale.transform());
  // Under water the spout still starts at the surface.
  blow.transform().setLocalPosition(attacks ? glm::vec3(kBlowhole.x, 0.2f, kBlowhole.z)
                                            : kBlowhole);
  spout(blow.addComponent<ParticleSystem>());
  signs.plume = Ref<GameObject>(&blow);
  if (!attacks) return signs;
  GameObject& fin = addModelChild(world, whale, "WhaleFin", kFlukes, glm::vec3(kWhaleScale * 1.4f));
  fin.setName("Fin");
  signs.mark = Ref<GameObject>(&fin);
  signs.splash = moveSplash(world, whale);
  return signs;
}

// The water a crocodile stirs as it lies in wait: a low ring of foam round its snout, bright on
// the river where its green body is not. A handful of particles, so a river of crocodiles stays
// cheap.
void stirredWater(ParticleSystem& ps) {
  ps.looping = true;
  ps.playOnAwake = true;
  ps.duration = 1;
  ps.rateOverTime = 24;
  ps.shape = EmitterShape::Cone;
  ps.radius = 2.2f;
  ps.angle = 60;
  ps.startLifetime = {0.8f, 1.2f};
  ps.startSpeed = {1.5f, 3.0f};
  ps.startSize = {1.2f, 2.0f};
  ps.startColor = ColorRange({0.92f, 0.97f, 1, 0.95f}, {1, 1, 1, 1});
  ps.gravityModifier = 0.5f;
  ps.maxParticles = 32;
  ps.colorOverLifetime = {{0, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
  ps.sizeOverLifetime = Curve::ease(1, 1.6f, 1);
}

CreatureSigns crocodileSigns(World& world, GameObject& croc) {
  CreatureSigns signs;
  // Its snout is the end nearest the boat (it faces down the river).
  GameObject& foam = world.createObject("Ripples", &croc.transform());
  foam.transform().setLocalPosition({0, 0.1f, 2});
  stirredWater(foam.addComponent<ParticleSystem>());
  signs.plume = Ref<GameObject>(&foam);
  signs.splash = moveSplash(world, croc);
  return signs;
}

}  // namespace

void addCrocodiles(World& world, GameObject& holder) {
  // They face down the river towards the boat, so the leap's forward is at the boat.
  GameObject& leap =
      creature(world, holder, kLeapingCroc, anim::crocodileController(), kCrocHitPoints, {2, 2, 2});
  leap.transform().setEulerAngles({0, 180, 0});
  // Each one asks for the fire hint as it appears.
  auto& leaping = leap.addComponent<CrocAnimation>();
  leaping.signs = crocodileSigns(world, leap);
  leaping.hint.show = true;
  offer(world, leap);
  GameObject& lurk =
      creature(world, holder, kLurkingCroc, anim::crocodileController(), kCrocHitPoints, {2, 2, 2});
  lurk.transform().setEulerAngles({0, 180, 0});
  auto& lurking = lurk.addComponent<CrocAnimation2>();
  lurking.signs = crocodileSigns(world, lurk);
  lurking.hint.show = true;
  offer(world, lurk);
}

void addWhales(World& world, GameObject& holder) {
  GameObject& whale = creature(world, holder, kWhale, anim::whaleController(), kWhaleHitPoints,
                               glm::vec3(kWhaleScale));
  auto& move = whale.addComponent<WhaleMovement>();
  move.animator = Ref<Animator>(whale.getComponentInChildren<Animator>(true));
  if (Animator* body = move.animator.get())
    body->transform().setLocalPosition({0, kWhaleDepth * kWhaleScale, 0});
  move.signs = whaleSigns(world, whale, true);
  offer(world, whale);
  GameObject& swim = creature(world, holder, kSwimWhale, anim::whaleController(), kWhaleHitPoints,
                              glm::vec3(kWhaleScale));
  swim.addComponent<WhaleDummyMovement>().signs = whaleSigns(world, swim, false);
  offer(world, swim);
}

void addOctopuses(World& world, GameObject& holder) {
  GameObject& sway =
      creature(world, holder, kOctopus, anim::octopusController(), kOctopusHitPoints, {2, 2, 2});
  sway.addComponent<octuController>();
  offer(world, sway);
  GameObject& rise =
      creature(world, holder, kRisingOcto, anim::octopusController(), kOctopusHitPoints, {2, 2, 2});
  rise.addComponent<octuController3>();
  offer(world, rise);
}

}  // namespace tw::content::hazards
