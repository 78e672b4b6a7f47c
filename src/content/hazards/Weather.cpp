// Designer's sheet: the weather on the boat. The bolt stands 80 units ahead in its lane (over
// two seconds at the start speed, 1.5 s at the top) with a tall volume the boat must steer
// round; the splash rises where it hits; the branch falls from 15 units up 160 ahead in forest
// stretches. Rain follows the boat.
#include "content/hazards/HazardRigs.h"

#include "content/fx/Effects.h"
#include "content/run/RunParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/ship/FollowTarget.h"
#include "game/ship/ShipMovement.h"
#include "game/weather/RandomObs.h"

namespace tw::content::hazards {

namespace {

constexpr glm::vec3 kBoltVolume{3, 30, 3};
constexpr glm::vec3 kBranchVolume{5, 1.5f, 2};
constexpr glm::vec3 kRainAbove{0, 12, 25};

GameObject& hidden(World& world, const char* name, const char* tag = nullptr) {
  GameObject& o = world.createObject(name);
  if (tag) o.setTag(tag);
  o.setActive(false);
  return o;
}

}  // namespace

void addWeather(World& world, bool stormy) {
  GameObject* boat = world.findWithTag("Ship");
  if (!boat) return;
  auto* weather = boat->getComponent<RandomObs>();
  if (!weather) {
    weather = &boat->addComponent<RandomObs>();
    weather->setEnabled(false);  // the run enables it with the track
  }
  weather->stormyLevel = weather->stormyLevel || stormy;
  if (weather->Thunder) return;

  GameObject& bolt = hidden(world, "LightningBolt", "LightningEffect");
  addModelChild(world, bolt, "Lightning", {}, {1.2f, 1, 1.2f});
  addTriggerBox(bolt, kBoltVolume, {0, kBoltVolume.y * 0.5f, 0});
  addKinematicBody(bolt);
  bolt.addComponent<AudioSource>();
  fx::lightningGlow(world.createObject("Glow", &bolt.transform()).addComponent<ParticleSystem>());
  weather->Thunder = Ref<GameObject>(&bolt);

  GameObject& splash = hidden(world, "LightningSplash");
  fx::splash(splash.addComponent<ParticleSystem>());
  weather->waterSplash = Ref<GameObject>(&splash);

  GameObject& branch = hidden(world, "StormBranch", "Branch");
  addModel(branch, "Branch");
  addTriggerBox(branch, kBranchVolume, {0, kBranchVolume.y * 0.5f, 0});
  auto& body = branch.addComponent<Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  weather->branch = Ref<GameObject>(&branch);

  GameObject& storm = hidden(world, "StormRain");
  auto& f = storm.addComponent<FollowTarget>();
  f.target = Ref<GameObject>(boat);
  f.offset = kRainAbove;
  f.follow = {1, 0, 1};
  fx::rain(storm.addComponent<ParticleSystem>());
  storm.addComponent<AudioSource>();
  weather->Storm = Ref<GameObject>(&storm);
  weather->sun = Ref<GameObject>(world.find("Sun"));
  if (auto* ship = boat->getComponent<ShipMovement>())
    ship->randomHazards = Ref<Component>(weather);
}

}  // namespace tw::content::hazards
