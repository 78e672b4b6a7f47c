// Designer's sheet: the creatures. Each waits in its lane, shows well ahead (the track is laid
// 15 s ahead of the boat) and makes its move inside the last second or two: the crocodile's leap
// from 70 units, the whale's breach from 2.25 s of the boat's travel, the octopus's raised arms
// from 120 units while it sways across the lanes.
#include "content/hazards/HazardRigs.h"

#include "content/anim/Controllers.h"
#include "content/run/RunParts.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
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

}  // namespace

void addCrocodiles(World& world, GameObject& holder) {
  // They face down the river towards the boat, so the leap's forward is at the boat.
  GameObject& leap =
      creature(world, holder, kLeapingCroc, anim::crocodileController(), kCrocHitPoints, {2, 2, 2});
  leap.transform().setEulerAngles({0, 180, 0});
  leap.addComponent<CrocAnimation>();
  offer(world, leap);
  GameObject& lurk =
      creature(world, holder, kLurkingCroc, anim::crocodileController(), kCrocHitPoints, {2, 2, 2});
  lurk.transform().setEulerAngles({0, 180, 0});
  lurk.addComponent<CrocAnimation2>();
  offer(world, lurk);
}

void addWhales(World& world, GameObject& holder) {
  GameObject& whale =
      creature(world, holder, kWhale, anim::whaleController(), kWhaleHitPoints, {1.5f, 1.5f, 1.5f});
  auto& move = whale.addComponent<WhaleMovement>();
  move.animator = Ref<Animator>(whale.getComponentInChildren<Animator>(true));
  offer(world, whale);
  GameObject& swim = creature(world, holder, kSwimWhale, anim::whaleController(), kWhaleHitPoints,
                              {1.5f, 1.5f, 1.5f});
  swim.addComponent<WhaleDummyMovement>();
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
