// Designer's sheet: fireballs of the mountains and caves. The thrower hurls one every 4 to 8 s
// from 15 units up and 50 ahead, aimed at the boat: it glows as it comes over the horizon of the
// lanes. The dropper lets one fall every 2 to 4 s from the places set along the track ahead.
#include "content/hazards/HazardRigs.h"

#include <string>

#include "content/run/RunParts.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/Destroy.h"
#include "game/hazards/Fireballs.h"
#include "game/hazards/StartWithRun.h"
#include "game/ship/FollowTarget.h"

namespace tw::content::hazards {

namespace {

constexpr float kFireballRadius = 1;
constexpr int kDropPlaces = 6;
constexpr float kDropSpacing = 40;
constexpr float kDropHeight = 25;
constexpr float kDropFirst = 60;

GameObject& fireballTemplate(World& world, GameObject& holder) {
  GameObject& ball = world.createObject("Fireball", &holder.transform());
  // The tag the boat's damage table knows: a fireball that reaches the boat bursts on it.
  ball.setTag("Fireball");
  addModel(ball, "Fireball");
  auto& s = ball.addComponent<SphereCollider>();
  s.radius = kFireballRadius;
  s.isTrigger = true;
  auto& body = ball.addComponent<Rigidbody>();
  body.useGravity = true;
  ball.addComponent<FireBall>();
  // Nothing thrown lives for ever: three seconds behind the boat it goes.
  ball.addComponent<Destroy>();
  return ball;
}

}  // namespace

void addFireballs(World& world, GameObject& holder, bool dropper) {
  GameObject* boat = world.findWithTag("Ship");
  if (!boat) return;
  GameObject& ball = fireballTemplate(world, holder);
  // The water is where a fireball bursts: a wide surface that follows the boat.
  if (!world.findWithTag("FireballCollision")) {
    GameObject& water = world.createObject("FireballWater");
    water.setTag("FireballCollision");
    addTriggerBox(water, {40, 1, 400}, {0, -0.5f, 150});
    addKinematicBody(water);
    auto& f = water.addComponent<FollowTarget>();
    f.target = Ref<GameObject>(boat);
    f.follow = {0, 0, 1};
  }
  GameObject& rig = world.createObject(dropper ? "FireballDropper" : "FireballThrower");
  // The rig waits for the run: the track ahead is laid before the first throw is timed.
  auto& hold = rig.addComponent<StartWithRun>();
  if (!dropper) {
    auto& g = rig.addComponent<FireballGenerator>();
    g.setEnabled(false);
    hold.held.emplace_back(&g);
    g._fireballObject = Ref<GameObject>(&ball);
    g._playerTransform = Ref<GameObject>(world.find("Noah") ? world.find("Noah") : boat);
    return;
  }
  // The places ride with the boat, spread ahead of it; the last one is a spare end marker.
  auto& follow = rig.addComponent<FollowTarget>();
  follow.target = Ref<GameObject>(boat);
  follow.follow = {0, 0, 1};
  auto& d = rig.addComponent<FireballDropper>();
  d.setEnabled(false);
  hold.held.emplace_back(&d);
  d._fireballObject = Ref<GameObject>(&ball);
  d._playerPosition = Ref<GameObject>(boat);
  for (int i = 0; i <= kDropPlaces; ++i) {
    GameObject& at = world.createObject("DropPlace " + std::to_string(i), &rig.transform());
    const float x = static_cast<float>((i % 3) - 1) * 6;
    at.transform().setLocalPosition(
        {x, kDropHeight, kDropFirst + kDropSpacing * static_cast<float>(i)});
    d.spawnPositions.emplace_back(&at);
  }
}

}  // namespace tw::content::hazards
