// Designer's sheet: the structures and the sea's own traps. A broken bridge spans all three
// lanes (it is jumped, shot down with the cannon, or taken for 10 health); a fallen tree lies
// over two lanes. Whirlpools turn in one lane and hold the boat; tornados circle the middle
// lane out at sea and warn of the storm without touching the boat.
#include "content/hazards/HazardRigs.h"

#include "content/run/RunParts.h"
#include "engine/core/World.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/CombatLayers.h"
#include "game/hazards/Bridges.h"
#include "game/hazards/HazardCommon.h"
#include "game/pickups/CoinMovement.h"
#include "game/weather/Tornado.h"

namespace tw::content::hazards {

namespace {

using Env = Environment;
constexpr Env kRiver = Env::Forest | Env::Mountains;
constexpr std::array<bool, 3> kMiddle{false, true, false};
constexpr std::array<bool, 3> kAll{true, true, true};

constexpr float kBridgeHitPoints = 100;
constexpr float kTreeHitPoints = 60;
constexpr glm::vec3 kBridgePush{0, -30, 0};
constexpr glm::vec3 kTreePush{60, -10, 0};

// clang-format off
constexpr UnitLook kBroken   {"BrokenBridge", "BrokenBridge", 1.2f, kMiddle, kRiver,   240, {18, 3, 3},   "BrokenBridge"};
constexpr UnitLook kTree     {"TreeBridge",   "TreeBridge",   1.2f, {true, false, true}, Env::Forest, 240, {9, 2, 2}, "TreeBridge"};
constexpr UnitLook kWhirl    {"Whirlpool",    "WhirlPool",    2,    kAll,    Env::Sea, 120, {4, 1.5f, 4}, "Whirlpool"};
constexpr UnitLook kTwister  {"Tornado",      "Untagged",     0.6f, {true, false, true}, Env::Sea, 240, {0, 0, 0}, "Tornado"};
// clang-format on

void falls(GameObject& o, glm::vec3 push) {
  o.getComponent<Rigidbody>()->useGravity = false;
  auto& f = o.addComponent<ConstantForce>();
  f.force = push;
  f.setEnabled(false);
}

}  // namespace

void addBridges(World& world, GameObject& holder) {
  GameObject& broken = laneUnit(world, holder, kBroken);
  addModel(broken, kBroken.model);
  falls(broken, kBridgePush);
  // Each one asks for the fire hint as it appears.
  broken.addComponent<BridgePos>().hint.show = true;
  broken.addComponent<HazardHitPoints>().health = kBridgeHitPoints;
  broken.setLayer(combat::kTargetLayer);
  offer(world, broken);

  GameObject& tree = laneUnit(world, holder, kTree);
  addModel(tree, kTree.model);
  falls(tree, kTreePush);
  tree.addComponent<TreeBridgePos>().hint.show = true;
  tree.addComponent<HazardHitPoints>().health = kTreeHitPoints;
  tree.setLayer(combat::kTargetLayer);
  offer(world, tree);
}

void addWhirlpools(World& world, GameObject& holder) {
  GameObject& pool = laneUnit(world, holder, kWhirl);
  // A "whirlpool" in the name tells the dolphin to leave it turning.
  addModelChild(world, pool, kWhirl.model, {0, 0.05f, 0}, {1.4f, 1, 1.4f})
      .addComponent<CoinMovement>()
      .myRotationSpeed = 120;
  offer(world, pool);
}

void addTornados(World& world, GameObject& holder) {
  GameObject& rig = laneUnit(world, holder, kTwister);
  GameObject& funnel = addModelChild(world, rig, kTwister.model, {}, {3, 3, 3});
  auto& t = rig.addComponent<Tornado>();
  t.tornado = Ref<GameObject>(&funnel);
  t.spinning[0] = Ref<GameObject>(&funnel);
  offer(world, rig);
}

}  // namespace tw::content::hazards
